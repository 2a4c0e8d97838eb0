/*
 * Forwards each call to the owning GameObject, so gameObject_ must be set before any of these
 * runs.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace engine
