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

/// Whether `name` is one a level package holds: "config", "preview" + k, "nail" + f + "_" + k or
/// "brush" + f + "_" + k (digits for f and k), letter case aside as packages compare names.
inline bool IsLevelAssetName(std::string_view name) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string s(name);
  for (char& c : s) c = lower(c);
  const auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view v(s);
  if (v == "config") return true;
  if (v.starts_with("preview")) return digits(v.substr(7));
  for (std::string_view prefix : {std::string_view("nail"), std::string_view("brush")}) {
    if (!v.starts_with(prefix)) continue;
    const std::string_view rest = v.substr(prefix.size());
    const size_t bar = rest.find('_');
    return bar != std::string_view::npos && digits(rest.substr(0, bar)) && digits(rest.substr(bar + 1));
  }
  return false;
}

}  // namespace frontend2
