/*
 * Searches a layout tree by name and writes it as nested JSON, both by recursing from a node into
 * its children. Fields still at their defaults are left out, so a reader must assume the same
 * ones: zero position and rotation, unit scale, no collider, active.
 */
#include "content/models/layout_node.h"

namespace modelgen {
namespace {

nlohmann::json Numbers(engine::Vec3 v) {
  // Rounded so that the files read well and do not change with the last bit of a float.
  auto r = [](float f) { return std::round(f * 1e5) / 1e5; };
  return nlohmann::json::array({r(v.x), r(v.y), r(v.z)});
}

}  // namespace

LayoutNode* LayoutNode::Find(const std::string& wanted) {
  if (name == wanted) return this;
  for (LayoutNode& c : children) {
    if (LayoutNode* found = c.Find(wanted)) return found;
  }
  return nullptr;
}

nlohmann::json LayoutNode::ToJson() const {
  nlohmann::json j;
  j["name"] = name;
  // The test is exact and comes before rounding: an x of 0.000001 still writes a position, as
  // zeros.
  if (position != engine::Vec3{0, 0, 0}) j["position"] = Numbers(position);
  if (rotation != engine::Vec3{0, 0, 0}) j["rotation"] = Numbers(rotation);
  if (scale != engine::Vec3{1, 1, 1}) j["scale"] = Numbers(scale);
  if (!mesh.empty()) j["mesh"] = mesh;
  if (!materials.empty()) j["materials"] = materials;
  if (collider) j["collider"] = true;
  if (!active) j["active"] = false;
  if (!children.empty()) {
    j["children"] = nlohmann::json::array();
    for (const LayoutNode& c : children) j["children"].push_back(c.ToJson());
  }
  return j;
}

}  // namespace modelgen
