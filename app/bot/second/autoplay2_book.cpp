// The second generation's bot in the collection: the home screen's collection button, the tab
// and page of the level, buying a special level with gold, and the card that starts it.
#include <string>

#include "app/bot/second/autoplay2.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/second/flow/level_flow.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/start_view.h"

using engine::GameObject;

namespace bot {
namespace {

bool BookShown() {
  const BookPicView* book = BookPicView::Instance.Get();
  return book && book->GetGameObject()->ActiveInHierarchy();
}

GameObject* BookElement(const std::string& name) {
  const BookPicView* book = BookPicView::Instance.Get();
  return book ? FindInTree(book->GetTransform(), name) : nullptr;
}

// The card showing the level, when its page is up.
BookPicUnlockCell* CardOf(int levelType, int level) {
  const BookPicView* book = BookPicView::Instance.Get();
  if (!book || !book->BookPicUnlockView) return nullptr;
  for (const auto& cell : book->BookPicUnlockView->_cellList) {
    if (cell && cell->GetGameObject()->ActiveInHierarchy() && cell->_levelType == levelType &&
        cell->_levelIndex == level)
      return cell.Get();
  }
  return nullptr;
}

}  // namespace

Script Autoplay2::PlayFromBook(int levelType, int level) {
  co_await ClosePanels();
  const std::string what = std::string(levelType == 1 ? "normal" : "special") + " level " + std::to_string(level);
  Script open = Press(
      [] {
        return StartView::Instance ? FindInTree(StartView::Instance->GetTransform(), "BookBtn") : nullptr;
      },
      BookShown, "the collection opened");
  co_await open;
  Script tab = Press([levelType] { return BookElement(levelType == 1 ? "NormalTab" : "SpecialTab"); },
                     [levelType] { return BookPicView::Instance->_levelType == levelType; }, "the tab of " + what);
  co_await tab;
  const int page = (level - 1) / BookPicUnlockView::kCardsPerPage + 1;
  while (BookPicView::Instance->_pageIndex != page) {
    const bool on = BookPicView::Instance->_pageIndex < page;
    const int from = BookPicView::Instance->_pageIndex;
    Script turn = Press([on] { return BookElement(on ? "RightBtn" : "LeftBtn"); },
                        [from] { return BookPicView::Instance->_pageIndex != from; }, "the page of " + what);
    co_await turn;
  }
  engine::Ref<BookPicUnlockCell> cell = CardOf(levelType, level);
  if (!cell) Stuck("the card of " + what + " shown");
  if (!cell->IsOpen() && levelType == 1) {
    // The last three of a group open only by an advertisement, once the group is reached.
    if (!BookPicUnlockCell::IsAdUnlockable(level)) Stuck(what + " open in the collection");
    Script ask = Press([cell] { return cell ? cell->GetGameObject() : nullptr; },
                       [] { return GameObject::Find("SimulatedAd") != nullptr; }, "the advertisement for " + what);
    co_await ask;
    co_await WatchAd();
    Script opened = Until([cell] { return cell && cell->IsOpen(); }, what + " unlocked by the advertisement");
    co_await opened;
  }
  if (!cell) Stuck("the card of " + what + " kept on its page");
  if (!cell->IsOpen()) {
    // A special level is bought with gold; the bot plays only what it can pay for.
    Script buy = Press([cell] { return cell ? cell->GetGameObject() : nullptr; },
                       [cell] { return cell && cell->IsOpen(); }, what + " bought with " +
                                                                   std::to_string(DataManager::Instance().Gold()) + " gold");
    co_await buy;
  }
  Script start = Press([cell] { return cell ? cell->GetGameObject() : nullptr; },
                       [] {
                         const LevelFlow* flow = LevelFlow::Instance.Get();
                         return flow && flow->CurrentPhase() != LevelFlow::Phase::Home;
                       },
                       what + " started from the collection");
  co_await start;
  co_await PlayLevel();
}

}  // namespace bot
