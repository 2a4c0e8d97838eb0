/*
 * Keeps the enabled lights in one shared list, in the order they were enabled, next to the ambient
 * colour. OnEnable and OnDisable maintain the list, and Main searches it.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

struct LightState {
  std::vector<Ref<Light>> enabled;
  Color ambient{0.35f, 0.35f, 0.35f, 1.0f};
};

LightState& State() {
  static LightState state;
  return state;
}

// Replacing the whole state empties the list and also restores the default ambient colour.
const StaticReset kReset("Light", [] { State() = LightState{}; });

}  // namespace

Vec3 Light::Direction() const { return GetTransform()->Forward(); }

Light* Light::Main() {
  for (const auto& l : State().enabled) {
    // A listed light may be gone or inactive, so both are checked here.
    if (Light* light = l.Get(); light && light->IsActiveAndEnabled()) return light;
  }
  return nullptr;
}

Color Light::Ambient() { return State().ambient; }
void Light::SetAmbient(Color c) { State().ambient = c; }

void Light::OnEnable() { State().enabled.push_back(this); }

void Light::OnDisable() {
  std::erase_if(State().enabled, [this](const Ref<Light>& l) { return l.Get() == this || !l; });
}

}  // namespace engine
