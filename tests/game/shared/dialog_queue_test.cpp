#include "game/shared/dialog_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

using engine::GameObject;

// Three dialogs of a scene, closed, and a queue that knows them; `opened` records who opened.
class DialogQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Create("Interface")->AddComponent<DialogQueue>();
    for (const char* name : {"Consent", "Daily", "Offline"}) {
      GameObject* dialog = world.Create(name);
      dialog->SetActive(false);
      DialogQueue::Add(dialog);
      dialogs.push_back(dialog);
    }
  }
  // Asks for dialog k through the queue; opening it shows it.
  void Ask(int k) {
    engine::Ref<GameObject> dialog = dialogs[k];
    DialogQueue::Open(dialog->Name(), [this, dialog] {
      opened.push_back(dialog->Name());
      dialog->SetActive(true);
    });
  }
  int OpenCount() const {
    int n = 0;
    for (const GameObject* d : dialogs) n += d->ActiveInHierarchy() ? 1 : 0;
    return n;
  }

  engine::testing::TestWorld world;
  std::vector<GameObject*> dialogs;
  std::vector<std::string> opened;
};

TEST_F(DialogQueueTest, DialogsAskedForTogetherOpenOneAfterTheOtherInTheOrderAsked) {
  Ask(0);
  Ask(1);
  Ask(2);
  EXPECT_EQ(opened, std::vector<std::string>{"Consent"}) << "the first opens at once";
  EXPECT_EQ(DialogQueue::Waiting(), (std::vector<std::string>{"Daily", "Offline"}));
  world.StepFrames(3);
  EXPECT_EQ(OpenCount(), 1) << "nothing opens over the open one";

  dialogs[0]->SetActive(false);
  world.StepFrames(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"Consent", "Daily"}));
  EXPECT_EQ(OpenCount(), 1);
  dialogs[1]->SetActive(false);
  world.StepFrames(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"Consent", "Daily", "Offline"}));
  EXPECT_TRUE(DialogQueue::Waiting().empty());
}

TEST_F(DialogQueueTest, OneThatOpensNothingLetsTheNextInAtOnce) {
  Ask(0);
  DialogQueue::Open("nothing due", [this] { opened.push_back("nothing due"); });
  Ask(2);
  dialogs[0]->SetActive(false);
  world.StepFrames(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"Consent", "nothing due", "Offline"}));
  EXPECT_TRUE(dialogs[2]->ActiveSelf());
}

TEST_F(DialogQueueTest, AnOpenedDialogThatAsksForAnotherHasItWaitBehind) {
  // The day's reward asks for the time-away reward while it opens: that one follows it.
  DialogQueue::Open("Daily", [this] {
    dialogs[1]->SetActive(true);
    Ask(2);
  });
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_EQ(DialogQueue::Waiting(), std::vector<std::string>{"Offline"});
  dialogs[1]->SetActive(false);
  world.StepFrames(1);
  EXPECT_TRUE(dialogs[2]->ActiveSelf());
}

TEST_F(DialogQueueTest, ADialogThatWentCountsAsClosedAndOneNotNamedDoesNotHoldTheLine) {
  Ask(0);
  Ask(1);
  GameObject* stranger = world.Create("Settings");  // opened by a press, not named
  ASSERT_TRUE(stranger->ActiveSelf());
  engine::Destroy(dialogs[0]);
  world.StepFrames(2);
  EXPECT_EQ(opened, (std::vector<std::string>{"Consent", "Daily"}));
}

// The second generation's day's reward is judged before it opens: asked for while another dialog
// is open it waits with a judge of its own, which opens it at its turn only if still due.
TEST_F(DialogQueueTest, ADialogJudgedBeforeItOpensIsJudgedAgainAtItsTurn) {
  bool due = true;
  std::function<void()> judge = [&] {
    if (!due) return;
    if (DialogQueue::MustWait()) {
      DialogQueue::Open("Daily", [&] { judge(); });
      return;
    }
    opened.push_back("Daily");
    dialogs[1]->SetActive(true);
  };
  Ask(0);
  judge();
  EXPECT_TRUE(opened == std::vector<std::string>{"Consent"});
  dialogs[0]->SetActive(false);
  world.StepFrames(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"Consent", "Daily"})) << "its turn, still due";

  dialogs[1]->SetActive(false);
  Ask(0);
  judge();
  due = false;  // taken meanwhile
  dialogs[0]->SetActive(false);
  world.StepFrames(1);
  EXPECT_FALSE(dialogs[1]->ActiveSelf()) << "no longer due: not opened again";
  EXPECT_TRUE(DialogQueue::Waiting().empty());
}

TEST(DialogQueueAlone, WithoutAQueueADialogOpensAtOnce) {
  engine::testing::TestWorld world;
  bool opened = false;
  DialogQueue::Open("Consent", [&] { opened = true; });
  EXPECT_TRUE(opened);
  EXPECT_FALSE(DialogQueue::AnyOpen());
}

}  // namespace
