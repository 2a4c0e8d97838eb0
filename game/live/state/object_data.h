#pragma once
// The names the live play field works with: scene objects, materials and resource paths, and the
// small loaders that turn a name or a finger number into a resource. Nothing is cached here; the
// resource store hands out one shared object per path, and the play field relies on that (a
// material loaded by two components is one material).
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"

class ObjectData {
 public:
  // ---- scene objects (names as the scene uses them) ----
  static inline const std::string STATE_NAILCLIPPERS = "state_nailclippers";
  static inline const std::string STATE_BRUSH = "state_brush";
  static inline const std::string STATE_IDLE = "state_idle";
  static inline const std::string CLIPPERS = "Clippers";
  static inline const std::string CARVEBIG = "carveBig";
  static inline const std::string CARVESMALL = "carveSmall";
  static inline const std::string CRAVEPAINTING = "carvingPaint";
  static inline const std::string TOOL = "Tool";
  static inline const std::string BRUSH = "Brush";
  static inline const std::string BRUSHSMALL = "BrushSmall";
  static inline const std::string BRUSHBIG = "BrushBig";
  static inline const std::string MOUSEPOSIONT = "mousePosiont";
  static inline const std::string NAILOIL = "NailOil";
  static inline const std::string POINT = "point";
  static inline const std::string BIGHAND = "BigHand";
  static inline const std::string MAINCAMERA = "MainCamera";

  // ---- materials (a namespace of their own: "Brush" is a material and an object) ----
  static inline const std::string BRUSHMAT = "Brush";
  static inline const std::string RESETMAT = "Reset";
  static inline const std::string NAILSHELL = "NailShell";
  static inline const std::string OUTNAIL = "OutNail";
  static inline const std::string BRISTLE = "Bristle";
  static inline const std::string CRAVEMat = "cravePaint";
  static inline const std::string OILCOLORMat = "NialOil";
  static inline const std::string HANDMAT = "Hand";

  // ---- render targets (the loader builds these names itself) ----
  static inline const std::string RENDERTEXTURE1 = "renderTexture1";
  static inline const std::string RENDERTEXTURE2 = "renderTexture2";
  static inline const std::string RENDERTEXTURE3 = "renderTexture3";
  static inline const std::string RENDERTEXTURE4 = "renderTexture4";
  static inline const std::string RENDERTEXTURE5 = "renderTexture5";

  /// The shared material at "Materials/" + name; null when the path holds no material.
  static std::shared_ptr<engine::Material> MaterialRegister(const std::string& name);
  /// Finger `fingerId`'s render target at "Textrue/renderTexture" + the number (no separator);
  /// null when there is none.
  static std::shared_ptr<engine::RenderTexture> RenderTextrueRegister(int fingerId);
  /// The hand model template at "Model/" + the hand shape text; null when there is none.
  static std::shared_ptr<engine::ObjectTemplate> GetHand(const std::string& level);
  /// The transform of the first active scene object named exactly `name`; null when none is
  /// (the callers treat that as a fault of the scene).
  static engine::Transform* GetObjectByName(const std::string& name);
};
