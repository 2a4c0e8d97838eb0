#pragma once
// The second generation's play field, as a later start-up scene calls it: the camera, the light,
// the hand's parents and its body, the home screen's display hand, the polish bottle, the tool rig
// (clippers and three brushes on the live tools' art, with their blade and tip points and
// footprints) and the nail masks, every component wired. Nothing is started: once the packages
// are open (AssetBundleManager, PaintAssetBundleMananger), StartHandScene runs the Inits in the
// order the parts need.
#include "engine/core/fwd.h"

class CameraControl;
class HandControl;
class MainControl;
class PaintTextureHandle;
class PaintToolControl;

namespace content {

struct HandScene {
  CameraControl* camera = nullptr;
  HandControl* hand = nullptr;
  MainControl* main = nullptr;
  PaintToolControl* tools = nullptr;
  PaintTextureHandle* masks = nullptr;
};

/// Builds the objects and components (resource kinds registered, resource root set). The camera
/// carries the tag "MainCamera".
HandScene BuildHandScene();
/// CameraControl, PaintTextureHandle, PaintToolControl, MainControl and HandControl Init (the
/// fingers need "prefabs.u3d" open); then the end parents take the fingers' places and the home
/// screen's start move ends at finger 1's camera position.
void StartHandScene(const HandScene& scene);

}  // namespace content
