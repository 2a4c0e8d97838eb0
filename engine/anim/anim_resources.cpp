/*
 * Lets the resource store load animator controllers from JSON, passing both the file and its
 * resource path to AnimatorController::LoadFile.
 */
#include "engine/anim/anim_resources.h"

#include "engine/anim/animator_controller.h"
#include "engine/resources/resources.h"

namespace engine {

void RegisterAnimResourceKinds() {
  Resources::RegisterKind<AnimatorController>(
      {".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        return AnimatorController::LoadFile(file, path);
      });
}

}  // namespace engine
