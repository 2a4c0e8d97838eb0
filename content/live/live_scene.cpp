#include "content/live/live_scene.h"

#include "content/live/live_wiring.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"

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
  scene.toolRig = ToolRig::Below(scene.toolAnchor ? scene.toolAnchor->GetTransform() : nullptr);
  const auto photoSets = CreatePhotoSets();
  for (size_t i = 0; i < photoSets.size(); ++i) scene.photoSets[i] = photoSets[i];
  scene.nailParent = engine::GameObject::Create("NailParent");

  scene.gameRoot = engine::GameObject::Create("GameRoot");
  scene.gameManager = engine::GameObject::Create("GameManager");

  scene.ui = BuildLiveInterface();
  WireFlow(scene);
  WirePainting(scene);
  WireInterface(scene);
  WireRewards(scene);
  WireServices(scene);
  LinkSubsystems(scene);
  return scene;
}

}  // namespace content
