#pragma once
// Writes asset packages (the format of asset_package.h): the content generator's packages and the
// packages tests build. The bytes depend only on what was added, in the order added, so that a
// build writes the same package twice.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackageWriter {
 public:
  /// Adds asset `name` of `kind` ("text", "texture", "sprite", "template", ...) held in the
  /// archive entry `entry` (a relative name such as "nail1_1.png"). Entries that are already
  /// compressed (PNG) are stored as they are; the rest are deflated.
  void Add(std::string name, std::string kind, std::string entry, std::span<const uint8_t> bytes);
  void AddText(std::string name, std::string entry, std::string_view text);
  /// The package's own name (its file name without extension), written into the index so that
  /// the package is refused under any other name.
  void SetPackage(std::string name) { package_ = std::move(name); }

  /// The archive; empty with the reason in `error` when libzip refused it (a name it cannot hold).
  std::vector<uint8_t> Finish(std::string& error) const;
  /// The index entry's text for what was added so far.
  std::string IndexText() const;

 private:
  struct Item {
    std::string name, kind, entry;
    std::vector<uint8_t> bytes;
  };
  std::vector<Item> items_;
  std::string package_;
};

/// Builds a zip archive of raw `entries` (name and bytes, in order), with no index check: for
/// tests that need archives the writer would never make. Empty on failure.
std::vector<uint8_t> WriteRawZip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

}  // namespace engine
