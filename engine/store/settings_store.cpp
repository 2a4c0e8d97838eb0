#include "engine/store/settings_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/log_excerpt.h"

namespace engine {
namespace {

// WITHOUT ROWID: the key is the only lookup, so the table is its own index. IF NOT EXISTS: another
// process opening the same fresh file may have made it since this one looked.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kSet =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kGet = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
constexpr const char* kTables =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'";
constexpr const char* kColumns = "SELECT name || ' ' || pk FROM pragma_table_info('settings')";

// The type mark stored beside each value.
enum class Mark { Int = 1, Float = 2, String = 3 };

// A second copy of the game holding the file should stall a set briefly, not fail it at once.
constexpr int kBusyTimeoutMs = 250;
// Opening may wait for another process that is creating or checking the same file (a few
// milliseconds each, but several may queue up at once); start-up can afford the wait.
constexpr int kOpenBusyTimeoutMs = 5000;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_STATIC);
}

void Done(sqlite3_stmt* s) {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);  // the bound texts are borrowed views
}

// Runs `sql` and collects the first column of every row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    if (rows) rows->emplace_back(text ? text : "");
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// As Query, trying again while another process holds the file. SQLite's busy handler covers most
// waits, but not a switch of journal mode or a lock it sees as a deadlock: those fail at once, and
// several games opening one fresh file at the same moment meet exactly them.
int QueryWhileBusy(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenBusyTimeoutMs);
  for (;;) {
    if (rows) rows->clear();
    const int rc = Query(db, sql, rows);
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline) return rc;
    sqlite3_sleep(2);
  }
}

// "Not a database" and "malformed" are facts about the file; anything else (locked, no space,
// no permission) is about the place it is in, and moving the file aside would not help.
// SQLite's integrity reports span lines; the log keeps one line per event.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

StoreFailure Classify(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? StoreFailure::Damaged
                                                               : StoreFailure::Unavailable;
}

StoreOpenResult Failed(StoreFailure failure, std::string reason) {
  return {nullptr, failure, std::move(reason)};
}

StoreOpenResult Failed(sqlite3* db, int rc) { return Failed(Classify(rc), sqlite3_errmsg(db)); }

// Columns 0 and 1 of a row of kGet. The game only writes rows whose value matches their mark; the
// check is for files edited from outside, where a text marked as an integer would read as 0.
SettingKind RowKind(sqlite3_stmt* s) {
  // Types first: reading a column as a number may convert it, after which its type says nothing.
  const int markType = sqlite3_column_type(s, 0);
  const int value = sqlite3_column_type(s, 1);
  const sqlite3_int64 mark = sqlite3_column_int64(s, 0);
  if (markType != SQLITE_INTEGER || mark < 1 || mark > 3) return SettingKind::Malformed;
  switch (static_cast<Mark>(mark)) {
    case Mark::Int: {
      if (value != SQLITE_INTEGER) return SettingKind::Malformed;
      const sqlite3_int64 v = sqlite3_column_int64(s, 1);
      return v < INT_MIN || v > INT_MAX ? SettingKind::WideInt : SettingKind::Int;
    }
    case Mark::Float:
      return value == SQLITE_FLOAT ? SettingKind::Float : SettingKind::Malformed;
    case Mark::String:
      return value == SQLITE_TEXT ? SettingKind::String : SettingKind::Malformed;
    default:
      return SettingKind::Malformed;
  }
}

// The checks a store passes before use: SQLite's own, and our one table in its shape. Only reads.
// Sets `*empty` when the file has no table yet.
StoreOpenResult CheckContents(sqlite3* db, bool* empty) {
  std::vector<std::string> check;
  if (int rc = Query(db, "PRAGMA quick_check", &check); rc != SQLITE_OK) return Failed(db, rc);
  if (check.size() != 1 || check[0] != "ok") {
    return Failed(StoreFailure::Damaged,
                  "integrity check: " + (check.empty() ? "no answer" : OneLine(check[0])));
  }
  std::vector<std::string> tables, columns;
  int rc = Query(db, kTables, &tables);
  if (rc == SQLITE_OK) rc = Query(db, kColumns, &columns);
  if (rc != SQLITE_OK) return Failed(db, rc);
  if (!tables.empty() && columns != std::vector<std::string>{"key 1", "type 0", "value 0"}) {
    return Failed(StoreFailure::Damaged, "wrong schema: no settings(key, type, value) table");
  }
  *empty = tables.empty();
  return {};
}

// A file name as an SQLite URI, for opening with parameters.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri + "?" + parameters;
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

StoreOpenResult SettingsStore::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return Failed(StoreFailure::Unavailable, "it is a folder");
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) return Failed(StoreFailure::Unavailable, raw ? sqlite3_errmsg(raw) : "out of memory");
  // SQLite quietly falls back to read-only when it may not write; a store that cannot keep a set
  // is no store.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    return Failed(StoreFailure::Unavailable, "the file is read-only");
  }
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  // Until the file has passed its checks nothing may write to it, so that a damaged file is kept
  // exactly as it was found: the checks only read, and closing must not checkpoint its log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool empty = false;
  if (StoreOpenResult failed = CheckContents(raw, &empty); failed.failure != StoreFailure::None)
    return failed;
  // WAL plus synchronous=NORMAL: a commit is a write into the log without a sync, which the OS keeps
  // even when the process is killed. Only a power cut can lose the latest sets.
  std::vector<std::string> mode;
  if ((rc = QueryWhileBusy(raw, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return Failed(raw, rc);
  if (mode.empty() || mode[0] != "wal") {
    return Failed(StoreFailure::Unavailable, "cannot keep a write-ahead log here");
  }
  if ((rc = Query(raw, "PRAGMA synchronous=NORMAL", nullptr)) != SQLITE_OK) return Failed(raw, rc);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  StoreOpenResult result = Init(db.release(), file, empty);
  if (result.store) sqlite3_busy_timeout(result.store->db_, kBusyTimeoutMs);
  return result;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  StoreOpenResult result = Init(db, {}, true);
  // Only running out of memory can fail here, and then nothing can go on.
  if (!result.store) Log::Error("settings: cannot create in-memory settings ({})", result.reason);
  return std::move(result.store);
}

StoreOpenResult SettingsStore::OpenCopyInMemory(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return Failed(StoreFailure::Unavailable, "it is a folder");
  if (!std::filesystem::exists(file, ec)) return Failed(StoreFailure::Unavailable, "there is no such file");
  // Read-only, SQLite still needs the log's index beside the file. Where it cannot be made (a
  // read-only disk), a file without a log can be read as unchangeable, which needs no index.
  DbHandle source;
  // Opening is lazy: the first read shows whether the file can be read this way.
  auto openAs = [&](const char* parameters) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(FileUri(file, parameters).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    source.reset(raw);
    if (!raw) return SQLITE_NOMEM;
    // The holder of the file may be writing it; a read waits for it as a set would.
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return rc == SQLITE_OK ? Query(raw, "SELECT count(*) FROM sqlite_master", nullptr) : rc;
  };
  int rc = openAs("mode=ro");
  const auto walBytes = std::filesystem::file_size(std::filesystem::path(file.string() + "-wal"), ec);
  if (rc != SQLITE_OK && (ec || walBytes == 0)) rc = openAs("immutable=1");
  sqlite3* raw = source.get();
  if (rc != SQLITE_OK) return raw ? Failed(raw, rc) : Failed(StoreFailure::Unavailable, "out of memory");

  sqlite3* copy = nullptr;
  sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle memory(copy);
  if (!copy) return Failed(StoreFailure::Unavailable, "out of memory");
  sqlite3_backup* backup = sqlite3_backup_init(copy, "main", raw, "main");
  if (!backup) return Failed(copy, sqlite3_errcode(copy));
  rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) return Failed(raw, rc);
  bool empty = false;
  if (StoreOpenResult failed = CheckContents(copy, &empty); failed.failure != StoreFailure::None) {
    return failed;
  }
  return Init(memory.release(), {}, empty);
}

StoreOpenResult SettingsStore::Init(sqlite3* raw, std::filesystem::path path, bool createSchema) {
  DbHandle db(raw);
  if (!raw) return Failed(StoreFailure::Unavailable, "out of memory");
  if (createSchema) {
    if (int rc = QueryWhileBusy(raw, kSchema, nullptr); rc != SQLITE_OK) return Failed(raw, rc);
  }
  std::unique_ptr<SettingsStore> store(new SettingsStore(db.release(), std::move(path)));
  std::pair<Statement*, const char*> statements[] = {{&store->set_, kSet},
                                                     {&store->get_, kGet},
                                                     {&store->delete_, kDelete},
                                                     {&store->deleteAll_, kDeleteAll}};
  for (auto [statement, sql] : statements) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(store->db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
      return Failed(StoreFailure::Damaged,
                    std::string("wrong settings table: ") + sqlite3_errmsg(store->db_));
    }
    statement->reset(s);
  }
  return {std::move(store), StoreFailure::None, {}};
}

SettingsStore::~SettingsStore() {
  set_.reset();
  get_.reset();
  delete_.reset();
  deleteAll_.reset();
  // Closing the last connection also checkpoints and removes the -wal and -shm files.
  sqlite3_close_v2(db_);
}

std::string SettingsStore::Where() const { return IsInMemory() ? "in-memory settings" : path_.string(); }

bool SettingsStore::RunWrite(sqlite3_stmt* s, std::string_view key, std::string_view what) {
  int rc = sqlite3_step(s);
  if (rc != SQLITE_DONE) {
    ++failedWrites_;
    // The value is not logged: a setting may hold a token.
    if (failingKeys_.emplace(key).second) {
      Log::Error("settings: could not {} \"{}\" in {}: {}", what, LogExcerpt(key), Where(),
                 sqlite3_errmsg(db_));
    }
    Application::ReportFault();
  } else if (failedWrites_ > 0) {
    Log::Info("settings: writes to {} go in again ({} had failed)", Where(), failedWrites_);
    failingKeys_.clear();
    failedWrites_ = 0;
  }
  Done(s);
  return rc == SQLITE_DONE;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  BindText(set_.get(), 1, key);
  sqlite3_bind_int(set_.get(), 2, static_cast<int>(Mark::Int));
  sqlite3_bind_int64(set_.get(), 3, value);
  return RunWrite(set_.get(), key, "store");
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error("settings: refused to store NaN under \"{}\" in {}; the old value is kept", LogExcerpt(key),
               Where());
    return false;
  }
  BindText(set_.get(), 1, key);
  sqlite3_bind_int(set_.get(), 2, static_cast<int>(Mark::Float));
  sqlite3_bind_double(set_.get(), 3, value);
  return RunWrite(set_.get(), key, "store");
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  BindText(set_.get(), 1, key);
  sqlite3_bind_int(set_.get(), 2, static_cast<int>(Mark::String));
  BindText(set_.get(), 3, value);
  return RunWrite(set_.get(), key, "store");
}

template <class T, class Read>
T SettingsStore::Lookup(std::string_view key, T fallback, Read read) const {
  sqlite3_stmt* s = get_.get();
  BindText(s, 1, key);
  int rc = sqlite3_step(s);
  T result = fallback;
  if (rc == SQLITE_ROW) {
    result = read(s, RowKind(s));
  } else if (rc != SQLITE_DONE) {
    Log::Error("settings: could not read \"{}\" from {}: {}", LogExcerpt(key), Where(), sqlite3_errmsg(db_));
  }
  Done(s);
  return result;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  return Lookup(key, fallback, [fallback](sqlite3_stmt* s, SettingKind kind) {
    return kind == SettingKind::Int ? sqlite3_column_int(s, 1) : fallback;
  });
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  return Lookup(key, fallback, [fallback](sqlite3_stmt* s, SettingKind kind) {
    return kind == SettingKind::Float ? static_cast<float>(sqlite3_column_double(s, 1)) : fallback;
  });
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  return Lookup(key, std::string(fallback), [fallback](sqlite3_stmt* s, SettingKind kind) {
    if (kind != SettingKind::String) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    return text ? std::string(text, sqlite3_column_bytes(s, 1)) : std::string();
  });
}

bool SettingsStore::HasKey(std::string_view key) const {
  return Lookup(key, false, [](sqlite3_stmt*, SettingKind) { return true; });
}

SettingKind SettingsStore::KindOf(std::string_view key) const {
  return Lookup(key, SettingKind::None, [](sqlite3_stmt*, SettingKind kind) { return kind; });
}

bool SettingsStore::DeleteKey(std::string_view key) {
  BindText(delete_.get(), 1, key);
  return RunWrite(delete_.get(), key, "delete");
}

bool SettingsStore::DeleteAll() { return RunWrite(deleteAll_.get(), "*", "delete"); }

bool SettingsStore::Checkpoint() {
  if (IsInMemory()) return true;
  int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) Log::Error("settings: checkpoint of {} failed: {}", Where(), sqlite3_errmsg(db_));
  return rc == SQLITE_OK;
}

bool SettingsStore::BackupTo(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle dest(raw);
  if (rc == SQLITE_OK) {
    if (sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db_, "main")) {
      sqlite3_backup_step(backup, -1);
      rc = sqlite3_backup_finish(backup);
    } else {
      rc = sqlite3_errcode(raw);
    }
  }
  // The copy takes the source's WAL flag; switch it back so that the copy is one file on its own.
  if (rc == SQLITE_OK) rc = Query(raw, "PRAGMA journal_mode=DELETE", nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("settings: could not copy {} to {}: {}", Where(), file.string(),
               raw ? sqlite3_errmsg(raw) : "out of memory");
    return false;
  }
  // A store that went bad while open must not pass for a good copy.
  std::vector<std::string> check;
  if (Query(raw, "PRAGMA quick_check", &check) != SQLITE_OK || check.size() != 1 || check[0] != "ok") {
    Log::Error("settings: the copy of {} in {} fails its integrity check ({})", Where(), file.string(),
               check.empty() ? sqlite3_errmsg(raw) : OneLine(check[0]));
    return false;
  }
  return true;
}

}  // namespace engine
