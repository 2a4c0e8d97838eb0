#pragma once
// Wipes the fingers' render targets back to the unpainted nail (all five, or one), and fixes the
// frame rate at start-up.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

class GameRoot : public engine::Behaviour {
 public:
  struct Shared {
    /// The render target being wiped (a working reference).
    std::shared_ptr<engine::RenderTexture> renderTexture;
    /// The material "Reset" (a working reference).
    std::shared_ptr<engine::Material> resetMat;
  };
  static Shared shared;

  /// Wipes all five targets, then aims for 60 frames per second.
  void Start() override;

  /// Blits "Reset" ten times into each finger's target, fingers 1 to 5 in order.
  static void ClearRenderTxtrue();
  /// Blits "Reset" eleven times into finger `fingerId`'s target.
  static void ClearTextrueByKey(int fingerId);

  static void ResetClassState();
};

inline GameRoot::Shared GameRoot::shared;
