#pragma once
// What the bot sees on the screen and how its hand aims, shared by the bot and the tests that
// play through the pointer: where a mesh's surface shows, where the tool's working point shows,
// which shell pieces are left, which places of the nail fill the coverage grid, and the next
// position of the held touch that brings the working point over a target. The tool follows the
// touch at the offset it had when the finger landed, so aiming is a feedback loop on the screen.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace bot {

/// A point on a mesh's surface in the world and its texture coordinate there.
struct SurfacePoint {
  engine::Vec3 position;
  engine::Vec2 uv;
};

/// Points spread over every triangle of `object`'s mesh (none without one).
std::vector<SurfacePoint> SurfaceOf(const engine::GameObject& object);
/// The surface point of `object` nearest its middle: where a player aims to cut a piece.
engine::Vec3 MiddleOf(const engine::GameObject& object);
/// Where a player aims at a piece on the `tryNumber`th try (from 0): its middle first, then
/// other places spread over it, for a spot the tool cannot reach or that does not cut.
engine::Vec3 AimSpotOf(const engine::GameObject& piece, size_t tryNumber);

/// Where world point `p` shows on the screen, in pixels from the lower-left.
engine::Vec2 ScreenOf(engine::Vec3 p);
/// Where the tool's working point shows on the screen.
engine::Vec2 WorkingPoint();
/// The middle of an interface object's rectangle on the screen, in pixels from the lower-left.
engine::Vec2 ScreenCentreOf(const engine::GameObject& element);

/// The hand's aim: steers the held touch so that the tool's working point comes over a target,
/// learning from each step how far the point moved for the touch's move (the tool may follow
/// the touch scaled, as on the thumb, or not at all where its limits hold it).
class Aim {
 public:
  /// Steers by where `workingPoint` says the tool's working point shows (the live tool's by
  /// default).
  explicit Aim(std::function<engine::Vec2()> workingPoint = WorkingPoint) : workingPoint_(std::move(workingPoint)) {}
  /// Where the working point shows now.
  engine::Vec2 Point() const { return workingPoint_(); }
  /// The next position of the held touch at `touch` that brings the working point over
  /// `target`; none once it shows within half a pixel of it.
  std::optional<engine::Vec2> Step(engine::Vec3 target, engine::Vec2 touch);
  /// The same for a target already on the screen, in pixels from the lower-left.
  std::optional<engine::Vec2> Step(engine::Vec2 targetOnScreen, engine::Vec2 touch);
  /// The finger was put down afresh: the last step tells nothing about the next.
  void Reset() { last_.reset(); }
  /// Learns from where the touch went rather than from where it was sent: a person's hand does
  /// not go all the way in one frame, and the tool answers the move it made.
  void LearnFromTouch(bool on) { fromTouch_ = on; }

 private:
  struct LastStep {
    engine::Vec2 point, move, touch;
  };
  std::function<engine::Vec2()> workingPoint_;
  float gain_ = 1;
  bool fromTouch_ = false;
  std::optional<LastStep> last_;
};

/// The pieces of the current finger's shell set still to cut (active, on the nail), free edge
/// first.
std::vector<engine::GameObject*> PiecesToCut();
/// Whether `piece` was cut off (it hangs under "NailParent").
bool IsCut(const engine::GameObject& piece);

/// The place nearest the middle of each coverage-grid cell that the current nail covers, in the
/// grid's order: brushing them marks the cells.
std::vector<engine::Vec3> PaintPlaces();

}  // namespace bot
