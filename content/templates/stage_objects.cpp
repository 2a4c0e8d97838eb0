// The objects of the play field that are not templates: the tool rig under the touch anchor, the
// camera with its animator, the light, and the photo sets.
#include <nlohmann/json.hpp>
#include <optional>

#include "content/templates/hand_part_templates.h"
#include "content/templates/layout.h"
#include "content/templates/models.h"
#include "content/templates/package_templates.h"
#include "content/templates/view_templates.h"
#include "engine/anim/anim_resources.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_resources.h"
#include "engine/resources/asset.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resources.h"

namespace content {
namespace {

using nlohmann::json;

// Unlike the layout reader's Vector, this never rejects the file: a missing key, a wrong length or
// a non-number quietly gives the fallback.
engine::Vec3 Vec3Of(const json& j, const char* key, engine::Vec3 fallback) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != 3) return fallback;
  const json& v = j[key];
  if (!v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Takes three or four numbers. With three, alpha stays that of the fallback: [1, 0, 0] over a
// fallback with alpha 0.5 gives red at alpha 0.5.
engine::Color ColorOf(const json& j, const char* key, engine::Color fallback) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() < 3 || j[key].size() > 4) return fallback;
  engine::Color c = fallback;
  float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
  for (size_t i = 0; i < j[key].size(); ++i) {
    // Returns the untouched fallback, not c, whose earlier channels may already be overwritten; a
    // color is taken whole or not at all.
    if (!j[key][i].is_number()) return fallback;
    *channels[i] = j[key][i].get<float>();
  }
  return c;
}

float FloatOf(const json& j, const char* key, float fallback) {
  return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// The stage descriptor, or null after a log line.
std::optional<json> LoadStage() {
  auto text = engine::Resources::Load<engine::TextAsset>("Layouts/Stage");
  if (!text) {
    engine::Log::Error("Content: \"Layouts/Stage\" not found");
    return std::nullopt;
  }
  std::string error;
  auto doc = engine::ParseJsonText(text->Text(), error);
  if (!doc) {
    engine::Log::Error("Content: \"Layouts/Stage\" is not valid JSON: {}", error);
  } else if (!doc->is_object() || !doc->contains("camera") || !(*doc)["camera"].is_object()) {
    engine::Log::Error("Content: \"Layouts/Stage\" has no \"camera\" object");
    // Emptying the optional makes this case look like a parse failure to the caller. A returned
    // descriptor is thus known to be an object with a "camera" object in it, and CreateMainCamera
    // indexes it without checking again.
    doc.reset();
  }
  return doc;
}

}  // namespace

// Covers the engine's render and animation resources as well as the package kinds of this folder;
// a new package kind has to be added here to be registered with the others.
void RegisterContentKinds() {
  engine::RegisterRenderResourceKinds();
  engine::RegisterAnimResourceKinds();
  RegisterPackageTemplates();
  RegisterViewTemplates();
  RegisterHandPartTemplates();
}

engine::GameObject* CreateToolRig() {
  auto layout = LoadLayout("Layouts/Tool");
  return layout ? BuildLayout(*layout, nullptr) : nullptr;
}

engine::GameObject* CreateMainCamera() {
  // Read before any object is created, so a missing or damaged descriptor leaves neither a camera
  // nor a light behind.
  const auto stage = LoadStage();
  if (!stage) return nullptr;
  const json& cam = (*stage)["camera"];
  engine::GameObject* camera = engine::GameObject::Create("MainCamera");
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetPosition(Vec3Of(cam, "position", {0, 40, -40}));
  camera->GetTransform()->SetEulerAngles(Vec3Of(cam, "rotation", {52, 0, 0}));
  auto* lens = camera->AddComponent<engine::Camera>();
  lens->SetFieldOfView(FloatOf(cam, "fieldOfView", 35));
  lens->SetClipPlanes(FloatOf(cam, "near", 0.3f), FloatOf(cam, "far", 300));
  // The lens's own current background serves as the fallback, so a stage without "background"
  // leaves it as it was.
  lens->SetBackgroundColor(ColorOf(cam, "background", lens->BackgroundColor()));
  auto controller = engine::Resources::Load<engine::AnimatorController>("Animators/Camera");
  if (!controller) engine::Log::Error("Content: animator controller \"Animators/Camera\" not found");
  // The Animator is added even if the controller failed to load; it is then given a null one, and
  // the camera is still returned.
  camera->AddComponent<engine::Animator>()->SetController(controller);

  // Without a "light" entry this is an empty object, and each read below falls back. A "light"
  // that is no object has the same effect, since contains() is false for it.
  const json light = stage->value("light", json::object());
  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->GetTransform()->SetEulerAngles(Vec3Of(light, "rotation", {50, -30, 0}));
  auto* lamp = sun->AddComponent<engine::Light>();
  lamp->SetColor(ColorOf(light, "color", engine::Color::White()));
  lamp->SetIntensity(FloatOf(light, "intensity", 1));
  // Ambient is shared by all lights, not a setting of this lamp, and sits at the top level of the
  // descriptor beside "camera" and "light".
  engine::Light::SetAmbient(ColorOf(*stage, "ambient", engine::Light::Ambient()));
  return camera;
}

// Slot i belongs to kHandShapes[i] and stays null if its layout fails, so the other sets keep
// their places. Nothing here hides the sets: whether they start inactive depends on the "active"
// flag in each layout.
std::array<engine::GameObject*, 3> CreatePhotoSets() {
  std::array<engine::GameObject*, 3> sets{};
  for (size_t i = 0; i < kHandShapes.size(); ++i) {
    auto layout = LoadLayout(std::string("Layouts/NailOil") + kHandShapes[i]);
    if (layout) sets[i] = BuildLayout(*layout, nullptr);
  }
  return sets;
}

}  // namespace content
