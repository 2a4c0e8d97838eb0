#pragma once
// The collection book's cells: a level cell starts its level, a theme title opens its theme's
// page (or offers an advertisement that unlocks it). Each cell's object is named by its number
// (the global level number, or the theme number), and the cell's button calls JumpLevel.
#include <optional>
#include <string_view>

#include "engine/core/behaviour.h"

/// The number a cell's object name stands for: decimal digits only; none for anything else (an
/// empty, signed, spaced or too large name), after one error line.
std::optional<int> BookCellNumber(std::string_view name);

class LevelJump : public engine::Behaviour {
 public:
  /// The book slides out, play starts, and the cell's level loads: a special level when the book
  /// shows a theme page (UIControl::shared.Collect_Select > 0). A cell named 0 only starts play.
  void JumpLevel();
};

class SpecialJump : public engine::Behaviour {
 public:
  /// Theme n's page opens unless "SpecialTheme" + n holds 0 (missing counts as open); then a
  /// rewarded advertisement that unlocks it is offered instead.
  void JumpLevel();
};
