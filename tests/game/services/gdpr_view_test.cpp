// Consent: where it applies no advertisement loads before the player answers, the answer reaches
// the mediation (a decline as not consenting) and survives a restart, and the dialog opens on the
// right page with the stored answer.
#include "game/services/gdpr_view.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "tests/game/services/services_testing.h"

namespace {

using services_testing::ServicesTest;
using Region = sdk::ConsentRegion;

class GDPRViewTest : public ServicesTest {
 protected:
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
  EXPECT_TRUE(dialog->_isCanSdk && dialog->_isCanAds);
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_TRUE(entry->ActiveSelf());
  EXPECT_EQ(Count("Mediation", "load_rewarded"), 0u);
  EXPECT_EQ(Count("Mediation", "set_user_consent"), 0u);

  dialog->OnClickAgree();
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
  dialog->OnClickAds(false);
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
  EXPECT_TRUE(dialog->BtnAdsObj->ActiveSelf()) << "page 1 sets both toggles on again";
  dialog->OnClickAgree();
  EXPECT_EQ(LastConsent(), "true");
  EXPECT_FALSE(tip->ActiveSelf());
  EXPECT_EQ(Count("Facebook", "experiment_group"), 1u) << "a review does not start advertising again";
  EXPECT_EQ(Count("Mediation", "load_rewarded"), loads);
}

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

TEST_F(GDPRViewTest, StoredStatusZeroToTwoAtStartUpAsksAgainOnPageOne) {
  for (int status : {0, 1, 2}) {
    SCOPED_TRACE(status);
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
