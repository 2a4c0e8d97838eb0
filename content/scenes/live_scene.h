#pragma once
// The live game's scene, set up in code as a scene editor would: objects, components and the
// references between them.
//
// Where the later subsystems attach their components (the objects already exist):
// - the shared state `Data` and the configuration `LoadAndParseXML`: on "GameState", created first
//   so that their loads at creation run before any other live part starts;
// - `GameRoot`: on "GameRoot" (it wipes the render targets at its start);
// - the level controller `GameManger` (which places the hand model itself), `MoveLimit`, `Paint`
//   and the decal step: on "GameManager",
//   whose `Decal` holder and interface references are the LiveInterface fields (see
//   scenes/interface_live.h for every interface holder);
// - the screen state machine `UIControl` and the other interface components: on the holders and
//   elements named in scenes/interface_live.h; `UIControl` replaces the scene's opening on the menu
//   (the `StageInterface` call in BuildLiveScene) with its own logo and start-up;
// - the camera is "MainCamera", the tool rig is "mousePosiont" > "Tool", clipped shell pieces go
//   under "NailParent", the photo sets are "NailOil_B", "NailOil_C", "NailOil_D" (inactive).
#include "content/scenes/interface_live.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace content {

struct LiveScene {
  LiveInterface ui;
  engine::Ref<engine::GameObject> state;        // "GameState": Data, LoadAndParseXML
  engine::Ref<engine::GameObject> gameRoot;     // "GameRoot": GameRoot
  engine::Ref<engine::GameObject> gameManager;  // "GameManager": the level flow's components
  engine::Ref<engine::GameObject> camera;       // "MainCamera"
  engine::Ref<engine::GameObject> toolAnchor;   // "mousePosiont"
  engine::Ref<engine::GameObject> nailParent;   // "NailParent"
};

/// Builds the live scene into the active scene. Needs the resource root set and the content kinds
/// registered (`RegisterContentKinds`); registers the content's object templates itself.
LiveScene BuildLiveScene();

}  // namespace content
