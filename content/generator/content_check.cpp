/*
 * Loads the written configuration and collects problems as text, carrying on after a bad field so
 * that one run reports as much as it can. The row pass checks fields and gathers two things for
 * later: the fingers and season of each level, and the set of pictures named. The passes after it
 * use these to check the five fingers, the season counts and numbering, and the picture files. An
 * unreadable configuration ends the check early.
 */
#include "content/generator/content_check.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "content/generator/looks.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;

// A file of zero bytes counts as missing. The error_code overloads keep a file system error from
// throwing.
bool HasFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
}

// Reads one Nail element and appends to the caller's problem list, each line prefixed with the row
// it concerns.
struct RowCheck {
  pugi::xml_node node;
  std::vector<std::string>& problems;
  std::string where;

  std::string Text(const char* field) const { return node.child(field).text().as_string(); }
  bool Has(const char* field) const { return static_cast<bool>(node.child(field)); }

  // The whole text has to be a number: 12x or an empty field is reported and gives lo, so the rest
  // of the row can still be checked. A number outside lo..hi is reported too but returned as it
  // stands.
  int Int(const char* field, int lo, int hi) {
    const std::string text = Text(field);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!Has(field) || ec != std::errc() || end != text.data() + text.size()) {
      problems.push_back(fmt::format("{}: {} is missing or not a number ('{}')", where, field, text));
      return lo;
    }
    if (value < lo || value > hi)
      problems.push_back(fmt::format("{}: {} = {} is outside {}..{}", where, field, value, lo, hi));
    return value;
  }

  std::string Name(const char* field) {
    std::string text = Text(field);
    if (text.empty()) problems.push_back(fmt::format("{}: {} is empty", where, field));
    return text;
  }
};

}  // namespace

CheckReport CheckContent(const fs::path& root, const std::vector<std::string>& expectedFiles) {
  CheckReport report;
  auto& problems = report.problems;
  const fs::path config = root / "Config" / "Nail.xml";
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(config.c_str());
  // Runs before the parse result is looked at, so missing files are listed even when the
  // configuration cannot be read.
  for (const std::string& file : expectedFiles) {
    if (!HasFile(root / file)) problems.push_back("missing file " + file);
  }
  if (!parsed) {
    // Put in front of the missing files, so that it stays visible when a caller shows only the
    // first lines.
    problems.insert(problems.begin(), fmt::format("missing or unreadable configuration {}: {}",
                                                  config.string(), parsed.description()));
    return report;
  }

  // Ordered by level, which the numbering check below relies on to see each season's levels
  // ascending.
  std::map<int, std::map<int, int>> fingersByLevel;  // level -> finger -> season
  // A set, so a picture shared by several rows is looked up and reported once.
  std::set<std::string> pictures;
  for (pugi::xml_node node : doc.document_element().children("Nail")) {
    ++report.rows;
    RowCheck row{
        node, problems,
        fmt::format("row {} (Level {}, FingerId {})", report.rows, node.child("Level").text().as_string(),
                    node.child("FingerId").text().as_string())};
    row.Int("Id", 1, 1 << 30);
    const int level = row.Int("Level", 1, 1 << 30);
    const int finger = row.Int("FingerId", 1, 5);
    const int season = row.Int("Season", 0, 4);
    const int layers = row.Int("Layer", 1, 3);
    row.Int("ShellCount", 1, 12);
    const int decal = row.Int("DecalCount", -1000, 1000);
    const std::string folder = "Icon/" + std::to_string(season) + "/";
    std::vector<std::string> named;
    for (int k = 1; k <= layers; ++k) {
      named.push_back(row.Name(("Texture" + std::to_string(k)).c_str()));
      named.push_back(row.Name(("BgColor" + std::to_string(k)).c_str()));
    }
    // Fields past the painted layers are not read by play, but whatever they name must exist too.
    for (int k = layers + 1; k <= 3; ++k) {
      for (const char* prefix : {"Texture", "BgColor"}) {
        const std::string text = row.Text((prefix + std::to_string(k)).c_str());
        if (!text.empty()) named.push_back(text);
      }
    }
    named.push_back(row.Name("Icon"));
    named.push_back(row.Name("OilColor"));
    named.push_back(row.Name("handbook"));
    const std::string shape = row.Name("Shape");
    if (shape != "B" && shape != "C" && shape != "D")
      problems.push_back(row.where + ": Shape '" + shape + "' is not B, C or D");
    // The poster is text, so it only has to be filled and is not added to the pictures.
    if (finger == 5) row.Name("Poster");
    if (decal != 0) named.push_back(row.Name("DecalTextrue1"));
    for (const std::string& name : named) {
      // Empty names that matter were already reported by Name; adding one would look for a file
      // called just .png.
      if (!name.empty()) pictures.insert(folder + name + ".png");
    }
    auto& fingers = fingersByLevel[level];
    if (fingers.count(finger)) problems.push_back(row.where + ": a second row for the same level and finger");
    fingers[finger] = season;
  }
  report.levels = static_cast<int>(fingersByLevel.size());

  // Levels per season, and the numbering the collection book gives them: season 0 first, then each
  // theme's levels right after the ones before it.
  std::array<std::vector<int>, 5> seasonLevels;
  for (const auto& [level, fingers] : fingersByLevel) {
    for (int f = 1; f <= 5; ++f) {
      if (!fingers.count(f)) problems.push_back(fmt::format("level {}: no row for finger {}", level, f));
    }
    std::set<int> seasons;
    for (const auto& [f, s] : fingers) seasons.insert(s);
    if (seasons.size() != 1)
      problems.push_back(fmt::format("level {}: its rows name different seasons", level));
    seasonLevels[*seasons.begin()].push_back(level);
  }
  const std::array<int, 5> wanted = {kNormalLevels, kThemeLevels, kThemeLevels, kThemeLevels, kThemeLevels};
  int first = 1;
  for (int s = 0; s < 5; ++s) {
    const auto& got = seasonLevels[s];
    if (static_cast<int>(got.size()) != wanted[s]) {
      problems.push_back(fmt::format("season {} has {} levels, play expects {}", s, got.size(), wanted[s]));
    }
    for (size_t i = 0; i < got.size(); ++i) {
      if (got[i] != first + static_cast<int>(i)) {
        problems.push_back(
            fmt::format("season {}: level {} should be numbered {}", s, got[i], first + static_cast<int>(i)));
        // One gap shifts the numbers after it, so only the first mismatch of a season is reported.
        break;
      }
    }
    // Advances by the levels found, not by the wanted count: after 9 levels in season 0, season 1
    // is expected to start at 10 even if 10 levels were wanted.
    first += static_cast<int>(got.size());
  }

  for (const std::string& file : pictures) {
    if (!HasFile(root / file))
      problems.push_back("missing picture " + file + " (named by the configuration)");
  }
  return report;
}

}  // namespace contentgen
