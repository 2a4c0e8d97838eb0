#pragma once
// The second generation's own interface pictures, beside the shared ones ("Sprites/UI/..."):
//   "Sprites/UI2/Coin"     a gold coin (gold counters, prices, rewards)
//   "Sprites/UI2/Share"    the round share button
//   "Sprites/UI2/Marker"   a soft white dot, tinted where it is used (finger markers, highlights)
//   "Sprites/UI2/Skin1".."3"  a finger in each hand skin, for the skin choice
#include <vector>

#include "content/generator/art_job.h"

namespace contentgen {

std::vector<ArtJob> ViewArtJobs();

}  // namespace contentgen
