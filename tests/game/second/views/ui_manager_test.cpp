// The factory makes every view from the package, in its order and so in its drawing order.
#include "game/second/views/ui_manager.h"

#include "engine/core/log.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/gdpr_view.h"
#include "game/tables/view_names.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

TEST_F(ViewsTest, MakesEveryViewInItsOrderUnderOneParentAndOnlyTheHomeScreenStaysUp) {
  engine::Transform* parent = canvas.content.Get();
  // The count and the names together pin the order: child i carries the name of template i, and
  // one more object under the parent would break the count.
  ASSERT_EQ(parent->ChildCount(), static_cast<int>(frontend2::kViewTemplates.size()));
  for (size_t i = 0; i < frontend2::kViewTemplates.size(); ++i)
    EXPECT_EQ(parent->GetChild(static_cast<int>(i))->GetGameObject()->Name(), frontend2::kViewTemplates[i]);
  // Each view is the one its Instance names, on the child of its template.
  const std::vector<engine::Component*> views = {
      GDPRView::Instance.Get(),  PlayView::Instance.Get(),        StartView::Instance.Get(),
      ResultView::Instance.Get(), BookPicView::Instance.Get(),    EndView::Instance.Get(),
      FailView::Instance.Get(),   DailyRewardView::Instance.Get(), BoxRewardView::Instance.Get(),
      OfflineView::Instance.Get(), ConfirmView::Instance.Get(),   BoxRewardOpenView::Instance.Get()};
  // One index serves the templates, the children and the list above, so the twelve pointers must
  // stand in template order, and a new template needs its pointer there too.
  for (size_t i = 0; i < views.size(); ++i) {
    ASSERT_NE(views[i], nullptr) << frontend2::kViewTemplates[i];
    EXPECT_EQ(views[i]->GetGameObject()->GetTransform(), parent->GetChild(static_cast<int>(i)));
    EXPECT_EQ(views[i]->GetGameObject()->ActiveSelf(), frontend2::kViewTemplates[i] == "StartView")
        << frontend2::kViewTemplates[i];
  }
  // The views were made before this test's body ran, so errors from their making are looked for in
  // the log kept since then.
  for (const auto& e : engine::Log::Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

TEST_F(ViewsTest, AViewMissingFromThePackageIsLeftOutWithAnErrorAndMakingTwiceMakesNothing) {
  EXPECT_EQ(canvas.manager->CreateView<StartView>("NoSuchView"), nullptr);
  EXPECT_EQ(canvas.manager->CreateView<PlayView>("StartView"), nullptr) << "the template carries another view";
  bool named = false;
  // The name is looked for with its quotes, and one matching entry is enough wherever it stands in
  // the log.
  for (const auto& e : engine::Log::Entries()) named |= e.text.find("\"NoSuchView\"") != std::string::npos;
  EXPECT_TRUE(named);
  const int children = canvas.content->ChildCount();
  // The views already exist, so completing the load again must add no child. The frame stepped
  // afterwards lets anything put off until the next update appear before the count.
  canvas.manager->LoadUIComplete();
  world.StepFrames(1);
  EXPECT_EQ(canvas.content->ChildCount(), children);
}

TEST_F(ViewsTest, TheCoverTakesTouchesOnlyWhileShown) {
  EXPECT_FALSE(canvas.cover->ActiveSelf());
  canvas.manager->ShowOrHideAllCover(true);
  // The same tap is made twice with only the cover changed in between. The second one opens the
  // collection, which proves that the button works and the cover stopped the first.
  Tap("BookBtn");
  EXPECT_FALSE(Shown(BookPicView::Instance.Get())) << "the cover took the tap";
  canvas.manager->ShowOrHideAllCover(false);
  Tap("BookBtn");
  EXPECT_TRUE(Shown(BookPicView::Instance.Get()));
}

}  // namespace
