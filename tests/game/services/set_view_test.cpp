// The settings panel: the header picture by language, switches that change nothing when the panel
// opens, feedback when vibration turns on, and links opened only through the browser's checks.
#include "game/services/set_view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/platform/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "game/live/state/data.h"
#include "game/shared/player_settings.h"
#include "game/shared/seams.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace {

using engine::SystemLanguage;

// Checks the picture choice as a plain function of the language, then works a panel built from
// real toggles and a button. The panel tests store a choice, call Init() to bring the switches
// into line with it, press, and compare the stored settings, the pulse count, the music seam and
// the list of opened pages. Init() comes before the first press in each of them, since the
// switches do not show the stored values until then.
TEST(SetViewTest, HeaderPictureByLanguage) {
  struct Case {
    SystemLanguage language;
    const char* path;
  };
  // Portuguese and Unknown stand for languages with no picture of their own, which get the English
  // one; plain Chinese shares the simplified picture, and only the traditional variant has
  // another.
  for (const Case& c : {Case{SystemLanguage::Portuguese, "Sprites/SettingLang/Connect_EN"},
                        Case{SystemLanguage::Unknown, "Sprites/SettingLang/Connect_EN"},
                        Case{SystemLanguage::Chinese, "Sprites/SettingLang/Connect_CNS"},
                        Case{SystemLanguage::ChineseSimplified, "Sprites/SettingLang/Connect_CNS"},
                        Case{SystemLanguage::ChineseTraditional, "Sprites/SettingLang/Connect_CNT"},
                        Case{SystemLanguage::German, "Sprites/SettingLang/Connect_DE"},
                        Case{SystemLanguage::Japanese, "Sprites/SettingLang/Connect_JP"},
                        Case{SystemLanguage::Korean, "Sprites/SettingLang/Connect_KR"},
                        Case{SystemLanguage::Russian, "Sprites/SettingLang/Connect_RU"},
                        Case{SystemLanguage::Spanish, "Sprites/SettingLang/Connect_ES"}}) {
    EXPECT_EQ(SetView::HeaderPath(c.language), c.path) << engine::SystemInfo::LanguageName(c.language);
  }
}

// Hears what the sound switch hands the level controller's music.
class SoundHeard : public MusicCalls {
 public:
  explicit SoundHeard(std::vector<bool>& heard) : heard_(heard) {}
  void SoundSettingChanged(bool isOn) override { heard_.push_back(isOn); }

 private:
  // The seam holds this object through a shared pointer, so the test reads the results from its
  // own vector, which must outlive every call made here.
  std::vector<bool>& heard_;
};

class SetViewPanelTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  SetView* panel = nullptr;
  engine::Toggle *sound = nullptr, *vibration = nullptr, *relaxed = nullptr;
  engine::Button* facebook = nullptr;
  std::vector<bool> soundHeard;

  void SetUp() override {
    sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
    s.facebookPage = "https://www.facebook.com/corvane";
    s.twitterProfile = "javascript:alert(document.cookie)";  // as a damaged setting would hand it
    sdk::Services::Start(s);
    Seams::SetMusic(std::make_shared<SoundHeard>(soundHeard));
    sound = world.Create("SoundToggle")->AddComponent<engine::Toggle>();
    vibration = world.Create("VibrationToggle")->AddComponent<engine::Toggle>();
    relaxed = world.Create("RelaxedToggle")->AddComponent<engine::Toggle>();
    facebook = world.Create("FacebookButton")->AddComponent<engine::Button>();
    // Just one link button is wired; the tests reach the other links by calling their handlers
    // directly.
    panel = world.Create("UI_SettingBG")->AddComponent<SetView>([&](SetView& v) {
      v.SoundToggle = sound;
      v.VibrationToggle = vibration;
      v.RelaxedToggle = relaxed;
      v.FacebookButton = facebook;
    });
  }
};

TEST_F(SetViewPanelTest, OpeningChangesNothingAndVibrationOnGivesOneMediumPulse) {
  // One setting off and the other on, so that a switch reading the wrong setting, or keeping a
  // default, shows up.
  Data::Setting_Sound(false);
  Data::Setting_Vibration(true);
  panel->Init();
  EXPECT_FALSE(sound->IsOn());
  EXPECT_TRUE(vibration->IsOn());
  // Init() sets both switches, yet neither the music nor the haptics may hear of it: showing a
  // stored value is not a change by the player.
  EXPECT_TRUE(soundHeard.empty());
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 0);

  vibration->Press();  // off: nothing felt
  EXPECT_FALSE(Data::Setting_Vibration());
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 0);
  vibration->Press();  // on: one pulse
  EXPECT_TRUE(Data::Setting_Vibration());
  // The count is a running total, so one pulse after two presses means that switching off added
  // none.
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 1);

  sound->Press();
  EXPECT_TRUE(Data::Setting_Sound());
  // Sound was stored off, so one press turns it on, and the music is told exactly once, with the
  // new value.
  EXPECT_EQ(soundHeard, std::vector<bool>{true});
}

// The relaxed-tools switch shows the stored choice, off for a new player, and stores each press
// without a pulse or a sound of its own.
TEST_F(SetViewPanelTest, TheRelaxedToolsSwitchShowsAndStoresThePlayersChoice) {
  // Starting from on makes the off state below proof that Init() set the switch from the store.
  relaxed->SetIsOn(true, false);  // the row's own look before the panel reads the store
  panel->Init();
  EXPECT_FALSE(relaxed->IsOn());
  EXPECT_FALSE(player_settings::RelaxedTools());
  relaxed->Press();
  EXPECT_TRUE(player_settings::RelaxedTools());
  // Read straight from the store, past the player_settings accessor, to pin the key and the stored
  // value 1.
  EXPECT_EQ(StoredSettings::Get(stored::kSettingRelaxedTools), 1);
  relaxed->Press();
  EXPECT_FALSE(player_settings::RelaxedTools());
  EXPECT_EQ(engine::Haptics::Count(engine::HapticImpact::Medium), 0);
  EXPECT_TRUE(soundHeard.empty());

  // The last press left the switch off and this write goes past it, so only the second Init() can
  // turn it on; Init() must therefore stand being called again.
  player_settings::SetRelaxedTools(true);
  panel->Init();  // opened again: it shows what is stored
  EXPECT_TRUE(relaxed->IsOn());
}

TEST_F(SetViewPanelTest, LinksOpenOnlyWhenTheyAreHttpAndARefusalDoesNotRepeatTheAddress) {
  panel->Init();
  facebook->Press();
  // Stops the test before the indexing below when nothing was opened.
  ASSERT_EQ(engine::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::Browser::Opened()[0], "https://www.facebook.com/corvane");

  panel->OnClickTwitter();
  // The count stays at one because a refused link is not added to the opened pages.
  EXPECT_EQ(engine::Browser::Opened().size(), 1u);
  EXPECT_TRUE(engine::Log::Contains("refused to open the Twitter link", engine::LogLevel::Warning));
  // This text is part of the Twitter profile given in SetUp, so it would turn up here if the
  // warning quoted the address.
  EXPECT_FALSE(engine::Log::Contains("document.cookie"));

  panel->OnClickComment();
  // One page before and two now: the refusal in between does not keep a later link from opening.
  ASSERT_EQ(engine::Browser::Opened().size(), 2u);
  EXPECT_EQ(engine::Browser::Opened()[1], "https://store.corvane.example/details?id=com.corvane.nailgame");
}

}  // namespace
