/*
 * Turns argv into a GameOptions or an exit status. Apart from --scene, an option that takes a
 * value pairs a reader, which returns nullopt for text it cannot take whole, with a store lambda
 * that writes into a local of ParseCommandLine. AddRead joins the two and turns nullopt into a
 * CLI11 validation error, which ends the parse. Rules that span several options are checked only
 * after the parse, because the options may come in any order.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>
#include <utility>

#include "app/scene_table.h"

namespace {

// ReadSize applies these bounds to each side. The help text of --size spells them out as 16 and
// 8192, so the two must change together.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

// Numbers are read with from_chars, which takes no sign, space or base prefix that the option's
// words do not promise, and must consume the whole text.
template <class T>
std::optional<T> ReadWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // A number too large for T sets ec, and trailing text leaves ptr short of end, so "12abc" is
  // refused rather than read as 12. A leading minus is still taken when T is signed, so callers
  // need their own lower bound.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ReadSeconds(std::string_view text) {
  auto value = ReadWhole<double>(text);
  // from_chars also reads "inf" and "nan". The finite test has to catch NaN, since both range
  // comparisons are false for it.
  if (!value || !std::isfinite(*value) || *value <= 0 || *value > kMaxRunSeconds) return std::nullopt;
  return value;
}

std::optional<std::pair<int, int>> ReadSize(std::string_view text) {
  // The split is at the first x, so "200x300x400" leaves "300x400" as the height, which ReadWhole
  // refuses. A missing side is an empty text and is refused too.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto w = ReadWhole<int>(text.substr(0, x));
  auto h = ReadWhole<int>(text.substr(x + 1));
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
  return std::pair{*w, *h};
}

std::optional<int> ReadFrontend(std::string_view text) {
  if (text == "1") return 1;
  if (text == "2") return 2;
  return std::nullopt;
}

std::optional<sdk::ConsentRegion> ReadConsentRegion(std::string_view text) {
  sdk::ConsentRegion region;
  // The region has no initial value and is read only once the parser has reported success.
  if (!sdk::ParseConsentRegion(text, &region)) return std::nullopt;
  return region;
}

// "yyyy-MM-dd HH:mm:ss", or a signed whole number of seconds, minutes, hours or days ("+90m").
std::optional<StartTime> ReadStartTime(std::string_view text) {
  if (auto at = engine::DateTime::Parse(text)) return StartTime{at, 0};
  // The shortest shift is a sign, one digit and a unit, such as "+5m".
  if (text.size() < 3 || (text.front() != '+' && text.front() != '-')) return std::nullopt;
  constexpr std::pair<char, int64_t> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  int64_t unit = 0;
  for (auto [letter, seconds] : kUnits)
    if (text.back() == letter) unit = seconds;
  const std::string_view digits = text.substr(1, text.size() - 2);
  // ReadWhole would accept a minus here, so without this test "+-5m" would pass as a shift
  // backwards.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  auto count = ReadWhole<int64_t>(digits);
  // The limit is divided by the unit instead of multiplying the count, so a huge count cannot
  // overflow. For hours that allows 3650 * 86400 / 3600 = 87600. An unknown unit leaves 0 and is
  // tested first, which keeps the division from running on zero.
  if (unit == 0 || !count || *count > kMaxClockShiftDays * 86400 / unit) return std::nullopt;
  // "-2d" gives -1 * 2 * 86400 = -172800 seconds.
  return StartTime{std::nullopt, (text.front() == '-' ? -1 : 1) * *count * unit};
}

// "all", or a whole number of levels from 1 to the bot's maximum.
std::optional<bot::Plan> ReadAutoplay(std::string_view text) {
  if (text == "all") return bot::Plan{0, true};
  auto levels = ReadWhole<int>(text);
  if (!levels || *levels < 1 || *levels > bot::kMaxAutoplayLevels) return std::nullopt;
  return bot::Plan{*levels, false};
}

std::optional<std::string> ReadNonEmpty(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

// The refused text is echoed so that a typo is easy to see, but cut short: it came from outside.
std::string Shown(const std::string& text) {
  // A text of 40 bytes is shown whole; one of 41 becomes its first 40 and three dots.
  constexpr size_t kShown = 40;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// An option whose text `read` takes whole; a text it refuses stops the parse with `range`, the
// values it accepts in words.
template <class Read, class Store>
CLI::Option* AddRead(CLI::App& cli, const std::string& name, const std::string& help,
                     const std::string& range, Read read, Store store) {
  // The inner lambda runs during cli.parse, after AddRead has returned, so it holds copies of its
  // parameters. Whatever a store lambda captures by reference must outlive the parse.
  return cli.add_option_function<std::string>(
      name,
      [name, range, read, store](const std::string& text) {
        auto value = read(text);
        if (!value) throw CLI::ValidationError(name, "expected " + range + ", got '" + Shown(text) + "'");
        store(std::move(*value));
      },
      help + "; " + range);
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App cli{"nailgame - clip, paint and photograph five fingernails"};
  GameOptions options;
  const std::string folder = "a folder (not an empty text)";
  cli.add_flag("--headless", options.headless, "Run without a window or sound");
  cli.add_flag("--draw-every-frame", options.drawEveryFrame,
               "Headless: draw every frame, not only those read (the photo, the screenshot)");
  AddRead(cli, "--data-dir", "Folder of the stored progress (default: the user's data folder)", folder,
          ReadNonEmpty, [&](std::string v) { options.dataDir = v; })
      ->type_name("DIR");
  AddRead(cli, "--content-dir", "Folder of the game's content (default: found beside the game)", folder,
          ReadNonEmpty, [&](std::string v) { options.contentDir = v; })
      ->type_name("DIR");
  AddRead(cli, "--seed", "Seed of the random source, for repeatable runs",
          "a whole number from 0 to 18446744073709551615", ReadWhole<uint64_t>,
          [&](uint64_t v) { options.seed = v; })
      ->type_name("N");
  AddRead(cli, "--seconds", "Run this many seconds of game time, then quit",
          "a number of seconds above 0 and at most " + std::to_string(static_cast<int>(kMaxRunSeconds)) +
              " (one day)",
          ReadSeconds, [&](double v) { options.seconds = v; })
      ->type_name("S");
  AddRead(cli, "--screenshot", "Write the last frame as a PNG file when the run ends",
          "a new file or a regular file to replace (not an empty text)", ReadNonEmpty,
          [&](std::string v) { options.screenshot = v; })
      ->type_name("FILE");
  AddRead(cli, "--size", "Screen size in pixels (default 1080x1920 headless, a 540x960 window)",
          "WxH, two whole numbers of pixels from 16 to 8192 each, such as 1080x1920", ReadSize,
          [&](std::pair<int, int> v) {
            // The flag tells an explicit 1080x1920 from the identical default, which a window
            // replaces with its own smaller size.
            std::tie(options.width, options.height) = v;
            options.sizeGiven = true;
          })
      ->type_name("WxH");
  AddRead(cli, "--record", "Record the session's input, seed, start time and screen size into a file",
          "a file to write (not an empty text)", ReadNonEmpty, [&](std::string v) { options.record = v; })
      ->type_name("FILE");
  AddRead(cli, "--replay", "Play a recorded session back headless to the state it ended in",
          "a file written by --record with this build (not an empty text)", ReadNonEmpty,
          [&](std::string v) { options.replay = v; })
      ->type_name("FILE");
  AddRead(cli, "--consent-region", "Whether the ad service asks for advertising consent",
          "applies, not-applies or unknown", ReadConsentRegion,
          [&](sdk::ConsentRegion v) { options.consentRegion = v; })
      ->type_name("REGION");
  AddRead(cli, "--now", "Start at another local time (for trying the daily and offline rewards)",
          "\"yyyy-MM-dd HH:mm:ss\", or a shift from the real time of a sign, a whole number and s, m, h "
          "or d, such as +90m or -2d, of at most " +
              std::to_string(kMaxClockShiftDays) + " days",
          ReadStartTime, [&](StartTime v) { options.now = v; })
      ->type_name("TIME");
  AddRead(cli, "--autoplay",
          "Let the bot play through the pointer, keep each level's photo in the data folder's photos/, "
          "print one line per level (\"level L likes K seconds S first-time F/5 health-lost H\": the level, "
          "the likes it earned, its game seconds, the fingers clipped without a failure, the health points "
          "lost; the second generation's line begins with its type, stars and gold), log a summary "
          "(fingers finished first time in %, health lost, levels finished) and quit; all plays every normal level from the current one and then every theme level, bought "
          "through the book",
          "a whole number of levels from 1 to " + std::to_string(bot::kMaxAutoplayLevels) + ", or all",
          ReadAutoplay, [&](bot::Plan v) { options.autoplay = v; })
      ->type_name("N|all");
  // Held in locals because the plan they belong to exists only if --autoplay is given, perhaps
  // later on the line.
  bool human = false, relaxed = false;
  cli.add_flag("--human", human,
               "With --autoplay: play with a person's hand (a scatter of 6 px at 540x960, 150 to 250 ms before "
               "each correction, at most 1500 px/s, long moves that overshoot), seeded by --seed");
  cli.add_flag("--relaxed-tools", relaxed,
               "With --autoplay: turn the stored \"Relaxed tools\" switch on before the first level, as a "
               "player would in the settings (without it the stored switch stays as it is)");
  // Only 2 has an effect after the parse; 1 leaves the scene as it stands.
  int frontend = 1;
  AddRead(cli, "--frontend", "Which generation of the game to play: 1 the live game, 2 the second generation",
          "1 or 2", ReadFrontend, [&](int v) { frontend = v; })
      ->type_name("1|2");
  // The option is kept for its count: options.scene starts as "live", so its value alone cannot
  // show whether --scene was given, and --frontend 2 would clash with the default.
  CLI::Option* scene = cli.add_option("--scene", options.scene, "Scene to play (default: the game)")
                           ->check(CLI::IsMember(SceneChoiceNames()));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help arrives as a ParseError too, but with status 0, so it ends as kExitDone
    // while a refused line becomes kExitUsage.
    const int status = cli.exit(e, out, err);
    return {std::nullopt, status == 0 ? kExitDone : kExitUsage};
  }
  // With both switches given and no --autoplay, the message names --human only.
  if ((human || relaxed) && !options.autoplay) {
    err << (human ? "--human" : "--relaxed-tools") << ": goes with --autoplay\n";
    return {std::nullopt, kExitUsage};
  }
  if (options.autoplay) {
    // ReadAutoplay filled in just the levels to play. The bot's seed falls back to 0 without
    // --seed, so repeated runs get the same one.
    options.autoplay->human = human;
    options.autoplay->relaxedTools = relaxed;
    options.autoplay->seed = options.seed.value_or(0);
  }
  if (frontend == 2) {
    // The second generation is a scene of its own; another scene asked for by name besides it
    // leaves no way to honour both.
    if (scene->count() > 0 && options.scene != kSecondGenerationScene) {
      err << "--frontend: 2 plays the scene \"" << kSecondGenerationScene << "\", not \"" << options.scene
          << "\"\n";
      return {std::nullopt, kExitUsage};
    }
    options.scene = kSecondGenerationScene;
  }
  return {std::move(options), kExitDone};
}
