// The rating prompt: asked once through the dialog (the first finished level), the daily check
// every time after, across restarts; a yes opens the store page.
#include "game/services/comment_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/browser.h"
#include "engine/store/prefs.h"
#include "game/shared/stored_settings.h"
#include "sdk/services.h"
#include "tests/game/services/service_calls_testing.h"
#include "tests/support/test_world.h"

namespace {

using services_testing::RecordedServiceCalls;

class CommentManagerTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  std::shared_ptr<RecordedServiceCalls> calls = RecordedServiceCalls::Install();

  void SetUp() override {
    sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
    s.storeDetails = "https://play.google.com/store/apps/details?id=";
    s.appId = "com.corvane.nails";
    sdk::Services::Start(s);
  }
  /// A fresh component, as a new run would make it.
  CommentManager* Make() { return world.Create("CommentManager")->AddComponent<CommentManager>(); }
};

TEST_F(CommentManagerTest, FirstFinishAsksAndLaterOnesCheckTheDailyRewardEvenAfterARestart) {
  CommentManager* first = Make();
  first->ShowComment();
  EXPECT_EQ(calls->confirms, 1);
  EXPECT_EQ(calls->judged, 0) << "no daily check the time the question is asked";
  EXPECT_EQ(StoredSettings::Get(stored::kCallComment), 1);

  first->ShowComment();
  EXPECT_EQ(calls->confirms, 1);
  EXPECT_EQ(calls->judged, 1);

  // A restart: the store closed and opened again, and a new component made.
  engine::Prefs::Close();
  engine::Prefs::Open(world.DataDir());
  Make()->ShowComment();
  EXPECT_EQ(calls->confirms, 1) << "the question is never asked again";
  EXPECT_EQ(calls->judged, 2);
}

TEST_F(CommentManagerTest, YesOpensTheStorePageAndNoOpensNothing) {
  Make()->ShowComment();
  ASSERT_TRUE(calls->answer);
  calls->answer(false);
  EXPECT_TRUE(engine::Browser::Opened().empty());
  calls->answer(true);
  ASSERT_EQ(engine::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::Browser::Opened()[0], "https://play.google.com/store/apps/details?id=com.corvane.nails");
}

TEST_F(CommentManagerTest, WithoutADialogTheQuestionWaitsAndTheDailyCheckRuns) {
  calls->dialogInScene = false;
  CommentManager* prompt = Make();
  prompt->ShowComment();
  EXPECT_EQ(calls->judged, 1);
  EXPECT_EQ(StoredSettings::Get(stored::kCallComment), 0);

  calls->dialogInScene = true;
  prompt->ShowComment();
  EXPECT_EQ(calls->confirms, 1);
  EXPECT_EQ(StoredSettings::Get(stored::kCallComment), 1);
}

}  // namespace
