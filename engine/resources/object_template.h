#pragma once
// An object template is a recipe: instantiating it builds a fresh object tree, as a prefab would.
// Content set-up code registers templates under resource paths; their meshes, textures and layout
// numbers come from content files.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/resources/asset.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate final : public Asset {
 public:
  /// Builds the tree under `parent` (null: at the scene root) and returns its root object.
  using Recipe = std::function<GameObject*(Transform* parent)>;

  explicit ObjectTemplate(Recipe recipe) : recipe_(std::move(recipe)) {}
  GameObject* Build(Transform* parent) const { return recipe_(parent); }

 private:
  Recipe recipe_;
};

/// Builds a fresh tree from the template under `parent`; null for a null template.
GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& tpl, Transform* parent = nullptr);
/// Registers `recipe` as the template at `path`.
void RegisterTemplate(std::string_view path, ObjectTemplate::Recipe recipe);

}  // namespace engine
