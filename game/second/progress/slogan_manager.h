#pragma once
// One slogan per level of the second generation, read from "Config/slogannormal" (type 1) and
// "Config/sloganspecial" (type 2): one slogan a line, lines ended by CR or CR LF.
#include <map>
#include <string>
#include <vector>

#include "game/shared/singleton.h"

class SloganManager : public Singleton<SloganManager> {
 public:
  /// Level type to its slogans, the slogan of level i at position i - 1.
  std::map<int, std::vector<std::string>> _dic;

  /// Loads both types (anew: a second Init replaces the first's lists).
  void Init();
  /// Loads the slogans of one level type (the name is the one the game has always used). An empty
  /// or missing file adds nothing; a short one is logged and serves what it has.
  void LoadSpecialGoldConfig(int type);
  /// The slogan of level `index` (from 1) of `type`; empty when there is none.
  std::string GetSlogan(int type, int index) const;
};
