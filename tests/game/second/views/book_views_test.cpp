// The collection's pages and cards: locked, to-play and played, purchases, what a shut card says,
// the tabs, the close button.
#include "game/second/views/book_pic_view.h"

#include <optional>
#include <utility>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/start_view.h"
#include "game/shared/notice_line.h"
#include "game/shared/stored_settings.h"
#include "tests/game/second/views/views_testing.h"

namespace {

using views_testing::ViewsTest;

// Drives the collection through taps and reads back its cards, the gold and the start view. The
// fixture stores level 10 as the unlocked one, so page 1 shows levels 1 to 9 as played, 10 to
// play, and 11 and 12 locked. The tests open the book first and then address a card by its place
// on the page, because the same cells serve the different pages and tabs. ShutCardTest builds on
// this fixture and runs one test body over a table of cards that refuse to open.
class BookTest : public ViewsTest {
 protected:
  void Prepare() override { StoredSettings::Set(progress_keys::kLevelUnlock, 10); }
  // i is the place on the page, 0 to 11, and not a level: place 0 is level 1 on the first page and
  // level 73 on the seventh.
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
  // The right arrow is hidden on page 7, so the handler is called directly to reach the bound on
  // _pageIndex.
  book.OnClickRight();
  EXPECT_EQ(book._pageIndex, 7) << "never past the last page";
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(Card(i).GetGameObject()->ActiveSelf());
    // With twelve cards a page, page 7 starts at (7 - 1) * 12 + 1 = 73 and ends at 84.
    EXPECT_EQ(Card(i)._levelIndex, 73 + i);
  }
  EXPECT_NE(Card(0).IconImg->GetSprite(), nullptr) << "the level's card picture";
  Tap("SpecialTab");
  EXPECT_EQ(book.PageTxt->GetText(), "1/1");
  EXPECT_FALSE(book.LeftBtnObj->ActiveSelf());
  EXPECT_FALSE(book.RightBtnObj->ActiveSelf());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Card(i)._levelIndex, i + 1);
  // Special cards are called by their theme and their place in it.
  const std::pair<int, const char*> names[] = {{0, "Halloween 1"}, {2, "Halloween 3"}, {3, "Christmas 1"},
                                               {8, "Cat 3"},       {11, "Rabbit 3"}};
  // Three cards make a theme: card 8 has 8 / 3 = 2, the third theme, and place 8 % 3 + 1 = 3,
  // hence Cat 3.
  for (const auto& [card, name] : names) EXPECT_EQ(Card(card).TitleTxt->GetText(), name);
}

TEST_F(BookTest, PlayedToPlayAndLockedCardsAndTheirTaps) {
  Open();
  for (int i = 0; i < 12; ++i) {
    const int level = i + 1;
    SCOPED_TRACE(level);
    EXPECT_EQ(Card(i).TitleTxt->GetText(), "Level " + std::to_string(level));
    // Level 10 fails both this comparison and the next, so a card to play is one with neither the
    // played mark nor the lock.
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
  // Choosing a level hides this part of the start view; closing the book without a choice leaves
  // it up.
  EXPECT_FALSE(start.BottomObj->ActiveSelf());
}

TEST_F(BookTest, ASpecialLevelIsBoughtWithExactlyItsPriceAndNotWithOneGoldLess) {
  // The price is an optional, hence the dereference. The gold starts at 0 here, so the first
  // change leaves the player exactly one short.
  const int price = *BookPicManager::Instance().GetSpecialUnLockGold(1);
  DataManager::Instance().ChangeGold(price - 1);
  Open();
  Tap("SpecialTab");
  EXPECT_TRUE(Card(0).GoldObj->ActiveSelf());
  EXPECT_EQ(Card(0).GoldTxt->GetText(), std::to_string(price));
  EXPECT_EQ(Card(0).GoldImg->GetColor(), BookPicUnlockCell::_grayColor);
  Tap(Card(0).GetGameObject());
  EXPECT_EQ(DataManager::Instance().Gold(), price - 1) << "one short buys nothing";
  EXPECT_EQ(NoticeLine::Showing(), "You need " + std::to_string(price) + " gold") << "and says so";
  EXPECT_FALSE(BookPicManager::Instance().IsSpecialHasIndex(1));
  DataManager::Instance().ChangeGold(1);
  // The gold changed while the page was up, so the page is refreshed before the card's colour is
  // checked against the new amount.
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

// A card that cannot open, tapped: the notice line says why, and nothing opens, is bought or starts.
struct ShutCard {
  const char* name;
  void (*arrange)();  // the progress, once the store has started
  // 1 for a normal level, 2 for a special one; it decides whether the special tab is pressed
  // first.
  int levelType;
  int level;
  std::string line;
};

class ShutCardTest : public BookTest, public ::testing::WithParamInterface<ShutCard> {};

TEST_P(ShutCardTest, SaysWhyAndOpensNothing) {
  const ShutCard& c = GetParam();
  // Runs before the book opens, so the cards are drawn from the arranged progress, and before gold
  // and unlocked are read, so the comparisons at the end see what the tap did and not what the
  // arrangement did.
  c.arrange();
  const int gold = DataManager::Instance().Gold();
  const int unlocked = DataManager::Instance().LevelUnlock();
  Open();
  if (c.levelType == 2) Tap("SpecialTab");
  // Level 30 is on page (30 - 1) / 12 + 1 = 3, which takes two presses, at place 29 % 12 = 5.
  // Special levels 2 and 3 are on their first page and take none.
  for (int page = 1; page < (c.level - 1) / 12 + 1; ++page) Tap("RightBtn");
  BookPicUnlockCell& card = Card((c.level - 1) % 12);
  ASSERT_EQ(card._levelIndex, c.level);
  Tap(card.GetGameObject());
  EXPECT_EQ(NoticeLine::Showing(), c.line);
  // A layout pass comes first, so the rectangles compared are the laid-out places of the notice
  // and the card.
  Layout();
  EXPECT_FALSE(engine::RectTransform::Of(NoticeLine::Instance->GetTransform())
                   ->ScreenRect()
                   .Overlaps(engine::RectTransform::Of(card.GetTransform())->ScreenRect()))
      << "the line leaves the card tapped in sight";
  EXPECT_TRUE(Shown(BookPicView::Instance.Get()));
  EXPECT_TRUE(card.LockObj->ActiveSelf());
  EXPECT_EQ(DataManager::Instance().Gold(), gold);
  EXPECT_EQ(DataManager::Instance().LevelUnlock(), unlocked);
  // For a normal level this asks about index 0, which belongs to no special card, as those run
  // from 1 to 12.
  EXPECT_FALSE(BookPicManager::Instance().IsSpecialHasIndex(c.levelType == 2 ? c.level : 0));
}

// In the first row level 8 is told of level 7, its direct neighbour, and not of level 4, where the
// unlocking stands. Special level 3 costs 1,000, so its row arranges 999 gold.
const ShutCard kShutCards[] = {
    {"ALevelAheadNamesTheOneBeforeIt", [] { DataManager::Instance().SetLevelUnlock(4); }, 1, 8,
     "Finish Level 7 to open this level"},
    {"ALevelOfAGroupNotReachedNamesItsStars", [] {}, 1, 30, "Reach 40 stars to open this level"},
    {"LevelsPlayedOnTheWayArePassedOver",
     [] {
       DataManager::Instance().SetStar(20);  // the second group opens
       DataManager::Instance().SetLevelUnlock(9);
       // Levels 11 and 12 are entered as to-play and then as played, which leaves 10 unplayed.
       // Going back from 13, the notice passes over 12 and 11 and names 10.
       for (int level : {11, 12}) {
         BookPicManager::Instance().AddNormalNoPlayIndex(level);
         BookPicManager::Instance().AddNormalHasPlayIndex(level, 3);
       }
     },
     1, 13, "Finish Level 10 to open this level"},
    {"TooLittleGold", [] { DataManager::Instance().ChangeGold(*BookPicManager::Instance().GetSpecialUnLockGold(3) - 1); },
     2, 3, "You need 1,000 gold"},
    {"NoSoundPrice",
     [] {
       // The list counts from 0, so entry 1 is the price of special level 2. The 100000 gold given
       // next rules out a lack of gold as the reason for the refusal.
       BookPicManager::Instance().SpecialGoldList[1] = std::nullopt;
       DataManager::Instance().ChangeGold(100000);
     },
     2, 2, BookPicUnlockCell::kNotForSale},
};

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cards, ShutCardTest, ::testing::ValuesIn(kShutCards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookTest, TheTabShowingTakesNoPressWhereItWouldChangeNothingAndLooksTheSame) {
  Open();
  BookPicView& book = *BookPicView::Instance;
  auto tint = [](const engine::Ref<engine::Button>& tab) {
    return tab->GetGameObject()->GetComponent<engine::Image>()->StateTint();
  };
  EXPECT_FALSE(book.NormalTabBtn->IsInteractable()) << "its first page is up";
  EXPECT_TRUE(book.SpecialTabBtn->IsInteractable());
  Tap("RightBtn");
  ASSERT_TRUE(book.NormalTabBtn->IsInteractable()) << "from page 2 it leads back to page 1";
  Tap("NormalTab");
  EXPECT_EQ(book.PageTxt->GetText(), "1/7");
  Tap("SpecialTab");
  EXPECT_FALSE(book.SpecialTabBtn->IsInteractable());
  EXPECT_TRUE(book.NormalTabBtn->IsInteractable());
  // A frame and a layout pass run before the tints are read, so the comparison sees the tabs after
  // the switch has settled.
  world.StepFrames(1);
  Layout();
  EXPECT_EQ(tint(book.SpecialTabBtn), tint(book.NormalTabBtn)) << "not greyed as a switched-off button";
  Tap("NormalTab");
  world.StepFrames(1);
  Layout();
  EXPECT_TRUE(book.SpecialTabBtn->IsInteractable());
  EXPECT_EQ(tint(book.SpecialTabBtn), tint(book.NormalTabBtn));
}

// The shade of a locked card is the card's own plate over all of it, so no corner of it stands
// out of the rounded card; the current tab has a look of its own; nothing over the top row's
// first card.
TEST_F(BookTest, ALockedCardsShadeHasTheCardsOutlineAndTheCurrentTabStandsOut) {
  Open();
  Layout();
  const auto rect = [](const engine::GameObject* o) {
    return engine::RectTransform::Of(o->GetTransform())->ScreenRect();
  };
  const auto sprite = [](const engine::GameObject* o) { return o->GetComponent<engine::Image>()->GetSprite(); };
  BookPicUnlockCell& locked = Card(11);
  ASSERT_TRUE(locked.LockObj->ActiveSelf());
  // Sprite and rectangle are both compared: the same rectangle with another sprite could still
  // show corners outside the rounded card.
  EXPECT_EQ(sprite(locked.LockObj.Get()), sprite(locked.GetGameObject()));
  EXPECT_EQ(rect(locked.LockObj.Get()), rect(locked.GetGameObject()));

  BookPicView& book = *BookPicView::Instance;
  EXPECT_TRUE(book.NormalSelectImg->ActiveInHierarchy());
  EXPECT_FALSE(book.SpecialSelectImg->ActiveInHierarchy());
  EXPECT_NE(sprite(book.NormalSelectImg.Get()), sprite(book.NormalTabBtn->GetGameObject()))
      << "the current tab is not drawn as the other";
  // The mark of the tab not showing is inactive but is measured as well, since it appears in that
  // place once its tab is pressed.
  for (const engine::GameObject* top : {book.NormalTabBtn->GetGameObject(), book.SpecialTabBtn->GetGameObject(),
                                        book.NormalSelectImg.Get(), book.SpecialSelectImg.Get()}) {
    EXPECT_FALSE(rect(top).Overlaps(rect(Card(0).GetGameObject()))) << top->Name() << " over the first card";
  }
  Tap("SpecialTab");
  EXPECT_FALSE(book.NormalSelectImg->ActiveInHierarchy());
  EXPECT_TRUE(book.SpecialSelectImg->ActiveInHierarchy());
}

TEST_F(BookTest, ClosingWithoutAChoiceReturnsHome) {
  Open();
  Tap("CloseBtn");
  EXPECT_FALSE(Shown(BookPicView::Instance.Get()));
  EXPECT_TRUE(Shown(StartView::Instance.Get()));
  EXPECT_TRUE(StartView::Instance->BottomObj->ActiveSelf());
}

}  // namespace
