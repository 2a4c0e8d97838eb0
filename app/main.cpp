// nailgame: the nail-art game. Opens a window and plays, or runs headless for tests and the bot.
#include <iostream>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  CommandLine line = ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!line.options) return line.exitStatus;
  return GameApp(std::move(*line.options)).Run();
}
