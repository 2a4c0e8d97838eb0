#pragma once
// The second generation's levels: 84 normal and 12 special, each a designed look of the live
// catalogue on a difficulty curve. The first 44 normal levels are the live normal looks in order;
// the other 40 recombine catalogue looks (one look's design with another's palette and motif), so
// every level is a look the catalogue designed parts of. The special levels take three looks of
// each theme. Layer counts follow the live curves stretched over the longer list.
#include <memory>
#include <string>
#include <vector>

#include "content/generator/level_plan.h"

namespace contentgen {

struct SecondLevel {
  /// 1 normal, 2 special.
  int type = 1;
  /// From 1 within its type.
  int index = 1;
  /// The nail shape of "config": 1, 2 or 3.
  int nailType = 1;
  std::shared_ptr<const Look> look;
  LevelPlan plan;

  /// "normallevel" + index or "speciallevel" + index.
  std::string PackageName() const;
  /// "N" + index or "S" + index, for the contact sheet.
  std::string Label() const;
};

/// The normal levels in order, then the special ones.
std::vector<SecondLevel> PlanSecondGeneration();

}  // namespace contentgen
