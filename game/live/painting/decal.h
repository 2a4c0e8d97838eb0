#pragma once
// A finger's decal step: after its last layer a treasure fades in on the interface; a tap on it
// stamps the finger's decal picture onto the nail in one go, bursts the happy emojis, and tells
// the level controller the finger is done (0.1 s later, so the finish offer comes on a later frame).
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/ui_fwd.h"

class Decal : public engine::Behaviour {
 public:
  static inline engine::Ref<Decal> Instance;
  struct Shared {
    /// The treasure is meant to show: its group fades towards alpha 1, else towards 0.
    bool isShow = false;
    /// The shared material "Brush" the painting stamps with.
    std::shared_ptr<engine::Material> brushMat;
  };
  static Shared shared;

  // ---- set by the scene ----
  engine::Ref<engine::Image> treasure;
  engine::Ref<engine::GameObject> EmojiHappy;  // carries the particle burst
  engine::Ref<engine::Transform> tool;          // the tool rig's "Tool", hidden by the decal step
  // ---- fetched at start ----
  engine::Ref<engine::CanvasGroup> canvasGroup;  // on the treasure's object

  /// Prepares the brush's normal stamp, hides the treasure and finds the treasure's canvas group.
  void Start() override;
  /// The treasure's fade: in at 3 x, out at 2 x the frame time, as a lerp factor.
  void Update() override;

  /// Opens the decal step: the treasure shows and takes touches from this moment (while it still
  /// fades in); the tool and the hint go, the step wheel turns to the decal.
  void ShowTreasure();
  /// The tap on the treasure: stamps the decal once; the group then ignores touches.
  void ClickTreasure();
  /// Stamps finger Data::shared.FingerId's decal picture of its row into its render target.
  void DecalTextrue();

  static void ResetClassState();
  /// The treasure is no longer shown (a level or finger starts again).
  static void ForgetTreasure();

 private:
  engine::Coroutine MarkDecalDone();
};

inline Decal::Shared Decal::shared;
