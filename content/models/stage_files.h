#pragma once
// The descriptors beside the meshes: materials, the fingers' render targets, the camera and hand
// animator controllers, and the stage (camera lens and light).
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/models/view_fit.h"

namespace modelgen {

using Descriptor = std::pair<std::string, nlohmann::json>;  // resource path, content

/// "Materials/..." (every material the models and play use) and "Textrue/renderTexture1".."5".
std::vector<Descriptor> MaterialsAndTargets();

/// "Animators/Camera" and "Animators/Hand": the menu view, the five finger views, and the hand's
/// menu and play poses, chosen by the parameters "Finger", "Quick", "ComeBack" and "ComePlay".
std::vector<Descriptor> AnimatorControllers(const View& menu, const std::array<View, 5>& fingers);

/// "Layouts/Stage": the camera's lens, background and first pose, and the light.
Descriptor Stage(const View& menu);

}  // namespace modelgen
