/*
 * Attaches nothing to the scene and returns an empty holdings list.
 */
#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

std::vector<Holding> FlowHoldings() { return {}; }

void WireFlow(LiveScene& scene) {}

}  // namespace content
