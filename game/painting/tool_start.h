#pragma once
// Where the tool starts on each finger: the level controller's tool reset reads it here. The
// movement limits, which clamp the tool over the same fingers, take this over when they land.
#include <optional>

#include "engine/math/math.h"

struct ToolStart {
  engine::Vec3 position;  // world position
  engine::Vec3 scale;     // the tool's local scale
};

/// The start of finger `fingerId` (1 to 5); none for any other number.
std::optional<ToolStart> ToolStartOf(int fingerId);
