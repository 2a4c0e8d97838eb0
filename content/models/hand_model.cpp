#include "content/models/hand_model.h"

#include <algorithm>
#include <cmath>

#include "content/models/play_field.h"

namespace modelgen {
namespace {

using engine::math::Clamp01;

constexpr float kNailArc = 52.0f * engine::math::kDeg2Rad;  // half the angle the nail wraps
constexpr float kNailLift = 0.025f;                         // nail above the fingertip's skin
constexpr float kOverlayLift = 0.012f;                      // hint overlay above the nail
constexpr float kShellLift = 0.04f;                         // shell pieces above the nail
constexpr float kCuticle = 0.12f;                           // depth of the cuticle's curve, in v

// The skin texture is laid flat over the hand from above, so fingertips and palm share it.
Vec2 SkinUv(Vec3 world) { return {Clamp01((world.x + 11.0f) / 24.0f), Clamp01((world.z + 23.0f) / 40.0f)}; }

// The nail's outline in its texture square: a shallow curve at the cuticle (v = 0) and a
// superellipse at the free edge (v = 1), touching all four sides so that every coverage cell
// holds some nail.
struct Outline {
  float tipStart, tipPower;

  float HalfWidth(float v) const {
    float h = 0.5f;
    if (v < kCuticle) {
      const float a = (kCuticle - v) / kCuticle;
      h = 0.5f * std::sqrt(std::max(0.0f, 1.0f - a * a));
    }
    if (v > tipStart) {
      const float t = std::min(1.0f, (v - tipStart) / (1.0f - tipStart));
      h = std::min(h, 0.5f * std::pow(std::max(0.0f, 1.0f - std::pow(t, tipPower)), 1.0f / tipPower));
    }
    return h;
  }
  // How far towards the free edge the nail reaches in column u.
  float Top(float u) const {
    const float a = std::min(1.0f, std::abs(u - 0.5f) * 2.0f);
    return tipStart +
           (1.0f - tipStart) * std::pow(std::max(0.0f, 1.0f - std::pow(a, tipPower)), 1.0f / tipPower);
  }
  // Where the cuticle's curve lies in column u.
  float Bottom(float u) const {
    const float a = std::min(1.0f, std::abs(u - 0.5f) * 2.0f);
    return kCuticle * (1.0f - std::sqrt(std::max(0.0f, 1.0f - a * a)));
  }
};

// One fingertip in its own space: the axis runs along z (the tip towards -z), the nail on top.
struct Tip {
  float radius, width, length;
  float backLength;   // skin behind the nail's centre
  float frontLength;  // skin in front of it, before the round end
  Outline outline;
  Mat4 toWorld;

  // A point of the nail's surface (u across from +x to -x, v from the cuticle to the free edge),
  // `lift` above it. The free edge dips a little, as nails do.
  Vec3 OnNail(float u, float v, float lift) const {
    const float phi = (0.5f - u) * 2.0f * kNailArc;
    const float r = radius + kNailLift + lift;
    const float dip = v > 0.4f ? 0.015f * length * ((v - 0.4f) / 0.6f) * ((v - 0.4f) / 0.6f) : 0.0f;
    return {r * std::sin(phi), r * std::cos(phi) - dip, length * 0.5f - v * length};
  }
  Vec3 Out(float u) const {
    const float phi = (0.5f - u) * 2.0f * kNailArc;
    return {std::sin(phi), std::cos(phi), 0};
  }
};

// The nail (lift 0) or its overlay: the outline's rows from cuticle to free edge, texture
// coordinates as the designs expect them.
ModelMesh NailSurface(const Tip& tip, float lift) {
  return Grid(28, 16, false, [&](float s, float t) {
    const float v = s;
    const float h = tip.outline.HalfWidth(v);
    const float u = 0.5f + (t - 0.5f) * 2.0f * h;
    return SurfacePoint{tip.OnNail(u, v, lift), tip.Out(u), Vec2{u, v}};
  });
}

// A shell piece over the columns ua..ub; rows from `from(u)` to `to(u)` in v.
template <class From, class To>
ModelMesh ShellPiece(const Tip& tip, float ua, float ub, From from, To to) {
  return Grid(6, 8, false, [&](float s, float t) {
    const float u = ua + (ub - ua) * t;
    const float v = from(u) + (to(u) - from(u)) * s;
    return SurfacePoint{tip.OnNail(u, v, kShellLift), tip.Out(u), Vec2{t, s}};
  });
}

std::array<ModelMesh, 6> Shells(const Tip& tip) {
  const Outline& o = tip.outline;
  const float band = 0.16f, over = 0.08f;
  auto edgeFrom = [&](float u) { return o.Top(u) - band; };
  auto edgeTo = [&](float u) { return o.Top(u) + over; };
  auto sideFrom = [&](float) { return 0.16f; };
  auto sideTo = [&](float) { return o.tipStart - band; };
  auto cuticleFrom = [&](float u) { return o.Bottom(u) - 0.07f; };
  auto cuticleTo = [&](float u) { return o.Bottom(u) + 0.1f; };
  return {
      ShellPiece(tip, 0.3f, 0.7f, edgeFrom, edgeTo),   ShellPiece(tip, -0.05f, 0.3f, edgeFrom, edgeTo),
      ShellPiece(tip, 0.7f, 1.05f, edgeFrom, edgeTo),  ShellPiece(tip, -0.06f, 0.12f, sideFrom, sideTo),
      ShellPiece(tip, 0.88f, 1.06f, sideFrom, sideTo), ShellPiece(tip, 0.12f, 0.88f, cuticleFrom, cuticleTo)};
}

ModelMesh FingertipSkin(const Tip& tip) {
  const std::vector<Vec3> path = {{0, 0, tip.backLength}, {0, 0, 0}, {0, 0, -tip.frontLength}};
  const std::vector<Vec2> radii(3, Vec2{tip.radius, tip.radius});
  return Tube(path, radii, 4, 20, false, true,
              [&](Vec3 p) { return SkinUv(engine::math::TransformPoint(tip.toWorld, p)); });
}

std::string MeshPath(char shape, const std::string& name) {
  return std::string("Meshes/") + shape + "/" + name;
}

}  // namespace

HandModel BuildHand(const HandShape& shape, const std::array<View, 5>& views) {
  HandModel hand;
  hand.root.name = std::string("HandModel_") + shape.letter;
  hand.root.position = kHandMenuPosition;
  hand.root.rotation = kHandMenuRotation;

  ModelMesh palm;
  for (int f = 0; f < 5; ++f) {
    const FingerSpec& layout = kFingers[f];
    const FingerToolField& tool = kFingerToolFields[f];
    const std::string n = std::to_string(f + 1);
    // The nail lies where the camera of this finger's view sees the tool's working point at the start.
    const Vec3 start = tool.start + engine::math::Euler(kToolStartRotation) * (tool.scale * kToolPoint);
    const Vec3 centre = OntoPlane(views[f].position, start, layout.nailTop) + layout.nailShift;

    Tip tip;
    tip.width = layout.nailWidth * shape.widthScale;
    tip.length = tip.width / shape.aspect;
    tip.radius = tip.width * 0.5f / std::sin(kNailArc);
    tip.backLength = tip.length * 0.5f + 0.3f;
    tip.frontLength = tip.length * 0.5f - 0.35f * tip.radius;
    tip.outline = {shape.tipStart, shape.tipPower};
    const Vec3 origin{centre.x, layout.nailTop - tip.radius - kNailLift, centre.z};
    const Vec3 along = origin - layout.knuckle;
    const float yaw = std::atan2(-along.x, -along.z) * engine::math::kRad2Deg;
    tip.toWorld = engine::math::TRS(origin, engine::math::Euler(0, yaw, 0), Vec3{1, 1, 1});

    LayoutNode& finger = hand.root.Add({});
    finger.name = layout.name;
    finger.position = origin;
    finger.rotation = {0, yaw, 0};

    LayoutNode skin{"Hand" + n};
    skin.mesh = MeshPath(shape.letter, "Hand" + n);
    skin.materials = {"Materials/Hand"};
    skin.collider = true;
    const ModelMesh skinMesh = FingertipSkin(tip);
    for (const Vec3& p : skinMesh.positions)
      hand.extent.push_back(engine::math::TransformPoint(tip.toWorld, p));
    hand.meshes.push_back({skin.mesh, skinMesh});
    finger.Add(skin);

    LayoutNode nail{"Nail" + n};
    nail.mesh = MeshPath(shape.letter, "Nail" + n);
    nail.materials = {"Materials/Nail" + n};
    nail.collider = true;
    hand.meshes.push_back({nail.mesh, NailSurface(tip, 0.0f)});
    finger.Add(nail);

    LayoutNode shells{"NailShell" + n};
    const auto pieces = Shells(tip);
    for (size_t k = 0; k < pieces.size(); ++k) {
      LayoutNode piece{kShellNames[k]};
      piece.mesh = MeshPath(shape.letter, "NailShell" + n + "_" + std::to_string(k + 1));
      piece.materials = {"Materials/NailShell"};
      piece.collider = true;
      hand.meshes.push_back({piece.mesh, pieces[k]});
      shells.Add(piece);
    }
    finger.Add(shells);

    LayoutNode overlay{"OutNail" + n};
    overlay.mesh = MeshPath(shape.letter, "OutNail" + n);
    overlay.materials = {"Materials/OutNail"};
    hand.meshes.push_back({overlay.mesh, NailSurface(tip, kOverlayLift)});
    finger.Add(overlay);

    // The finger's base runs from the knuckle into the fingertip's skin, slightly thinner so that
    // it stays inside it.
    const Vec3 back = engine::math::TransformPoint(tip.toWorld, Vec3{0, 0, tip.backLength - 0.15f});
    Vec3 middle = glm::mix(layout.knuckle, back, 0.55f);
    middle.y = std::max(layout.knuckle.y, back.y) + (f == 4 ? 0.0f : 0.25f);
    std::vector<Vec3> path = {layout.knuckle, middle, back};
    if (f == 4) path.insert(path.begin(), Vec3{-0.9f, -0.3f, 1.2f} * Vec3{shape.palmScale.x, 1, 1});
    std::vector<Vec2> radii;
    const float base = f == 4 ? 1.05f : 1.22f;
    for (size_t i = 0; i < path.size(); ++i) {
      const float k = base + (0.96f - base) * static_cast<float>(i) / (path.size() - 1);
      radii.push_back(Vec2{tip.radius * k, tip.radius * k * 0.92f});
    }
    palm.Append(Tube(path, radii, 8, 18, true, false, SkinUv));
  }

  const Vec3 s = shape.palmScale;
  ModelMesh body = Superellipsoid(Vec3{3.1f, -0.35f * s.y, -2.6f}, Vec3{4.6f * s.x, 0.95f * s.y, 5.6f * s.z},
                                  0.55f, 0.45f, 16, 40, SkinUv);
  for (const Vec3& p : body.positions) hand.extent.push_back(p);
  palm.Append(body);
  palm.Append(Tube({{3.0f, -0.4f, 1.5f}, {3.0f, -0.55f, 8.0f}, {3.1f, -0.8f, 15.0f}},
                   {Vec2{3.3f * s.x, 1.1f * s.y}, Vec2{2.9f * s.x, 1.2f * s.y}, Vec2{3.0f * s.x, 1.3f * s.y}},
                   8, 28, false, false, SkinUv));

  LayoutNode palmNode{"Palm"};
  palmNode.mesh = MeshPath(shape.letter, "Palm");
  palmNode.materials = {"Materials/Hand"};
  palmNode.collider = true;
  hand.meshes.push_back({palmNode.mesh, palm});
  hand.root.children.insert(hand.root.children.begin(), palmNode);
  return hand;
}

LayoutNode DisplayCopy(const LayoutNode& node, const std::string& prefix) {
  LayoutNode copy = node;
  copy.name = prefix + node.name;
  copy.collider = false;
  copy.children.clear();
  for (const LayoutNode& c : node.children) {
    // Shells are clipped and the hint is off by the time the hand is shown.
    if (c.name.rfind("NailShell", 0) == 0 || c.name.rfind("OutNail", 0) == 0) continue;
    copy.children.push_back(DisplayCopy(c, prefix));
  }
  return copy;
}

}  // namespace modelgen
