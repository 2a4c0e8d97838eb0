/*
 * Turns the scene into things a hand can aim at: points on a mesh, their place on the screen, the
 * shell pieces left to cut and the nail spots to brush. SurfaceOf feeds both the cutting targets
 * and the painting ones, and ScreenOf projects them through the main camera. Aim closes the loop:
 * it compares where the working point shows with the target and returns the next touch position.
 * It carries its last step and learned gain from call to call, so it expects one call per move the
 * tool has answered.
 */
#include "app/bot/hand_eye.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace bot {

std::vector<SurfacePoint> SurfaceOf(const GameObject& object) {
  // Each triple sums to 1, so every sample lies inside its triangle: the centroid, then one point
  // towards each corner.
  static const Vec3 kWeights[] = {
      {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0.6f, 0.2f, 0.2f}, {0.2f, 0.6f, 0.2f}, {0.2f, 0.2f, 0.6f}};
  std::vector<SurfacePoint> out;
  const auto* filter = object.GetComponent<engine::MeshFilter>();
  if (!filter || !filter->SharedMesh()) return out;
  const engine::Mesh& mesh = *filter->SharedMesh();
  const engine::Transform* t = object.GetTransform();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    for (const Vec3& w : kWeights) {
      const Vec3 p = mesh.positions[a] * w.x + mesh.positions[b] * w.y + mesh.positions[c] * w.z;
      const Vec2 uv =
          mesh.uvs.empty() ? Vec2{0, 0} : mesh.uvs[a] * w.x + mesh.uvs[b] * w.y + mesh.uvs[c] * w.z;
      out.push_back({t->TransformPoint(p), uv});
    }
  }
  return out;
}

Vec3 MiddleOf(const GameObject& object) {
  const auto surface = SurfaceOf(object);
  if (surface.empty()) return object.GetTransform()->Position();
  Vec3 mean{0, 0, 0};
  // On a curved piece the mean can float off the mesh, so the sample closest to it is returned
  // instead.
  for (const auto& p : surface) mean += p.position / static_cast<float>(surface.size());
  Vec3 best = surface.front().position;
  for (const auto& p : surface) {
    if (glm::length(p.position - mean) < glm::length(best - mean)) best = p.position;
  }
  return best;
}

Vec2 ScreenOf(Vec3 p) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0, 0};
  const Vec3 s = camera->WorldToScreenPoint(p);
  return {s.x, s.y};
}

Vec2 WorkingPoint() {
  const Paint* paint = Paint::Instance.Get();
  if (!paint || !paint->point) return {0, 0};
  return ScreenOf(paint->point->Position());
}

Vec2 ScreenCentreOf(const GameObject& element) {
  const engine::RectTransform* rect = engine::RectTransform::Of(element.GetTransform());
  if (!rect) return {0, 0};
  Vec2 corners[4];
  rect->GetScreenCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

Vec3 AimSpotOf(const GameObject& piece, size_t tryNumber) {
  // With 20 points, tries 1, 2 and 3 take points 7, 14 and 1; the modulo keeps any try number in
  // range.
  if (tryNumber == 0) return MiddleOf(piece);
  const auto surface = SurfaceOf(piece);
  if (surface.empty()) return MiddleOf(piece);
  // A step of 7 through the surface's points goes across the piece rather than along one edge.
  return surface[(tryNumber * 7) % surface.size()].position;
}

std::optional<Vec2> Aim::Step(Vec3 target, Vec2 touch) { return Step(ScreenOf(target), touch); }

std::optional<Vec2> Aim::Step(Vec2 targetOnScreen, Vec2 touch) {
  // A gain far from any the tool shows (held by its limits, pushed with the finger) teaches
  // nothing; the last one that made sense stays.
  constexpr float kLowestGain = 0.25f, kHighestGain = 4.0f, kMeasurable = 2.0f;
  const Vec2 point = workingPoint_();
  const Vec2 moved = last_ ? (fromTouch_ ? touch - last_->touch : last_->move) : Vec2{0, 0};
  if (last_ && glm::length(moved) >= kMeasurable) {
    // Projects the point's travel onto the touch's, so sideways drift does not count. A touch
    // moved by (10, 0) and a point by (5, 1) give 50 / 100 = 0.5, and a miss of 20 px then asks
    // for a move of 40.
    const float gain = glm::dot(point - last_->point, moved) / glm::dot(moved, moved);
    if (gain >= kLowestGain && gain <= kHighestGain) gain_ = gain;
  }
  const Vec2 miss = targetOnScreen - point;
  if (std::hypot(miss.x, miss.y) < 0.5f) {
    // No move follows from here, so the next call must not measure against this step; the gain
    // itself is kept.
    last_.reset();
    return std::nullopt;
  }
  const Vec2 move = miss / gain_;
  last_ = LastStep{point, move, touch};
  return touch + move;
}

std::vector<GameObject*> PiecesToCut() {
  std::vector<GameObject*> pieces;
  // The set is looked up by the current finger's number, and its inactive children are skipped.
  GameObject* shells = GameObject::Find("NailShell" + std::to_string(Data::shared.FingerId));
  if (!shells) return pieces;
  for (engine::Transform* t : shells->GetTransform()->Children()) {
    if (t->GetGameObject()->ActiveSelf()) pieces.push_back(t->GetGameObject());
  }
  return pieces;
}

bool IsCut(const GameObject& piece) {
  const engine::Transform* parent = piece.GetTransform()->Parent();
  return parent && parent->GetGameObject()->Name() == "NailParent";
}

std::vector<Vec3> PaintPlaces() {
  // Per cell, how far from its middle (in cells) and where.
  std::map<std::pair<int, int>, std::pair<float, Vec3>> places;
  const GameObject* nail = GameObject::FindWithTag(Data::NAIL);
  if (!nail) return {};
  for (const auto& p : SurfaceOf(*nail)) {
    const int i = Paint::CellOf(p.uv.x), j = Paint::CellOf(p.uv.y);
    // Distance is in cell units: for cell 2, u = 0.42 gives 2.1, which is 0.1 off. Samples over
    // 0.3 away are dropped, so a cell without a closer one gets no place.
    const float off = std::hypot(5 * p.uv.x - i, 5 * p.uv.y - j);
    if (i < 0 || j < 0 || off > 0.3f) continue;
    auto [it, added] = places.emplace(std::pair{i, j}, std::pair{off, p.position});
    if (!added && off < it->second.first) it->second = {off, p.position};
  }
  std::vector<Vec3> out;
  // The map is keyed by (i, j), so places come out by i, then by j.
  for (const auto& [cell, place] : places) out.push_back(place.second);
  return out;
}

}  // namespace bot
