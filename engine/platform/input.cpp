/*
 * Turns queued input events into a snapshot that stays fixed for a frame. The writers only append
 * to a queue in the shared state; Poll takes that queue in order and folds it in, and the getters
 * read the result. Held flags and the position carry over from one Poll to the next, while
 * presses, releases, movement and scroll are cleared at its start and rebuilt from the new events.
 */
#include "engine/platform/input.h"

#include <array>

#include "engine/core/statics.h"

namespace engine {
namespace {

// Down has to stay the last enumerator of Key: the per-key arrays are sized from it, and ValidKey
// rejects anything beyond it.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Down) + 1;

struct InputState {
  // Written by the sources, folded in by Poll.
  std::vector<InputEvent> queue;
  std::vector<InputEvent> polled;

  // This frame's view.
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 scroll{0, 0};
  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyUp{};
};

InputState& State() {
  static InputState state;
  return state;
}

const StaticReset kReset("Input", [] { State() = InputState{}; });

size_t KeyIndex(Key key) { return static_cast<size_t>(key); }
bool ValidKey(Key key) { return key != Key::None && KeyIndex(key) < kKeyCount; }

void Queue(InputEvent event) { State().queue.push_back(event); }

}  // namespace

bool Input::GetMouseButton(int button) { return button == 0 && State().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().wentDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().wentUp; }
Vec2 Input::MousePosition() { return State().position; }

// The pointer is the first touch: it exists while held and in the frame it was lifted, the way a
// phone reports a finger in the frame it leaves the glass.
int Input::TouchCount() {
  const auto& s = State();
  return (s.held || s.wentUp) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const auto& s = State();
  Touch touch;
  if (index != 0 || TouchCount() == 0) return touch;
  touch.fingerId = 0;
  touch.position = s.position;
  touch.deltaPosition = s.delta;
  // A press and release folded in by the same Poll leave held false with both edges set, and that
  // touch reads as Ended.
  if (!s.held) {
    touch.phase = TouchPhase::Ended;
  } else if (s.wentDown) {
    touch.phase = TouchPhase::Began;
  } else {
    // This is net movement: 5 pixels right and 5 back within one frame reads as Stationary.
    touch.phase = (s.delta.x != 0 || s.delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  return touch;
}

bool Input::GetKey(Key key) { return ValidKey(key) && State().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(Key key) { return ValidKey(key) && State().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return ValidKey(key) && State().keyUp[KeyIndex(key)]; }

Vec2 Input::MouseScrollDelta() { return State().scroll; }

float Input::GetAxis(std::string_view name) {
  if (name == "Mouse X") return State().delta.x / 10.0f;
  if (name == "Mouse Y") return State().delta.y / 10.0f;
  return 0.0f;
}

void Input::PointerDown(Vec2 position) { Queue({InputEvent::Kind::PointerDown, position, Key::None}); }
void Input::PointerMove(Vec2 position) { Queue({InputEvent::Kind::PointerMove, position, Key::None}); }
void Input::PointerUp(Vec2 position) { Queue({InputEvent::Kind::PointerUp, position, Key::None}); }
void Input::KeyDown(Key key) { Queue({InputEvent::Kind::KeyDown, {0, 0}, key}); }
void Input::KeyUp(Key key) { Queue({InputEvent::Kind::KeyUp, {0, 0}, key}); }
void Input::Scroll(Vec2 notches) { Queue({InputEvent::Kind::Scroll, notches, Key::None}); }

void Input::Poll() {
  auto& s = State();
  s.wentDown = s.wentUp = false;
  s.delta = s.scroll = {0, 0};
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.polled.clear();
  // The emptied vector becomes the new queue, so both buffers keep their capacity, and writes made
  // after this Poll cannot disturb what PolledEvents shows.
  std::swap(s.polled, s.queue);

  for (const InputEvent& e : s.polled) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        // A finger lands where it lands: the jump from the last position is not movement.
        s.position = e.position;
        // A second down while already held moves the pointer but is not a new press.
        if (!s.held) s.wentDown = true;
        s.held = true;
        break;
      case InputEvent::Kind::PointerMove:
        // Steps add up over the frame: from (100, 50), moves to (110, 50) and (115, 60) give a
        // delta of (15, 10).
        s.delta += e.position - s.position;
        s.position = e.position;
        break;
      case InputEvent::Kind::PointerUp:
        s.delta += e.position - s.position;
        s.position = e.position;
        // An up without a press before it updates the position but reports no release.
        if (s.held) s.wentUp = true;
        s.held = false;
        break;
      case InputEvent::Kind::KeyDown:
        if (!ValidKey(e.key)) break;
        // Repeated downs of a held key, as from keyboard auto-repeat, give one edge only.
        if (!s.keyHeld[KeyIndex(e.key)]) s.keyDown[KeyIndex(e.key)] = true;
        s.keyHeld[KeyIndex(e.key)] = true;
        break;
      case InputEvent::Kind::KeyUp:
        if (!ValidKey(e.key)) break;
        if (s.keyHeld[KeyIndex(e.key)]) s.keyUp[KeyIndex(e.key)] = true;
        s.keyHeld[KeyIndex(e.key)] = false;
        break;
      case InputEvent::Kind::Scroll:
        s.scroll += e.position;
        break;
    }
  }
}

std::span<const InputEvent> Input::PolledEvents() { return State().polled; }

}  // namespace engine
