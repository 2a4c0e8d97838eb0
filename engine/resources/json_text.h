#pragma once
// Every JSON text the game reads at run time comes from outside the code (content files, package
// indexes and entries, the service settings, the event log) and may hold anything. The JSON
// library throws for some of it even where a caller asked it not to, such as a number beyond a
// double's range ("1e999"), and an exception that escapes a reader stops the game. The readers
// parse through here instead, which never throws and words the fault for one log line.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct PackageEntry;

/// `text` as JSON; none when it is not, with `error` set to why, for a reader's one log line: of
/// bounded length and quoting none of the text ("line 1, column 8: syntax error while parsing
/// value - invalid literal", "a number beyond the range of a double"). Never throws.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error);
std::optional<nlohmann::json> ParseJsonText(std::span<const uint8_t> bytes, std::string& error);
/// A package entry's bytes as JSON, for a decoder; none with the entry's error set ("not JSON: ...").
std::optional<nlohmann::json> ParseJsonEntry(PackageEntry& entry);

}  // namespace engine
