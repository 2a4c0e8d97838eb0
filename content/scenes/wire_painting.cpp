#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"
#include "game/painting/game_root.h"

namespace content {

std::vector<Holding> PaintingHoldings() { return {Holds<GameRoot>("GameRoot", "GameRoot")}; }

void WirePainting(LiveScene& scene) { scene.gameRoot->AddComponent<GameRoot>(); }

}  // namespace content
