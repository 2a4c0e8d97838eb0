// The service settings: the data folder's file overrides the shipped one value by value; a value of
// the wrong form turns its service off with one error line that names the file and the setting but
// never the value; a file that is not JSON is named; missing values are placeholders of the right
// form.
#include "sdk/service_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace sdk {
namespace {

// Members are initialised in the order declared, so the world must stay first: both paths are
// built from its data folder.
class ServiceSettingsTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  std::filesystem::path shipped = world.DataDir() / "shipped.json";
  std::filesystem::path local = world.DataDir() / "services.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // runs; writing again replaces the old content.
  void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
};

TEST_F(ServiceSettingsTest, PlaceholdersAreOfTheRightFormAndListedByName) {
  const ServiceSettings s = ServiceSettings::Load(shipped, local);  // neither file exists
  EXPECT_TRUE(forms::DevKey(s.appsFlyerDevKey));
  EXPECT_TRUE(forms::PackageId(s.appId));
  EXPECT_TRUE(forms::ObjectName(s.appsFlyerCallbackObject));
  EXPECT_TRUE(forms::SdkKey(s.mediationSdkKey));
  EXPECT_TRUE(forms::AdUnitId(s.rewardedAdUnitId));
  EXPECT_TRUE(forms::AppToken(s.adjustAppToken));
  // A missing value leaves its service on, unlike a value of the wrong form, which turns it off.
  EXPECT_TRUE(s.appsFlyerOn && s.mediationOn && s.adjustOn);
  EXPECT_TRUE(engine::Log::Contains("shipped.json is missing", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::Contains("placeholder values in use for appsflyer.devKey"));
}

TEST_F(ServiceSettingsTest, TheDataFoldersFileWinsValueByValue) {
  // The token stands only in the shipped file, while the app id and the region stand in both, so
  // one Load shows both the fallback and the override.
  Write(shipped, R"({"adjust": {"appToken": "abcdef123456"}, "appsflyer": {"appId": "com.a.b"},
                     "consentRegion": "not-applies"})");
  Write(local, R"({"appsflyer": {"appId": "org.example.game"}, "consentRegion": "applies"})");
  const ServiceSettings s = ServiceSettings::Load(shipped, local);
  EXPECT_EQ(s.appId, "org.example.game");
  EXPECT_EQ(s.adjustAppToken, "abcdef123456");
  EXPECT_EQ(s.consentRegion, ConsentRegion::Applies);
  // A value found in either file must not be listed as a placeholder, even when it comes from the
  // shipped one.
  EXPECT_EQ(std::count(s.placeholders.begin(), s.placeholders.end(), "adjust.appToken"), 0);
}

TEST_F(ServiceSettingsTest, AValueOfTheWrongFormTurnsItsServiceOffWithoutShowingTheValue) {
  struct Case {
    const char* json;
    const char* setting;
    // A pointer to member lets each row name the flag its bad value must clear, read below as
    // s.*c.service.
    bool ServiceSettings::*service;
  };
  // Each row breaks one setting only, so the cleared flag can be put down to it. The last row
  // fails by type: a number where a string is expected.
  const Case cases[] = {
      {R"({"appsflyer": {"devKey": "SHORTSECRET123"}})", "appsflyer.devKey", &ServiceSettings::appsFlyerOn},
      {R"({"appsflyer": {"appId": "nodots"}})", "appsflyer.appId", &ServiceSettings::appsFlyerOn},
      {R"({"appsflyer": {"callbackObject": "a/b"}})", "appsflyer.callbackObject",
       &ServiceSettings::appsFlyerOn},
      {R"({"mediation": {"sdkKey": "SHORTSECRET123"}})", "mediation.sdkKey", &ServiceSettings::mediationOn},
      {R"({"mediation": {"rewardedAdUnitId": "0123456789ABCDEF"}})", "mediation.rewardedAdUnitId",
       &ServiceSettings::mediationOn},
      {R"({"adjust": {"appToken": 12}})", "adjust.appToken", &ServiceSettings::adjustOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    engine::Log::Clear();
    // This replaces the row before. The shipped file is never written here, so its own
    // missing-file error is logged as well, which is why the checks look for a message and do not
    // count errors.
    Write(local, c.json);
    const ServiceSettings s = ServiceSettings::Load(shipped, local);
    EXPECT_FALSE(s.*c.service);
    // The search text stops before the setting's closing quote and leaves the rest of the wording
    // free.
    EXPECT_TRUE(engine::Log::Contains(std::string("services.json: \"") + c.setting, engine::LogLevel::Error));
    // Both secret-like values in the table begin with this text, so one search serves every row.
    EXPECT_FALSE(engine::Log::Contains("SHORTSECRET"));
  }
}

TEST_F(ServiceSettingsTest, ALinkThatIsNotHttpStaysOffAndAFileThatIsNotJsonIsNamed) {
  // The delimiter j is needed because the link's text contains a bracket followed by a quote,
  // which would end a plain raw string early.
  Write(shipped,
        R"j({"links": {"facebook": "javascript:alert(1)", "website": "https://www.example.com/"}})j");
  // A local file that cannot be parsed must not cost the shipped values: the website below still
  // comes through.
  Write(local, "{ not json");
  const ServiceSettings s = ServiceSettings::Load(shipped, local);
  EXPECT_TRUE(s.facebookPage.empty());
  EXPECT_EQ(s.website, "https://www.example.com/");
  EXPECT_TRUE(
      engine::Log::Contains("\"links.facebook\" is not an http or https address", engine::LogLevel::Error));
  EXPECT_FALSE(engine::Log::Contains("alert(1)"));
  EXPECT_TRUE(engine::Log::Contains("services.json is not JSON", engine::LogLevel::Error));
}

// A number no double holds once aborted the game from inside the JSON parser; now it is a file
// that is not JSON, named in one line, in either place, and the other file's values still count.
TEST_F(ServiceSettingsTest, ANumberBeyondADoubleIsAFileThatIsNotJson) {
  struct Case {
    const char* json;
    bool shippedFile;
  };
  const Case cases[] = {{R"({"x": 1e999})", false}, {"-1e400", false}, {"[1e999]", false},
                        {R"({"adjust": {"appToken": 1e999}})", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::Log::Clear();
    const std::string good = R"({"appsflyer": {"appId": "org.example.game"}})";
    Write(shipped, c.shippedFile ? c.json : good);
    Write(local, c.shippedFile ? good : c.json);
    ServiceSettings s;
    ASSERT_NO_THROW(s = ServiceSettings::Load(shipped, local));
    EXPECT_EQ(s.appId, "org.example.game");
    const std::string file = c.shippedFile ? "shipped.json" : "services.json";
    EXPECT_TRUE(engine::Log::Contains(file + " is not JSON (a number beyond the range of a double)",
                                      engine::LogLevel::Error));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
  }
}

}  // namespace
}  // namespace sdk
