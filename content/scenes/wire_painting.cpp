#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"
#include "engine/core/game_object.h"
#include "game/painting/game_root.h"
#include "game/painting/nail_tip.h"
#include "game/painting/paint.h"

namespace content {

std::vector<Holding> PaintingHoldings() {
  return {Holds<GameRoot>("GameRoot", "GameRoot"), Holds<Paint>("GameManager", "Paint"),
          Holds<NailTip>("GameManager", "NailTip")};
}

// "GameRoot" wipes the paint targets at its start. On "GameManager", after the level controller:
// the painting's start hides the tool, which the other live parts look up by name at their own
// start, and each frame it works the touch after the step was judged. The hint pulse follows the
// touch that may have stopped it.
void WirePainting(LiveScene& scene) {
  scene.gameRoot->AddComponent<GameRoot>();
  engine::GameObject* holder = scene.gameManager.Get();
  if (!holder) return;
  Paint* paint = holder->AddComponent<Paint>();
  paint->contact = scene.ui.contact;
  holder->AddComponent<NailTip>();
}

}  // namespace content
