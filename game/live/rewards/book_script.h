#pragma once
// The collection book's grid: the normal page (every normal level), the theme list (one title per
// theme) and one page per theme, two cells to a row on a scrolled content. Normal levels open as
// the player's level advances; theme levels open one at a time, in order, for 3000 likes each.
// Cells are made from the templates "LevelView" and "SpecialView" once and reused: a page change
// leaves the old page's cells to hide themselves (BoxScript), and the page's next build shows
// them again.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/ui_fwd.h"
#include "game/live/rewards/level_names.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

class LevelJump;

class BookScript : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  /// Cell pitch of the grid, both ways, in interface units.
  static constexpr float kPitch = 485;
  /// Likes a theme level costs.
  static constexpr int kThemeLevelPrice = 3000;

  struct Shared {
    /// Rebuild the current page on the next frame, wherever the interface is.
    bool RefreshSwitch = false;
  };
  static Shared shared;

  Ref<engine::GameObject> UI_SpecialBtnGroup;
  Ref<engine::Image> UI_NormalBtn_Light, UI_SpecialBtn_Light;
  /// The tabs' buttons: the one whose page shows takes no press.
  Ref<engine::Button> NormalTab, SpecialTab;
  Ref<engine::Text> UIText_NormalBtnText, UIText_SpecialBtnText;
  engine::Color LightColor{0.988f, 0.988f, 0.988f, 1};
  engine::Color DarkColor{0.4235f, 0.1686f, 0.29f, 1};
  /// Its anchored position is the first cell's place.
  Ref<engine::RawImage> BookBox;
  /// The viewport; its height enters the scroll range.
  Ref<engine::RectTransform> FatherPanelTransform;
  /// Parent of the cells.
  Ref<engine::RectTransform> PanelTransform;
  /// The scrolled content; its bottom offset sets how far it scrolls.
  Ref<engine::RectTransform> content;
  std::shared_ptr<engine::ObjectTemplate> BookBoxFab, SpecialBoxFab;
  /// The caption over the buy button: a press with too few likes says there for a moment what the
  /// level costs (RefusalText).
  Ref<engine::Text> UnlockCaption;
  static constexpr float kRefusalSeconds = 1.5f;
  /// The refusal's line shakes sideways this long, by up to this many units, as it comes.
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kShakeUnits = 14;
  /// "You need 3,000 likes": what a theme level costs, in the player's words.
  static std::string RefusalText();

  int BookBoxCreateCount = 0;
  /// The page built last; -2 before the first build.
  int Collect_Select_Temp = -2;
  /// Global number of the level before the page's first.
  int LevelCountTemp = 0;
  /// Themes the list always shows. A theme past them joins the list once every theme before it
  /// is bought in full (so theme 4 once the first three are), the reward for collecting them all.
  int SpecialPageNum = 3;
  std::array<std::string, 6> SpecialThemename{
      std::string(level_names::kThemeNames[0]), std::string(level_names::kThemeNames[1]),
      std::string(level_names::kThemeNames[2]), std::string(level_names::kThemeNames[3]), "", ""};

  /// The tabs: the normal page, or the theme list.
  void Btn_Normal();
  void Btn_Special();
  /// Buys the next level of the theme shown for 3000 likes; with fewer, the caption over the
  /// button says "You need 3,000 likes" for a moment and nothing is bought.
  void Btn_UnlockSpecial();
  /// Offers 500 likes for a rewarded advertisement.
  void Btn_ADGetLike();
  /// A level cell's press: its level starts. The book can be open while the menu still comes in,
  /// which takes no start yet; such a press is kept and taken once the menu is at rest, if the
  /// cell still shows in the open book then.
  void PressLevel(const Ref<LevelJump>& jump);

  /// Titles the theme list shows now: SpecialPageNum, and the themes that joined it.
  int ThemesListed() const;
  /// Whether every level of themes 1 to `themes` has been bought.
  static bool ThemesBought(int themes);

  /// The cells the current page was built with, in order (for checks and the wiring).
  const std::vector<Ref<engine::GameObject>>& PageCells(int page) const;

  void Start() override;
  /// Rebuilds the page when the main menu shows another one than was built, or on RefreshSwitch;
  /// the tab of the page shown (the normal page, the theme list) is the current choice.
  void Update() override;

  static void ResetClassState();

 private:
  void Rebuild();
  void BuildNormalPage();
  void BuildThemeList();
  void BuildThemePage(int theme);
  /// Cell k (1-based) of the page, reused or made from `fab`, placed on the grid.
  engine::GameObject* Cell(std::vector<Ref<engine::GameObject>>& cells, int k, bool title);
  void ShowLevelCell(engine::GameObject* cell, int level, bool open, const std::string& lockedText);
  void FitContent(int cellCount, bool themeList);
  void TabLook(bool normal);

  /// Puts the price the player lacks over the buy button; Update puts the caption back.
  void RefuseUnlock();
  /// Takes the kept cell press once the menu is at rest.
  void TakeKeptJump();
  Ref<LevelJump> keptJump_;

  // The caption's own text and place while the refusal shows, and how long it still shows.
  std::string captionText_;
  engine::Vec2 captionPlace_{};
  float refusalLeft_ = 0;
  /// The refusal's line: shaken while it comes, then put back with the caption's own text.
  void ShowRefusal();
  std::vector<Ref<engine::GameObject>> _normalCellList;
  std::vector<Ref<engine::GameObject>> _specialTitleList;
  std::map<int, std::vector<Ref<engine::GameObject>>> _specialCellDic;
};

inline BookScript::Shared BookScript::shared;
