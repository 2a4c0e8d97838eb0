/*
 * Stores recipes as shared template assets under resource paths and builds object trees from them,
 * answering a null template with null.
 */
#include "engine/resources/object_template.h"

#include "engine/resources/resources.h"

namespace engine {

GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& tpl, Transform* parent) {
  return tpl ? tpl->Build(parent) : nullptr;
}

void RegisterTemplate(std::string_view path, ObjectTemplate::Recipe recipe) {
  Resources::Add<ObjectTemplate>(path, std::make_shared<ObjectTemplate>(std::move(recipe)));
}

}  // namespace engine
