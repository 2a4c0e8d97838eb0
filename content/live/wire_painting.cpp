#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/game_root.h"
#include "game/live/painting/move_limit.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/painting/paint.h"
#include "game/live/painting/treasure.h"

namespace content {

std::vector<Holding> PaintingHoldings() {
  return {Holds<GameRoot>("GameRoot", "GameRoot"), Holds<MoveLimit>("GameManager", "MoveLimit"),
          Holds<Decal>("Decal", "Decal"),          Holds<Treasure>("Treasure", "Treasure"),
          Holds<Paint>("GameManager", "Paint"),    Holds<NailTip>("GameManager", "NailTip")};
}

// "GameRoot" wipes the paint targets at its start. The painting, the movement limits and the decal
// step are handed the tool rig here, so the painting's start may hide "Tool" whenever it runs.
// On "GameManager", after the level controller: each frame the painting works the touch after the
// step was judged. The hint pulse follows the touch that may have stopped it.
void WirePainting(LiveScene& scene) {
  scene.gameRoot->AddComponent<GameRoot>();
  engine::GameObject* holder = scene.gameManager.Get();
  if (!holder) return;
  holder->AddComponent<MoveLimit>()->tool = scene.toolRig.tool;
  if (engine::GameObject* decalHolder = scene.ui.Decal.Get()) {
    const LiveInterface& ui = scene.ui;
    engine::Ref<Decal> decal = decalHolder->AddComponent<Decal>([&ui, &scene](Decal& d) {
      d.treasure = ui.treasure;
      d.EmojiHappy = ui.EmojiHappy;
      d.tool = scene.toolRig.tool;
    });
    if (engine::Image* treasure = ui.treasure.Get()) {
      treasure->GetGameObject()->AddComponent<Treasure>();
      if (auto* button = treasure->GetGameObject()->GetComponent<engine::Button>()) {
        button->AddOnClick([decal] {
          if (Decal* d = decal.Get()) d->ClickTreasure();
        });
      }
    }
  }
  Paint* paint = holder->AddComponent<Paint>();
  paint->contact = scene.ui.contact;
  paint->SetRig(scene.toolRig);
  holder->AddComponent<NailTip>();
}

}  // namespace content
