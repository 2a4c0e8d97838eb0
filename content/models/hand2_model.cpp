#include "content/models/hand2_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace modelgen {
namespace {

// Fingertip origins (the nail's axis) and knuckles: the fingers point -z, towards the camera that
// looks from beyond the fingertips; neighbouring nails lie 3.7 apart, the thumb lower and nearer.
struct Pose {
  Vec3 origin, knuckle;
};
constexpr std::array<Pose, 5> kPoses = {{
    {{7.4f, 0.9f, -11.5f}, {5.2f, 0.6f, -6.5f}},
    {{3.7f, 1.0f, -13.8f}, {2.6f, 0.7f, -7.2f}},
    {{0.0f, 1.05f, -14.6f}, {0.0f, 0.75f, -7.5f}},
    {{-3.7f, 1.0f, -13.6f}, {-2.6f, 0.7f, -7.2f}},
    {{-8.2f, 0.3f, -7.0f}, {-4.6f, 0.0f, -2.5f}},
}};
// The hand whose fingertips the second hand wears: the medium one.
constexpr size_t kSkinShape = 1;
// The skin texture is laid flat over the hand from above.
Vec2 SkinUv(Vec3 p) { return {engine::math::Clamp01((p.x + 11.0f) / 22.0f), engine::math::Clamp01((p.z + 17.0f) / 22.0f)}; }

const ModelMesh* MeshOf(const HandModel& hand, const std::string& path) {
  for (const NamedMesh& m : hand.meshes) {
    if (m.path == path) return &m.mesh;
  }
  return nullptr;
}

// The nail's top centre in its fingertip's space, and its width.
struct NailSpot {
  Vec3 top{0, 0, 0};
  float width = 1;
};
NailSpot SpotOf(const ModelMesh* nail) {
  if (!nail) return {};
  Vec3 lo, hi;
  nail->Bounds(lo, hi);
  return {{0, hi.y, (lo.z + hi.z) * 0.5f}, hi.x - lo.x};
}

std::string Path(char shape, const std::string& name) { return std::string("Meshes/") + shape + "/" + name; }

}  // namespace

HandModel BuildSecondHand(const std::vector<HandModel>& liveHands) {
  HandModel hand;
  hand.root.name = "Hand2";
  const HandModel& skinHand = liveHands.at(kSkinShape);
  const char skinShape = kShapes[kSkinShape].letter;
  const NailSpot middle = SpotOf(MeshOf(skinHand, Path(skinShape, "Nail3")));

  ModelMesh palm = Superellipsoid(Vec3{0.3f, 0.0f, -3.2f}, Vec3{5.6f, 0.9f, 4.8f}, 0.55f, 0.45f, 16, 40, SkinUv);
  for (int f = 0; f < 5; ++f) {
    const Pose& pose = kPoses[f];
    const std::string n = std::to_string(f + 1);
    const Vec3 along = pose.origin - pose.knuckle;
    const float yaw = std::atan2(-along.x, -along.z) * engine::math::kRad2Deg;
    LayoutNode& finger = hand.root.Add({"Finger" + n});
    finger.position = pose.origin;
    finger.rotation = {0, yaw, 0};
    finger.mesh = Path(skinShape, "Hand" + n);
    finger.materials = {"Materials/Hand"};
    finger.collider = true;
    const NailSpot spot = SpotOf(MeshOf(skinHand, Path(skinShape, "Nail" + n)));
    LayoutNode& parent = finger.Add({"NailParent"});
    parent.position = spot.top;
    const float s = spot.width / middle.width;
    parent.scale = {s, s, s};

    // The finger's base, from the knuckle into the fingertip's skin (which reaches about 1 back
    // from the nail's centre), slightly thinner than the fingertip.
    const engine::Mat4 tip = engine::math::TRS(pose.origin, engine::math::Euler(0, yaw, 0), Vec3{1, 1, 1});
    const Vec3 back = engine::math::TransformPoint(tip, Vec3{0, 0, 0.6f});
    const float r = 0.55f * s;
    Vec3 mid = glm::mix(pose.knuckle, back, 0.5f);
    mid.y = std::max(pose.knuckle.y, back.y) + 0.15f;
    palm.Append(Tube({pose.knuckle, mid, back}, {Vec2{r * 1.2f, r * 1.1f}, Vec2{r * 1.05f, r}, Vec2{r, r * 0.95f}},
                     8, 16, true, false, SkinUv));
  }
  LayoutNode palmNode{"Palm2"};
  palmNode.mesh = "Meshes/Hand2/Palm";
  palmNode.materials = {"Materials/Hand"};
  palmNode.collider = true;
  hand.meshes.push_back({palmNode.mesh, palm});
  hand.root.children.insert(hand.root.children.begin(), palmNode);

  for (size_t t = 0; t < kShapes.size() && t < liveHands.size(); ++t) {
    const char shape = kShapes[t].letter;
    const NailSpot spot = SpotOf(MeshOf(liveHands[t], Path(shape, "Nail3")));
    LayoutNode& nail = hand.root.Add({"Nail" + std::to_string(t + 1)});
    // The nail's top centre is the template's origin, so that the tool's bounds and rest place
    // (taken from the nail's position) stand just above the nail.
    LayoutNode surface{"NailSurface"};
    surface.position = -spot.top;
    surface.mesh = Path(shape, "Nail3");
    surface.materials = {"Materials/Nail3"};
    surface.collider = true;
    nail.Add(surface);
    LayoutNode& shells = nail.Add({"NailShell"});
    shells.position = -spot.top;
    for (size_t k = 0; k < kShellNames.size(); ++k) {
      LayoutNode piece{kShellNames[k]};
      piece.mesh = Path(shape, "NailShell3_" + std::to_string(k + 1));
      piece.materials = {"Materials/NailShell"};
      piece.collider = true;
      shells.Add(piece);
    }
    // The clippers aim a little towards the free edge, where the first pieces are.
    LayoutNode& target = nail.Add({"ClipperTarget"});
    target.position = {0, 0, -0.2f};
  }
  return hand;
}

}  // namespace modelgen
