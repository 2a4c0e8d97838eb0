#include "engine/store/settings_file.h"

#include <ctime>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A file that SQLite would take for a new, empty store. Only a crash in the instant between
// creating a store and writing its first page leaves one; when a good copy exists the file was
// cut short by something else, and using it would throw the copy away at the next refresh.
bool IsEmptyFile(const fs::path& file) {
  std::error_code ec, walEc;
  const auto size = fs::file_size(file, ec);
  const auto walSize = fs::file_size(WithSuffix(file, "-wal"), walEc);
  return !ec && size == 0 && (walEc || walSize == 0);
}

std::string LocalStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::unique_ptr<SettingsStore> InMemory(const fs::path& file, std::string_view reason) {
  Log::Error(
      "settings: cannot keep settings in {} ({}); playing on in-memory settings, progress will not be kept",
      file.string(), reason);
  return SettingsStore::OpenInMemory();
}

// Puts a copy of the last good copy in place of `file` (copied under a temporary name first, so a
// crash leaves either no file or a whole one) and opens it.
StoreOpenResult Restore(const fs::path& file, const fs::path& backup) {
  fs::path copy = WithSuffix(file, ".restoring");
  std::error_code ec;
  fs::copy_file(backup, copy, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(copy, file, ec);
  if (ec) return {nullptr, StoreFailure::Unavailable, "cannot copy " + backup.string() + ": " + ec.message()};
  StoreOpenResult result = SettingsStore::Open(file);
  if (result.store) {
    Log::Warning("settings: restored {} from the last good copy {}", file.string(), backup.string());
    return result;
  }
  // The copy is ours and the original stays in the backup's place, so removing the copy loses nothing.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(file, suffix), ec);
  if (result.failure != StoreFailure::Damaged) return result;
  fs::path aside = SettingsFile::MoveAside(backup);
  Log::Error("settings: the last good copy {} is damaged too ({}); moved aside as {}", backup.string(),
             result.reason, aside.string());
  if (aside.empty()) return {nullptr, StoreFailure::Unavailable, "the damaged last good copy is in the way"};
  Log::Error("settings: no good copy of {} is left; starting with empty settings", file.string());
  return SettingsStore::Open(file);
}

}  // namespace

fs::path SettingsFile::BackupPath(const fs::path& file) { return WithSuffix(file, ".bak"); }

fs::path SettingsFile::MoveAside(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + LocalStamp();
  fs::path target = base;
  for (int n = 1; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"));
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  // The log goes with its file: left behind, it would be replayed into the next store.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, WithSuffix(target, suffix), ec);
    if (ec) {
      Log::Error("settings: could not move {} aside to {}: {}", from.string(),
                 WithSuffix(target, suffix).string(), ec.message());
      return {};
    }
  }
  return target;
}

std::unique_ptr<SettingsStore> SettingsFile::Open(const fs::path& file) {
  const fs::path backup = BackupPath(file);
  const bool hasBackup = Exists(backup);
  StoreOpenResult result;
  if (!Exists(file) && hasBackup) {
    Log::Warning("settings: {} is missing; using its last good copy", file.string());
    // A log without its file belongs to nothing that is left; it must not be replayed into the copy.
    if ((Exists(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-shm"))) && MoveAside(file).empty()) {
      return InMemory(file, "a stray write-ahead log is in the way");
    }
    result = Restore(file, backup);
  } else {
    result = hasBackup && IsEmptyFile(file)
                 ? StoreOpenResult{nullptr, StoreFailure::Damaged, "the file is empty, cut short"}
                 : SettingsStore::Open(file);
    if (result.failure == StoreFailure::Damaged) {
      fs::path aside = MoveAside(file);
      if (aside.empty()) return InMemory(file, "it is damaged and could not be moved aside");
      Log::Error("settings: {} is damaged ({}); moved aside as {}", file.string(), result.reason,
                 aside.string());
      if (hasBackup) {
        result = Restore(file, backup);
      } else {
        Log::Error("settings: no last good copy of {}; starting with empty settings", file.string());
        result = SettingsStore::Open(file);
      }
    }
  }
  if (!result.store) return InMemory(file, result.reason);
  RefreshBackup(*result.store);
  return std::move(result.store);
}

bool SettingsFile::RefreshBackup(SettingsStore& store) {
  if (store.IsInMemory()) return true;
  const fs::path backup = BackupPath(store.Path());
  const fs::path temp = WithSuffix(backup, ".tmp");
  std::error_code ec;
  // Leftovers of a crash during an earlier refresh; the old copy itself was never touched.
  fs::remove(temp, ec);
  fs::remove(WithSuffix(temp, "-journal"), ec);
  if (!store.BackupTo(temp)) return false;
  fs::rename(temp, backup, ec);
  if (ec) Log::Error("settings: could not replace the last good copy {}: {}", backup.string(), ec.message());
  return !ec;
}

}  // namespace engine
