#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

void WireRewards(LiveScene& scene) {}

}  // namespace content
