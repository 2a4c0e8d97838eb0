#include "engine/store/settings_file.h"

#include <ctime>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/folder_lock.h"
#include "engine/store/wal_check.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Where the restore puts its copy until the copy is whole.
fs::path RestoringPath(const fs::path& file) { return WithSuffix(file, ".restoring"); }
// Where a refresh writes the new last good copy until it is whole.
fs::path RefreshingPath(const fs::path& file) { return WithSuffix(SettingsFile::BackupPath(file), ".tmp"); }

// Removes `path` (with SQLite's companion of a copy in progress), saying so when there was something.
void RemoveLeftover(const fs::path& path, std::string_view leftBy) {
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  fs::remove(WithSuffix(path, "-journal"), ec);
  if (removed) Log::Info("settings: removed {}, left by {}", path.string(), leftBy);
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

// <file>.damaged-YYYYMMDD-HHMMSS[-n], a name that no earlier file or companion has.
fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + LocalStamp();
  fs::path target = base;
  for (int n = 1; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"));
       ++n) {
    target = base + "-" + std::to_string(n);
  }
  return target;
}

std::unique_ptr<SettingsStore> InMemory(const fs::path& file, std::string_view reason) {
  Log::Error(
      "settings: cannot keep settings in {} ({}); playing on in-memory settings, progress will not be kept",
      file.string(), reason);
  Application::ReportFault();
  return SettingsStore::OpenInMemory();
}

// For a file that this game may not write: plays on an in-memory copy of what it holds (or of its
// last good copy), so that the player keeps the progress; `why` completes "settings: <file> ...".
std::unique_ptr<SettingsStore> PlayOnACopy(const fs::path& file, std::string_view why) {
  std::string reason = "there is no such file";
  for (const fs::path& source : {file, SettingsFile::BackupPath(file)}) {
    if (!Exists(source) || IsEmptyFile(source)) continue;
    StoreOpenResult copy = SettingsStore::OpenCopyInMemory(source);
    if (copy.store) {
      Log::Error("settings: {} {}; playing on a copy of {} in memory, progress will not be saved",
                 file.string(), why,
                 source == file ? "the progress it holds" : "its last good copy " + source.string());
      Application::ReportFault();
      return std::move(copy.store);
    }
    if (source == file) reason = copy.reason;
  }
  return InMemory(file, "it " + std::string(why) + "; " + reason);
}

// Copies `file` and its log aside under a damaged name, leaving them in place. Returns the copy's
// name, or empty (logged, with no partial copy left) when copying failed.
fs::path CopyAside(const fs::path& file) {
  const fs::path target = FreeAsideName(file);
  for (const char* suffix : {"", "-wal"}) {
    std::error_code ec;
    fs::copy_file(WithSuffix(file, suffix), WithSuffix(target, suffix), ec);
    if (ec) {
      Log::Error("settings: could not copy {} aside to {}: {}", WithSuffix(file, suffix).string(),
                 WithSuffix(target, suffix).string(), ec.message());
      for (const char* s : {"", "-wal"}) fs::remove(WithSuffix(target, s), ec);
      return {};
    }
  }
  return target;
}

// SQLite would drop the committed changes behind damage in the log without a word, and its next
// write would overwrite them; a copy of the file with its log keeps them for whoever can mend it.
void KeepDamagedLogAside(const fs::path& file) {
  if (!Exists(file)) return;
  const WalCheck check = CheckWal(WithSuffix(file, "-wal"));
  if (!check.damaged) return;
  const fs::path aside = CopyAside(file);
  Log::Error("settings: the write-ahead log of {} is damaged ({}); the changes after the damage are lost{}",
             file.string(), check.reason, aside.empty() ? "" : "; a copy is kept as " + aside.string());
}

// Puts a copy of the last good copy in place of `file` (copied under a temporary name first, so a
// crash leaves either no file or a whole one) and opens it.
StoreOpenResult Restore(const fs::path& file, const fs::path& backup) {
  if (IsEmptyFile(backup)) {
    // SQLite would open it as a new store: nothing would be restored.
    Log::Error("settings: the last good copy {} is empty; starting with empty settings", backup.string());
    return SettingsStore::Open(file);
  }
  const fs::path copy = RestoringPath(file);
  std::error_code ec;
  fs::copy_file(backup, copy, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(copy, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    return {nullptr, StoreFailure::Unavailable, "cannot copy " + backup.string() + ": " + ec.message()};
  }
  StoreOpenResult result = SettingsStore::Open(file);
  if (result.store) {
    Log::Warning("settings: restored {} from the last good copy {}", file.string(), backup.string());
    return result;
  }
  // The copy is ours and the original stays in the backup's place, so removing the copy loses nothing.
  for (const char* suffix : kCompanions) fs::remove(WithSuffix(file, suffix), ec);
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
  const fs::path target = FreeAsideName(file);
  // The log goes with its file: left behind, it would be replayed into the next store.
  for (const char* suffix : kCompanions) {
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
  // One game per folder: a second one recovering, refreshing or writing the same files would undo
  // the first one's work. It plays on a copy of the progress instead.
  FolderLock lock = FolderLock::Take(file.has_parent_path() ? file.parent_path() : fs::path("."));
  if (lock.GetState() == FolderLock::State::HeldElsewhere) {
    return PlayOnACopy(file, "is in use by another running copy of the game");
  }
  // Holding the folder, anything half-made by a recovery or refresh is a dead one's leftover.
  RemoveLeftover(RestoringPath(file), "an interrupted restore");
  RemoveLeftover(RefreshingPath(file), "an interrupted refresh of the last good copy");
  KeepDamagedLogAside(file);

  const fs::path backup = BackupPath(file);
  const bool hasBackup = Exists(backup);
  StoreOpenResult result;
  if (!Exists(file) && hasBackup) {
    // Restore says it when the copy turns out to hold nothing.
    Log::Warning("settings: {} is missing{}", file.string(),
                 IsEmptyFile(backup) ? "" : "; using its last good copy");
    // A log without its file belongs to nothing that is left; it must not be replayed into the copy.
    if ((Exists(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-shm"))) && MoveAside(file).empty()) {
      return InMemory(file, "a stray write-ahead log is in the way");
    }
    result = Restore(file, backup);
  } else {
    result = hasBackup && IsEmptyFile(file) && !IsEmptyFile(backup)
                 ? StoreOpenResult{nullptr, StoreFailure::Damaged, "the file is empty, cut short"}
                 : SettingsStore::Open(file);
    if (result.failure == StoreFailure::Damaged) {
      fs::path aside = MoveAside(file);
      if (aside.empty()) return PlayOnACopy(file, "is damaged and could not be moved aside");
      // One fault, one line: without a copy to restore, the line says what play starts with.
      Log::Error("settings: {} is damaged ({}); moved aside as {}{}", file.string(), result.reason,
                 aside.string(),
                 hasBackup ? "" : "; there is no last good copy of it, so play starts with empty settings");
      result = hasBackup ? Restore(file, backup) : SettingsStore::Open(file);
    }
  }
  if (!result.store) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return InMemory(file, result.reason);
    return PlayOnACopy(file, "cannot be written (" + result.reason + ")");
  }
  RefreshBackup(*result.store);
  result.store->HoldLock(std::move(lock));
  return std::move(result.store);
}

bool SettingsFile::RefreshBackup(SettingsStore& store) {
  if (store.IsInMemory()) return true;
  const fs::path backup = BackupPath(store.Path());
  const fs::path temp = RefreshingPath(store.Path());
  std::error_code ec;
  // Leftovers of a crash during an earlier refresh; the old copy itself was never touched.
  fs::remove(temp, ec);
  fs::remove(WithSuffix(temp, "-journal"), ec);
  bool done = store.BackupTo(temp);
  if (done) {
    fs::rename(temp, backup, ec);
    if (ec)
      Log::Error("settings: could not replace the last good copy {}: {}", backup.string(), ec.message());
    done = !ec;
  }
  // A copy that failed midway is worth nothing; the old copy still stands.
  if (!done) {
    fs::remove(temp, ec);
    fs::remove(WithSuffix(temp, "-journal"), ec);
  }
  return done;
}

}  // namespace engine
