/*
 * Holds the run's one share sheet in a slot that is filled on first use, and implements the
 * desktop version. Share checks the file, copies it unless the run is headless, then writes the
 * event and the in-memory record. A failure returns before those last two steps, so both list
 * successful shares only.
 */
#include "sdk/share_sheet.h"

#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/store/log_excerpt.h"
#include "sdk/event_log.h"

namespace sdk {
namespace {

constexpr const char* kService = "ShareSheet";

std::unique_ptr<ShareSheet>& Slot() {
  static std::unique_ptr<ShareSheet> sheet = std::make_unique<DesktopShareSheet>();
  return sheet;
}

// Installing null swaps in a new desktop sheet, so the records of earlier shares go too.
const engine::StaticReset kReset("ShareSheet", [] { InstallShareSheet(nullptr); });

// "shared img.png", then "shared img-2.png" and on: an earlier share is never overwritten.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::filesystem::path candidate = folder / file.filename();
  // The number is added to the original stem each round, so a third share of "img.png" becomes
  // "img-3.png" and not "img-2-3.png".
  for (int n = 2; std::filesystem::exists(candidate); ++n)
    candidate = folder / (file.stem().string() + "-" + std::to_string(n) + file.extension().string());
  return candidate;
}

}  // namespace

std::filesystem::path DesktopShareSheet::Folder() { return engine::Application::DataPath() / "shared"; }

bool DesktopShareSheet::Share(const std::filesystem::path& file, const std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    engine::Log::Error("Share: nothing to share at {}", file.string());
    return false;
  }
  Record record{file, {}, text};
  if (!engine::Platform::IsHeadless()) {
    const std::filesystem::path folder = Folder();
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path copy = FreeName(folder, file);
    // The error from creating the folder is tested first: copy_file would overwrite ec, and the
    // message below would lose the original cause.
    if (ec || !std::filesystem::copy_file(file, copy, ec) || ec) {
      engine::Log::Error("Share: cannot keep a copy in {}: {}", folder.string(), ec.message());
      return false;
    }
    record.copy = copy;
    engine::Log::Info("Share: {} with \"{}\"", copy.string(), engine::LogExcerpt(text));
  }
  EventLog::Append(kService, "share", {{"file", file.filename().string()}, {"text", text}});
  shared_.push_back(std::move(record));
  return true;
}

ShareSheet& GetShareSheet() { return *Slot(); }

void InstallShareSheet(std::unique_ptr<ShareSheet> sheet) {
  // The old sheet is destroyed here, so a reference from GetShareSheet must not be kept across an
  // install.
  Slot() = sheet ? std::move(sheet) : std::make_unique<DesktopShareSheet>();
}

}  // namespace sdk
