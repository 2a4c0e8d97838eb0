#pragma once
// Object trees that the model generator lays out ("Layouts/..." JSON): per object a name, a local
// position, rotation (Euler degrees) and scale, an optional mesh with its materials and collider,
// an active flag, and children:
//   {"name": "Nail1", "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "mesh": "Meshes/B/Nail1", "materials": ["Materials/Nail1"], "collider": true,
//    "active": true, "children": [...]}
// Everything but "name" is optional.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct LayoutNode {
  std::string name;
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 rotation{0, 0, 0};
  engine::Vec3 scale{1, 1, 1};
  std::string mesh;
  std::vector<std::string> materials;
  bool collider = false;
  bool active = true;
  std::vector<LayoutNode> children;

  /// The node itself or its first descendant named `name`, depth first; null if none.
  const LayoutNode* Find(std::string_view name) const;
};

/// Parses a layout; null after one error line naming `source` and the fault.
std::shared_ptr<const LayoutNode> ParseLayout(std::string_view json, std::string_view source);
/// The layout at resource path `path` (a text asset); null after one error line when it is missing
/// or damaged.
std::shared_ptr<const LayoutNode> LoadLayout(const std::string& path);

/// Builds `node` and its children under `parent` (null: the scene root) as active objects, then
/// deactivates those the layout marks inactive. Meshes and materials come from the resource store;
/// a missing one is logged and the object is built without it. Returns the new root object.
engine::GameObject* BuildLayout(const LayoutNode& node, engine::Transform* parent);

}  // namespace content
