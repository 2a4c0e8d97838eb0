#pragma once
// The scenes the game can start in, by the name `--scene` takes. A front end is one more row.
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The second generation's scene, which --frontend 2 starts.
inline constexpr std::string_view kSecondGenerationScene = "frontend2";

struct SceneChoice {
  std::string_view name;
  void (*build)();  // builds the scene into the active scene (resources and content kinds set up)
};

/// Every scene, the default (the game) first.
std::span<const SceneChoice> SceneChoices();
/// The scene called `name` (exact spelling); nullptr when there is none.
const SceneChoice* FindSceneChoice(std::string_view name);
/// The names of every scene, in table order (the choices of `--scene`).
std::vector<std::string> SceneChoiceNames();
