#pragma once
// The live scene's components, attached subsystem by subsystem to the objects that the scene
// set-up (live_scene.h) and the interface (interface_live.h) create. BuildLiveScene calls these in
// the order below, once the objects exist; each attaches its own subsystem's components and sets
// their references, as a scene editor would.
namespace content {

struct LiveScene;

void WireState(LiveScene& scene);      // Data and LoadAndParseXML, before anything else starts
void WireFlow(LiveScene& scene);       // the level controller, hand animation, clean-up
void WirePainting(LiveScene& scene);   // the tool, painting, nail tips, decals, movement limits
void WireInterface(LiveScene& scene);  // the screen state machine, the step wheel, panels
void WireRewards(LiveScene& scene);    // daily and offline rewards, the book, the reward applier
void WireServices(LiveScene& scene);   // advertising front, consent, settings, analytics

}  // namespace content
