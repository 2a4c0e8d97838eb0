#include "content/scenes/live_scene.h"

#include "content/scenes/interface_stage.h"
#include "content/scenes/live_wiring.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "game/state/data.h"
#include "game/state/load_and_parse_xml.h"

namespace content {

LiveScene BuildLiveScene() {
  LiveScene scene;
  RegisterContentTemplates();

  // First: the loads at creation of the shared state and the configuration run before anything
  // else in the scene starts.
  scene.state = engine::GameObject::Create("GameState");
  WireState(scene);

  scene.camera = CreateMainCamera();
  scene.toolAnchor = CreateToolRig();
  CreatePhotoSets();
  scene.nailParent = engine::GameObject::Create("NailParent");

  scene.gameRoot = engine::GameObject::Create("GameRoot");
  scene.gameManager = engine::GameObject::Create("GameManager");

  scene.ui = BuildLiveInterface();
  WireFlow(scene);
  WirePainting(scene);
  WireInterface(scene);
  WireRewards(scene);
  WireServices(scene);
  // The interface opens on the main menu as it rests after the logo. The screen state machine,
  // once it runs the interface, plays the logo and parks the screens itself, and this goes.
  StageInterface(scene.ui, InterfaceStage::Menu,
                 UIPosOffsetOf(engine::Screen::Width(), engine::Screen::Height()));
  return scene;
}

}  // namespace content
