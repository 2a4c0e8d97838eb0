/*
 * Turns a piece's mesh into screen triangles and keeps a countdown that says how long the blades
 * stay open. Cut takes such a footprint with the cut's spot and fills the countdown; Frame then
 * spends it only while the working point is off both.
 */
#include "game/shared/open_blades.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using engine::Vec2;

namespace {

// Twice the signed area of a, b, p: its sign tells the side of the line a to b on which p lies,
// and zero means on it.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside or on the edge, whichever way the triangle winds.
bool Inside(const OpenBlades::Triangle& t, Vec2 p) {
  const float a = Cross(t[0], t[1], p), b = Cross(t[1], t[2], p), c = Cross(t[2], t[0], p);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

}  // namespace

std::vector<OpenBlades::Triangle> OpenBlades::FootprintOf(const engine::GameObject& piece, const engine::Camera& camera) {
  std::vector<Triangle> footprint;
  // The shape the rays meet, else the one drawn.
  std::shared_ptr<engine::Mesh> shape;
  if (const auto* collider = piece.GetComponent<engine::MeshCollider>()) shape = collider->SharedMesh();
  if (const auto* filter = piece.GetComponent<engine::MeshFilter>(); !shape && filter) shape = filter->SharedMesh();
  if (!shape) return footprint;
  const engine::Mesh& mesh = *shape;
  const engine::Transform* t = piece.GetTransform();
  // An incomplete last triple is skipped: 7 indices give two triangles. Adding to i, not
  // subtracting from the unsigned size, keeps an empty mesh from wrapping round.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Triangle screen;
    for (int c = 0; c < 3; ++c) {
      const engine::Vec3 s = camera.WorldToScreenPoint(t->TransformPoint(mesh.positions[mesh.indices[i + c]]));
      screen[c] = {s.x, s.y};
    }
    footprint.push_back(screen);
  }
  return footprint;
}

void OpenBlades::Cut(Vec2 spot, std::vector<Triangle> footprint) {
  left_ = kSpringOpen;
  spot_ = spot;
  footprint_ = std::move(footprint);
}

bool OpenBlades::OnBaredPlace(Vec2 point, float shortSide) const {
  if (glm::length(point - spot_) <= kSpot * shortSide) return true;
  return std::any_of(footprint_.begin(), footprint_.end(), [point](const Triangle& t) { return Inside(t, point); });
}

void OpenBlades::Frame(Vec2 point, float shortSide, float dt) {
  // Coming back pauses the countdown without refilling it: 0.2 s off, a return and another 0.2 s
  // off close the blades. Once at zero, only a new Cut opens them.
  if (left_ <= 0 || OnBaredPlace(point, shortSide)) return;
  left_ = std::max(0.0f, left_ - dt);
}
