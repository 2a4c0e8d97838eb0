#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

void WirePainting(LiveScene& scene) {}

}  // namespace content
