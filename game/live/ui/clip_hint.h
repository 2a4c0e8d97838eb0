#pragma once
// The first clipping a player ever does: a hand drags from the clippers' working point onto the
// nearest shell piece, over and over, until the first piece is cut. It is stored as seen then,
// so each player meets it once.
#include "engine/core/behaviour.h"
#include "engine/ui/ui_fwd.h"

class ClipHint : public engine::Behaviour {
 public:
  /// One drag of the hand, then a short rest, seconds.
  static constexpr float kDragTime = 1.1f, kRestTime = 0.4f;

  /// The hand's picture (set by the scene); its object is moved over the screen.
  engine::Ref<engine::Image> hand;

  /// Reads whether the player has already seen the hint.
  void Start() override;
  void Update() override;

  bool Seen() const { return seen_; }

 private:
  bool seen_ = false;
  float phase_ = 0;
  /// The shell pieces left when the hint last looked; none yet.
  int pieces_ = -1;
};
