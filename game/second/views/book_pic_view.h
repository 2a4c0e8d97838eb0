#pragma once
// The collection: two tabs (84 normal levels on seven pages, 12 special levels on one), twelve
// cards a page, page arrows hidden at the ends, and a close button back to the home screen. It
// keeps its tab and page while hidden. The tab showing takes no press where it would change
// nothing (its first page is up), and looks the same either way.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/resources/object_template.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
}

class BookPicUnlockCell;

/// The page of twelve cards.
class BookPicUnlockView : public engine::Behaviour {
 public:
  static constexpr int kCardsPerPage = 12;

  /// The card as the template lays it out (hidden once the cards are built) and its recipe.
  engine::Ref<engine::GameObject> CellObj;
  std::shared_ptr<engine::ObjectTemplate> CellRecipe;
  /// Where card i sits in its parent (anchored).
  std::vector<engine::Vec2> CellPositions;
  std::vector<engine::Ref<BookPicUnlockCell>> _cellList;

  /// Twelve cards named Cell1 to Cell12, then the template card hidden.
  void Init();
  /// Card i shows level pageIndex × 12 + i − 11 of `levelType`; cards past the type's last level hide.
  void Show(int levelType, int pageIndex);
  void Hide();
};

class BookPicView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> NormalSelectImg, SpecialSelectImg;
  /// The tabs' buttons.
  engine::Ref<engine::Button> NormalTabBtn, SpecialTabBtn;
  engine::Ref<engine::GameObject> LeftBtnObj, RightBtnObj;
  engine::Ref<engine::Text> PageTxt;
  engine::Ref<engine::GameObject> LockObj;
  engine::Ref<::BookPicUnlockView> BookPicUnlockView;

  int _totalPage = 7;
  int _pageIndex = 1;
  int _levelType = 1;

  static inline engine::Ref<BookPicView> Instance;

  /// Becomes Instance; normal tab, page 1 of 7; the cards built; hides.
  void Init();
  void Show();
  /// The page's cards, as the progress now stands.
  void RefreshView();
  /// The page label and the arrows, and which tab takes a press.
  void RefreshBottom();
  void OnClickNormal();
  void OnClickSpecial();
  /// A page back or on; never past the first or last page.
  void OnClickLeft();
  void OnClickRight();
  /// Closes without choosing a level: back to the home screen.
  void OnClickClose();
  void Hide();

  /// Pages of `levelType`: 7 normal, 1 special.
  static int PagesOf(int levelType);

  void OnDestroy() override;
  static void ResetClassState();

 private:
  void SetTab(int levelType);
};
