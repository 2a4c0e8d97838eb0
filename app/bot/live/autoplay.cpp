#include "app/bot/live/autoplay.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/bot/hand_eye.h"
#include "engine/core/game_object.h"
#include "engine/platform/pointer_driver.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/player_settings.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"

using engine::GameObject;
using engine::Vec2;

namespace bot {

std::string FormatReport(const LevelReport& report) {
  return fmt::format("level {} likes {} seconds {:.1f}", report.level, report.likes, report.seconds) +
         FormatClipping(report.clipping);
}

Autoplay::Autoplay(engine::PointerDriver& pointer, Plan plan, Reporter report)
    : PointerBot(pointer, WorkingPoint, plan.human, plan.seed), plan_(plan), report_(std::move(report)) {
  Begin(Run());
}

std::string Autoplay::Describe(const std::string& step) const {
  const GameManger* manager = GameManger::Instance.Get();
  const Paint* paint = Paint::Instance.Get();
  return fmt::format(
      "Bot: stuck at level {}{}, finger {}: \"{}\" did not happen within {:.0f} s of game time; the "
      "screen is {} (asked for {}), layer {} of {}, {} with {} cells painted, next-step tips {}",
      Data::shared.LEVEL, Data::shared.isSpecialLevel ? " (theme)" : "", Data::shared.FingerId, step, kStepLimit,
      UIControl::ScreenName(UIControl::shared.UIState), UIControl::ScreenName(UIControl::shared.UIWanna), GameManger::shared.index, manager ? manager->maxLayer : 0,
      paint ? paint->state : "no tool", paint ? paint->Count : 0,
      UIControl::shared.InGame_NextStepTips ? "offered" : "not offered");
}

Script Autoplay::Run() {
  // The switch a player finds in the settings, stored as the panel stores it, before any level.
  if (plan_.relaxedTools) player_settings::SetRelaxedTools(true);
  co_await ReachMenu();
  // All: the normal levels not finished yet (none once the stored level is past the last, where
  // the game starts again from the first), then the themes. N: N levels from the one shown now.
  const int stored = StoredSettings::Get(stored::kLevel);
  const int normals = plan_.all ? std::max(0, GameManger::MAXNormalLevel - stored + 1) : plan_.levels;
  doubling_ = plan_.all;
  if (normals > 0) {
    co_await StartFromMenu();
    for (int i = 0; i < normals; ++i) co_await PlayLevel();
  }
  if (plan_.all) co_await PlayThemes();
  co_await LetGo();
}

}  // namespace bot
