#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "game/live/flow/animator_controll.h"
#include "game/live/flow/clear_obj.h"
#include "game/live/flow/game_control.h"
#include "game/live/flow/game_manger.h"
#include "game/live/flow/tool_switch.h"

namespace content {

std::vector<Holding> FlowHoldings() {
  return {Holds<engine::AudioSource>("GameManager", "AudioSource"),
          Holds<GameManger>("GameManager", "GameManger"),
          Holds<AnimatorControll>("GameManager", "AnimatorControll"),
          Holds<ClearObj>("GameManager", "ClearObj"),
          Holds<GameControl>("GameManager", "GameControl"),
          Holds<engine::AudioSource>("GameManager/MusicPlayer", "AudioSource"),
          Holds<ToolSwitch>("mousePosiont/Tool", "ToolSwitch")};
}

// On "GameManager": the level controller with its own one-shot source and the music source
// beside it, then the hand animation, the clean-up and the flow's marker; the tool rig's marker
// on "Tool". Added before the painting (see WirePainting), so it judges each frame first.
void WireFlow(LiveScene& scene) {
  engine::GameObject* holder = scene.gameManager.Get();
  if (!holder) return;
  holder->AddComponent<engine::AudioSource>();
  engine::GameObject* music = engine::GameObject::Create("MusicPlayer", holder->GetTransform());
  auto* player = music->AddComponent<engine::AudioSource>();
  player->SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/Music"));
  player->SetLoop(true);

  auto* manager = holder->AddComponent<GameManger>();
  manager->MusicPlayer = player;
  manager->aduio_cut = engine::Resources::Load<engine::AudioClip>("Sounds/Cut");
  manager->audio_Shot = engine::Resources::Load<engine::AudioClip>("Sounds/Shutter");
  manager->canvasGroup = scene.ui.treasureGroup;
  manager->rawImage = scene.ui.rawImage;
  manager->PreMaskImg = scene.ui.PreMaskImg;
  manager->preImage = scene.ui.preImage;
  manager->txt_Poster = scene.ui.txt_Poster;
  manager->NailOil_B = scene.photoSets[0];
  manager->NailOil_C = scene.photoSets[1];
  manager->NailOil_D = scene.photoSets[2];
  manager->tool = scene.toolRig.tool;
  holder->AddComponent<AnimatorControll>();
  holder->AddComponent<ClearObj>();
  holder->AddComponent<GameControl>();
  if (engine::Transform* tool = scene.toolRig.tool.Get()) tool->GetGameObject()->AddComponent<ToolSwitch>();
}

}  // namespace content
