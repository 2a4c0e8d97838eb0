#pragma once
// The level configuration text: one Nail element per finger of every level, each holding one
// child element per field.
#include <string>
#include <vector>

#include "content/generator/level_plan.h"

namespace contentgen {

/// The configuration as XML (UTF-8). Layers a finger does not paint repeat its last layer's
/// pictures, so that every picture field names a picture that exists; the decal fields are filled
/// on fingers with a decal step and left empty on the others.
std::string ConfigXml(const std::vector<LevelPlan>& levels);

}  // namespace contentgen
