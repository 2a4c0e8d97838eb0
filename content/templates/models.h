#pragma once
// The 3D content of the play field, as the scene set-up uses it: the hand models and their
// replacement parts as object templates, the tool rig, the camera and light, and the photo sets.
// Meshes, layouts, materials, render targets and animator controllers are generated into the
// content folder by content/models (nail_modelgen); this code builds scene objects from them.
//
// Resource paths written by the generator:
//   Layouts/HandB, HandC, HandD      object trees of the three hands (JSON, see layout.h)
//   Layouts/Tool, NailOilB/C/D, Stage the tool rig, the photo sets, camera lens and light
//   Meshes/<shape>/...               Palm, Hand1..5, Nail1..5, OutNail1..5, NailShell<f>_<1..6>
//   Meshes/Tool/..., Meshes/Photo/<shape>/...
//   Materials/...                    Brush, Reset, NailShell, OutNail, Bristle, cravePaint, NialOil,
//                                    Hand, Nail1..5, ToolMetal, ToolHandle, CarveHandle, BottleGlass,
//                                    BottleCap
//   Textrue/renderTexture1..5        the fingers' render targets (256 x 256)
//   Animators/Camera, Animators/Hand the controllers for "Finger", "Quick", "ComeBack", "ComePlay"
#include <array>
#include <string>

#include "game/tables/play_field.h"

namespace engine {
class GameObject;
}

namespace content {

// The hand shapes and finger names live with the play field's other numbers (game/state).
using ::kFingerNames;
using ::kHandShapes;
/// Shell pieces of every finger's "NailShell" + f set, in order (free edge first).
inline constexpr std::array<const char*, 6> kShellPieceNames = {
    "ShellTip", "ShellTipLeft", "ShellTipRight", "ShellSideLeft", "ShellSideRight", "ShellCuticle"};

/// "Model/" + shape: the whole hand (tag "BigHand").
std::string HandTemplatePath(const std::string& shape);
/// "HandModel/" + shape + "/" + finger name: a holder of fresh copies of the finger's four parts.
std::string FingerTemplatePath(const std::string& shape, int fingerId);
/// "HandModel/" + shape + "/NailShell" + fingerId: a fresh set of the finger's shell pieces.
std::string ShellSetTemplatePath(const std::string& shape, int fingerId);

/// Registers the resource kinds the content needs (render and animation). Idempotent; call once
/// at start-up before anything is loaded.
void RegisterContentKinds();

/// Registers every object template above under its path. Call after the resource root is set
/// (templates live in the resource store, so a store reset drops them: call again after one).
void RegisterContentTemplates();

/// Creates "mousePosiont" at the scene root holding "Tool" (with "Clippers", "Brush" and its
/// "BrushBig" and "BrushSmall", "carvingPaint" with "carveBig" and "carveSmall", and "point"),
/// all active. Returns the anchor; null (after a log line) when the layout is missing.
engine::GameObject* CreateToolRig();

/// Creates "MainCamera" (tag "MainCamera", a Camera, an Animator with "Animators/Camera") at the
/// menu view, and the directional light with the ambient colour. Returns the camera object; null
/// (after a log line) when the stage layout is missing.
engine::GameObject* CreateMainCamera();

/// Creates the inactive photo sets "NailOil_B", "NailOil_C", "NailOil_D" (a polish bottle with
/// the "NialOil" material beside a display hand whose nails show the render targets), placed in
/// front of the thumb's camera pose inside the square the photo copies. Null entries (after a log
/// line) for missing layouts.
std::array<engine::GameObject*, 3> CreatePhotoSets();

}  // namespace content
