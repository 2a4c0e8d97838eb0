#pragma once
// One picture of every level for people to look at: per row a level's number, each finger's
// layers in painting order, its decal, its preview and its collection-book picture. Rows are drawn
// with their levels (on the drawing threads) and stacked at the end.
#include <string_view>
#include <vector>

#include "content/generator/level_art.h"

namespace contentgen {

/// The row of `level`; `row` (from 0) sets its shading. `label` replaces the level number at its
/// start when given.
Canvas ContactSheetRow(const LevelPlan& level, const LevelThumbs& thumbs, int row,
                       std::string_view label = {});
/// The rows stacked top to bottom with a margin.
Canvas ContactSheet(const std::vector<Canvas>& rows);

}  // namespace contentgen
