#include "app/bot/pointer_bot.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/button.h"
#include "sdk/ad_overlay.h"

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

Hand MakeHand(engine::PointerDriver& pointer, bool human, uint64_t seed) {
  if (!human) return Hand(pointer);
  return Hand(pointer, HumanStyle::ForScreen(engine::Screen::Width(), engine::Screen::Height()), seed);
}

}  // namespace

PointerBot::PointerBot(engine::PointerDriver& pointer, std::function<Vec2()> workingPoint, bool human, uint64_t seed)
    : pointer_(MakeHand(pointer, human, seed)), aim_(std::move(workingPoint)) {
  aim_.LearnFromTouch(human);
}

bool PointerBot::Tick() {
  if (!failure_.empty() || finished_) return false;
  bool more = false;
  try {
    more = runner_.Tick();
    if (!more) finished_ = true;
  } catch (const std::exception& e) {
    failure_ = e.what();
  }
  // The hand does its share of what the bot asked before the frame runs.
  if (more) pointer_.Frame(Now());
  return more;
}

double PointerBot::Now() const { return engine::Time::UnscaledTime(); }

void PointerBot::Stuck(const std::string& step) const { throw StuckError(Describe(step)); }

Script PointerBot::Until(std::function<bool()> done, std::string step, double limit) {
  const double start = Now();
  while (!done()) {
    if (Overdue(start, Now(), limit)) Stuck(step);
    co_await NextFrame{};
  }
}

Script PointerBot::Tap(Vec2 at) {
  co_await LetGo();
  pointer_.MoveTo(at);
  pointer_.Press(at);
  co_await NextFrame{};
  pointer_.Release();
  co_await NextFrame{};
  // A person's hand is still on its way, or still down.
  while (!pointer_.Idle()) co_await NextFrame{};
}

Script PointerBot::Press(std::function<GameObject*()> find, std::function<bool()> took, std::string step) {
  const double start = Now();
  Vec2 last{-1, -1};
  int still = 0;
  double tappedAt = -1e9;
  while (!took()) {
    if (Overdue(start, Now())) Stuck(step);
    Look();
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

Script PointerBot::PressNamed(std::string name, std::function<bool()> took, std::string step) {
  Script press = Press([name] { return GameObject::Find(name); }, std::move(took), std::move(step));
  co_await press;
}

Script PointerBot::Hold() {
  if (pointer_.Held()) co_return;
  aim_.Reset();
  pointer_.Press(aim_.Point());
  co_await NextFrame{};
  while (!pointer_.Down()) co_await NextFrame{};
  aim_.Reset();
}

Script PointerBot::LetGo() {
  if (!pointer_.Held()) co_return;
  pointer_.Release();
  co_await NextFrame{};
  while (pointer_.Down()) co_await NextFrame{};
}

Script PointerBot::WatchAd() {
  // While the advertisement still runs the search gives null and Press just waits, with kStepLimit
  // counting; if the advertisement goes by itself, the step ends without a tap.
  Script step = Press(
      []() -> GameObject* {
        GameObject* ad = GameObject::Find("SimulatedAd");
        const auto* overlay = ad ? ad->GetComponent<sdk::AdOverlay>() : nullptr;
        return overlay && overlay->Remaining() <= 0 ? GameObject::Find("AdCloseButton") : nullptr;
      },
      [] { return GameObject::Find("SimulatedAd") == nullptr; }, "the advertisement ended");
  co_await step;
}

}  // namespace bot
