/*
 * Turns a layout's JSON text into a LayoutNode tree, and that tree into scene objects. LoadLayout
 * fetches the text asset and hands it to ParseLayout, where Node and Vector check and convert one
 * object after another and throw Fault at the first problem; ParseLayout turns the throw into one
 * logged line and a null result. A caller therefore gets a complete tree or nothing. BuildLayout
 * is a separate pass over the finished tree, or over a node picked from it with Find, so part of a
 * layout can be built without the rest.
 */
#include "content/templates/layout.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resources.h"

namespace content {
namespace {

using nlohmann::json;

// Carries the message of a failed check up through the recursion to ParseLayout, which adds the
// layout's source and logs it. It has no standard exception as its base, so it needs its own catch
// there.
struct Fault {
  std::string what;
};

// A missing key gives the fallback, but a key that is present must hold exactly three numbers: [1,
// 2] or null throws instead of falling back.
engine::Vec3 Vector(const json& node, const char* key, engine::Vec3 fallback, const std::string& where) {
  if (!node.contains(key)) return fallback;
  const json& v = node[key];
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
    throw Fault{where + ": \"" + key + "\" must be three numbers"};
  }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Far deeper than any layout the generator writes (a hand is four levels); reading and building
// a tree go down it by recursion, which a file nested thousands deep would run off the stack.
constexpr int kMaxDepth = 64;

LayoutNode Node(const json& j, const std::string& parentPath, int depth = 1) {
  // The root counts as depth 1, so 64 levels pass and an object on the 65th throws before its name
  // is read.
  if (depth > kMaxDepth) throw Fault{"objects are nested more than " + std::to_string(kMaxDepth) + " deep"};
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    throw Fault{"an object under \"" + parentPath + "\" has no \"name\""};
  }
  LayoutNode node;
  node.name = j["name"].get<std::string>();
  // The path from the root, used in messages: "Nail1" inside "Thumb" under the root "HandB" is
  // reported as "HandB/Thumb/Nail1".
  const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  node.position = Vector(j, "position", node.position, where);
  node.rotation = Vector(j, "rotation", node.rotation, where);
  node.scale = Vector(j, "scale", node.scale, where);
  if (j.contains("mesh")) {
    if (!j["mesh"].is_string()) throw Fault{where + ": \"mesh\" must be a resource path"};
    node.mesh = j["mesh"].get<std::string>();
  }
  if (j.contains("materials")) {
    if (!j["materials"].is_array()) throw Fault{where + ": \"materials\" must be a list of resource paths"};
    for (const json& m : j["materials"]) {
      if (!m.is_string()) throw Fault{where + ": \"materials\" must be a list of resource paths"};
      node.materials.push_back(m.get<std::string>());
    }
  }
  // Checked ahead of the value() calls below, which would throw the JSON library's own type error
  // for a non-boolean and so lose the object's path.
  for (const char* flag : {"collider", "active"}) {
    if (j.contains(flag) && !j[flag].is_boolean())
      throw Fault{where + ": \"" + flag + "\" must be true or false"};
  }
  node.collider = j.value("collider", false);
  node.active = j.value("active", true);
  if (j.contains("children")) {
    if (!j["children"].is_array()) throw Fault{where + ": \"children\" must be a list"};
    for (const json& c : j["children"]) node.children.push_back(Node(c, where, depth + 1));
  }
  return node;
}

// Creates the object before its children, because they need its transform as parent. Objects
// marked inactive are only collected in the caller's list; nothing is switched off during the
// recursion.
engine::GameObject* Build(const LayoutNode& node, engine::Transform* parent,
                          std::vector<engine::GameObject*>& inactive) {
  engine::GameObject* object = engine::GameObject::Create(node.name, parent);
  engine::Transform* t = object->GetTransform();
  t->SetLocalPosition(node.position);
  t->SetLocalEulerAngles(node.rotation);
  t->SetLocalScale(node.scale);
  // Materials and collider take effect only together with a mesh. When the mesh path is set but
  // fails to load, the filter and renderer are still added, the filter with a null mesh.
  if (!node.mesh.empty()) {
    auto mesh = engine::Resources::Load<engine::Mesh>(node.mesh);
    if (!mesh) engine::Log::Error("Content: object \"{}\": mesh \"{}\" not found", node.name, node.mesh);
    object->AddComponent<engine::MeshFilter>(mesh);
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const std::string& path : node.materials) {
      if (auto m = engine::Resources::Load<engine::Material>(path)) {
        materials.push_back(std::move(m));
      } else {
        engine::Log::Error("Content: object \"{}\": material \"{}\" not found", node.name, path);
      }
    }
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    if (node.collider) object->AddComponent<engine::MeshCollider>();
  }
  for (const LayoutNode& child : node.children) Build(child, t, inactive);
  if (!node.active) inactive.push_back(object);
  return object;
}

}  // namespace

// The result points into this tree, so the caller must keep the layout's shared pointer for as
// long as it uses the node.
const LayoutNode* LayoutNode::Find(std::string_view wanted) const {
  if (name == wanted) return this;
  for (const LayoutNode& c : children) {
    if (const LayoutNode* found = c.Find(wanted)) return found;
  }
  return nullptr;
}

std::shared_ptr<const LayoutNode> ParseLayout(std::string_view text, std::string_view source) {
  std::string error;
  const auto doc = engine::ParseJsonText(text, error);
  if (!doc) {
    engine::Log::Error("Content: layout {} is not valid JSON: {}", source, error);
    return nullptr;
  }
  try {
    return std::make_shared<const LayoutNode>(Node(*doc, ""));
  } catch (const json::exception& e) {
    engine::Log::Error("Content: layout {} is not valid JSON: {}", source, e.what());
  } catch (const Fault& f) {
    engine::Log::Error("Content: layout {}: {}", source, f.what);
  }
  return nullptr;
}

std::shared_ptr<const LayoutNode> LoadLayout(const std::string& path) {
  auto text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) {
    engine::Log::Error("Content: layout \"{}\" not found", path);
    return nullptr;
  }
  return ParseLayout(text->Text(), path);
}

engine::GameObject* BuildLayout(const LayoutNode& node, engine::Transform* parent) {
  std::vector<engine::GameObject*> inactive;
  engine::GameObject* root = Build(node, parent, inactive);
  // Runs after the whole tree exists, so every object is created and given its components under
  // parents that this build has not yet deactivated.
  for (engine::GameObject* o : inactive) o->SetActive(false);
  return root;
}

}  // namespace content
