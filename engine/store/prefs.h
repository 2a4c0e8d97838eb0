#pragma once
// The player's stored settings as the game sees them: one class-wide store of integer, float and
// string keys. Each set is written at once and survives a crash; there is no save step to forget.
// Before Open (and in tests that need no file) the store lives in memory. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/store_fwd.h"

namespace engine {

class Prefs {
 public:
  /// Opens `<dir>/settings.db`, creating `dir` when needed; closes any store opened before. A damaged
  /// file is kept aside and replaced by the last good copy; a file that cannot be written or a folder
  /// another running game holds gives an in-memory copy of its progress, and a place where no file can
  /// be kept an empty in-memory store (each logged; see SettingsFile). Checkpoints when the application
  /// pauses; checkpoints and refreshes the last good copy when it quits.
  static void Open(const std::filesystem::path& dir);
  /// Closes the store (the file then holds every set) and stops listening to the application. Later
  /// calls run on a fresh in-memory store until the next Open.
  static void Close();
  /// True when sets reach a file (an Open succeeded on a usable place that no other game holds).
  static bool IsPersistent();

  /// Sets commit at once; false (with one error line in the log) when the write failed.
  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);
  /// The stored value, or `fallback` when the key is missing or was stored with another type.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);
  /// What `key` holds; see SettingsStore::KindOf.
  static SettingKind KindOf(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  /// Every set is already kept; this folds the write-ahead log into the file (a few disk syncs), as
  /// on pause. Not needed for safety.
  static bool Save();

  /// The open store, for code that needs more than the keys (backups, tests).
  static SettingsStore& Store();

  static constexpr const char* kFileName = "settings.db";
};

}  // namespace engine
