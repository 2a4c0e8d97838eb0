// The bot in the book: the themes tab, a theme's title, the next level bought for likes (likes
// by advertisement while there are too few), the page scrolled to the level's cell, and the cell
// pressed to play it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "app/bot/hand_eye.h"
#include "app/bot/live/autoplay.h"
#include "engine/core/game_object.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/live/flow/book_cell_jumps.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"

using engine::GameObject;
using engine::Vec2;

namespace bot {

namespace {

// What a theme level costs in the book.
constexpr int kLevelPrice = 3000;
// How far inside the book's viewport a cell's middle must lie to be pressed, in pixels.
constexpr float kViewMargin = 120;

int NumberOf(const GameObject& cell) {
  int n = 0;
  const std::string& name = cell.Name();
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

// The book's cells that show now and carry `Jump`, by their number.
template <class Jump>
std::vector<GameObject*> CellsShown() {
  std::vector<GameObject*> cells;
  GameObject* panel = GameObject::Find("PanelTransform");
  if (!panel) return cells;
  for (engine::Transform* t : panel->GetTransform()->Children()) {
    GameObject* cell = t->GetGameObject();
    if (cell->ActiveInHierarchy() && cell->GetComponent<Jump>() && NumberOf(*cell) > 0) cells.push_back(cell);
  }
  std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return NumberOf(*a) < NumberOf(*b); });
  return cells;
}

template <class Jump>
GameObject* CellShown(int number) {
  for (GameObject* cell : CellsShown<Jump>())
    if (NumberOf(*cell) == number) return cell;
  return nullptr;
}

bool Open(const GameObject* cell) {
  const auto* button = cell ? cell->GetComponent<engine::Button>() : nullptr;
  return button && button->IsInteractable();
}

bool BookOpen() {
  const UIControl* ui = UIControl::Instance.Get();
  if (!ui || !ui->UI_Book) return false;
  const Vec2 at = ui->UI_Book->AnchoredPosition();
  return std::hypot(at.x - ui->V3_Book_INMAX.x, at.y - ui->V3_Book_INMAX.y) < 0.5f;
}

// The book's viewport on the screen: lower-left and upper-right corners.
std::pair<Vec2, Vec2> Viewport() {
  GameObject* view = GameObject::Find("FatherPanelTransform");
  Vec2 corners[4] = {};
  if (view) engine::RectTransform::Of(view->GetTransform())->GetScreenCorners(corners);
  return {corners[0], corners[2]};
}

}  // namespace

Script Autoplay::PlayThemes() {
  co_await BackToMenu();
  // The list grows as it is bought out (a theme joins once those before it are all bought), so
  // it is looked at again before each theme.
  for (int theme = 1;; ++theme) {
    co_await OpenThemePage(-1);
    if (!CellShown<SpecialJump>(theme)) break;
    co_await OpenThemePage(theme);
    std::vector<int> levels;
    for (GameObject* cell : CellsShown<LevelJump>()) levels.push_back(NumberOf(*cell));
    for (int level : levels) {
      co_await OpenThemePage(theme);
      co_await BuyAndOpen(level);
      co_await ScrollIntoView(level);
      {
        Script step = Press([level] { return CellShown<LevelJump>(level); },
                            [] { return UIControl::shared.UIWanna == UIControl::Screen::InGame; },
                            "the cell of level " + std::to_string(level));
        co_await step;
      }
      co_await PlayLevel();
      co_await ReachMenu();
    }
  }
}

Script Autoplay::OpenThemePage(int theme) {
  // A page shows one kind of cell: the titles on the theme list, levels on a theme's page.
  const auto shown = [](int page) {
    return page == -1 ? !CellsShown<SpecialJump>().empty() && CellsShown<LevelJump>().empty()
                      : !CellsShown<LevelJump>().empty() && CellsShown<SpecialJump>().empty();
  };
  if (!BookOpen()) {
    {
      Script step = PressNamed("UI_BookBtn", BookOpen, "the book opened");
      co_await step;
    }
  }
  if (UIControl::shared.Collect_Select != theme) {
    if (UIControl::shared.Collect_Select != -1) {
      {
        Script step = PressNamed(
            "SpecialTab", [] { return UIControl::shared.Collect_Select == -1; }, "the themes tab");
        co_await step;
      }
    }
    {
      Script step = Until([shown] { return shown(-1); }, "the theme titles shown");
      co_await step;
    }
    if (theme == -1) co_return;
    {
      Script step = Press([theme] { return CellShown<SpecialJump>(theme); },
                          [theme] { return UIControl::shared.Collect_Select == theme; },
                          "the title of theme " + std::to_string(theme));
      co_await step;
    }
  }
  {
    Script step =
        Until([shown, theme] { return shown(theme); }, "the page of theme " + std::to_string(theme));
    co_await step;
  }
}

Script Autoplay::BuyAndOpen(int level) {
  const double start = Now();
  while (!Open(CellShown<LevelJump>(level))) {
    if (Overdue(start, Now())) Stuck("level " + std::to_string(level) + " bought");
    if (!CellShown<LevelJump>(level)) {
      co_await NextFrame{};
      continue;
    }
    const int likes = Data::shared.LikeNum;
    if (likes >= kLevelPrice) {
      {
        Script step = PressNamed(
            "UnlockSpecialBtn", [likes] { return Data::shared.LikeNum < likes; }, "the unlock button");
        co_await step;
      }
    } else {
      {
        Script step = PressNamed(
            "ADGetLikeBtn", [] { return GameObject::Find("SimulatedAd") != nullptr; },
            "the free-likes button");
        co_await step;
      }
      co_await WatchAd();
      {
        Script step = Until([likes] { return Data::shared.LikeNum > likes; }, "the free likes granted");
        co_await step;
      }
    }
    co_await NextFrame{};
  }
}

Script Autoplay::ScrollIntoView(int level) {
  const double start = Now();
  while (true) {
    if (Overdue(start, Now()))
      Stuck("the cell of level " + std::to_string(level) + " scrolled into view");
    GameObject* cell = CellShown<LevelJump>(level);
    if (!cell) Stuck("the cell of level " + std::to_string(level) + " shown");
    const auto [low, high] = Viewport();
    const Vec2 at = ScreenCentreOf(*cell);
    if (at.y > low.y + kViewMargin && at.y < high.y - kViewMargin) co_return;
    // The content follows the finger: drag it so the cell comes towards the viewport's middle,
    // at most part of the viewport at a time, and hold still before lifting so it does not glide.
    const Vec2 from = (low + high) * 0.5f;
    const float reach = (high.y - low.y) * 0.4f;
    const float dy = std::clamp(from.y - at.y, -reach, reach);
    co_await LetGo();
    pointer_.MoveTo(from);
    pointer_.Press(from);
    co_await NextFrame{};
    constexpr int kDragFrames = 20, kHoldFrames = 10, kSettleFrames = 30;
    for (int i = 1; i <= kDragFrames; ++i) {
      pointer_.MoveTo(from + Vec2{0, dy * static_cast<float>(i) / kDragFrames});
      co_await NextFrame{};
    }
    while (!pointer_.Idle()) co_await NextFrame{};
    for (int i = 0; i < kHoldFrames; ++i) co_await NextFrame{};
    pointer_.Release();
    while (!pointer_.Idle()) co_await NextFrame{};
    for (int i = 0; i < kSettleFrames; ++i) co_await NextFrame{};
  }
}

}  // namespace bot
