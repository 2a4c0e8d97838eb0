#pragma once
// Pictures that surfaces use rather than the interface: the hand skins, the brush stamps, the
// preview masks, the theme pages and the particle sprites.
#include <vector>

#include "content/generator/art_job.h"

namespace contentgen {

inline constexpr int kSkinSize = 512;
inline constexpr int kStampSize = 128;
inline constexpr int kMaskSize = 256;
inline constexpr int kThemePageSize = 256;
inline constexpr int kParticleSize = 64;

/// "Textrue/Skin1".."Textrue/Skin3", "Textrue/BrushTextrue", "Textrue/BrushAll",
/// "Sprites/PreMaskImg/PreMaskImgB/C/D", "SpecialPage/Special_01".."04" and their "_Light" looks,
/// "Sprites/Particles/Like", "Flower", "Emoji".
std::vector<ArtJob> SurfaceArtJobs();

}  // namespace contentgen
