#include "content/live/live_scene.h"
#include "content/live/live_wiring.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"

namespace content {

std::vector<Holding> StateHoldings() {
  return {Holds<Data>("GameState", "Data"), Holds<LoadAndParseXML>("GameState", "LoadAndParseXML")};
}

// Their loads at creation are what every later part reads, so the scene calls this first.
void WireState(LiveScene& scene) {
  scene.state->AddComponent<Data>();
  scene.state->AddComponent<LoadAndParseXML>();
}

}  // namespace content
