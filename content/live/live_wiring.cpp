#include "content/live/live_wiring.h"

#include "content/live/interface_live.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace content {

engine::GameObject* FindHolder(std::string_view path) {
  engine::Scene* scene = engine::Scene::Active();
  if (!scene || path.empty()) return nullptr;
  const size_t cut = path.find('/');
  const std::string_view first = path.substr(0, cut);
  engine::GameObject* found = nullptr;
  for (const auto& object : scene->Objects()) {
    if (object->Name() == first) {
      found = object.get();
      break;
    }
  }
  for (size_t at = cut; found && at != std::string_view::npos;) {
    const size_t next = path.find('/', at + 1);
    found = FindBelow(found->GetTransform(), path.substr(at + 1, next - at - 1));
    at = next;
  }
  return found;
}

}  // namespace content
