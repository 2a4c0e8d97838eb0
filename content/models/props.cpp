#include "content/models/props.h"

#include <cmath>

#include "content/models/play_field.h"

namespace modelgen {
namespace {

Vec2 Along(Vec3 p) { return {engine::math::Clamp01(p.x * 0.25f + 0.5f), 0.5f}; }

LayoutNode Part(const std::string& name, const std::string& mesh, const std::string& material) {
  LayoutNode node{name};
  node.mesh = mesh;
  node.materials = {material};
  return node;
}

// A tube with the same section all along, for handles and blades.
ModelMesh Bar(std::vector<Vec3> path, Vec2 radii, bool capStart = true, bool capEnd = true) {
  return Tube(path, std::vector<Vec2>(path.size(), radii), 6, 16, capStart, capEnd, Along);
}

}  // namespace

// The tools are drawn lying along x with the working point at the -x end and "down" along +z,
// then stood up so that they point along local z at the nail, the working point at kToolPoint.
// The rotation is about the working point, which stays the tip of every tool.
PropModel BuildToolRig() {
  PropModel rig;
  rig.root.name = "mousePosiont";
  rig.root.position = kFingerToolFields[0].start;
  LayoutNode& tool = rig.root.Add({"Tool"});
  tool.rotation = kToolStartRotation;
  tool.scale = kFingerToolFields[0].scale;
  const float tipX = -1.2f, low = 0.35f;

  // Nail clippers: two blades meeting at the jaws, a lever on top and the pin through them.
  ModelMesh clippers = Bar({{tipX - 0.02f, 0, low - 0.08f}, {1.6f, 0, low - 0.08f}}, {0.05f, 0.2f});
  clippers.Append(
      Bar({{tipX - 0.02f, 0, low - 0.2f}, {0.2f, 0, low - 0.28f}, {1.6f, 0, low - 0.42f}}, {0.05f, 0.2f}));
  clippers.Append(Bar({{tipX + 0.02f, 0, low - 0.04f}, {tipX + 0.3f, 0, low - 0.14f}}, {0.05f, 0.17f}));
  clippers.Append(
      Bar({{-0.55f, 0, low - 0.45f}, {0.6f, 0, low - 0.62f}, {1.95f, 0, low - 0.66f}}, {0.035f, 0.16f}));
  clippers.Append(Bar({{-0.55f, 0, low - 0.02f}, {-0.55f, 0, low - 0.66f}}, {0.07f, 0.07f}));
  rig.meshes.push_back({"Meshes/Tool/Clippers", clippers});
  tool.Add(Part("Clippers", "Meshes/Tool/Clippers", "Materials/ToolMetal"));

  // The polish brush: the bottle's cap as handle, a stem, and the bristles (spread while they
  // hover, pressed flat while they touch the nail).
  LayoutNode& brush = tool.Add(Part("Brush", "Meshes/Tool/BrushHandle", "Materials/ToolHandle"));
  rig.meshes.push_back(
      {"Meshes/Tool/BrushHandle", Bar({{1.95f, 0, low - 0.62f}, {0.3f, 0, low - 0.36f}}, {0.24f, 0.24f})});
  rig.meshes.push_back(
      {"Meshes/Tool/BrushStem", Bar({{0.35f, 0, low - 0.36f}, {-0.72f, 0, low - 0.16f}}, {0.05f, 0.05f})});
  brush.Add(Part("BrushStem", "Meshes/Tool/BrushStem", "Materials/ToolMetal"));
  rig.meshes.push_back(
      {"Meshes/Tool/BrushBig", Tube({{-0.7f, 0, low - 0.17f}, {tipX - 0.05f, 0, low - 0.01f}},
                                    {Vec2{0.04f, 0.1f}, Vec2{0.03f, 0.2f}}, 6, 16, true, true, Along)});
  brush.Add(Part("BrushBig", "Meshes/Tool/BrushBig", "Materials/Bristle"));
  rig.meshes.push_back(
      {"Meshes/Tool/BrushSmall",
       Tube({{-0.7f, 0, low - 0.17f}, {tipX + 0.15f, 0, low - 0.04f}, {tipX - 0.1f, 0, low}},
            {Vec2{0.035f, 0.1f}, Vec2{0.025f, 0.25f}, Vec2{0.02f, 0.27f}}, 6, 16, true, true, Along)});
  brush.Add(Part("BrushSmall", "Meshes/Tool/BrushSmall", "Materials/Bristle"));

  // The carving brush: a long thin liner with a metal ferrule and a pointed tip.
  LayoutNode& carve = tool.Add(Part("carvingPaint", "Meshes/Tool/CarveHandle", "Materials/CarveHandle"));
  rig.meshes.push_back(
      {"Meshes/Tool/CarveHandle", Tube({{2.7f, 0, low - 0.75f}, {0.0f, 0, low - 0.27f}},
                                       {Vec2{0.09f, 0.09f}, Vec2{0.12f, 0.12f}}, 6, 16, true, true, Along)});
  rig.meshes.push_back({"Meshes/Tool/CarveFerrule",
                        Bar({{0.02f, 0, low - 0.27f}, {-0.55f, 0, low - 0.15f}}, {0.075f, 0.075f})});
  carve.Add(Part("carveFerrule", "Meshes/Tool/CarveFerrule", "Materials/ToolMetal"));
  rig.meshes.push_back(
      {"Meshes/Tool/CarveBig", Tube({{-0.55f, 0, low - 0.15f}, {tipX, 0, low}},
                                    {Vec2{0.06f, 0.06f}, Vec2{0.008f, 0.008f}}, 6, 12, false, true, Along)});
  carve.Add(Part("carveBig", "Meshes/Tool/CarveBig", "Materials/cravePaint"));
  rig.meshes.push_back(
      {"Meshes/Tool/CarveSmall", Tube({{-0.55f, 0, low - 0.15f}, {-0.85f, 0, low - 0.09f}},
                                      {Vec2{0.06f, 0.06f}, Vec2{0.02f, 0.02f}}, 6, 12, false, true, Along)});
  carve.Add(Part("carveSmall", "Meshes/Tool/CarveSmall", "Materials/cravePaint"));

  // Leaning back by 35 degrees, towards the wrist, so that the tool does not hide the nail from
  // the camera, which looks from beyond the fingertips.
  const engine::Quat standUp = engine::math::Euler(35, 0, 0) * engine::math::Euler(0, 90, 0);
  const engine::Mat4 toTool =
      engine::math::TRS(kToolPoint - standUp * Vec3{tipX, 0, low}, standUp, Vec3{1, 1, 1});
  for (NamedMesh& m : rig.meshes) m.mesh.Transform(toTool);

  LayoutNode& point = tool.Add({"point"});
  point.position = kToolPoint;
  return rig;
}

PropModel BuildPhotoSet(const HandShape& shape, const LayoutNode& hand, const View& photoView) {
  const std::string s(1, shape.letter);
  PropModel set;
  set.root.name = "NailOil_" + s;
  set.root.active = false;

  // The photo copies a square of 0.3896 of the screen height whose lower edge is at 0.4029 of it,
  // centred across: in device coordinates its centre is (0, 2 (0.4029 + 0.1948) - 1) and its half
  // side 0.3896 of the half height.
  const float centreY = 2.0f * (0.4029f + 0.1948f) - 1.0f, half = 0.3896f;
  const float depth = 16.0f;
  const float tanHalf = std::tan(photoView.fieldOfView * 0.5f * engine::math::kDeg2Rad);
  const engine::Quat cam = photoView.Rotation();
  auto at = [&](float ndcX, float ndcY) {
    return photoView.position +
           cam * Vec3{ndcX * depth * tanHalf * photoView.aspect, ndcY * depth * tanHalf, depth};
  };
  const float side = 2.0f * half * depth * tanHalf;  // the square's side in the world at that depth
  set.root.position = at(0.0f, centreY);
  // Upright before the camera: local y up the screen, local z away from it.
  set.root.rotation = engine::math::EulerAngles(
      engine::math::LookRotation(cam * engine::math::kForward, cam * engine::math::kUp));

  // The hand stands with its fingertips up and its nails to the camera, left of centre. In the
  // set's space: the hand's up (its nails) is -z, its fingers (-z) are +y.
  LayoutNode shown = DisplayCopy(hand, "Show");
  const float handScale = side * 0.034f;
  const engine::Quat handTurn = engine::math::LookRotation(Vec3{0, -1, 0}, Vec3{0, 0, -1});
  const Vec3 handCentre{1.2f, 0.0f, -7.0f};  // middle of palm and fingers in the hand's own space
  shown.rotation = engine::math::EulerAngles(handTurn);
  shown.scale = Vec3{handScale};
  shown.position = Vec3{-0.14f * side, 0.12f * side, 0.0f} - handTurn * (handScale * handCentre);
  set.root.Add(shown);

  // The bottle: its shape follows the hand's, slender, classic or round.
  const float w = shape.letter == 'B' ? 0.8f : shape.letter == 'C' ? 1.0f : 1.25f;
  const float h = shape.letter == 'B' ? 1.25f : shape.letter == 'C' ? 1.0f : 0.8f;
  std::vector<Vec2> glass = {{0, 0},
                             {0.42f * w, 0},
                             {0.46f * w, 0.06f},
                             {0.48f * w, 0.5f * h},
                             {0.44f * w, 0.95f * h},
                             {0.2f, 1.05f * h},
                             {0.18f, 1.2f * h},
                             {0, 1.2f * h}};
  std::vector<Vec2> polish = {
      {0, 0.05f}, {0.4f * w, 0.05f}, {0.44f * w, 0.5f * h}, {0.4f * w, 0.88f * h}, {0, 0.88f * h}};
  std::vector<Vec2> cap = {{0, 1.15f * h},
                           {0.22f, 1.15f * h},
                           {0.24f, 1.2f * h},
                           {0.22f, 1.15f * h + 0.8f},
                           {0.16f, 1.15f * h + 0.85f},
                           {0, 1.15f * h + 0.85f}};
  const float bottleScale = side * 0.19f;
  LayoutNode bottle{"Bottle_" + s};
  bottle.position = Vec3{0.28f * side, -0.42f * side, -0.2f * side};
  bottle.scale = Vec3{bottleScale};
  const std::string base = "Meshes/Photo/" + s + "/";
  set.meshes.push_back({base + "Glass", Lathe(glass, 32)});
  set.meshes.push_back({base + "Polish", Lathe(polish, 32)});
  set.meshes.push_back({base + "Cap", Lathe(cap, 24)});
  bottle.Add(Part("Polish", base + "Polish", "Materials/NialOil"));
  bottle.Add(Part("Glass", base + "Glass", "Materials/BottleGlass"));
  bottle.Add(Part("Cap", base + "Cap", "Materials/BottleCap"));
  set.root.Add(bottle);
  return set;
}

}  // namespace modelgen
