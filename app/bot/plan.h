#pragma once
// What the bot is asked to play (--autoplay N|all).

namespace bot {

struct Plan {
  /// Normal levels to play from the current progress, going round past the last as the game does.
  int levels = 1;
  /// Every normal level not yet finished (from the stored level to the last; none once the
  /// stored level is past the last), then every theme level, bought through the book where it is
  /// not yet bought; `levels` is then unused.
  bool all = false;
};

/// The most levels --autoplay N may ask for.
inline constexpr int kMaxAutoplayLevels = 1000;

}  // namespace bot
