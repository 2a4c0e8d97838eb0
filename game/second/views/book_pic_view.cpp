/*
 * Shows the levels of one tab a page at a time by reusing a fixed set of cards. BookPicView holds
 * the tab, the page number and the page count, and BookPicUnlockView turns a tab and page into one
 * level per card. Init has to come first, because it builds the cards that later calls refill. A
 * tab or arrow press changes the state, then redraws the cards and the bottom row from it.
 */
#include "game/second/views/book_pic_view.h"

#include "engine/core/statics.h"
#include "engine/ui/button.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/start_view.h"
#include "game/second/views/view_util.h"
#include "game/shared/current_choice.h"

namespace {

const engine::StaticReset kReset("BookPicView", [] { BookPicView::ResetClassState(); });

// Type 1 is the normal tab; any other value counts as special.
int LevelsOf(int levelType) {
  return levelType == 1 ? DataManager::TotalNormalLevel : DataManager::TotalSpecialLevel;
}

}  // namespace

void BookPicUnlockView::Init() {
  _cellList = views::BuildCells<BookPicUnlockCell>(CellObj.Get(), CellRecipe, CellPositions, kCardsPerPage,
                                                   "the collection page");
}

void BookPicUnlockView::Show(int levelType, int pageIndex) {
  GetGameObject()->SetActive(true);
  const int levels = LevelsOf(levelType);
  for (size_t i = 0; i < _cellList.size(); ++i) {
    BookPicUnlockCell* card = _cellList[i].Get();
    // An empty entry is passed over without shifting the rest, since the level comes from the
    // card's place i.
    if (!card) continue;
    // Pages and levels count from 1, cards from 0: on page 2 card 0 shows 24 + 0 - 11 = 13 and
    // card 11 shows 24.
    const int level = pageIndex * kCardsPerPage + static_cast<int>(i) - (kCardsPerPage - 1);
    const bool there = level >= 1 && level <= levels;
    card->GetGameObject()->SetActive(there);
    if (there) card->RefreshView(levelType, level);
  }
}

void BookPicUnlockView::Hide() { GetGameObject()->SetActive(false); }

void BookPicView::ResetClassState() { Instance = nullptr; }

void BookPicView::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

int BookPicView::PagesOf(int levelType) {
  const int levels = LevelsOf(levelType);
  // Rounded up, so a part-filled page counts: 84 levels give 95 / 12 = 7 pages, and 85 would give
  // 8.
  return (levels + BookPicUnlockView::kCardsPerPage - 1) / BookPicUnlockView::kCardsPerPage;
}

void BookPicView::Init() {
  Instance = this;
  _pageIndex = 1;
  _levelType = 1;
  _totalPage = PagesOf(1);
  RefreshBottom();
  views::SetShown(NormalSelectImg, true);
  views::SetShown(SpecialSelectImg, false);
  // The leading colons are needed: inside this class the plain name means the member, not the
  // type.
  if (::BookPicUnlockView* page = BookPicUnlockView.Get()) page->Init();
  Hide();
}

void BookPicView::Show() {
  GetGameObject()->SetActive(true);
  RefreshView();
}

void BookPicView::Hide() { GetGameObject()->SetActive(false); }

void BookPicView::RefreshView() {
  views::SetShown(LockObj, false);
  if (::BookPicUnlockView* page = BookPicUnlockView.Get()) page->Show(_levelType, _pageIndex);
}

void BookPicView::RefreshBottom() {
  // The highlight under a tab says which one is showing; a tab that would change nothing is the current one.
  current_choice::Mark(NormalTabBtn.Get(), _levelType == 1 && _pageIndex == 1);
  current_choice::Mark(SpecialTabBtn.Get(), _levelType != 1);
  views::SetLabel(PageTxt, std::to_string(_pageIndex) + "/" + std::to_string(_totalPage));
  if (_totalPage <= 1) {
    views::SetShown(LeftBtnObj, false);
    views::SetShown(RightBtnObj, false);
    return;
  }
  views::SetShown(LeftBtnObj, _pageIndex > 1);
  views::SetShown(RightBtnObj, _pageIndex < _totalPage);
}

void BookPicView::SetTab(int levelType) {
  _pageIndex = 1;
  _levelType = levelType;
  // Must be set before RefreshBottom, which compares the page with it to show or hide the arrows.
  _totalPage = PagesOf(levelType);
  views::SetShown(NormalSelectImg, levelType == 1);
  views::SetShown(SpecialSelectImg, levelType != 1);
  RefreshView();
  RefreshBottom();
}

void BookPicView::OnClickNormal() { SetTab(1); }
void BookPicView::OnClickSpecial() { SetTab(2); }

void BookPicView::OnClickLeft() {
  if (_pageIndex <= 1) return;
  _pageIndex -= 1;
  RefreshView();
  RefreshBottom();
}

void BookPicView::OnClickRight() {
  if (_pageIndex >= _totalPage) return;
  _pageIndex += 1;
  RefreshView();
  RefreshBottom();
}

void BookPicView::OnClickClose() {
  // A second press on a page already closed must not bring up the home screen again.
  if (!GetGameObject()->ActiveSelf()) return;
  Hide();
  if (StartView* start = StartView::Instance.Get()) start->Show();
}
