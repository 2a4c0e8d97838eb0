/*
 * Maps the scene names of the command line to the functions that build them, in one constant table
 * that the listing, the lookup and the --scene choices all read.
 */
#include "app/scene_table.h"

#include <algorithm>

#include "content/live/demo_scene.h"
#include "content/live/live_scene.h"
#include "content/second/second_scene.h"

namespace {

// The lambda captures nothing, so it converts to the plain function pointer that build holds.
constexpr SceneChoice kScenes[] = {
    {"live", [] { content::BuildLiveScene(); }},  // the game
    {kSecondGenerationScene, content::BuildSecondScene},  // the second generation (--frontend 2)
    {"demo", content::BuildDemoScene},            // a small scene of the drawing and interface layers
};

}  // namespace

std::span<const SceneChoice> SceneChoices() { return kScenes; }

const SceneChoice* FindSceneChoice(std::string_view name) {
  auto it = std::ranges::find(kScenes, name, &SceneChoice::name);
  // The pointer refers into the static table, so it stays valid for the whole run.
  return it == std::end(kScenes) ? nullptr : &*it;
}

std::vector<std::string> SceneChoiceNames() {
  std::vector<std::string> names;
  for (const SceneChoice& scene : kScenes) names.emplace_back(scene.name);
  return names;
}
