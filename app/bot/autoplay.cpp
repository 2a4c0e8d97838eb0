#include "app/bot/autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/bot/hand_eye.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/button.h"
#include "game/flow/game_manger.h"
#include "game/painting/paint.h"
#include "game/state/data.h"
#include "game/state/stored_keys.h"
#include "game/state/stored_settings.h"
#include "game/ui/ui_control.h"

using engine::GameObject;
using engine::Vec2;

namespace bot {

namespace {

// A stuck step: the bot's run ends with its line.
struct StuckError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Frames an element must stand in one place before the hand goes for it: buttons slide in.
constexpr int kStillFrames = 3;
// Game seconds between taps on a button that has not yet taken one.
constexpr double kRetapSeconds = 0.5;

bool OnScreen(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::Width()) &&
         p.y < static_cast<float>(engine::Screen::Height());
}

// Takes presses: active, and a button on it (if any) interactable under its groups.
bool Pressable(const GameObject& element) {
  if (!element.ActiveInHierarchy()) return false;
  const auto* button = element.GetComponent<engine::Button>();
  return !button || button->IsInteractable();
}

}  // namespace

std::string FormatReport(const LevelReport& report) {
  return fmt::format("level {} likes {} seconds {:.1f}", report.level, report.likes, report.seconds);
}

Autoplay::Autoplay(engine::PointerDriver& pointer, Plan plan, Reporter report)
    : pointer_(pointer), plan_(plan), report_(std::move(report)) {
  runner_.Start(Run());
}

bool Autoplay::Tick() {
  if (!failure_.empty() || finished_) return false;
  try {
    if (runner_.Tick()) return true;
    finished_ = true;
  } catch (const std::exception& e) {
    failure_ = e.what();
  }
  return false;
}

double Autoplay::Now() const { return engine::Time::UnscaledTime(); }

void Autoplay::Stuck(const std::string& step) const {
  const GameManger* manager = GameManger::Instance.Get();
  const Paint* paint = Paint::Instance.Get();
  throw StuckError(fmt::format(
      "Bot: stuck at level {}{}, finger {}: \"{}\" did not happen within {:.0f} s of game time; the "
      "screen is {} (asked for {}), layer {} of {}, {} with {} cells painted, next-step tips {}",
      Data::LEVEL, Data::isSpecialLevel ? " (theme)" : "", Data::FingerId, step, kStepLimit,
      UIControl::UIState, UIControl::UIWanna, GameManger::index, manager ? manager->maxLayer : 0,
      paint ? paint->state : "no tool", paint ? paint->Count : 0,
      UIControl::InGame_NextStepTips ? "offered" : "not offered"));
}

Script Autoplay::Run() {
  co_await ReachMenu();
  // All: the normal levels not finished yet (none once the stored level is past the last, where
  // the game starts again from the first), then the themes. N: N levels from the one shown now.
  const int stored = StoredSettings::Get(stored::kLevel);
  // With 30 normal levels and 28 stored, 30 - 28 + 1 gives 3 to play; with 31 stored the result is
  // 0.
  const int normals = plan_.all ? std::max(0, GameManger::MAXNormalLevel - stored + 1) : plan_.levels;
  doubling_ = plan_.all;
  if (normals > 0) {
    co_await StartFromMenu();
    // The menu's start is pressed once, before the loop; later levels follow on without a return
    // to the menu.
    for (int i = 0; i < normals; ++i) co_await PlayLevel();
  }
  if (plan_.all) co_await PlayThemes();
  co_await LetGo();
}

Script Autoplay::Until(std::function<bool()> done, std::string step, double limit) {
  const double start = Now();
  while (!done()) {
    if (Now() - start > limit) Stuck(step);
    co_await NextFrame{};
  }
}

Script Autoplay::Tap(Vec2 at) {
  co_await LetGo();
  pointer_.MoveTo(at);
  pointer_.Press(at);
  co_await NextFrame{};
  pointer_.Release();
  co_await NextFrame{};
}

Script Autoplay::Press(std::function<GameObject*()> find, std::function<bool()> took, std::string step) {
  const double start = Now();
  Vec2 last{-1, -1};
  int still = 0;
  double tappedAt = -1e9;
  while (!took()) {
    if (Now() - start > kStepLimit) Stuck(step);
    GameObject* element = find();
    if (element && Pressable(*element)) {
      const Vec2 at = ScreenCentreOf(*element);
      still = std::hypot(at.x - last.x, at.y - last.y) < 0.5f ? still + 1 : 0;
      last = at;
      if (still >= kStillFrames && OnScreen(at) && Now() - tappedAt >= kRetapSeconds) {
        tappedAt = Now();
        co_await Tap(at);
        continue;
      }
    } else {
      still = 0;
    }
    co_await NextFrame{};
  }
}

Script Autoplay::PressNamed(std::string name, std::function<bool()> took, std::string step) {
  Script press = Press([name] { return GameObject::Find(name); }, std::move(took), std::move(step));
  co_await press;
}

Script Autoplay::Hold() {
  if (pointer_.Held()) co_return;
  aim_.Reset();
  pointer_.Press(WorkingPoint());
  co_await NextFrame{};
}

Script Autoplay::LetGo() {
  if (!pointer_.Held()) co_return;
  pointer_.Release();
  co_await NextFrame{};
}

}  // namespace bot
