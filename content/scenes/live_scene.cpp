#include "content/scenes/live_scene.h"

#include "engine/core/game_object.h"
#include "game/state/data.h"
#include "game/state/load_and_parse_xml.h"

namespace content {

void BuildLiveScene() {
  engine::GameObject* state = engine::GameObject::Create("GameState");
  state->AddComponent<Data>();
  state->AddComponent<LoadAndParseXML>();
}

}  // namespace content
