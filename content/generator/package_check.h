#pragma once
// The check of the written packages: each is read back as the game reads it, and must hold what
// the second generation asks of it (every level's config, previews, contiguous layers of one
// square size with their brushes; every collection picture; every template).
#include <filesystem>
#include <string>
#include <vector>

#include "content/generator/second_plan.h"

namespace contentgen {

/// One line per problem, naming the package; empty when all is well.
std::vector<std::string> CheckPackages(const std::filesystem::path& root,
                                       const std::vector<SecondLevel>& levels, unsigned threads);

}  // namespace contentgen
