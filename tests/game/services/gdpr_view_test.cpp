// Consent: where it applies no advertisement loads before the player answers, the answer reaches
// the mediation (a decline as not consenting) and survives a restart, and the dialog opens on the
// right page with the stored answer.
#include "game/services/gdpr_view.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "tests/game/services/services_testing.h"

namespace {

using services_testing::ServicesTest;
using Region = sdk::ConsentRegion;

// Consent cases on the shared service scene. GDPRStatus is 3 with both toggles on and 1 with only
// the SDK toggle on; a missing entry, read here as -1, means the player has never answered.
class GDPRViewTest : public ServicesTest {
 protected:
  // The last consent handed to the mediation, or "none" when it was never told, which is different
  // from a "false".
  std::string LastConsent() {
    const auto consent = sdk::EventLog::Find("Mediation", "set_user_consent");
    return consent.empty() ? "none" : consent.back().params.at("hasUserConsent");
  }
};

TEST_F(GDPRViewTest, FirstRunShowsPageOneAndLoadsNothingUntilTheAgreementWhichSurvivesARestart) {
  Build(Region::Applies);
  world.Step(5);
  ASSERT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(dialog->_isCanSdk || dialog->_isCanAds) << "no switch is on before the player turns it on";
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_TRUE(entry->ActiveSelf());
  EXPECT_EQ(Count("Mediation", "load_rewarded"), 0u);
  EXPECT_EQ(Count("Mediation", "set_user_consent"), 0u);

  dialog->OnClickAcceptAll();
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), 3);
  EXPECT_EQ(LastConsent(), "true");
  world.Step(1);
  EXPECT_LT(FirstIndex("Mediation", "set_user_consent"), FirstIndex("Mediation", "load_rewarded"));
  EXPECT_EQ(sdk::EventLog::Find("Mediation", "load_rewarded")[0].params.at("personalised"), "true");
  EXPECT_FALSE(tip->ActiveSelf());

  engine::Prefs::Close();
  engine::Prefs::Open(world.DataDir());
  EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), 3);
}

TEST_F(GDPRViewTest, ADeclineIsConfirmedOnPageFourAndHandedOverAsNotConsenting) {
  Build(Region::Applies);
  world.Step(1);
  dialog->OnClickSdk(true);  // the advertising switch left off
  dialog->OnClickAgree();
  EXPECT_EQ(Page(), 4);
  EXPECT_EQ(Count("Mediation", "load_rewarded"), 0u);
  dialog->OnForceAgree();
  EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), 1);
  EXPECT_EQ(LastConsent(), "false");
  EXPECT_TRUE(tip->ActiveSelf());
  world.Step(1);
  EXPECT_EQ(sdk::EventLog::Find("Mediation", "load_rewarded")[0].params.at("personalised"), "false");
  EXPECT_TRUE(engine::Log::Contains("用户是否同意：False"));
}

TEST_F(GDPRViewTest, ReviewFromTheSettingsPanelOpensOnPageThreeWithTheStoredAnswer) {
  engine::Prefs::SetInt("GDPRStatus", 1);
  Build(Region::Applies);
  world.Step(1);
  dialog->OnForceAgree();  // the start-up question, answered as before
  world.Step(1);
  const size_t loads = Count("Mediation", "load_rewarded");

  front->ShowGDPRView();
  EXPECT_EQ(Page(), 3);
  EXPECT_TRUE(dialog->BtnSdkObj->ActiveSelf());
  EXPECT_FALSE(dialog->BtnAdsObj->ActiveSelf());
  EXPECT_TRUE(dialog->BtnAdsUnObj->ActiveSelf());
  dialog->OnClickNext(1);
  EXPECT_FALSE(dialog->BtnAdsObj->ActiveSelf()) << "moving between pages turns no switch on";
  dialog->OnClickAds(true);
  dialog->OnClickAgree();
  EXPECT_EQ(LastConsent(), "true");
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_EQ(Count("Facebook", "experiment_group"), 1u) << "a review does not start advertising again";
  EXPECT_EQ(Count("Mediation", "load_rewarded"), loads);
}

// The first page's two ways on, for a player who never answered, one who left a consent off and
// one who gave both: "Accept all" gives both with no question after it; "Choose" shows the
// switches as the stored answer left them (both off for a first answer), and saving them as they
// stand asks "Are you sure?" only for a first answer with a consent off: saving the stored answer
// again changes nothing and is not questioned.
TEST_F(GDPRViewTest, AcceptAllAndChooseOnThePageOneQuestionForEachEarlierAnswer) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    bool sdkOn, adsOn;
  };
  const Case cases[] = {{"never answered", -1, false, false},
                        {"data collection only", 1, true, false},
                        {"advertising only", 2, false, true},
                        {"both", 3, true, true}};
  for (const Case& c : cases) {
    for (const bool acceptAll : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (acceptAll ? ", Accept all" : ", Choose"));
      NewWorld();
      if (c.stored >= 0) engine::Prefs::SetInt("GDPRStatus", c.stored);
      Build(Region::Applies);
      world.Step(1);
      std::vector<bool> heard;
      dialog->Show([&](bool ads) { heard.push_back(ads); }, true);
      ASSERT_EQ(Page(), 1);
      if (acceptAll) {
        dialog->OnClickAcceptAll();
        EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
        EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), 3);
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_FALSE(tip->ActiveSelf());
        continue;
      }
      dialog->OnClickNext(3);
      ASSERT_EQ(Page(), 3);
      EXPECT_EQ(dialog->BtnSdkObj->ActiveSelf(), c.sdkOn);
      EXPECT_NE(dialog->BtnSdkUnObj->ActiveSelf(), c.sdkOn);
      EXPECT_EQ(dialog->BtnAdsObj->ActiveSelf(), c.adsOn);
      EXPECT_NE(dialog->BtnAdsUnObj->ActiveSelf(), c.adsOn);
      dialog->OnClickAgree();
      if ((c.sdkOn && c.adsOn) || c.stored >= 0) {
        EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
        EXPECT_EQ(heard, std::vector<bool>{c.adsOn});
        EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), c.stored);
      } else {
        EXPECT_EQ(Page(), 4);
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(engine::Prefs::GetInt("GDPRStatus", -1), c.stored) << "nothing is stored before the answer";
      }
    }
  }
}

// "Are you sure?" asks about a change: a consent newly switched off is questioned; switched back
// before saving, nothing has changed and the dialog closes on the save.
TEST_F(GDPRViewTest, AReviewAsksAreYouSureOnlyWhenAConsentWasSwitchedOff) {
  engine::Prefs::SetInt("GDPRStatus", 3);
  Build(Region::Applies);
  world.Step(1);
  std::vector<bool> heard;
  dialog->Show([&](bool ads) { heard.push_back(ads); }, false);
  ASSERT_EQ(Page(), 3);
  dialog->OnClickAds(false);
  dialog->OnClickAgree();
  EXPECT_EQ(Page(), 4) << "a consent taken back is confirmed";
  EXPECT_TRUE(heard.empty());
  dialog->OnClickNext(3);
  dialog->OnClickAds(true);
  dialog->OnClickAgree();
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(heard, std::vector<bool>{true});

  engine::Prefs::SetInt("GDPRStatus", 1);
  dialog->Init();
  heard.clear();
  dialog->Show([&](bool ads) { heard.push_back(ads); }, false);
  dialog->OnClickSdk(false);
  dialog->OnClickAgree();
  EXPECT_EQ(Page(), 4) << "data collection taken back is confirmed too";
  dialog->OnClickNext(3);
  dialog->OnClickSdk(true);
  dialog->OnClickAgree();
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf()) << "the stored answer saved again";
  EXPECT_EQ(heard, std::vector<bool>{false});
}

// Only a full agreement is taken over without asking: it goes to the mediation again in this run
// and the first load follows.
TEST_F(GDPRViewTest, StoredStatusThreeAtStartUpOpensNoDialogAndLoadsAtOnceWithConsent) {
  engine::Prefs::SetInt("GDPRStatus", 3);
  Build(Region::Applies);
  world.Step(1);
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(LastConsent(), "true");
  EXPECT_EQ(Count("Mediation", "load_rewarded"), 1u);
  EXPECT_TRUE(entry->ActiveSelf());
  EXPECT_FALSE(tip->ActiveSelf());
}

// An answer short of full agreement is asked for again at each start, and loading waits for it as
// on a first run. The tip marks the difference: it is hidden while nothing is stored and shown for
// 0, 1 and 2.
TEST_F(GDPRViewTest, StoredStatusZeroToTwoAtStartUpAsksAgainOnPageOne) {
  for (int status : {0, 1, 2}) {
    SCOPED_TRACE(status);
    // Gives each status its own store and event log; otherwise the loads and the answer of one
    // round would count in the next.
    NewWorld();
    engine::Prefs::SetInt("GDPRStatus", status);
    Build(Region::Applies);
    world.Step(1);
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(tip->ActiveSelf()) << "an incomplete earlier answer shows the tip";
    EXPECT_EQ(Count("Mediation", "load_rewarded"), 0u);
  }
}

// A status no answer can leave reads as never answered: the question comes again, nothing loads.
TEST_F(GDPRViewTest, ADamagedStoredStatusReadsAsNeverAnswered) {
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"4", [] { engine::Prefs::SetInt("GDPRStatus", 4); }},
      {"-2", [] { engine::Prefs::SetInt("GDPRStatus", -2); }},
      {"a text", [] { engine::Prefs::SetString("GDPRStatus", "3"); }},
      {"a decimal", [] { engine::Prefs::SetFloat("GDPRStatus", 3.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    c.damage();
    Build(Region::Applies);
    world.Step(1);
    EXPECT_EQ(dialog->Status, -1);
    EXPECT_TRUE(engine::Log::Contains("stored \"GDPRStatus\" holds", engine::LogLevel::Error));
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(tip->ActiveSelf()) << "a player who never answered has no consent left off";
    EXPECT_EQ(Count("Mediation", "load_rewarded"), 0u);
  }
}

// An unknown region is treated like one without the duty to ask. The mediation is told nothing
// about consent, neither true nor false, and the settings entry for a later review stays hidden.
TEST_F(GDPRViewTest, WhereConsentDoesNotApplyOrIsUnknownAdvertisingStartsAtOnce) {
  for (Region region : {Region::DoesNotApply, Region::Unknown}) {
    NewWorld();
    Build(region);
    world.Step(1);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(entry->ActiveSelf());
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(Count("Mediation", "load_rewarded"), 1u);
    EXPECT_EQ(Count("Mediation", "set_user_consent"), 0u);
  }
}

}  // namespace
