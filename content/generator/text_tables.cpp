/*
 * Builds the level slogans and the special prices in memory, writes them as CR-separated text and
 * later checks the files on disk. Writer and checker take their paths from the same helper and
 * constant, so a renamed asset stays in step. The check does not compare against the generated
 * lists: it tests line counts, distinctness and rising prices, so hand-edited files pass if they
 * keep those rules.
 */
#include "content/generator/text_tables.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>

#include "game/tables/level_assets.h"
#include "game/tables/text_lines.h"

namespace contentgen {

namespace {

constexpr const char* kSpecialGold = "Config/specialgold";

// A value other than 1 counts as the special type.
std::string SloganPath(int type) { return type == 1 ? "Config/slogannormal" : "Config/sloganspecial"; }

// The separator goes before every line but the first, so nothing follows the last one, as
// CheckTextTables demands of the prices. An empty list gives an empty text.
std::string JoinCr(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r" : "") + lines[i];
  return text;
}

// Binary mode keeps the CRs untouched on every platform. A file that cannot be opened yields an
// empty string, which the price check reports as missing.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<std::string> Slogans(int type) {
  // 12 x 7 pairs cover the 84 normal levels once each; the special levels have a phrase apiece.
  static constexpr std::array<const char*, 12> kLooks = {"Glossy",   "Sparkling", "Bold",   "Dreamy",
                                                         "Sunny",    "Velvet",    "Frosty", "Candy",
                                                         "Midnight", "Pastel",    "Golden", "Wild"};
  static constexpr std::array<const char*, 7> kThings = {"nails",  "tips",  "shine",  "style",
                                                         "polish", "charm", "sparkle"};
  static constexpr std::array<const char*, 12> kSpecial = {
      "Queen of the night", "Garden party", "Ocean breeze",  "Winter wonder",
      "Cherry blossom",     "Star dust",    "Desert sunset", "Royal velvet",
      "Candy carnival",     "Forest fairy", "Neon dreams",   "Golden hour"};
  std::vector<std::string> lines;
  if (type == 1) {
    // The remainder picks the look and the quotient the thing, so no pair repeats: level index 13
    // gives 1 and 1, "Sparkling tips!". More than 84 levels would index past kThings.
    for (int level = 0; level < frontend2::kNormalLevels; ++level)
      lines.push_back(fmt::format("{} {}!", kLooks[level % kLooks.size()], kThings[level / kLooks.size()]));
  } else {
    // kSpecial needs at least kSpecialLevels entries, as the index is not checked.
    for (int level = 0; level < frontend2::kSpecialLevels; ++level) lines.push_back(kSpecial[level]);
  }
  return lines;
}

std::vector<int> SpecialPrices() {
  std::vector<int> prices;
  // Starts at 500 and adds 250 a level, so the third costs 1000. The steps must stay positive, or
  // CheckTextTables rejects the result.
  for (int level = 1; level <= frontend2::kSpecialLevels; ++level) prices.push_back(500 + 250 * (level - 1));
  return prices;
}

void WriteTextTables(OutputFolder& out) {
  out.WriteText(SloganPath(1), ".txt", JoinCr(Slogans(1)));
  out.WriteText(SloganPath(2), ".txt", JoinCr(Slogans(2)));
  std::vector<std::string> prices;
  for (int price : SpecialPrices()) prices.push_back(std::to_string(price));
  out.WriteText(kSpecialGold, ".txt", JoinCr(prices));
}

std::vector<std::string> CheckTextTables(const std::filesystem::path& root) {
  std::vector<std::string> problems;
  for (int type : {1, 2}) {
    const std::string path = SloganPath(type) + ".txt";
    const std::vector<std::string> lines = SplitTextLines(ReadFile(root / path));
    const size_t needed = type == 1 ? frontend2::kNormalLevels : frontend2::kSpecialLevels;
    if (lines.size() != needed)
      problems.push_back(fmt::format("{}: {} slogans, not {}", path, lines.size(), needed));
    // A set drops duplicates, so a size below the line count means a repeated slogan.
    if (std::set<std::string>(lines.begin(), lines.end()).size() != lines.size() ||
        std::set<std::string>(lines.begin(), lines.end()).contains(""))
      problems.push_back(fmt::format("{}: an empty or repeated slogan", path));
  }
  const std::string path = std::string(kSpecialGold) + ".txt";
  const std::string text = ReadFile(root / path);
  if (text.empty() || text.back() == '\r' || text.back() == '\n')
    problems.push_back(fmt::format("{}: missing, or a line end after its last line", path));
  const std::vector<std::string> lines = SplitTextLines(text);
  if (lines.size() != frontend2::kSpecialLevels)
    problems.push_back(fmt::format("{}: {} prices, not {}", path, lines.size(), frontend2::kSpecialLevels));
  // Starting from 0 makes the first price at least 1.
  int last = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int price = 0;
    if (!ParseWholeInt(lines[i], price) || price <= last) {
      problems.push_back(fmt::format("{}: line {} is no price above the one before it", path, i + 1));
      // Stops here because `last` was not updated, so later lines would be compared with the wrong
      // predecessor.
      break;
    }
    last = price;
  }
  return problems;
}

}  // namespace contentgen
