#include "game/live/state/data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "game/live/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::Prefs;

class DataTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{{.now = engine::DateTime::FromCivil(2026, 5, 6, 7, 8, 9)}};
  void CreateData() { world.Create("state")->AddComponent<Data>(); }
};

TEST_F(DataTest, FirstLaunchStartsFromTheDefaultsAndStampsTheOfflineTime) {
  CreateData();
  EXPECT_EQ(Data::shared.LEVEL, 1);
  EXPECT_EQ(Data::shared.LikeNum, 0);
  EXPECT_EQ(Data::shared.HandSkinSelect, 1);
  EXPECT_EQ(Data::shared.DailyCount, 1);
  EXPECT_EQ(Prefs::GetString("LastOfflineRewardTime"), "2026-05-06 07:08:09");
  EXPECT_EQ(Data::shared.LastOfflineRewardTime, "2026-05-06 07:08:09");
  EXPECT_TRUE(engine::Log::Contains("时间存档读到：2026-05-06 07:08:09"));
  EXPECT_TRUE(Data::Setting_Sound());
  EXPECT_TRUE(Data::Setting_Vibration());
}

TEST_F(DataTest, StoredProgressIsLoadedBeforeAnyoneStarts) {
  Prefs::SetInt("Level", 17);
  Prefs::SetInt("LikeNum", 2500);
  Prefs::SetInt("HandSkinSelect", 3);
  Prefs::SetInt("DailyCount", 4);
  Prefs::SetInt("SpecialLevel2", 2);
  Prefs::SetInt("SpecialTheme3", 1);
  // A malformed stamp is kept as it is; the offline reward decides what it means.
  Prefs::SetString("LastOfflineRewardTime", "yesterday-ish");
  class Reader : public engine::Behaviour {
   public:
    int skinAtStart = 0;
    void Start() override { skinAtStart = UIControl::shared.HandColor_Select; }
  };
  auto* reader = world.Create("interface")->AddComponent<Reader>();
  CreateData();
  world.StepFrames(1);
  EXPECT_EQ(reader->skinAtStart, 3);
  EXPECT_EQ(Data::shared.LEVEL, 17);
  EXPECT_EQ(Data::shared.LikeNum, 2500);
  EXPECT_EQ(Data::shared.DailyCount, 4);
  EXPECT_EQ(Data::shared.SpecialLevel2, 2);
  EXPECT_EQ(Data::shared.SpecialTheme3, 1);
  EXPECT_EQ(Data::shared.LastOfflineRewardTime, "yesterday-ish");
}

// A damaged or hand-edited store must still leave a playable game: every impossible value loads as
// its default, and the lines name the keys but never carry what they held.
TEST_F(DataTest, ImpossibleStoredProgressLoadsAsTheDefaults) {
  Prefs::SetInt("Level", 0);
  Prefs::SetString("LikeNum", "secret-token-1234");
  Prefs::SetInt("HandSkinSelect", 7);
  Prefs::SetInt("DailyCount", -3);
  Prefs::SetInt("SpecialTheme2", 2);
  Prefs::SetFloat("SpecialLevel1", 1.5f);
  Prefs::SetString("LastOfflineRewardTime", std::string(1 << 20, 'x'));
  CreateData();
  EXPECT_EQ(Data::shared.LEVEL, 1);
  EXPECT_EQ(Data::shared.LikeNum, 0);
  EXPECT_EQ(Data::shared.HandSkinSelect, 1);
  EXPECT_EQ(UIControl::shared.HandColor_Select, 1);
  EXPECT_EQ(Data::shared.DailyCount, 1);
  EXPECT_EQ(Data::shared.SpecialTheme2, 0);
  EXPECT_EQ(Data::shared.SpecialLevel1, 0);
  EXPECT_EQ(Data::shared.LastOfflineRewardTime, "2026-05-06 07:08:09");
  EXPECT_TRUE(engine::Log::Contains("时间存档读到：2026-05-06 07:08:09"));
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 7);
  for (const char* key : {"Level", "LikeNum", "HandSkinSelect", "DailyCount", "SpecialTheme2",
                          "SpecialLevel1", "LastOfflineRewardTime"}) {
    EXPECT_TRUE(engine::Log::Contains(std::string("stored \"") + key + "\" holds", engine::LogLevel::Error))
        << key;
  }
  for (const auto& entry : engine::Log::Entries()) {
    EXPECT_EQ(entry.text.find("secret-token"), std::string::npos) << entry.text;
    EXPECT_LT(entry.text.size(), 300u);
  }
  // The stored rows stay as they were until the parts that own them store again.
  EXPECT_EQ(Prefs::GetInt("Level", 99), 0);
}

TEST_F(DataTest, SettingsAreTrueOnlyForAStoredOne) {
  struct Case {
    int stored;
    bool expected;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    Prefs::SetInt("Setting_Sound", c.stored);
    Prefs::SetInt("Setting_Vibration", c.stored);
    EXPECT_EQ(Data::Setting_Sound(), c.expected) << c.stored;
    EXPECT_EQ(Data::Setting_Vibration(), c.expected) << c.stored;
  }
  Data::Setting_Sound(true);
  Data::Setting_Vibration(false);
  EXPECT_EQ(Prefs::GetInt("Setting_Sound"), 1);
  EXPECT_EQ(Prefs::GetInt("Setting_Vibration"), 0);
  // A string under the key is another type: the reader's default, 1, applies, and the key is named
  // once however often the setting is read.
  Prefs::SetString("Setting_Sound", "0");
  EXPECT_TRUE(Data::Setting_Sound());
  EXPECT_TRUE(Data::Setting_Sound());
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(engine::Log::Contains("stored \"Setting_Sound\" holds a text", engine::LogLevel::Error));
}

}  // namespace
