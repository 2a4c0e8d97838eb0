/*
 * Makes an object template out of a package entry that names a view. Decode refuses an entry whose
 * view has no layout code or whose design size differs, so such errors surface when the entry is
 * decoded rather than when the view is built. The template keeps just the two names and calls
 * BuildViewLayout on each instantiation.
 */
#include "content/templates/view_templates.h"

#include <nlohmann/json.hpp>

#include "content/second/view_layouts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/json_text.h"
#include "engine/resources/object_template.h"

namespace content {
namespace {

using nlohmann::json;

// Runs on the package loader's worker: it only reads the entry's bytes.
std::shared_ptr<engine::Asset> Decode(engine::PackageEntry& entry) {
  const auto parsed = engine::ParseJsonEntry(entry);
  if (!parsed) return nullptr;
  const json& doc = *parsed;
  auto text = [&](const char* key) {
    return doc.is_object() && doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>()
                                                                        : std::string();
  };
  const std::string name = text("name"), view = text("view");
  if (name.empty() || view.empty()) {
    entry.error = "a view template needs \"name\" and \"view\" texts";
    return nullptr;
  }
  if (!views2::HasViewLayout(view)) {
    entry.error = "no view is laid out as \"" + view.substr(0, 64) + "\"";
    return nullptr;
  }
  const json design = doc.value("design", json());
  // Compares the whole array, so order and length count: [1920, 1080] is refused, and so is a
  // missing "design", which reads as null.
  if (design != json::array({views2::kDesignWidth, views2::kDesignHeight})) {
    entry.error = "a view template's \"design\" must be [1080, 1920]";
    return nullptr;
  }
  return std::make_shared<engine::ObjectTemplate>([name, view](engine::Transform* parent) {
    engine::GameObject* root = views2::BuildViewLayout(view, parent);
    // The root takes the template's name, which may differ from the view's. A null root is passed
    // on to the caller as it is.
    if (root) root->SetName(name);
    return root;
  });
}

}  // namespace

void RegisterViewTemplates() {
  engine::AssetPackage::RegisterKind<engine::ObjectTemplate>("view", Decode, engine::AssetPackage::kMaxRecipeBytes);
}

}  // namespace content
