/*
 * Packs one small JSON document for each name in kViewTemplates; the name serves as entry name,
 * view name and file stem, with a fixed 1080 by 1920 design.
 */
#include "content/generator/view_templates.h"

#include <nlohmann/json.hpp>

#include "game/tables/view_names.h"

namespace contentgen {

void AddViewTemplates(engine::PackageWriter& w) {
  for (std::string_view view : frontend2::kViewTemplates) {
    const std::string name(view);
    const nlohmann::ordered_json doc = {{"name", name}, {"view", name}, {"design", {1080, 1920}}};
    const std::string text = doc.dump(1);
    w.Add(name, "view", name + ".json", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
}

}  // namespace contentgen
