#include "game/second/hand/nail_shell_drop.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"

namespace {
// A fallen piece stays in sight this long.
constexpr float kFallenSeconds = 4.0f;
}  // namespace

void DropShellPiece(engine::GameObject* object) {
  if (!object) return;
  auto* body = object->GetComponent<engine::Rigidbody>();
  if (!body) body = object->AddComponent<engine::Rigidbody>();
  body->isKinematic = false;
  object->GetTransform()->SetParent(nullptr, true);
  // At once, not at the end of the frame: a later blade point of this frame must not meet it.
  if (auto* collider = object->GetComponent<engine::MeshCollider>()) object->GetScene()->DestroyImmediate(collider);
  object->GetScene()->Destroy(object, kFallenSeconds);
}

void NailShellDrop::OnDrop() {
  if (dropped_) return;
  dropped_ = true;
  for (const auto& related : RelatedArray) {
    if (related) related->RelatedDropped();
  }
  DropShellPiece(GetGameObject());
}

void NailShellDrop::RelatedDropped() {
  _droppedCount += 1;
  if (_droppedCount == NeedCount) {
    if (auto* collider = GetGameObject()->GetComponent<engine::MeshCollider>()) collider->SetEnabled(true);
  }
}
