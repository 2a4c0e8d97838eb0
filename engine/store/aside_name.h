#pragma once
// A damaged file is never deleted: it is renamed aside for whoever wants to look, under
// <file>.damaged-<stamp>, and a second one within the same second gets -1, -2, ... after it.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The first of <file>.damaged-<stamp>, <file>.damaged-<stamp>-1, ... that names nothing, neither
/// itself nor with one of `companions` appended (the files a store keeps beside its own).
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view stamp,
                                    std::initializer_list<std::string_view> companions = {});

}  // namespace engine
