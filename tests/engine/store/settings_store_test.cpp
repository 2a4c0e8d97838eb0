/*
 * Drives a SettingsStore through typed sets, reads, deletes, checkpoints and backups, and checks
 * what it holds while open, after a reopen, and in copies of its file. One table of typed values
 * feeds the round-trip tests: Set writes each value with the setter of its type, and ExpectHolds
 * reads it back through all three getters. The other tests build their own conditions, such as
 * rows inserted by plain SQL, several processes opening one file, or a file-size limit that makes
 * writes fail. Order matters in them: a store is closed, checkpointed or backed up before its file
 * is judged alone.
 */
#include "engine/store/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

#include "engine/core/application.h"
#include "tests/engine/store/store_testing.h"

namespace engine::testing {
namespace {

using Value = std::variant<int, float, std::string>;

// The alternative held by the variant picks both the setter used and the one getter that must
// return the value.
struct Case {
  std::string key;
  Value value;
};

const std::vector<Case>& Cases() {
  // Keys must differ from each other: the tests store the whole table before reading any of it, so
  // a repeated key would overwrite the earlier case. The explicit length 3 keeps the NUL and the
  // "b" after it, which a plain C string would drop. The empty string serves both as a value and
  // as a key.
  static const std::vector<Case> cases = {
      {"Level", 7},
      {"negative", -42},
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"zero", 0},
      {"pi", 3.14159274f},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"negativeFloat", -0.5f},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"LastOfflineRewardTime", std::string("2026-06-01 12:00:00")},
      {"utf8", std::string("时间存档读到：ネイル 💅")},
      {"empty", std::string()},
      {"embeddedNul", std::string("a\0b", 3)},
      {"quote'); DROP TABLE settings; --", std::string("'); DELETE FROM settings; --")},
      {"", 5},
  };
  return cases;
}

// The assertion returns from this helper only, so after a failed set the calling test still goes
// on to its next case.
void Set(SettingsStore& store, const Case& c) {
  bool stored = std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Each type compiles just its own branch. A plain if would not build, because SetInt would
        // also have to accept a string.
        if constexpr (std::is_same_v<T, int>) return store.SetInt(c.key, v);
        if constexpr (std::is_same_v<T, float>) return store.SetFloat(c.key, v);
        if constexpr (std::is_same_v<T, std::string>) return store.SetString(c.key, v);
      },
      c.value);
  ASSERT_TRUE(stored) << c.key;
}

// Reads every key with its own type (must give the value) and with the other two types (must give
// the reader's default).
void ExpectHolds(const SettingsStore& store, const Case& c) {
  SCOPED_TRACE("key \"" + c.key + "\"");
  // None of the three defaults occurs in the table, so a getter that converted a value of another
  // type cannot pass by chance.
  const int intDefault = 1234;
  const float floatDefault = 9.5f;
  const std::string stringDefault = "default";
  EXPECT_TRUE(store.HasKey(c.key));
  if (auto* i = std::get_if<int>(&c.value)) {
    EXPECT_EQ(store.GetInt(c.key, intDefault), *i);
  } else {
    EXPECT_EQ(store.GetInt(c.key, intDefault), intDefault);
  }
  if (auto* f = std::get_if<float>(&c.value)) {
    float read = store.GetFloat(c.key, floatDefault);
    // Compares bits rather than numbers, which also tells -0 from 0, where == would call them
    // equal.
    EXPECT_EQ(std::memcmp(&read, f, sizeof read), 0) << read << " != " << *f;
  } else {
    EXPECT_EQ(store.GetFloat(c.key, floatDefault), floatDefault);
  }
  if (auto* s = std::get_if<std::string>(&c.value)) {
    EXPECT_EQ(store.GetString(c.key, stringDefault), *s);
  } else {
    EXPECT_EQ(store.GetString(c.key, stringDefault), stringDefault);
  }
}

// Uses EXPECT because gtest's fatal assertions cannot stand in a function that returns a value.
// The pointer may therefore be null after a failure, and callers that want to stop there assert on
// it.
std::unique_ptr<SettingsStore> OpenOrFail(const std::filesystem::path& file) {
  StoreOpenResult result = SettingsStore::Open(file);
  EXPECT_EQ(result.failure, StoreFailure::None) << result.reason;
  return std::move(result.store);
}

TEST_F(SettingsStoreTest, ValuesAndTypesSurviveAReopen) {
  {
    auto store = OpenOrFail(File());
    ASSERT_TRUE(store);
    for (const Case& c : Cases()) Set(*store, c);
    for (const Case& c : Cases()) ExpectHolds(*store, c);
  }
  // The first store was destroyed with its block, so these reads can come only from what reached
  // the disk.
  auto store = OpenOrFail(File());
  ASSERT_TRUE(store);
  for (const Case& c : Cases()) ExpectHolds(*store, c);
}

TEST_F(SettingsStoreTest, InMemoryStoreKeepsTypesToo) {
  auto store = SettingsStore::OpenInMemory();
  ASSERT_TRUE(store->IsInMemory());
  for (const Case& c : Cases()) Set(*store, c);
  for (const Case& c : Cases()) ExpectHolds(*store, c);
}

TEST_F(SettingsStoreTest, ASetReplacesTheValueAndItsType) {
  auto store = OpenOrFail(File());
  store->SetInt("HandSkinSelect", 2);
  store->SetString("HandSkinSelect", "3");
  // The default 1 differs from both the replaced 2 and the stored "3", so neither a stale value
  // nor a parsed string would pass.
  EXPECT_EQ(store->GetInt("HandSkinSelect", 1), 1);
  EXPECT_EQ(store->GetString("HandSkinSelect"), "3");
  store->SetFloat("HandSkinSelect", 2.5f);
  EXPECT_EQ(store->GetString("HandSkinSelect", "none"), "none");
  EXPECT_EQ(store->GetFloat("HandSkinSelect"), 2.5f);
  store->SetInt("HandSkinSelect", 3);
  EXPECT_EQ(store->GetInt("HandSkinSelect", 1), 3);
  EXPECT_EQ(store->GetFloat("HandSkinSelect", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, MissingKeysHaveDefaultsAndDeletesRemove) {
  auto store = OpenOrFail(File());
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_EQ(store->GetInt("Level", 1), 1);
  EXPECT_EQ(store->GetFloat("Level", 0.25f), 0.25f);
  EXPECT_EQ(store->GetString("Level", "x"), "x");

  store->SetInt("Level", 3);
  store->SetInt("LikeNum", 40);
  store->SetString("Name", "a");
  EXPECT_TRUE(store->DeleteKey("Level"));
  // Deleting a key that was never stored counts as success.
  EXPECT_TRUE(store->DeleteKey("NeverStored"));
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_EQ(store->GetInt("Level", 1), 1);
  EXPECT_EQ(store->GetInt("LikeNum"), 40);

  EXPECT_TRUE(store->DeleteAll());
  EXPECT_FALSE(store->HasKey("LikeNum"));
  EXPECT_FALSE(store->HasKey("Name"));
  // Closes the old store first; a bare assignment would open the new one while the old was still
  // open.
  store.reset();
  store = OpenOrFail(File());
  EXPECT_FALSE(store->HasKey("LikeNum"));
}

// Rows the game never writes, as an outside edit of the file leaves them: each reads as the reader's
// default (never as 0 or a cut-down number) and says what it is.
TEST_F(SettingsStoreTest, MalformedRowsReadAsTheDefault) {
  // Each row gives key, type mark and value. Both huge numbers, 2^40 and -2^63, have 32 zero low
  // bits, so cutting them to an int would give 0 instead of the default.
  const char* rows[] = {
      "('textMarkedInt', 1, 'twelve')", "('nullMarkedInt', 1, NULL)",
      "('hugeInt', 1, 1099511627776)",  "('hugeNegativeInt', 1, -9223372036854775808)",
      "('realMarkedInt', 1, 2.5)",      "('textMarkedFloat', 2, 'x')",
      "('intMarkedString', 3, 7)",      "('unknownMark', 9, 1)",
      "('textualMark', 'Int', 1)",      "('blobMarkedString', 3, x'00ff')",
  };
  // The returned store is a temporary, closed at the end of this statement, before the second
  // connection writes.
  OpenOrFail(File());  // creates the table
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  for (const char* row : rows) {
    std::string sql = std::string("INSERT INTO settings(key, type, value) VALUES ") + row;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << row;
  }
  sqlite3_close(db);
  auto store = OpenOrFail(File());
  for (const char* row : rows) {
    // Skips the opening parenthesis and quote, then takes everything up to the next quote:
    // "('hugeInt', 1, ..." gives hugeInt. This holds only while no key contains a quote.
    std::string key(row + 2, std::strchr(row + 2, '\'') - (row + 2));
    SCOPED_TRACE(key);
    EXPECT_TRUE(store->HasKey(key));
    // A whole number too wide for an int is told apart: its reader can say it is out of range.
    EXPECT_EQ(store->KindOf(key), key.starts_with("huge") ? SettingKind::WideInt : SettingKind::Malformed);
    EXPECT_EQ(store->GetInt(key, 77), 77);
    EXPECT_EQ(store->GetFloat(key, 0.25f), 0.25f);
    EXPECT_EQ(store->GetString(key, "d"), "d");
  }
  EXPECT_EQ(store->KindOf("missing"), SettingKind::None);
  store->SetInt("i", 1);
  // The kind follows the setter and not the look of the value: 1 set as a float stays Float, and
  // "1" stays String.
  store->SetFloat("f", 1);
  store->SetString("s", "1");
  EXPECT_EQ(store->KindOf("i"), SettingKind::Int);
  EXPECT_EQ(store->KindOf("f"), SettingKind::Float);
  EXPECT_EQ(store->KindOf("s"), SettingKind::String);
}

// Several games started at once on a fresh folder all create the table; none may fail for finding
// it made by another, or for the moment the others hold the file.
TEST_F(SettingsStoreTest, ProcessesOpeningAFreshFileAtOnceAllGetTheStore) {
  constexpr int kProcesses = 8;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    const std::string outcomes = RunAtOnce(kProcesses, [&](int i) {
      StoreOpenResult opened = SettingsStore::Open(file);
      if (!opened.store) std::fprintf(stderr, "process %d: %s\n", i, opened.reason.c_str());
      // A process answers 'y' only if it both opened the store and stored a key of its own.
      return opened.store && opened.store->SetInt("k" + std::to_string(i), i) ? 'y' : 'n';
    });
    EXPECT_EQ(outcomes, std::string(kProcesses, 'y'));
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    // The default -1 is a value no process stores, so a lost k0 cannot pass for its stored 0.
    for (int i = 0; i < kProcesses; ++i) EXPECT_EQ(store->GetInt("k" + std::to_string(i), -1), i);
  }
}

TEST_F(SettingsStoreTest, NaNIsRefusedAndTheOldValueKept) {
  auto store = OpenOrFail(File());
  store->SetFloat("Volume", 0.75f);
  // SQLite turns a bound NaN into NULL, so a stored one could not be read back as a float.
  EXPECT_FALSE(store->SetFloat("Volume", std::nanf("")));
  EXPECT_EQ(store->GetFloat("Volume"), 0.75f);
  EXPECT_TRUE(Log::Contains("NaN under \"Volume\"", LogLevel::Error));
}

TEST_F(SettingsStoreTest, CheckpointLeavesEverythingInTheMainFile) {
  auto store = OpenOrFail(File());
  for (int i = 0; i < 100; ++i) store->SetInt("k" + std::to_string(i), i);
  const auto wal = std::filesystem::path(File().string() + "-wal");
  ASSERT_GT(std::filesystem::file_size(wal), 0u);  // the sets are in the log so far

  ASSERT_TRUE(store->Checkpoint());
  // The log must still exist, emptied to zero bytes; file_size throws if it is gone.
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  // The main file alone, copied while the store is still open, holds every set.
  TempDir other;
  // The log is left out of the copy, so a set still held only there would read as -1 below.
  std::filesystem::copy_file(File(), other.Path() / "settings.db");
  auto copy = OpenOrFail(other.Path() / "settings.db");
  ASSERT_TRUE(copy);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(copy->GetInt("k" + std::to_string(i), -1), i);
}

TEST_F(SettingsStoreTest, BackupIsOneFileHoldingTheStoreAtThatMoment) {
  auto store = OpenOrFail(File());
  store->SetString("Name", "before");
  const auto backup = dir_.Path() / "copy.db";
  ASSERT_TRUE(store->BackupTo(backup));
  // Changes the live store after the backup, so a copy that followed it would read "after".
  store->SetString("Name", "after");

  EXPECT_FALSE(std::filesystem::exists(backup.string() + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(backup.string() + "-journal"));
  TempDir other;
  std::filesystem::copy_file(backup, other.Path() / "settings.db");  // alone, without companions
  auto copy = OpenOrFail(other.Path() / "settings.db");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetString("Name"), "before");
}

// A full disk, made real for root too: a file-size limit makes the log's next write fail.
TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndKeepsTheOldValues) {
  auto store = OpenOrFail(File());
  store->SetInt("Level", 5);
  store->SetString("Name", "kept");
  ASSERT_TRUE(store->Checkpoint());  // the log is empty, so the next commit writes from its start

  // Declared outside the block so that the results are checked once the limit is gone.
  bool stored, deleted;
  {
    // The log needs a 32-byte header, a 24-byte frame header and a 4096-byte page for its first
    // frame, 4152 bytes in all. At 2048 even the small delete cannot commit.
    FileSizeLimit full(2048);
    stored = store->SetString("Name", std::string(64 * 1024, 'x'));
    deleted = store->DeleteKey("Level");
    for (int i = 0; i < 3; ++i) store->SetString("Name", std::string(64 * 1024, 'y'));
  }

  EXPECT_FALSE(stored);
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(Log::Contains("could not store \"Name\" in " + File().string(), LogLevel::Error));
  EXPECT_TRUE(Log::Contains("could not delete \"Level\"", LogLevel::Error));
  EXPECT_TRUE(Application::FaultReported()) << "progress not saved is a fault";
  EXPECT_EQ(store->GetString("Name"), "kept");
  EXPECT_EQ(store->GetInt("Level"), 5);
  // The store goes on working once there is room again, and the file is sound.
  EXPECT_TRUE(store->SetInt("After", 1));
  const auto& entries = Log::Entries();
  // "Name" failed four times, once with 'x' and three times with 'y', yet only the first failure
  // may leave a line.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const LogEntry& e) { return e.text.find("could not store \"Name\"") != std::string::npos; }),
            1)
      << "one line for a key while its writes keep failing";
  // The count covers all keys: four failed sets of "Name" and one failed delete of "Level" make 5.
  // The successful set of "After", a different key, ends the run.
  EXPECT_TRUE(Log::Contains("go in again (5 had failed)"));
  store.reset();
  store = OpenOrFail(File());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("Name"), "kept");
  EXPECT_EQ(store->GetInt("After"), 1);
}

}  // namespace
}  // namespace engine::testing
