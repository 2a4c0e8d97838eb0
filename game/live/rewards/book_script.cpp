#include "game/live/rewards/book_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/flow/book_cell_jumps.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/rewards/box_script.h"
#include "game/live/rewards/level_names.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/shared/current_choice.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/currency.h"
#include "game/shared/number_text.h"
#include "game/shared/stored_settings.h"

using engine::GameObject;

namespace {

const engine::StaticReset kReset("BookScript", [] { BookScript::ResetClassState(); });

constexpr int kNormalPage = 0;
constexpr int kThemeList = -1;
// The cells' parent sits this far below the content's top, and the last row ends this far above
// its bottom.
constexpr engine::Vec2 kPanelPlace{0, -372.24f};
constexpr float kContentMargin = 65;
// Fewer titles than this fit the viewport without scrolling.
constexpr int kScrolledThemeTitles = 6;

template <class T>
T* Child(GameObject* cell, std::string_view name) {
  engine::Transform* t = cell->GetTransform()->Find(name);
  return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

void SetText(GameObject* cell, const std::string& text) {
  if (auto* label = Child<engine::Text>(cell, "Txt_Level"); label && label->GetText() != text)
    label->SetText(text);
}

// The level's picture: the book picture its first finger's row names; none when the
// configuration has no such row or the picture is missing.
std::shared_ptr<engine::Texture2D> LevelPicture(int level) {
  const Nail* row = LoadAndParseXML::GetKeyByKey(level, 1);
  if (!row) return nullptr;
  return engine::Resources::Load<engine::Texture2D>("Icon/" + std::to_string(row->Season) + "/" +
                                                    row->handbook);
}

int SeasonCount(int season) {
  return season >= 0 && season < static_cast<int>(LoadAndParseXML::shared.count.size())
             ? LoadAndParseXML::shared.count[season]
             : 0;
}

}  // namespace

void BookScript::Start() {
  BookBoxFab = engine::Resources::Load<engine::ObjectTemplate>("LevelView");
  SpecialBoxFab = engine::Resources::Load<engine::ObjectTemplate>("SpecialView");
  TabLook(true);
  if (UI_SpecialBtnGroup) UI_SpecialBtnGroup->SetActive(false);
}

void BookScript::Update() {
  const bool pageChanged =
      Collect_Select_Temp != UIControl::shared.Collect_Select && UIControl::shared.UIState == UIControl::Screen::MainMenu;
  TakeKeptJump();
  if (pageChanged || shared.RefreshSwitch) Rebuild();
  // On a theme's page the themes tab still takes the player back to the list.
  current_choice::Mark(NormalTab.Get(), UIControl::shared.Collect_Select == kNormalPage);
  current_choice::Mark(SpecialTab.Get(), UIControl::shared.Collect_Select == kThemeList);
  ShowRefusal();
}

void BookScript::ShowRefusal() {
  if (refusalLeft_ <= 0) return;
  refusalLeft_ -= engine::Time::DeltaTime();
  engine::Text* caption = UnlockCaption.Get();
  if (!caption) return;
  const float shown = kRefusalSeconds - refusalLeft_;
  float offset = 0;
  if (shown < kShakeSeconds && refusalLeft_ > 0)
    offset = kShakeUnits * (1 - shown / kShakeSeconds) * std::sin(shown * 2 * 3.14159265f * 7);
  caption->GetRectTransform()->SetAnchoredPosition(captionPlace_ + engine::Vec2{offset, 0});
  if (refusalLeft_ <= 0) caption->SetText(captionText_);
}

namespace {

// The menu still comes in: it takes no start until it is at rest.
bool MenuEntering() {
  return UIControl::shared.UIState == UIControl::Screen::MainMenu &&
         UIControl::shared.UIWanna == UIControl::Screen::MainMenu && Data::shared.isMenu != 1;
}

bool BookShown() {
  const UIControl* ui = UIControl::Instance.Get();
  if (!ui || !ui->UI_Book) return true;
  const engine::Vec2 at = ui->UI_Book->AnchoredPosition();
  return std::hypot(at.x - ui->V3_Book_INMAX.x, at.y - ui->V3_Book_INMAX.y) < 0.5f;
}

}  // namespace

void BookScript::PressLevel(const Ref<LevelJump>& jump) {
  keptJump_ = {};
  if (MenuEntering()) {
    keptJump_ = jump;
    return;
  }
  jump->JumpLevel();
}

void BookScript::TakeKeptJump() {
  if (!keptJump_ || MenuEntering()) return;
  const Ref<LevelJump> jump = std::exchange(keptJump_, {});
  const bool stillThere = jump && jump->GetGameObject()->ActiveInHierarchy() && BookShown() &&
                          UIControl::shared.UIState == UIControl::Screen::MainMenu &&
                          UIControl::shared.UIWanna == UIControl::Screen::MainMenu;
  if (stillThere) jump->JumpLevel();
}

void BookScript::TabLook(bool normal) {
  if (UI_NormalBtn_Light) UI_NormalBtn_Light->SetEnabled(normal);
  if (UI_SpecialBtn_Light) UI_SpecialBtn_Light->SetEnabled(!normal);
  if (UIText_NormalBtnText) UIText_NormalBtnText->SetColor(normal ? DarkColor : LightColor);
  if (UIText_SpecialBtnText) UIText_SpecialBtnText->SetColor(normal ? LightColor : DarkColor);
}

void BookScript::Btn_Normal() {
  TabLook(true);
  UIControl::OpenBookPage(kNormalPage);
}

void BookScript::Btn_Special() {
  TabLook(false);
  UIControl::OpenBookPage(kThemeList);
}

void BookScript::Btn_UnlockSpecial() {
  const int theme = Collect_Select_Temp;
  // The buy button shows only on a theme page with a level still to buy.
  if (theme < 1 || theme > kThemeCount) return;
  const StoredInt& key = stored::kSpecialLevel[theme - 1];
  const int bought = StoredSettings::Get(key);
  if (bought >= SeasonCount(theme) || bought >= key.max) return;
  if (!currency::CanPay(Data::shared.LikeNum, kThemeLevelPrice)) {
    RefuseUnlock();
    return;
  }
  Data::shared.LikeNum = currency::Subtract(Data::shared.LikeNum, kThemeLevelPrice);
  StoredSettings::Set(key, bought + 1);
  shared.RefreshSwitch = true;
  StoredSettings::Set(stored::kLikeNum, Data::shared.LikeNum);
}

std::string BookScript::RefusalText() {
  return "You need " + number_text::Grouped(kThemeLevelPrice) + " likes";
}

void BookScript::RefuseUnlock() {
  engine::Text* caption = UnlockCaption.Get();
  if (!caption) return;
  if (refusalLeft_ <= 0) {
    captionText_ = caption->GetText();
    captionPlace_ = caption->GetRectTransform()->AnchoredPosition();
  }
  caption->SetText(RefusalText());
  refusalLeft_ = kRefusalSeconds;
}

void BookScript::Btn_ADGetLike() {
  ADRewardControl::Request(5, "special_get500", [] {
    Data::shared.LikeNum = currency::Add(Data::shared.LikeNum, ADRewardControl::kBookLikes);
    shared.RefreshSwitch = true;
    StoredSettings::Set(stored::kLikeNum, Data::shared.LikeNum);
  });
}

const std::vector<engine::Ref<GameObject>>& BookScript::PageCells(int page) const {
  static const std::vector<Ref<GameObject>> kNone;
  if (page == kNormalPage) return _normalCellList;
  if (page == kThemeList) return _specialTitleList;
  auto it = _specialCellDic.find(page);
  return it == _specialCellDic.end() ? kNone : it->second;
}

void BookScript::Rebuild() {
  Collect_Select_Temp = UIControl::shared.Collect_Select;
  shared.RefreshSwitch = false;
  engine::Log::Info("Book: page {}", Collect_Select_Temp);
  BookBoxCreateCount = 1;
  if (Collect_Select_Temp == kNormalPage) {
    BuildNormalPage();
  } else if (Collect_Select_Temp == kThemeList) {
    BuildThemeList();
  } else if (Collect_Select_Temp >= 1 && Collect_Select_Temp <= kThemeCount) {
    BuildThemePage(Collect_Select_Temp);
  } else {
    engine::Log::Error("Book: there is no page {}; nothing is built", Collect_Select_Temp);
  }
}

GameObject* BookScript::Cell(std::vector<Ref<GameObject>>& cells, int k, bool title) {
  GameObject* cell = nullptr;
  if (static_cast<int>(cells.size()) >= k && cells[k - 1]) {
    cell = cells[k - 1].Get();
    cell->SetActive(true);
  } else {
    cell = engine::Instantiate(title ? SpecialBoxFab : BookBoxFab, PanelTransform.Get());
    if (!cell) return nullptr;
    cell->AddComponent<BoxScript>();
    auto* button = cell->GetComponent<engine::Button>();
    if (title) {
      Ref<SpecialJump> jump = cell->AddComponent<SpecialJump>();
      if (button)
        button->AddOnClick([jump] {
          if (jump) jump->JumpLevel();
        });
    } else {
      Ref<LevelJump> jump = cell->AddComponent<LevelJump>();
      if (button)
        button->AddOnClick([book = Ref<BookScript>(this), jump] {
          if (book && jump) book->PressLevel(jump);
        });
    }
    if (static_cast<int>(cells.size()) >= k) {
      cells[k - 1] = cell;
    } else {
      cells.emplace_back(cell);
    }
  }
  const int row = (k - 1) / 2, column = (k - 1) % 2;
  const engine::Vec2 origin = BookBox ? BookBox->GetRectTransform()->AnchoredPosition() : engine::Vec2{0, 0};
  if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->GetTransform()))
    rect->SetAnchoredPosition({origin.x + kPitch * column, origin.y - kPitch * row});
  return cell;
}

void BookScript::ShowLevelCell(GameObject* cell, int level, bool open, const std::string& lockedText) {
  cell->SetName(std::to_string(level));
  if (auto* button = cell->GetComponent<engine::Button>()) button->SetInteractable(open);
  if (auto* badge = Child<engine::Image>(cell, "Image")) badge->SetEnabled(open);
  if (!open) {
    SetText(cell, lockedText);  // the picture stays as it was: a locked level is not shown yet
    return;
  }
  if (auto* picture = Child<engine::RawImage>(cell, "RawImage")) picture->SetTexture(LevelPicture(level));
  SetText(cell, "");
}

void BookScript::BuildNormalPage() {
  if (UI_SpecialBtnGroup) UI_SpecialBtnGroup->SetActive(false);
  LevelCountTemp = 0;
  const int n = SeasonCount(0);
  const int reached = StoredSettings::Get(stored::kLevel);
  for (int k = 1; k <= n; ++k, ++BookBoxCreateCount) {
    GameObject* cell = Cell(_normalCellList, k, false);
    if (cell) ShowLevelCell(cell, k, k <= reached, level_names::NormalLevel(k));
  }
  FitContent(n, false);
}

int BookScript::ThemesListed() const {
  int n = SpecialPageNum;
  while (n >= 0 && n < kThemeCount && ThemesBought(n)) ++n;
  return n;
}

bool BookScript::ThemesBought(int themes) {
  for (int t = 1; t <= themes && t <= kThemeCount; ++t)
    if (StoredSettings::Get(stored::kSpecialLevel[t - 1]) < SeasonCount(t)) return false;
  return true;
}

void BookScript::BuildThemeList() {
  if (UI_SpecialBtnGroup) UI_SpecialBtnGroup->SetActive(false);
  const int n = ThemesListed();
  for (int k = 1; k <= n; ++k, ++BookBoxCreateCount) {
    GameObject* cell = Cell(_specialTitleList, k, true);
    if (!cell) continue;
    cell->SetName(std::to_string(k));
    SetText(cell, k <= static_cast<int>(SpecialThemename.size()) ? SpecialThemename[k - 1] : "");
    const bool open = k > kThemeCount || StoredSettings::Get(stored::kSpecialTheme[k - 1], 1) != 0;
    const std::string path = "SpecialPage/Special_0" + std::to_string(k) + (open ? "_Light" : "");
    if (auto* picture = Child<engine::RawImage>(cell, "RawImage"))
      picture->SetTexture(engine::Resources::Load<engine::Texture2D>(path));
    if (auto* lock = Child<engine::Image>(cell, "LockIcon")) lock->SetEnabled(!open);
  }
  // Titles built for a longer list (the stored progress edited back) are not shown.
  for (size_t k = static_cast<size_t>(std::max(n, 0)); k < _specialTitleList.size(); ++k)
    if (_specialTitleList[k]) _specialTitleList[k]->SetActive(false);
  FitContent(n, true);
}

void BookScript::BuildThemePage(int theme) {
  LevelCountTemp = 0;
  for (int season = 0; season < theme; ++season) LevelCountTemp += SeasonCount(season);
  const int n = SeasonCount(theme);
  const int bought = StoredSettings::Get(stored::kSpecialLevel[theme - 1]);
  if (UI_SpecialBtnGroup) UI_SpecialBtnGroup->SetActive(bought < n);
  const std::string& name = SpecialThemename[theme - 1];
  std::vector<Ref<GameObject>>& cells = _specialCellDic[theme];
  for (int k = 1; k <= n; ++k, ++BookBoxCreateCount) {
    GameObject* cell = Cell(cells, k, false);
    if (cell) ShowLevelCell(cell, LevelCountTemp + k, k <= bought,
                                name.empty() ? level_names::NormalLevel(k) : name + " " + std::to_string(k));
  }
  FitContent(n, false);
}

void BookScript::FitContent(int cellCount, bool themeList) {
  if (PanelTransform) PanelTransform->SetAnchoredPosition(kPanelPlace);
  if (!content) return;
  content->SetOffsetMax({0, 0});
  const float rows = std::trunc((cellCount + 1) * 0.5f);
  const float viewport = FatherPanelTransform ? FatherPanelTransform->GetRect().height : 0;
  float bottom = -(rows * kPitch + kContentMargin - viewport);
  if (themeList && SpecialPageNum < kScrolledThemeTitles) bottom = 0;
  content->SetOffsetMin({content->OffsetMin().x, bottom});
}

void BookScript::ResetClassState() { shared = {};
}
