// The remote ad frequency: the server's answer wins and is kept; without one the kept value serves.
#include "game/services/custom_max_ab_test.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "game/services/adsdk.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

// Each case starts a world with or without a server answer and a kept value, then checks the
// frequency in use, the value kept afterwards and the source named in the log.
TEST(CustomMaxAbTestTest, TheServerValueWinsAndIsKeptElseTheKeptOneElseTheCurrent) {
  struct Case {
    const char* what;
    std::optional<std::string> server;
    std::optional<int> stored;
    int frequency, kept;  // kept -1: nothing stored
    const char* log;
  };
  // An answer that is no number still counts as an answer: "often" becomes 0 and replaces the kept
  // 30. With neither source the current 0 stays and is not stored, though the log says fromCache.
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
    if (c.server) settings.variables["ad_frequency"] = *c.server;
    sdk::Services::Start(settings);
    // Must be stored before the components run, as a value left by an earlier run would be.
    if (c.stored) engine::Prefs::SetInt("maxad_frequency", *c.stored);
    Custom_Max_AB_Test* ab = world.Create("AB")->AddComponent<Custom_Max_AB_Test>();
    ADSDK* front = world.Create("ADSDK")->AddComponent<ADSDK>();
    // The variables are only settled once the mediation has started; the two frames after it let
    // the result arrive.
    ASSERT_TRUE(world.StepUntil([] { return sdk::Services::GetMediation().IsInitialized(); }, 10));
    world.StepFrames(2);
    EXPECT_EQ(Custom_Max_AB_Test::instance.Get(), ab);
    EXPECT_EQ(ADSDK::ad_frequency, c.frequency);
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("maxad_frequency", -1), c.kept);
    EXPECT_EQ(ab->debugLogString, c.log);
    EXPECT_EQ(sdk::EventLog::Find("Mediation", "load_variables").size(), 1u);
    (void)front;
  }
}

}  // namespace
