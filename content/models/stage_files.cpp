/*
 * Builds the JSON descriptors for materials, render targets, animator controllers and the stage,
 * each paired with its resource path and returned to the caller. Small helpers turn vectors,
 * colours and views into JSON, and the three public functions assemble them. The camera and hand
 * controllers go through one shared builder, so they react to the same parameters in the same
 * order. Paths tie the results together: a nail material names its render target, and states name
 * their poses.
 */
#include "content/models/stage_files.h"

#include <cmath>

#include "content/models/play_field.h"

namespace modelgen {
namespace {

using nlohmann::json;

// Rounded to five decimals in double, so 0.123456 is stored as 0.12346.
json Vec(engine::Vec3 v) {
  auto r = [](float f) { return std::round(f * 1e5) / 1e5; };
  return json::array({r(v.x), r(v.y), r(v.z)});
}
json Rgba(float r, float g, float b, float a = 1.0f) { return json::array({r, g, b, a}); }

// The unpainted nail: what the reset draws and what a fresh render target holds.
const json kNaturalNail = Rgba(0.97f, 0.84f, 0.80f);

// nlohmann reads a brace list as an object only when each element is a pair starting with a
// string, hence the doubled braces around _Color; single ones would give a two-element array.
json Lit(json color) { return {{"shader", "Standard"}, {"colors", {{"_Color", std::move(color)}}}}; }

// Carries only position and Euler angles, so a pose does not hold the field of view, which Stage
// writes.
json Pose(const View& v) { return {{"", {{"position", Vec(v.position)}, {"rotation", Vec(v.euler)}}}}; }

// The value keeps the JSON type it is passed as, in line with the parameter's declared type: true
// for a bool, 3 for an int, 3.0 for a float.
json When(const std::string& param, json value) {
  return {{"param", param}, {"op", "equals"}, {"value", std::move(value)}};
}

// The same state list for both controllers; only the poses differ. States are tried in order:
// the menu wins while "ComeBack" is set, a resume ("ComePlay" f) comes before the finger, and
// when nothing holds (at start-up, and after a resume has put "ComePlay" back to 0 with "Finger"
// still 0) the objects stay where they are.
json Controller(const json& menuPose, const std::array<json, 5>& fingerPoses) {
  json c;
  c["kind"] = "AnimatorController";
  c["parameters"] = {{"Finger", {{"type", "float"}}},
                     {"Quick", {{"type", "bool"}}},
                     {"ComeBack", {{"type", "bool"}}},
                     {"ComePlay", {{"type", "int"}}}};
  c["poses"] = {{"Menu", menuPose}};
  // Pose names count from 1 and the array from 0: Finger1 is fingerPoses[0].
  for (int f = 1; f <= 5; ++f) c["poses"]["Finger" + std::to_string(f)] = fingerPoses[f - 1];
  json states = json::array();
  states.push_back({{"name", "Menu"},
                    {"when", json::array({When("ComeBack", true)})},
                    {"blend", kMenuBlend},
                    {"curve", "smooth"},
                    {"pose", "Menu"}});
  for (int f = 1; f <= 5; ++f) {
    states.push_back({{"name", "ComePlay" + std::to_string(f)},
                      {"when", json::array({When("ComePlay", f)})},
                      {"blend", kComePlayBlend},
                      {"curve", "smooth"},
                      {"pose", "Finger" + std::to_string(f)}});
  }
  for (int f = 1; f <= 5; ++f) {
    // Has to precede the plain state: with Finger at 3 and Quick set both match, and the first one
    // wins with its 0.9 s blend instead of 1.3 s.
    states.push_back({{"name", "Finger" + std::to_string(f) + "Quick"},
                      {"when", json::array({When("Finger", static_cast<double>(f)), When("Quick", true)})},
                      {"blend", kQuickBlend},
                      {"curve", "smooth"},
                      {"pose", "Finger" + std::to_string(f)}});
    states.push_back({{"name", "Finger" + std::to_string(f)},
                      {"when", json::array({When("Finger", static_cast<double>(f))})},
                      {"blend", kFingerBlend},
                      {"curve", "smooth"},
                      {"pose", "Finger" + std::to_string(f)}});
  }
  // Has no condition, so it has to stay last; its empty pose moves nothing.
  states.push_back({{"name", "Hold"}, {"blend", 0}, {"pose", json::object()}});
  c["states"] = states;
  c["default"] = "Hold";
  return c;
}

}  // namespace

std::vector<Descriptor> MaterialsAndTargets() {
  std::vector<Descriptor> out;
  auto add = [&](const std::string& name, json j) { out.emplace_back("Materials/" + name, std::move(j)); };
  add("Brush", {{"shader", "Brush"},
                {"textures", {{"_BrushTex", "Textrue/BrushTextrue"}, {"_BGTex", nullptr}}},
                {"floats", {{"_Size", 3.5}}},
                {"vectors", {{"_UV", {0.5, 0.5, 0, 0}}}}});
  add("Reset", {{"shader", "Reset"}, {"colors", {{"_Color", kNaturalNail}}}});
  add("NailShell", {{"shader", "Standard"},
                    {"colors", {{"_Color", Rgba(0.99f, 0.97f, 0.9f)}, {"_EmissionColor", Rgba(0, 0, 0)}}}});
  add("OutNail", {{"shader", "Unlit/Transparent"},
                  {"transparent", true},
                  {"textures", {{"_MainTex", nullptr}}},
                  {"colors", {{"_Color", Rgba(1, 1, 1, 0)}}}});
  // The spellings have to match the material paths that the parts in props.cpp name, such as
  // Materials/cravePaint on carveBig.
  for (const char* name : {"Bristle", "cravePaint", "NialOil"}) {
    add(name, {{"shader", "Standard"},
               {"textures", {{"_MainTex", nullptr}}},
               {"colors", {{"_Color", Rgba(1, 1, 1)}}}});
  }
  // The skin's pieces are solids whose openings lie inside one another (and the wrist's beyond
  // every view), fronts outwards: their back faces never show.
  add("Hand", {{"shader", "Standard"},
               {"textures", {{"_MainTex", "Textrue/Skin1"}}},
               {"colors", {{"_Color", Rgba(1, 1, 1)}}},
               {"floats", {{"_Cull", 2}}}});
  // Nail material f samples render target f, which is added in the same pass, so the two names
  // have to change together.
  for (int f = 1; f <= 5; ++f) {
    add("Nail" + std::to_string(f),
        {{"shader", "Standard"},
         {"textures", {{"_MainTex", "Textrue/renderTexture" + std::to_string(f)}}},
         {"colors", {{"_Color", Rgba(1, 1, 1)}}}});
    // The explicit json is needed because emplace_back cannot deduce a type from a bare brace
    // list.
    out.emplace_back("Textrue/renderTexture" + std::to_string(f),
                     json{{"width", 256}, {"height", 256}, {"clearColor", kNaturalNail}});
  }
  add("ToolMetal", Lit(Rgba(0.78f, 0.8f, 0.86f)));
  add("ToolHandle", Lit(Rgba(0.13f, 0.11f, 0.14f)));
  add("CarveHandle", Lit(Rgba(0.97f, 0.56f, 0.72f)));
  add("BottleCap", Lit(Rgba(0.12f, 0.1f, 0.12f)));
  add("BottleGlass", {{"shader", "Standard/Transparent"},
                      {"transparent", true},
                      {"colors", {{"_Color", Rgba(0.92f, 0.96f, 1.0f, 0.3f)}}}});
  return out;
}

std::vector<Descriptor> AnimatorControllers(const View& menu, const std::array<View, 5>& fingers) {
  std::array<json, 5> cameraPoses, handPoses;
  const View play;  // the hand at the origin, unturned
  View handMenu;
  handMenu.position = kHandMenuPosition;
  handMenu.euler = kHandMenuRotation;
  // The hand keeps one pose for all five fingers; the camera's pose is what differs from finger to
  // finger.
  for (int f = 0; f < 5; ++f) {
    cameraPoses[f] = Pose(fingers[f]);
    handPoses[f] = Pose(play);
  }
  // Both get the same states and blend times, so equal parameters move camera and hand together.
  return {{"Animators/Camera", Controller(Pose(menu), cameraPoses)},
          {"Animators/Hand", Controller(Pose(handMenu), handPoses)}};
}

Descriptor Stage(const View& menu) {
  json j;
  // The same pose as Menu in the camera controller, so holding still at start-up leaves the camera
  // on the menu view.
  j["camera"] = {{"position", Vec(menu.position)},
                 {"rotation", Vec(menu.euler)},
                 {"fieldOfView", menu.fieldOfView},
                 {"near", 0.3},
                 {"far", 300},
                 {"background", Rgba(0.78f, 0.84f, 0.97f)}};
  j["light"] = {{"rotation", Vec({48, -35, 0})}, {"color", Rgba(1.0f, 0.97f, 0.93f)}, {"intensity", 0.85}};
  j["ambient"] = Rgba(0.5f, 0.47f, 0.5f);
  return {"Layouts/Stage", j};
}

}  // namespace modelgen
