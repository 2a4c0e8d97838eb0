#pragma once
// The folder the generator writes into. It remembers every resource it wrote, so that the check
// at the end can compare what was meant to be written with what is on disk. Safe to use from the
// drawing threads: it logs nothing itself (the engine log belongs to the main thread) but keeps
// the reasons for failed writes for the main thread to report.
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "content/generator/canvas.h"

namespace contentgen {

class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  /// The picture as PNG bytes; empty when it cannot be encoded.
  static std::vector<uint8_t> EncodePicture(const Canvas& picture);
  /// Writes `picture` as "<root>/<resource>.png"; false (logged) when it cannot.
  bool WritePicture(const std::string& resource, const Canvas& picture);
  /// Writes straight RGBA8 `pixels` (bottom row first) of a w x h picture as "<root>/<resource>.png".
  bool WritePixels(const std::string& resource, int w, int h, std::span<const uint8_t> pixels);
  /// Writes bytes as "<root>/<resource><extension>" (extension with the dot).
  bool WriteFile(const std::string& resource, const std::string& extension, std::span<const uint8_t> bytes);
  bool WriteText(const std::string& resource, const std::string& extension, const std::string& text);

  /// Every file written so far, relative to the root with its extension, sorted.
  std::vector<std::string> Written() const;
  /// Why writes failed, one line each, in no particular order.
  std::vector<std::string> Failures() const;
  /// Counts a failure that happened before anything could be written.
  void Fail(std::string failure) { Record({}, std::move(failure)); }

 private:
  void Record(std::string file, std::string failure);

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<std::string> written_;
  std::vector<std::string> failures_;
};

}  // namespace contentgen
