#pragma once
// The physics module's own bookkeeping: which colliders and bodies take part right now. Components
// join in OnEnable and leave in OnDisable; entries are handles, so one destroyed without leaving
// is skipped rather than touched.
#include <vector>

#include "engine/core/object.h"

namespace engine {

class MeshCollider;
class Rigidbody;

namespace physics_detail {

void AddCollider(MeshCollider* collider);
void RemoveCollider(MeshCollider* collider);
/// Colliders taking part, in the order they joined; may hold handles to destroyed ones.
const std::vector<Ref<MeshCollider>>& Colliders();

/// Adding a body also sets the bodies' place in the frame (FrameSystem::Bodies), which moves them.
void AddBody(Rigidbody* body);
void RemoveBody(Rigidbody* body);

}  // namespace physics_detail
}  // namespace engine
