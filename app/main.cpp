// nailgame: the nail-art game. Opens a window and plays, or runs headless for tests and the bot.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/game_app.h"
#include "sdk/services.h"

// Options land either straight in `options` or in locals that are copied across once the parse has
// succeeded. The run itself, and the exit status the process ends with, come from GameApp::Run.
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
  // PositiveNumber refuses zero and below; the window loop reads a limit of 0 as no limit at all.
  auto* secondsOption = cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")
                            ->check(CLI::PositiveNumber);
  std::string screenshot, size, scene = "live";
  cli.add_option("--screenshot", screenshot, "Write the last frame as a PNG file when the run ends");
  cli.add_option("--size", size, "Screen size in pixels, WxH (default 1080x1920)")
      ->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0;
        // CLI11 takes an empty string from a check as acceptance and any other text as the error
        // message. "1080x1920" fills all three conversions, while "1080x" fills only two and is
        // refused.
        return std::sscanf(s.c_str(), "%d%c%d", &w, &x, &h) == 3 && (x == 'x' || x == 'X') && w >= 16 &&
                       h >= 16 && w <= 8192 && h <= 8192
                   ? std::string()
                   : std::string("expected WxH, each 16 to 8192");
      });
  cli.add_option("--scene", scene, "Scene to play: live (the game) or demo")->check(CLI::IsMember({"live", "demo"}));
  std::string consentRegion;
  cli.add_option("--consent-region", consentRegion,
                 "Whether the ad service asks for consent: applies, not-applies or unknown")
      ->check([](const std::string& s) {
        sdk::ConsentRegion r;
        return sdk::ParseConsentRegion(s, &r) ? std::string()
                                              : std::string("expected applies, not-applies or unknown");
      });
  // The macro returns from main on a refused line and also on a help request, so nothing below
  // runs in either case.
  CLI11_PARSE(cli, argc, argv);
  // The check above only judged the text and dropped the parsed region, so it is parsed again
  // here, before Run starts.
  if (sdk::ConsentRegion r; sdk::ParseConsentRegion(consentRegion, &r))
    sdk::Services::SetConsentRegionOverride(r);
  // %*c skips the separator without storing it: "800x600" gives width 800 and height 600. Without
  // --size the defaults in GameOptions stay.
  if (!size.empty()) std::sscanf(size.c_str(), "%d%*c%d", &options.width, &options.height);
  options.screenshot = screenshot;
  options.scene = scene;

  options.dataDir = dataDir;
  options.contentDir = contentDir;
  // An option tests true only if it was given, which keeps an explicit --seed 0 apart from no
  // seed.
  if (*seedOption) options.seed = seed;
  if (*secondsOption) options.seconds = seconds;
  return GameApp(std::move(options)).Run();
}
