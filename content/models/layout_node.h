#pragma once
// One object of a generated layout: the tree the content set-up code builds scene objects from.
// Written as JSON ("Layouts/..."); the reader is content/templates/layout.h.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace modelgen {

struct LayoutNode {
  LayoutNode() = default;
  LayoutNode(std::string n) : name(std::move(n)) {}  // NOLINT: a name alone reads as a node

  std::string name;
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 rotation{0, 0, 0};  // Euler degrees
  engine::Vec3 scale{1, 1, 1};
  std::string mesh;                    // resource path, empty for none
  std::vector<std::string> materials;  // resource paths, drawn in order
  bool collider = false;
  bool active = true;
  std::vector<LayoutNode> children;

  LayoutNode& Add(LayoutNode child) {
    children.push_back(std::move(child));
    return children.back();
  }
  /// The node itself or the first descendant named `name`; null if none.
  LayoutNode* Find(const std::string& name);
  nlohmann::json ToJson() const;
};

}  // namespace modelgen
