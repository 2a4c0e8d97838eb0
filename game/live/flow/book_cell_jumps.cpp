/*
 * Turns a tap on a book cell into a level start or a theme page, using the number in the cell
 * object's name. LevelJump writes its choice into Data::shared before GameManger loads it, because
 * LoadNextLevel reads those fields as well as its argument. SpecialJump opens the page, or asks
 * for a rewarded advertisement and may pass it a callback that stores the unlock.
 */
#include "game/live/flow/book_cell_jumps.h"

#include <charconv>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/log_excerpt.h"
#include "game/live/flow/animator_controll.h"
#include "game/live/flow/game_manger.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"
#include "game/shared/stored_settings.h"

namespace {

// A theme's reward kinds follow the fixed ones: theme n unlocks as reward kind n + 5.
constexpr int kThemeRewardBase = ADRewardControl::kFirstThemeReward - 1;

}  // namespace

std::optional<int> BookCellNumber(std::string_view name) {
  int value = 0;
  // from_chars would accept "-3", so the digit check is needed as well; a number too large for int
  // comes back as an error in ec.
  const bool digits = !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (!digits || ec != std::errc() || end != name.data() + name.size()) {
    engine::Log::Error("Book: a cell named \"{}\" stands for no number; the tap does nothing",
                       engine::LogExcerpt(name));
    return std::nullopt;
  }
  return value;
}

void LevelJump::JumpLevel() {
  Seams::UI().BookOut();
  Seams::UI().Btn_StartGame();
  const std::optional<int> level = BookCellNumber(GetGameObject()->Name());
  if (!level || *level == 0) return;
  Data::shared.isSpecialLevel = UIControl::shared.Collect_Select > 0;
  Data::shared.LEVEL = *level;
  AnimatorControll::Reset("ComeBack", false);
  if (GameManger* manager = GameManger::Instance.Get()) manager->LoadNextLevel(*level);
  Data::shared.isFirstClick = 0;
}

void SpecialJump::JumpLevel() {
  const std::optional<int> theme = BookCellNumber(GetGameObject()->Name());
  if (!theme || *theme == 0) return;
  // Keeps theme - 1 inside the key table that is indexed below.
  if (*theme > kThemeCount) {
    engine::Log::Error("Book: there is no theme {}; the tap does nothing", *theme);
    return;
  }
  if (StoredSettings::Get(stored::kSpecialTheme[*theme - 1], 1) != 0) {
    UIControl::OpenBookPage(*theme);
    Seams::Book().RefreshSwitch();
    return;
  }
  // With a base of 5, theme 2 asks for reward kind 7.
  const int reward = *theme + kThemeRewardBase;
  std::function<void()> unlock;
  // Only the first three themes have a reward kind that unlocks; a later theme is asked for
  // under its own kind and its payout grants nothing.
  if (reward <= ADRewardControl::kLastThemeReward)
    unlock = [key = stored::kSpecialTheme[*theme - 1]] {
      StoredSettings::Set(key, 1);
      Seams::Book().RefreshSwitch();
    };
  Seams::ADSDK().showRewardADs("", reward, std::move(unlock));
}
