#include "engine/resources/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Whatever the text, the reader gets a value or a reason; the reason fits a log line and quotes
// nothing of the text (the texts below all carry a marker that must not come back).
TEST(JsonTextTest, BadTextIsAReasonNeverAnException) {
  struct Bad {
    const char* name;
    std::string text;
    const char* says;
  };
  const std::string longNumber = "[1" + std::string(100000, '0') + "e999]";
  const Bad cases[] = {
      {"a number beyond a double", R"({"xyzzy": 1e999})", "a number beyond the range of a double"},
      {"a negative one", R"({"xyzzy": -1e400})", "a number beyond the range of a double"},
      {"in a list", R"(["xyzzy", 1e999])", "a number beyond the range of a double"},
      {"a hundred thousand digits of it", longNumber, "a number beyond the range of a double"},
      {"cut short", R"({"xyzzy": [1, 2)", "line 1, column 16: syntax error"},
      {"a string never closed", "\"xyzzy" + std::string(100000, 'q'), "syntax error"},
      {"a control byte in a string", "[\"xyzzy\x01\"]", "control character"},
      {"nothing at all", "", "syntax error"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<nlohmann::json> doc;
    ASSERT_NO_THROW(doc = ParseJsonText(c.text, error));
    EXPECT_FALSE(doc);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_LE(error.size(), 160u) << error;
    EXPECT_EQ(error.find("xyzzy"), std::string::npos) << error;
    EXPECT_EQ(error.find("qqqq"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(JsonTextTest, GoodTextIsItsValue) {
  std::string error;
  const auto doc = ParseJsonText(R"({"a": [1.5e308, -2, "x"]})", error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ((*doc)["a"][0].get<double>(), 1.5e308);
  EXPECT_EQ((*doc)["a"][2], "x");
}

}  // namespace
}  // namespace engine
