#pragma once
// Screens made by hand for the tests of the checks that run over the game's screens: an element
// laid on the canvas's middle.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

/// An interface element called `name` under `parent`, `size` canvas units, its middle `at` units
/// from its parent's.
inline RectTransform* Element(const std::string& name, Transform* parent, Vec2 size, Vec2 at) {
  GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(o->GetTransform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

}  // namespace engine::testing
