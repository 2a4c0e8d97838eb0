/*
 * Builds resource paths from a fixed folder and a name or number, and looks up scene objects by
 * name.
 */
#include "game/live/state/object_data.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"

using engine::Resources;

std::shared_ptr<engine::Material> ObjectData::MaterialRegister(const std::string& name) {
  return Resources::Load<engine::Material>("Materials/" + name);
}

std::shared_ptr<engine::RenderTexture> ObjectData::RenderTextrueRegister(int fingerId) {
  // Finger 3 gives "Textrue/renderTexture3"; the folder's spelling is part of the path.
  return Resources::Load<engine::RenderTexture>("Textrue/renderTexture" + std::to_string(fingerId));
}

std::shared_ptr<engine::ObjectTemplate> ObjectData::GetHand(const std::string& level) {
  return Resources::Load<engine::ObjectTemplate>("Model/" + level);
}

engine::Transform* ObjectData::GetObjectByName(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  // Checked first, because a null object has no transform to ask for.
  return object ? object->GetTransform() : nullptr;
}
