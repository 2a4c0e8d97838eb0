#pragma once
// One settings file (or an in-memory stand-in) holding integer, float and string keys. Every set is
// its own committed transaction in WAL mode, so a set that has returned survives the process being
// killed, yet costs no disk sync. Not thread-safe: the game uses it from the main thread only.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/folder_lock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore;

/// Why a file could not be used as a store.
enum class StoreFailure {
  None,
  Damaged,      // not a database, fails its integrity check, or holds another schema
  Unavailable,  // cannot be opened, created or written (a folder, a read-only place, an I/O error)
};

/// What a key holds. WideInt: a whole number beyond 32 bits, which no int can hold. Malformed: the
/// row's type mark and its value disagree (a text or NULL marked as an integer, an unknown mark).
/// Only an edit from outside the game makes either.
enum class SettingKind { None, Int, Float, String, WideInt, Malformed };

struct StoreOpenResult {
  std::unique_ptr<SettingsStore> store;  // set exactly when failure is None
  StoreFailure failure = StoreFailure::None;
  std::string reason;  // what went wrong, in SQLite's words; empty on success
};

class SettingsStore {
 public:
  /// Opens or creates the store at `file` and checks it (quick_check and schema). Logs nothing:
  /// the caller decides what a failure means (see SettingsFile).
  static StoreOpenResult Open(const std::filesystem::path& file);
  /// A store that lives in memory only and is lost with the object. Null only when out of memory.
  static std::unique_ptr<SettingsStore> OpenInMemory();
  /// An in-memory store holding a copy of the store at `file`, which is only read (it may be
  /// read-only, or held by another process that goes on writing it). Checked as Open checks.
  static StoreOpenResult OpenCopyInMemory(const std::filesystem::path& file);

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Stores `value` under `key` (replacing any value and type) and commit. Returns false, after
  /// logging one error line, when the write failed (disk full, I/O error); the old value is kept.
  bool SetInt(std::string_view key, int value);
  /// As SetInt. NaN is refused (SQLite cannot keep it); infinities are kept.
  bool SetFloat(std::string_view key, float value);
  /// As SetInt. Any bytes are kept as they are; the game passes UTF-8.
  bool SetString(std::string_view key, std::string_view value);

  /// The value under `key`, or `fallback` when the key is missing, was stored with another type, is
  /// too wide for an int (never cut down), is malformed, or cannot be read (the read error is logged).
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// True when `key` holds a value of any type, malformed ones included.
  bool HasKey(std::string_view key) const;
  /// What `key` holds (None when missing or unreadable), so that a reader can tell a missing key
  /// from one that holds something it cannot use.
  SettingKind KindOf(std::string_view key) const;
  /// Removes `key` if present; false only when the write failed (logged).
  bool DeleteKey(std::string_view key);
  /// Removes every key; false only when the write failed (logged).
  bool DeleteAll();

  /// Moves everything from the write-ahead log into the main file and empties the log, so that the
  /// file alone holds the store. Costs disk syncs: call on pause and quit, not per frame. (SQLite
  /// also checkpoints by itself when the log passes about 4 MB, some thousand sets, which bounds it.)
  bool Checkpoint();
  /// Writes a consistent copy of the whole store to `file` (replaced if present) with SQLite's
  /// backup API, as a single self-contained file, and checks the copy. Errors are logged and return
  /// false; `file` may then hold a partial copy.
  bool BackupTo(const std::filesystem::path& file);

  /// Keeps `lock` (on the store's folder) until the store closes.
  void HoldLock(FolderLock lock) { lock_ = std::move(lock); }

  /// The file behind the store; empty for an in-memory store.
  const std::filesystem::path& Path() const { return path_; }
  bool IsInMemory() const { return path_.empty(); }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  SettingsStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
  // Creates the schema when asked and prepares the statements of a checked connection. Takes
  // ownership of `db` whatever the outcome.
  static StoreOpenResult Init(sqlite3* db, std::filesystem::path path, bool createSchema);
  // Runs a cached write statement to its end and resets it; logs a failure naming `what`, once
  // for each key while writes keep failing (a full disk fails every write the game makes).
  bool RunWrite(sqlite3_stmt* statement, std::string_view key, std::string_view what);
  // Looks `key` up and returns read(statement, kind of the row) when the key is there, else `fallback`.
  template <class T, class Read>
  T Lookup(std::string_view key, T fallback, Read read) const;
  std::string Where() const;

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  Statement set_, get_, delete_, deleteAll_;
  // Keys whose write failed since the last write that went in, and how many writes failed.
  std::set<std::string, std::less<>> failingKeys_;
  int failedWrites_ = 0;
  FolderLock lock_;  // declared last: released after the destructor has closed the file
};

}  // namespace engine
