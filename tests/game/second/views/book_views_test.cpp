// The collection's pages and cards: locked, to-play and played, purchases, the close button.
#include "game/second/views/book_pic_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/start_view.h"
#include "game/shared/stored_settings.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

class BookTest : public ViewsTest {
 protected:
  void Prepare() override { StoredSettings::Set(progress_keys::kLevelUnlock, 10); }
  BookPicUnlockCell& Card(int i) { return *BookPicView::Instance->BookPicUnlockView->_cellList[i]; }
  void Open() {
    Tap("BookBtn");
    ASSERT_TRUE(Shown(BookPicView::Instance.Get()));
  }
};

TEST_F(BookTest, SevenNormalPagesAndOneSpecialWithTheirArrows) {
  Open();
  BookPicView& book = *BookPicView::Instance;
  EXPECT_EQ(book.PageTxt->GetText(), "1/7");
  EXPECT_FALSE(book.LeftBtnObj->ActiveSelf());
  EXPECT_TRUE(book.RightBtnObj->ActiveSelf());
  for (int page = 2; page <= 7; ++page) Tap("RightBtn");
  EXPECT_EQ(book.PageTxt->GetText(), "7/7");
  EXPECT_FALSE(book.RightBtnObj->ActiveSelf());
  book.OnClickRight();
  EXPECT_EQ(book._pageIndex, 7) << "never past the last page";
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(Card(i).GetGameObject()->ActiveSelf());
    EXPECT_EQ(Card(i)._levelIndex, 73 + i);
  }
  EXPECT_NE(Card(0).IconImg->GetSprite(), nullptr) << "the level's card picture";
  Tap("SpecialTab");
  EXPECT_EQ(book.PageTxt->GetText(), "1/1");
  EXPECT_FALSE(book.LeftBtnObj->ActiveSelf());
  EXPECT_FALSE(book.RightBtnObj->ActiveSelf());
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Card(i)._levelIndex, i + 1);
    EXPECT_EQ(Card(i).TitleTxt->GetText(), "Level");
  }
}

TEST_F(BookTest, PlayedToPlayAndLockedCardsAndTheirTaps) {
  Open();
  for (int i = 0; i < 12; ++i) {
    const int level = i + 1;
    SCOPED_TRACE(level);
    EXPECT_EQ(Card(i).TitleTxt->GetText(), "Level " + std::to_string(level));
    EXPECT_EQ(Card(i).HasPlayObj->ActiveSelf(), level < 10);
    EXPECT_EQ(Card(i).LockObj->ActiveSelf(), level > 10);
    EXPECT_FALSE(Card(i).GoldObj->ActiveSelf());
  }
  Tap(Card(10).GetGameObject());  // locked level 11
  EXPECT_TRUE(Shown(BookPicView::Instance.Get()));
  Tap(Card(4).GetGameObject());  // level 5
  EXPECT_FALSE(Shown(BookPicView::Instance.Get()));
  StartView& start = *StartView::Instance;
  EXPECT_EQ(start._levelType, 1);
  EXPECT_EQ(start._levelIndex, 5);
  EXPECT_FALSE(start.BottomObj->ActiveSelf());
}

TEST_F(BookTest, ASpecialLevelIsBoughtWithExactlyItsPriceAndNotWithOneGoldLess) {
  const int price = *BookPicManager::Instance().GetSpecialUnLockGold(1);
  DataManager::Instance().ChangeGold(price - 1);
  Open();
  Tap("SpecialTab");
  EXPECT_TRUE(Card(0).GoldObj->ActiveSelf());
  EXPECT_EQ(Card(0).GoldTxt->GetText(), std::to_string(price));
  EXPECT_EQ(Card(0).GoldImg->GetColor(), BookPicUnlockCell::_grayColor);
  Tap(Card(0).GetGameObject());
  EXPECT_EQ(DataManager::Instance().Gold(), price - 1) << "one short buys nothing";
  EXPECT_FALSE(BookPicManager::Instance().IsSpecialHasIndex(1));
  DataManager::Instance().ChangeGold(1);
  BookPicView::Instance->RefreshView();
  EXPECT_EQ(Card(0).GoldImg->GetColor(), BookPicUnlockCell::_whiteColor);
  Tap(Card(0).GetGameObject());
  EXPECT_EQ(DataManager::Instance().Gold(), 0);
  EXPECT_TRUE(BookPicManager::Instance().IsSpecialHasIndex(1));
  EXPECT_FALSE(Card(0).LockObj->ActiveSelf());
  EXPECT_FALSE(Card(0).HasPlayObj->ActiveSelf()) << "bought, not played";
  EXPECT_TRUE(Shown(BookPicView::Instance.Get())) << "buying starts nothing";
  Tap(Card(0).GetGameObject());  // the bought card: now it plays, and pays nothing again
  EXPECT_EQ(DataManager::Instance().Gold(), 0);
  EXPECT_EQ(StartView::Instance->_levelType, 2);
  EXPECT_EQ(StartView::Instance->_levelIndex, 1);
}

TEST_F(BookTest, ClosingWithoutAChoiceReturnsHome) {
  Open();
  Tap("CloseBtn");
  EXPECT_FALSE(Shown(BookPicView::Instance.Get()));
  EXPECT_TRUE(Shown(StartView::Instance.Get()));
  EXPECT_TRUE(StartView::Instance->BottomObj->ActiveSelf());
}

}  // namespace
