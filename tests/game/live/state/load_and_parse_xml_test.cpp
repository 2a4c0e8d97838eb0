/*
 * Feeds small XML documents to the configuration loader and checks the rows and season counts it
 * leaves in its class-wide state. The text goes in either as a file that is loaded when the
 * component is created, or straight through LoadConfigText, whose null result means failure.
 * Results are read back by level and finger through GetKeyByKey and from shared.count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/live/state/load_and_parse_xml.h"
#include "tests/support/test_world.h"

namespace {

using engine::Log;
using engine::LogLevel;

// Extra goes after the three standard fields, so a field repeated there, such as a second Level,
// is met after a valid one.
std::string Row(int level, int finger, int season = 0, std::string extra = "") {
  return "<Nail><Level>" + std::to_string(level) + "</Level><FingerId>" + std::to_string(finger) +
         "</FingerId><Season>" + std::to_string(season) + "</Season>" + extra + "</Nail>";
}

std::string Level(int level, int season = 0, int fingers = 5) {
  std::string rows;
  for (int f = 1; f <= fingers; ++f) rows += Row(level, f, season);
  return rows;
}

std::string Doc(const std::string& rows) { return "<Root>" + rows + "</Root>"; }

class ConfigTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;

  // Writes the text as the build's "Config/Nail" and creates the component.
  void LoadScene(const std::string& xml) {
    std::filesystem::create_directories(world.DataDir() / "content" / "Config");
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the component loads it.
    std::ofstream(world.DataDir() / "content" / "Config" / "nail.xml") << xml;
    engine::Resources::SetRoot(world.DataDir() / "content");
    world.Create("config")->AddComponent<LoadAndParseXML>();
  }
};

TEST_F(ConfigTest, ReadsEveryFieldOfARow) {
  // Integers may carry surrounding spaces or a plus sign, while text such as Poster keeps its
  // spaces. Names match by case: the later lower-case shape must not replace C.
  LoadScene(Doc(
      "<Comment>skipped</Comment>"
      "<Nail a=\"ignored\"><Id>9</Id><Layer> 3 </Layer><FingerId>+2</FingerId><Season>1</Season><Level>45</Level>"
      "<ShellCount>5</ShellCount><DecalCount>-1</DecalCount><Texture1>t1</Texture1><Texture2>t2</Texture2>"
      "<Texture3>t3</Texture3><BgColor1>c1</BgColor1><BgColor2>c2</BgColor2><BgColor3>c3</BgColor3>"
      "<Icon>icon</Icon><OilColor>oil</OilColor><handbook>book</handbook><Shape>C</Shape>"
      "<Poster>  Spaces kept  </Poster><DecalTextrue1>d1</DecalTextrue1><DecalTextrue2>d2</DecalTextrue2>"
      "<DecalTextrue3>d3</DecalTextrue3><Comment>no field</Comment><shape>lower case is no field</shape></Nail>"));
  const Nail* n = LoadAndParseXML::GetKeyByKey(45, 2);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Id, 9);
  EXPECT_EQ(n->Layer, 3);
  EXPECT_EQ(n->Season, 1);
  EXPECT_EQ(n->ShellCount, 5);
  EXPECT_EQ(n->DecalCount, -1);
  EXPECT_EQ(n->Texture3, "t3");
  EXPECT_EQ(n->BgColor2, "c2");
  EXPECT_EQ(n->Icon, "icon");
  EXPECT_EQ(n->OilColor, "oil");
  EXPECT_EQ(n->handbook, "book");
  EXPECT_EQ(n->Shape, "C");
  EXPECT_EQ(n->Poster, "  Spaces kept  ");
  EXPECT_EQ(n->DecalTextrue1, "d1");
  EXPECT_EQ(n->DecalTextrue3, "d3");
  EXPECT_EQ(LoadAndParseXML::GetKeyByKey(45, 1), nullptr);
}

// A field's text is all the text below it in document order, however deeply it is nested (a
// field nested 100000 deep once used the whole stack up).
TEST_F(ConfigTest, AFieldsTextIsGatheredInOrderAtAnyDepth) {
  std::string open, close;
  for (int i = 0; i < 100000; ++i) {
    open += "<a>";
    close += "</a>";
  }
  // Poster collects a, b, c, nothing from the empty element, d, e and the CDATA's f, but not the
  // XML comment's g. Icon has its y after the deep part, so the walk must come back up and go on.
  ASSERT_NE(LoadAndParseXML::LoadConfigText(
                Doc("<Nail><Level>3</Level><FingerId>1</FingerId><Id>" + open + "7" + close +
                    "</Id><Poster>a<b>b<c>c</c><c/>d</b>e<![CDATA[f]]><!--g--></Poster><Icon>" + open + "x" +
                    close + "y</Icon></Nail>")),
            nullptr);
  const Nail* n = LoadAndParseXML::GetKeyByKey(3, 1);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Id, 7);
  EXPECT_EQ(n->Poster, "abcdef");
  EXPECT_EQ(n->Icon, "xy");
}

TEST_F(ConfigTest, CountsLevelsPerSeasonAndFindsRowsByBothKeys) {
  // Level 2 lacks its thumb: still counted by rows, and (2, 5) is none.
  LoadScene(Doc(Level(1) + Level(2, 0, 4) + Level(45, 1) + Level(46, 1) + Row(51, 1, 2) + Row(51, 2, 2) +
                Row(51, 3, 2)));
  EXPECT_NE(LoadAndParseXML::GetKeyByKey(2, 4), nullptr);
  EXPECT_EQ(LoadAndParseXML::GetKeyByKey(2, 5), nullptr);
  EXPECT_EQ(LoadAndParseXML::GetKeyByKey(3, 1), nullptr);
  // A season's count is its rows divided by five, rounded down: season 0 has 5 + 4 = 9 rows and
  // gives 1, season 1 has 10 and gives 2, season 2 has 3 and gives 0.
  EXPECT_EQ(LoadAndParseXML::shared.count, (std::array<int, 5>{1, 2, 0, 0, 0}));
}

TEST_F(ConfigTest, TenRowsOfOneSeasonAndThreeOfAnotherMakeTwoAndNone) {
  LoadScene(Doc(Level(45, 1) + Level(46, 1) + Row(51, 1, 2) + Row(51, 2, 2) + Row(51, 3, 2)));
  EXPECT_EQ(LoadAndParseXML::shared.count, (std::array<int, 5>{0, 2, 0, 0, 0}));
}

TEST_F(ConfigTest, ABadRowStopsTheLoadThereAndNamesIt) {
  struct Case {
    const char* what;
    std::string badRow;
    const char* reason;
  };
  // 2147483648 is one more than the largest 32-bit integer. The field of a megabyte ends in x, so
  // it must be refused for its form and not for its size.
  const Case cases[] = {
      {"duplicate", Row(1, 2), "level 1 finger 2 is already present"},
      {"empty int", Row(2, 1, 0, "<ShellCount></ShellCount>"), "ShellCount \"\" is empty"},
      {"not decimal", Row(2, 1, 0, "<Layer>2.5</Layer>"), "Layer \"2.5\" is not a decimal integer"},
      {"hex", Row(2, 1, 0, "<Layer>0x2</Layer>"), "is not a decimal integer"},
      {"too large", Row(2, 1, 0, "<Level>2147483648</Level>"), "is out of the 32-bit range"},
      {"too small", Row(2, 1, 0, "<Level>-99999999999</Level>"), "is out of the 32-bit range"},
      {"a field of a megabyte", Row(2, 1, 0, "<Layer>" + std::string(1 << 20, '7') + "x</Layer>"),
       "is not a decimal integer"},
  };
  for (const Case& c : cases) {
    // Rows and log lines outlive a single case, so both are cleared to keep one case from
    // answering for the next.
    LoadAndParseXML::ResetClassState();
    Log::Clear();
    // Level 1 gets fingers 1 to 3 first, so the bad row is number 4, counted from one, and the
    // good row behind it shows whether reading went on.
    LoadScene(Doc(Level(1, 0, 3) + c.badRow + Row(3, 1)));
    EXPECT_NE(LoadAndParseXML::GetKeyByKey(1, 3), nullptr) << c.what << ": rows before stay";
    EXPECT_EQ(LoadAndParseXML::GetKeyByKey(3, 1), nullptr) << c.what << ": rows after are not read";
    EXPECT_TRUE(Log::Contains("row 4", LogLevel::Error)) << c.what;
    EXPECT_TRUE(Log::Contains(c.reason, LogLevel::Error)) << c.what;
    for (const auto& entry : Log::Entries())
      EXPECT_LT(entry.text.size(), 1000u) << c.what << ": the line quotes a sane length of the file";
    EXPECT_EQ(LoadAndParseXML::shared.count, (std::array<int, 5>{})) << c.what << ": seasons are not counted";
  }
}

TEST_F(ConfigTest, EmptyOrBrokenTextLoadsNothing) {
  LoadScene("");
  EXPECT_TRUE(Log::Contains("关卡数据为空", LogLevel::Error));
  EXPECT_TRUE(LoadAndParseXML::shared.nailDataDic.empty());

  Log::Clear();
  // The root tag and the first row take 6 + 69 = 75 characters, so the cut falls five characters
  // into the second row. The first row is whole, yet it must not be kept.
  EXPECT_EQ(LoadAndParseXML::LoadConfigText(Doc(Level(1)).substr(0, 80)), nullptr);
  EXPECT_TRUE(Log::Contains("is not well-formed XML", LogLevel::Error));
  EXPECT_TRUE(LoadAndParseXML::shared.nailDataDic.empty());
}

TEST_F(ConfigTest, TheShippedConfigurationLoads) {
  // Without a content folder named in the environment the test counts as skipped, not as failed.
  if (!std::getenv("NAIL_CONTENT_DIR")) GTEST_SKIP() << "no build content folder";
  engine::Resources::SetRoot(std::getenv("NAIL_CONTENT_DIR"));
  world.Create("config")->AddComponent<LoadAndParseXML>();
  EXPECT_EQ(engine::Log::Count(LogLevel::Error), 0);
  for (int finger = 1; finger <= 5; ++finger) EXPECT_NE(LoadAndParseXML::GetKeyByKey(1, finger), nullptr);
  EXPECT_FALSE(LoadAndParseXML::GetKeyByKey(1, 5)->Poster.empty());
}

}  // namespace
