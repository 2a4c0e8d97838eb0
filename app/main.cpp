// nailgame: the nail-art game. Opens a window and plays, or runs headless for tests and the bot.
#include <CLI/CLI.hpp>

#include "app/game_app.h"

int main(int argc, char** argv) {
  CLI::App cli{"nailgame - clip, paint and photograph five fingernails"};
  GameOptions options;
  std::string dataDir, contentDir;
  uint64_t seed = 0;
  double seconds = 0;
  cli.add_flag("--headless", options.headless, "Run without a window or sound");
  cli.add_option("--data-dir", dataDir, "Folder of the stored progress (default: the user's data folder)");
  cli.add_option("--content-dir", contentDir, "Folder of the game's content (default: found beside the game)");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source, for repeatable runs");
  auto* secondsOption = cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")
                            ->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);

  options.dataDir = dataDir;
  options.contentDir = contentDir;
  if (*seedOption) options.seed = seed;
  if (*secondsOption) options.seconds = seconds;
  return GameApp(std::move(options)).Run();
}
