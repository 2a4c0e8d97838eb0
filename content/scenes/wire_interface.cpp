#include "content/scenes/live_scene.h"
#include "content/scenes/live_wiring.h"

namespace content {

void WireInterface(LiveScene& scene) {}

}  // namespace content
