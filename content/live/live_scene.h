#pragma once
// The live game's scene, set up in code as a scene editor would: the objects here, and each
// subsystem's components and their references in its Wire function (live_wiring.h).
#include <array>

#include "content/live/interface_live.h"
#include "engine/core/object.h"
#include "game/live/painting/tool_rig.h"

namespace engine {
class GameObject;
}

namespace content {

struct LiveScene {
  LiveInterface ui;
  engine::Ref<engine::GameObject> state;        // "GameState": Data, LoadAndParseXML
  engine::Ref<engine::GameObject> gameRoot;     // "GameRoot": GameRoot
  engine::Ref<engine::GameObject> gameManager;  // "GameManager": the level controller, painting,
                                                // movement limits and the decal step
  engine::Ref<engine::GameObject> camera;       // "MainCamera"
  engine::Ref<engine::GameObject> toolAnchor;   // "mousePosiont", holding "Tool"
  ToolRig toolRig;                              // the parts below toolAnchor, for the wiring
  engine::Ref<engine::GameObject> nailParent;   // "NailParent": clipped shell pieces go under it
  // "NailOil_B", "NailOil_C", "NailOil_D": the photo's sets, hidden until the shot (so a search
  // by name, which sees only active objects, would not find them).
  std::array<engine::Ref<engine::GameObject>, 3> photoSets;
};

/// Builds the live scene into the active scene. Needs the resource root set and the content kinds
/// registered (`RegisterContentKinds`); registers the content's object templates itself.
LiveScene BuildLiveScene();

}  // namespace content
