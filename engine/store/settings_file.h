#pragma once
// The settings file on disk and what happens when it goes wrong. A damaged file is moved aside under
// a name of its own and replaced by the last good copy (<file>.bak) when that copy checks out; a log
// that lost committed changes to damage is copied aside with its file. A file that cannot be
// written, or whose folder another running game holds, is played from an in-memory copy; a place
// where no file can be kept leaves the game on an empty in-memory store. Each case logs one clear
// line naming the file; nothing the player made is deleted, only half-made copies of our own.
#include <filesystem>
#include <memory>

#include "engine/store/settings_store.h"

namespace engine {

class SettingsFile {
 public:
  /// Holds the folder of `file` (see FolderLock) for the life of the store, opens `file`, recovering
  /// as above, and refreshes the last good copy once the file has opened and passed its check.
  /// Always returns a store; an in-memory one when `file` cannot be written or is held elsewhere.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);

  /// Replaces the last good copy of `store` (beside its file) by a fresh one: written under a
  /// temporary name and renamed over the old copy, so that a crash midway leaves the old copy whole.
  /// Does nothing for an in-memory store. Failures are logged and return false.
  static bool RefreshBackup(SettingsStore& store);

  /// Where the last good copy of `file` lives.
  static std::filesystem::path BackupPath(const std::filesystem::path& file);

  /// Renames `file` and its -wal and -shm companions to <file>.damaged-YYYYMMDD-HHMMSS[-n], a name no
  /// earlier file has. Returns the new name of `file`, or empty (logged) when the rename failed.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
};

}  // namespace engine
