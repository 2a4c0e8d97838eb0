#pragma once
// The debug switch: a one-line file "tmp.txt" in the content folder (the read-only data shipped
// with the game) holding the number 1 turns debug mode on, which gives the second generation test
// progress (DataManager.DebugData), makes rewarded advertisements count as ready and opens the ad
// service's debugger. The shipped content has no such file.
#include <optional>
#include <string_view>

#include "engine/core/behaviour.h"

class DebugManager : public engine::Behaviour {
 public:
  struct Shared {
    /// Debug mode; off until a switch file says 1.
    bool IsDebug = false;
  };
  static Shared shared;
  /// The switch file's name in the content folder.
  static constexpr std::string_view kFileName = "tmp.txt";

  /// Reads the switch file and sets IsDebug; on, it calls DataManager.DebugData. A missing file
  /// leaves debug off with an info line; a file that is not one decimal integer (spaces and line
  /// breaks around it aside) leaves it off with one error line.
  void LoadConfig();
  /// The number `text` holds once trimmed of white space (and a leading byte-order mark); none
  /// when it is anything but an optional sign and decimal digits that fit an int.
  static std::optional<int> ParseSwitch(std::string_view text);

  void Awake() override { LoadConfig(); }

  static void ResetClassState();
};

// Defined here, past the class: the initialisers of Shared are complete only there.
inline DebugManager::Shared DebugManager::shared;
