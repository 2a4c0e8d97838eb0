#pragma once
// Clippers that have just cut spring open, in both front ends. A person sees the piece fall,
// looks for the next one and moves on; meanwhile the working point rests where the piece was,
// or crosses skin and nail on the way. While the blades are open they pinch nothing: they stay
// open as long as the point rests on the bared place (what the piece covered on the screen, or
// near where it was cut), and for a moment once it has moved off (a look at the screen, up to a
// quarter of a second, and the move), then close. Resting or dragging on skin or nail beyond
// that costs health as the rules say.
#include <array>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class OpenBlades {
 public:
  /// Seconds the blades stay open once the working point has left the bared place.
  static constexpr float kSpringOpen = 0.35f;
  /// The reach about where the piece was cut that counts as bared too, as a share of the
  /// screen's shorter side (16 px at 540 x 960): a thin piece leaves little else to rest on.
  static constexpr float kSpot = 0.03f;

  /// A triangle on the screen, in pixels from the lower-left.
  using Triangle = std::array<engine::Vec2, 3>;
  /// What `piece` covers on the screen as `camera` shows it now: its collider's mesh, else its
  /// drawn one (none without either).
  static std::vector<Triangle> FootprintOf(const engine::GameObject& piece, const engine::Camera& camera);

  /// A piece was cut with the working point showing at `spot`; `footprint` is what the piece
  /// covered on the screen.
  void Cut(engine::Vec2 spot, std::vector<Triangle> footprint = {});
  /// Closed at once (the tool set down afresh).
  void Close() { left_ = 0; }
  /// The frame's share: the working point shows at `point` on a screen whose shorter side is
  /// `shortSide` pixels, and `dt` seconds have passed.
  void Frame(engine::Vec2 point, float shortSide, float dt);
  /// Whether skin and nail under the blades count nothing now.
  bool Open() const { return left_ > 0; }

 private:
  bool OnBaredPlace(engine::Vec2 point, float shortSide) const;

  float left_ = 0;
  engine::Vec2 spot_{0, 0};
  std::vector<Triangle> footprint_;
};
