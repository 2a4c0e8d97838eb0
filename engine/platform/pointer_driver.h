#pragma once
// Play from code: presses, moves and releases the primary pointer in screen pixels through Input's
// code-fed events (the path a mouse's events take), and runs frames at the fixed step, so that a
// test or the bot plays exactly as a player's hand would. An event written here is seen by the
// game in the next frame's input poll.
#include <functional>
#include <optional>

#include "engine/math/math.h"

namespace engine {

class World;

class PointerDriver {
 public:
  /// Drives `world`, which must outlive the driver.
  explicit PointerDriver(World& world) : world_(world) {}

  /// Presses at `screen` (pixels from the lower-left). Pressing while held moves the pointer there
  /// and stays one press, as a second finger on the primary pointer would.
  void Press(Vec2 screen);
  /// Moves the pointer (held or not) to `screen`.
  void MoveTo(Vec2 screen);
  /// Lifts the pointer where it is; a release without a press is passed on and changes nothing.
  void Release();

  /// Runs one frame at the fixed step.
  void StepFrame();
  /// Runs whole frames at the fixed step until `seconds` have passed (rounded to whole frames).
  void Step(double seconds);
  /// Moves, one step per frame, in a straight line to `to` over `seconds` (at least one frame).
  void DragTo(Vec2 to, double seconds);
  /// Each frame asks `next` for the pointer's next position, moves there and runs the frame;
  /// stops when `next` has none or after `maxFrames`. Returns the frames run. A player's hand
  /// steering by what it sees on the screen.
  int Steer(const std::function<std::optional<Vec2>()>& next, int maxFrames);

  bool Held() const { return held_; }
  Vec2 Position() const { return position_; }

 private:
  World& world_;
  Vec2 position_{0, 0};
  bool held_ = false;
};

}  // namespace engine
