// Slogans by level from line-based text with either line end.
#include "game/second/progress/slogan_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "tests/game/second/progress/progress_testing.h"

namespace {

// Feeds slogan text to SloganManager and checks what Init makes of it. Serve puts a text under a
// resource path, Init reads both paths into _dic, and the tests then look at _dic, GetSlogan and
// the log. A text must therefore be served before Init; the last test serves none of its own.
class SloganManagerTest : public progress_testing::ProgressTest {
 protected:
  static void Serve(const char* path, std::string text) {
    engine::Resources::Add<engine::TextAsset>(path, std::make_shared<engine::TextAsset>(std::move(text)));
  }
  static std::string Lines(int n, const char* end) {
    std::string text;
    // The line end goes between slogans and not after the last one. The leading blanks and the tab
    // are there for Init to trim.
    for (int i = 1; i <= n; ++i) text += (i > 1 ? end : "") + ("  slogan " + std::to_string(i) + "\t");
    return text;
  }
  static SloganManager& Slogans() { return SloganManager::Instance(); }
};

TEST_F(SloganManagerTest, EitherLineEndGivesOneTrimmedSloganPerLevel) {
  for (const char* end : {"\r", "\r\n", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    // The extra line end closes the last line and must not count as an 85th slogan.
    Serve("Config/slogannormal", Lines(84, end) + end);
    Serve("Config/sloganspecial", Lines(12, end));
    engine::Log::Clear();
    // Init runs three times on one manager, so the sizes below also show that a new pass replaces
    // the earlier slogans instead of adding to them.
    Slogans().Init();
    EXPECT_EQ(Slogans()._dic.at(1).size(), 84u);
    EXPECT_EQ(Slogans()._dic.at(2).size(), 12u);
    EXPECT_EQ(Slogans().GetSlogan(1, 84), "slogan 84");
    EXPECT_EQ(Slogans().GetSlogan(2, 1), "slogan 1");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
  }
}

TEST_F(SloganManagerTest, AShortFileIsLoggedAndServesWhatItHasAndAnEmptyOneAddsNothing) {
  Serve("Config/slogannormal", Lines(80, "\r\n"));
  Serve("Config/sloganspecial", "");
  Slogans().Init();
  EXPECT_TRUE(engine::Log::Contains("标语 1 少了", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::Contains("标语2数据为空", engine::LogLevel::Error));
  EXPECT_EQ(Slogans().GetSlogan(1, 80), "slogan 80");
  EXPECT_EQ(Slogans().GetSlogan(1, 81), "");
  EXPECT_FALSE(Slogans()._dic.contains(2));
}

TEST_F(SloganManagerTest, TheGeneratedFilesHoldADistinctSloganForEveryLevel) {
  Slogans().Init();
  for (const auto& [type, count] : {std::pair(1, 84), std::pair(2, 12)}) {
    const auto& list = Slogans()._dic.at(type);
    EXPECT_EQ(list.size(), static_cast<size_t>(count));
    // A set drops repeats, so equal sizes mean that no slogan occurs twice within a type.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
  }
}

}  // namespace
