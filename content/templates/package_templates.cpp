/*
 * Makes an object template out of a package entry that names a layout and some of its nodes.
 * Decode checks the entry and copies its texts into a Picked, which the template's function then
 * owns, so building needs nothing more from the entry. Each instantiation runs Build, which loads
 * the layout again and puts the picked subtrees under a new root.
 */
#include "content/templates/package_templates.h"

#include <nlohmann/json.hpp>

#include "content/templates/layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/json_text.h"
#include "engine/resources/object_template.h"

namespace content {
namespace {

using nlohmann::json;

struct Picked {
  std::string name, layout;
  std::vector<std::string> nodes;
};

engine::GameObject* Build(const Picked& p, engine::Transform* parent) {
  auto layout = LoadLayout(p.layout);
  if (!layout) return nullptr;
  // Created only once the layout has loaded, so a failed load leaves no empty root in the scene.
  engine::GameObject* root = engine::GameObject::Create(p.name, parent);
  for (const std::string& n : p.nodes) {
    if (const LayoutNode* node = layout->Find(n)) {
      // The subtree keeps the local placement it has in the layout, but now relative to the new
      // root; the transforms of its former ancestors are not applied. A name that is not found is
      // logged and skipped, and the other nodes are still built.
      BuildLayout(*node, root->GetTransform());
    } else {
      engine::Log::Error("Content: template {}: layout {} has no \"{}\"", p.name, p.layout, n);
    }
  }
  return root;
}

// Runs on the package loader's worker: it only reads the entry's bytes.
std::shared_ptr<engine::Asset> Decode(engine::PackageEntry& entry) {
  const auto parsed = engine::ParseJsonEntry(entry);
  if (!parsed) return nullptr;
  const json& doc = *parsed;
  auto text = [&](const char* key) {
    return doc.is_object() && doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>()
                                                                        : std::string();
  };
  // The helper gives an empty string for a missing key, a non-text value or a document that is no
  // object, so the one emptiness test below covers all of these. Past it, doc is known to be an
  // object.
  Picked p{text("name"), text("layout"), {}};
  if (p.name.empty() || p.layout.empty()) {
    entry.error = "a template needs \"name\" and \"layout\" texts";
    return nullptr;
  }
  if (!doc.contains("nodes") || !doc["nodes"].is_array() || doc["nodes"].empty()) {
    entry.error = "a template needs a non-empty \"nodes\" list";
    return nullptr;
  }
  for (const json& n : doc["nodes"]) {
    if (!n.is_string()) {
      entry.error = "\"nodes\" must be a list of object names";
      return nullptr;
    }
    p.nodes.push_back(n.get<std::string>());
  }
  return std::make_shared<engine::ObjectTemplate>(
      [p = std::move(p)](engine::Transform* parent) { return Build(p, parent); });
}

}  // namespace

void RegisterPackageTemplates() {
  engine::AssetPackage::RegisterKind<engine::ObjectTemplate>("template", Decode,
                                                             engine::AssetPackage::kMaxRecipeBytes);
}

}  // namespace content
