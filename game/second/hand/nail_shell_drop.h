#pragma once
// One shell piece: it falls off when clipped and lets the pieces that lay under it be clipped.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class NailShellDrop : public engine::Behaviour {
 public:
  /// Pieces listing this one that must drop before it can be clipped (its collider is enabled).
  int NeedCount = 1;
  /// Pieces to tell when this one drops.
  std::vector<engine::Ref<NailShellDrop>> RelatedArray;
  int _droppedCount = 0;

  /// Tells every related piece, then falls: physics takes over, it leaves its parent where it
  /// stands, its collider goes at once (so no later ray of this frame meets it) and its object 4 s
  /// later. A second call does nothing.
  void OnDrop();
  /// One more piece listing this one dropped; at NeedCount the collider is enabled.
  void RelatedDropped();

  bool Dropped() const { return dropped_; }

 private:
  bool dropped_ = false;
};

/// Makes the piece on `object` fall as a clipped piece does: a dynamic body, detached keeping its
/// world place, its mesh collider removed at once, the object destroyed after 4 s.
void DropShellPiece(engine::GameObject* object);
