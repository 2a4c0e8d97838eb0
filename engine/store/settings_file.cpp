#include "engine/store/settings_file.h"

#include <ctime>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/aside_name.h"
#include "engine/store/folder_lock.h"
#include "engine/store/wal_check.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
// What SQLite may leave beside a copy of our own that failed midway: a copy takes the store's
// write-ahead mode before it is switched back, so a full disk can leave its log and index too.
constexpr const char* kCopyCompanions[] = {"-journal", "-wal", "-shm"};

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

// Removes a half-made copy of our own with everything SQLite keeps beside it; true when the copy
// itself was there.
bool RemoveCopy(const fs::path& path) {
  std::error_code ec;
  const bool removed = fs::remove(path, ec);
  for (const char* suffix : kCopyCompanions) fs::remove(WithSuffix(path, suffix), ec);
  return removed;
}

// Removes `path` and its companions, saying so when there was something.
void RemoveLeftover(const fs::path& path, std::string_view leftBy) {
  if (RemoveCopy(path)) Log::Info("settings: removed {}, left by {}", path.string(), leftBy);
}

// After an open of `file` that failed for want of room or rights, and the read of its copy: the
// index SQLite made beside it and a log holding nothing are no one's data once the folder is held
// (no other game uses them); neither is an empty file this open created. Anything holding bytes
// stays.
void RemoveEmptyCompanions(const fs::path& file, bool fileWasThere) {
  std::error_code ec;
  const fs::path wal = WithSuffix(file, "-wal");
  if (fs::file_size(wal, ec) == 0 && !ec) fs::remove(wal, ec);
  if (!Exists(wal)) fs::remove(WithSuffix(file, "-shm"), ec);
  if (!fileWasThere && !Exists(wal) && fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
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
  Application::ReportFault();
  return SettingsStore::OpenInMemory();
}

// For a file that this game may not write: plays on an in-memory copy of what it holds (or of its
// last good copy), so that the player keeps the progress; `why` completes "settings: <file> ...".
// With nothing to copy (another game on a fresh folder has not made its file yet) the line gives
// `why` alone: a missing file is no second fault.
std::unique_ptr<SettingsStore> PlayOnACopy(const fs::path& file, std::string_view why) {
  std::string reason;  // why the first source found could not be copied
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
    if (reason.empty()) reason = source == file ? copy.reason : source.string() + ": " + copy.reason;
  }
  return InMemory(file, "it " + std::string(why) + (reason.empty() ? "" : "; " + reason));
}

// Copies `file` and its log aside under a damaged name, leaving them in place. Returns the copy's
// name, or empty (logged, with no partial copy left) when copying failed.
fs::path CopyAside(const fs::path& file) {
  const fs::path target = FreeAsideName(file, LocalStamp(), {"-wal", "-shm"});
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
    RemoveCopy(copy);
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
  const fs::path target = FreeAsideName(file, LocalStamp(), {"-wal", "-shm"});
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
  const bool fileWasThere = Exists(file);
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
    auto copy = PlayOnACopy(file, "cannot be written (" + result.reason + ")");
    // The failed open and the read of the copy both leave SQLite's files beside the store.
    if (lock.GetState() == FolderLock::State::Held) RemoveEmptyCompanions(file, fileWasThere);
    return copy;
  }
  RefreshBackup(*result.store);
  result.store->HoldLock(std::move(lock));
  return std::move(result.store);
}

bool SettingsFile::RefreshBackup(SettingsStore& store) {
  if (store.IsInMemory()) return true;
  const fs::path backup = BackupPath(store.Path());
  const fs::path temp = RefreshingPath(store.Path());
  // Leftovers of a crash during an earlier refresh; the old copy itself was never touched.
  RemoveCopy(temp);
  bool done = store.BackupTo(temp);
  if (done) {
    std::error_code ec;
    fs::rename(temp, backup, ec);
    if (ec)
      Log::Error("settings: could not replace the last good copy {}: {}", backup.string(), ec.message());
    done = !ec;
  }
  // A copy that failed midway is worth nothing; the old copy still stands.
  if (!done) RemoveCopy(temp);
  return done;
}

}  // namespace engine
