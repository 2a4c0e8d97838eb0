#pragma once
// The shell pieces of the second hand's nail templates and which lie under which: the prefab
// package writes them into each nail template, and the reach check clips them in that order.
#include <string>
#include <vector>

namespace contentgen {

/// A piece that others list in `related` lies under them: it can be clipped once `needCount` of
/// them are off.
struct ShellPieceRule {
  std::string name;
  int needCount = 1;
  std::vector<std::string> related;
};

/// The six pieces of every nail template, in the set's order. The cuticle's piece lies under both
/// side pieces: it can be clipped once both are off.
inline std::vector<ShellPieceRule> ShellPieceRules() {
  return {{"ShellTip", 1, {}},
          {"ShellTipLeft", 1, {}},
          {"ShellTipRight", 1, {}},
          {"ShellSideLeft", 1, {"ShellCuticle"}},
          {"ShellSideRight", 1, {"ShellCuticle"}},
          {"ShellCuticle", 2, {}}};
}

}  // namespace contentgen
