#pragma once
// The player's input as the game reads it once per frame: the primary pointer (the mouse, or the
// first touch), touches, keys and the pointer's movement axes. Three sources feed it: SDL2 events
// in a window, a script of timed events, and calls from code (the bot and tests). Positions are
// pixels from the lower-left corner of the screen.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

/// Keys the game and its debug tools read: digits, letters and a few controls.
enum class Key {
  None,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
};

/// One change a source wrote, as Poll folds it in.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll };
  Kind kind = Kind::PointerMove;
  Vec2 position{0, 0};  // pointer events; the wheel's notches for Scroll
  Key key = Key::None;  // key events
};

class Input {
 public:
  // ---- what the game reads (stable for the whole frame) ----
  /// Button 0 is the primary pointer (left mouse button or the first touch).
  static bool GetMouseButton(int button);
  /// Went down / up in this frame.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  static int TouchCount();
  /// Touch 0 is the primary pointer while it is held.
  static Touch GetTouch(int index);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// "Mouse X" and "Mouse Y": pointer movement in this frame, in pixels divided by 10 (a desktop
  /// mouse's feel); 0 for any other name.
  static float GetAxis(std::string_view name);
  /// The mouse wheel's turn in this frame, in notches: y above 0 turned away from the player (the
  /// page goes up), x above 0 to the right.
  static Vec2 MouseScrollDelta();

  // ---- what sources write (takes effect at the next frame's poll) ----
  static void PointerDown(Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(Vec2 position);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Scroll(Vec2 notches);

  /// Folds the events written since the last poll into this frame's state (the Input phase).
  static void Poll();
  /// The events the last Poll folded in, in order (what a recorder writes down). Valid until the
  /// next Poll.
  static std::span<const InputEvent> PolledEvents();
};

}  // namespace engine
