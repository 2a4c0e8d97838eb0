// The remote ad frequency: the server's answer wins and is kept; without one the kept value serves.
#include "game/services/custom_max_ab_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/services/adsdk.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

TEST(CustomMaxAbTestTest, TheServerValueWinsAndIsKeptElseTheKeptOneElseTheCurrent) {
  // An empty server means no answer, and an empty stored means nothing kept from an earlier run.
  struct Case {
    const char* what;
    std::optional<std::string> server;
    std::optional<int> stored;
    int frequency, kept;  // kept -1: nothing stored
    const char* log;
  };
  // In the last case the server does answer, so its text wins although it is no number: it reads
  // as 0 and replaces the kept 30.
  for (const Case& c : {
           Case{"a number", "30", std::nullopt, 30, 30, "DebugLog:\nfromServer :  ad_frequency : 30"},
           Case{"nothing at all", std::nullopt, std::nullopt, 0, -1,
                "DebugLog:\nfromCache :  ad_frequency : 0"},
           Case{"only the kept", std::nullopt, 30, 30, 30, "DebugLog:\nfromCache :  ad_frequency : 30"},
           Case{"no number", "often", 30, 0, 0, "DebugLog:\nfromServer :  ad_frequency : 0"},
       }) {
    SCOPED_TRACE(c.what);
    engine::testing::TestWorld world;
    sdk::ServiceSettings settings = sdk::ServiceSettings::Placeholders();
    // The answer and the kept value are both in place before the components exist, as they would
    // be when a run begins.
    if (c.server) settings.variables["ad_frequency"] = *c.server;
    sdk::Services::Start(settings);
    if (c.stored) engine::Prefs::SetInt("maxad_frequency", *c.stored);
    Custom_Max_AB_Test* ab = world.Create("AB")->AddComponent<Custom_Max_AB_Test>();
    ADSDK* front = world.Create("ADSDK")->AddComponent<ADSDK>();
    ASSERT_TRUE(world.StepUntil([] { return sdk::Services::GetMediation().IsInitialized(); }, 10));
    // Two more frames let the work that follows the mediation's start finish before the results
    // are read.
    world.StepFrames(2);
    EXPECT_EQ(Custom_Max_AB_Test::instance.Get(), ab);
    EXPECT_EQ(ADSDK::shared.ad_frequency, c.frequency);
    // The fallback of -1 tells an absent value from a kept 0, which the last case really stores.
    EXPECT_EQ(engine::Prefs::GetInt("maxad_frequency", -1), c.kept);
    EXPECT_EQ(ab->debugLogString, c.log);
    // The variables are asked for once, whether or not an answer comes.
    EXPECT_EQ(sdk::EventLog::Find("Mediation", "load_variables").size(), 1u);
    (void)front;
  }
}

// A decimal variable without a server answer reads the kept one; what no answer can leave there
// reads as the current value, with the store's warning.
TEST(CustomMaxAbTestTest, AKeptDecimalIsReadWhenSoundElseTheCurrentValueStays) {
  struct Case {
    const char* what;
    std::function<void()> keep;
    float read;
    bool warned;
  };
  // The stored type has to match: the whole number 4 is not taken as 4.0, nor the text 2.25 as a
  // decimal. Nothing kept is normal and gives no warning.
  const Case cases[] = {
      {"nothing kept", [] {}, 1.5f, false},
      {"a decimal", [] { engine::Prefs::SetFloat("maxspeed", 2.25f); }, 2.25f, false},
      {"not finite", [] { engine::Prefs::SetFloat("maxspeed", std::numeric_limits<float>::infinity()); }, 1.5f,
       true},
      {"a whole number", [] { engine::Prefs::SetInt("maxspeed", 4); }, 1.5f, true},
      {"a text", [] { engine::Prefs::SetString("maxspeed", "2.25"); }, 1.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::TestWorld world;
    sdk::Services::Start(sdk::ServiceSettings::Placeholders());
    c.keep();
    Custom_Max_AB_Test* ab = world.Create("AB")->AddComponent<Custom_Max_AB_Test>();
    // The variable is both fallback and result: Mapvalue leaves 1.5 in it unless it finds
    // something better. The decimals used here are exact in binary, so they can be compared for
    // equality.
    float speed = 1.5f;
    // The stored key is the variable's name with max in front, hence maxspeed in the cases above.
    ab->Mapvalue("speed", speed);
    EXPECT_EQ(speed, c.read);
    EXPECT_EQ(engine::Log::Contains("stored \"maxspeed\" holds", engine::LogLevel::Error), c.warned);
  }
}

TEST(CustomMaxAbTestTest, AServerDecimalIsTakenAndKept) {
  engine::testing::TestWorld world;
  sdk::ServiceSettings settings = sdk::ServiceSettings::Placeholders();
  // The server's answers are texts, so this one has to be parsed before it is kept as a decimal.
  settings.variables["speed"] = "0.75";
  sdk::Services::Start(settings);
  Custom_Max_AB_Test* ab = world.Create("AB")->AddComponent<Custom_Max_AB_Test>();
  float speed = 1.5f;
  ab->Mapvalue("speed", speed);
  EXPECT_EQ(speed, 0.75f);
  // Kept under the prefixed key, where a later run without an answer would look for it.
  EXPECT_EQ(engine::Prefs::GetFloat("maxspeed", 0), 0.75f);
  // Mapvalue adds only its own line; the DebugLog heading seen in the frequency test is absent
  // when it is called directly.
  EXPECT_EQ(ab->debugLogString, "\nfromServer :  speed : 0.75");
}

}  // namespace
