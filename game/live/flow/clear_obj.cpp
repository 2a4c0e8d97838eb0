/*
 * Removes loose shell pieces between fingers and levels: a piece goes only if its direct parent is
 * NailParent, and without that object nothing happens.
 */
#include "game/live/flow/clear_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/live/state/data.h"

void ClearObj::Clear() {
  engine::GameObject* parent = engine::GameObject::Find("NailParent");
  if (!parent) return;
  for (engine::GameObject* piece : engine::GameObject::FindGameObjectsWithTag(Data::NAILSHELL)) {
    if (piece->GetTransform()->Parent() == parent->GetTransform()) engine::Destroy(piece);
  }
}
