#pragma once
// The second generation's line-based text assets: a slogan for every level ("Config/slogannormal",
// "Config/sloganspecial") and the special levels' prices ("Config/specialgold"), one entry a line,
// lines ended by CR, no line end after the last.
#include <filesystem>
#include <string>
#include <vector>

#include "content/generator/output_folder.h"

namespace contentgen {

/// The slogans of level type 1 (84) or 2 (12), distinct, in level order.
std::vector<std::string> Slogans(int type);
/// The price in gold of each special level, rising with the level.
std::vector<int> SpecialPrices();
/// Writes the three assets (as .txt).
void WriteTextTables(OutputFolder& out);
/// Reads the three back from `root` as the game reads them; one line per problem.
std::vector<std::string> CheckTextTables(const std::filesystem::path& root);

}  // namespace contentgen
