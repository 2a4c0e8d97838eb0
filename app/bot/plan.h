#pragma once
// What the bot is asked to play (--autoplay N|all), and with which hand (--human, --relaxed-tools).
#include <cstdint>

namespace bot {

struct Plan {
  /// Normal levels to play from the current progress, going round past the last as the game does.
  int levels = 1;
  /// Every normal level not yet finished (from the stored level to the last; none once the
  /// stored level is past the last), then every theme level, bought through the book where it is
  /// not yet bought; `levels` is then unused.
  bool all = false;
  /// A person's hand (scatter, reaction time, top speed, overshoot) instead of the exact one.
  bool human = false;
  /// Seeds the human hand, so that a run repeats.
  uint64_t seed = 0;
  /// Turns the player's stored relaxed-tools switch on before the first level; without it the
  /// stored switch is left as the player set it.
  bool relaxedTools = false;
};

/// The most levels --autoplay N may ask for.
inline constexpr int kMaxAutoplayLevels = 1000;

}  // namespace bot
