#pragma once
// The second-generation front end's levels and the names of their packaged assets: level type 1
// (normal) and any other type (special), each numbered from 1. The content generator writes the
// packages from these and the package managers look them up by them, so they live once, here.
#include <string>
#include <string_view>

namespace frontend2 {

inline constexpr int kNormalLevels = 84;
inline constexpr int kSpecialLevels = 12;

/// "normallevel" + level for type 1, "speciallevel" + level for any other type (no extension).
inline std::string LevelPackageName(int type, int level) {
  return (type == 1 ? "normallevel" : "speciallevel") + std::to_string(level);
}

/// A collection picture: "normal" or "special", then `what` ("_bookpic" or "_mainpic"), then the
/// level, so (1, "_bookpic", 12) is "normal_bookpic12".
inline std::string CollectionSpriteName(int type, std::string_view what, int level) {
  return (type == 1 ? "normal" : "special") + std::string(what) + std::to_string(level);
}

}  // namespace frontend2
