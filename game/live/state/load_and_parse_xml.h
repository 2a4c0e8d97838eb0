#pragma once
// The level configuration: every level's five finger rows, read once from "Config/Nail" into a
// class-wide dictionary keyed by level and finger, with the number of levels in each season.
#include <array>
#include <map>
#include <string_view>

#include "engine/core/behaviour.h"
#include "game/live/state/nail.h"

class LoadAndParseXML : public engine::Behaviour {
 public:
  using NailTable = std::map<int, std::map<int, Nail>>;

  struct Shared {
    NailTable nailDataDic;
    /// Levels per season 0 to 4.
    std::array<int, 5> count{};
  };
  static Shared shared;

  /// Loads the configuration and counts the seasons.
  void Awake() override;

  /// Reads "Config/Nail" into nailDataDic. Null when the text is empty ("关卡数据为空") or the
  /// load stopped at a bad row (the rows before it stay).
  static const NailTable* LoadConfigData();
  /// Reads configuration text; the same rules as LoadConfigData. `source` names it in errors.
  static const NailTable* LoadConfigText(std::string_view xml, std::string_view source = "Config/Nail");
  /// The row of `level` and `fingerId`, or null.
  static const Nail* GetKeyByKey(int level, int fingerId);
  /// Fills `count` from the stored rows (five rows make a level).
  static void SeasonCount();

  static void ResetClassState();
};

inline LoadAndParseXML::Shared LoadAndParseXML::shared;
