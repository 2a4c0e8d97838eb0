#include "content/scenes/live_scene.h"

#include "content/scenes/live_wiring.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/object_template.h"
#include "game/state/data.h"
#include "game/state/load_and_parse_xml.h"
#include "game/state/object_data.h"
#include "game/state/play_field.h"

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

  // The hand of the level the player is on, as it shows behind the menu; a stored level past the
  // last normal one plays level 1 again.
  const int level = Data::LEVEL > kNormalLevels ? 1 : Data::LEVEL;
  const Nail* row = LoadAndParseXML::GetKeyByKey(level, 1);
  if (row) {
    engine::GameObject* hand = engine::Instantiate(ObjectData::GetHand(row->Shape));
    if (hand) hand->SetTag(Data::BIGHAND);
    scene.hand = hand;
  } else {
    engine::Log::Error("Scene: the level configuration has no level {}; no hand model placed", level);
  }

  scene.gameRoot = engine::GameObject::Create("GameRoot");
  scene.gameManager = engine::GameObject::Create("GameManager");

  scene.ui = BuildLiveInterface();
  WirePainting(scene);
  WireFlow(scene);
  WireInterface(scene);
  WireRewards(scene);
  WireServices(scene);
  return scene;
}

}  // namespace content
