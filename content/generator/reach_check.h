#pragma once
// The check that a player can clip every shell piece: for each piece of each finger of each level,
// some place of the tool inside the finger's movement limits, with its cutting point on the
// screen, sends the camera's ray through the cutting point onto that piece first. It reads the
// hand, camera and tool the model generator wrote, as the game loads them, and casts the rays as
// the game does (the same triangle tree); a piece under others counts once those are clipped.
#include <filesystem>
#include <string>
#include <vector>

#include "content/generator/level_plan.h"
#include "content/generator/second_plan.h"

namespace contentgen {

/// The screens the cutting point must stay on, width over height: the design screen and the
/// tallest phone the game fits (1080 x 2340).
inline constexpr float kReachAspects[] = {1080.0f / 1920.0f, 1080.0f / 2340.0f};

/// One line per unreachable piece of the live levels, naming the level, the finger and the piece.
std::vector<std::string> CheckLiveReach(const std::filesystem::path& root, const std::vector<LevelPlan>& levels,
                                        unsigned threads);

/// The same for the second generation's levels, with its rig's bounds and blade points.
std::vector<std::string> CheckSecondReach(const std::filesystem::path& root, const std::vector<SecondLevel>& levels,
                                          unsigned threads);

}  // namespace contentgen
