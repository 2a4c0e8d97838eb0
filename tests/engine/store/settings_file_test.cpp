#include "engine/store/settings_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>

#include <functional>

#include "engine/core/application.h"
#include "engine/store/prefs.h"
#include "tests/engine/store/store_testing.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Enough keys that the file spans several pages, so that cutting it loses tables' pages.
void WriteProgress(SettingsStore& store) {
  store.SetInt("Level", 12);
  store.SetString("LastOfflineRewardTime", "2026-05-30 08:15:00");
  for (int i = 0; i < 200; ++i) store.SetString("filler" + std::to_string(i), std::string(100, 'a' + i % 26));
}

void MakeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"cut to half its size", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"cut inside the header", [](const fs::path& f) { fs::resize_file(f, 50); }},
      {"not a database", [](const fs::path& f) { WriteBytes(f, "Level=12\nLikeNum=300\n"); }},
      {"random bytes",
       [](const fs::path& f) {
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         WriteBytes(f, bytes);
       }},
      {"a table page overwritten",
       [](const fs::path& f) {
         std::string bytes = ReadBytes(f);
         std::fill_n(bytes.begin() + 2 * 4096, 64, '\xff');
         WriteBytes(f, bytes);
       }},
      {"another program's database",
       [](const fs::path& f) {
         fs::remove(f);
         MakeDatabase(f, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('x');");
       }},
      {"a settings table of another shape",
       [](const fs::path& f) {
         fs::remove(f);
         MakeDatabase(
             f, "CREATE TABLE settings(key TEXT, value TEXT); INSERT INTO settings VALUES('Level','3');");
       }},
  };
  return damages;
}

class SettingsFileTest : public SettingsStoreTest {
 protected:
  fs::path Backup() const { return SettingsFile::BackupPath(File()); }

  // A store with progress, closed (so the file holds everything) with a last good copy beside it.
  void MakeStoreWithBackup() {
    auto store = SettingsFile::Open(File());
    WriteProgress(*store);
    ASSERT_TRUE(SettingsFile::RefreshBackup(*store));
  }
};

TEST_F(SettingsFileTest, StartUpMakesTheLastGoodCopy) {
  {
    auto store = SettingsFile::Open(File());
    WriteProgress(*store);
  }
  TempDir scratch;
  EXPECT_FALSE(OpenCopyOf(Backup(), scratch)->HasKey("Level"));  // made at the first, empty start
  auto store = SettingsFile::Open(File());
  EXPECT_FALSE(fs::exists(Backup().string() + ".tmp"));
  EXPECT_EQ(OpenCopyOf(Backup(), scratch)->GetInt("Level"), 12);
}

TEST_F(SettingsFileTest, DamagedFileIsKeptAsideAndTheLastGoodCopyRestored) {
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    const fs::path file = dir.Path() / "settings.db";
    {
      auto store = SettingsFile::Open(file);
      WriteProgress(*store);
      ASSERT_TRUE(SettingsFile::RefreshBackup(*store));
    }
    damage.apply(file);
    const std::string damagedBytes = ReadBytes(file);
    Log::Clear();

    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("Level"), 12);
    EXPECT_EQ(store->GetString("LastOfflineRewardTime"), "2026-05-30 08:15:00");
    EXPECT_TRUE(Log::Contains("settings: " + file.string() + " is damaged", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("restored " + file.string() + " from the last good copy", LogLevel::Warning));
    auto aside = FilesStartingWith(dir.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Log::Contains("moved aside as " + aside[0].string(), LogLevel::Error));
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the damaged file was changed";
  }
}

TEST_F(SettingsFileTest, WithoutAGoodCopyADamagedFileGivesAnEmptyStore) {
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    const fs::path file = dir.Path() / "settings.db";
    {
      auto store = SettingsFile::Open(file);
      WriteProgress(*store);
    }
    fs::remove(SettingsFile::BackupPath(file));
    damage.apply(file);
    const std::string damagedBytes = ReadBytes(file);
    Log::Clear();

    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_TRUE(store->SetInt("Level", 1));
    EXPECT_TRUE(Log::Contains("no last good copy of " + file.string() + "; starting with empty settings",
                              LogLevel::Error));
    auto aside = FilesStartingWith(dir.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes);
  }
}

TEST_F(SettingsFileTest, AnEmptyFileBesideAGoodCopyCountsAsCut) {
  MakeStoreWithBackup();
  fs::resize_file(File(), 0);
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(store->GetInt("Level"), 12);
  EXPECT_TRUE(Log::Contains("is damaged (the file is empty", LogLevel::Error));
  EXPECT_EQ(FilesStartingWith(dir_.Path(), "settings.db.damaged-").size(), 1u);
}

TEST_F(SettingsFileTest, AMissingFileIsRestoredFromItsCopy) {
  MakeStoreWithBackup();
  fs::remove(File());
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(store->GetInt("Level"), 12);
  EXPECT_TRUE(Log::Contains("is missing; using its last good copy", LogLevel::Warning));
}

TEST_F(SettingsFileTest, ADamagedCopyIsKeptAsideToo) {
  MakeStoreWithBackup();
  WriteBytes(File(), "garbage");
  WriteBytes(Backup(), "more garbage");
  auto store = SettingsFile::Open(File());
  ASSERT_FALSE(store->IsInMemory());
  EXPECT_FALSE(store->HasKey("Level"));
  EXPECT_TRUE(Log::Contains("the last good copy " + Backup().string() + " is damaged too", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("starting with empty settings", LogLevel::Error));
  auto aside = FilesStartingWith(dir_.Path(), "settings.db.bak.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), "more garbage");
}

TEST_F(SettingsFileTest, EachDamageGetsANameOfItsOwn) {
  MakeStoreWithBackup();
  WriteBytes(File(), "first");
  SettingsFile::Open(File());
  WriteBytes(File(), "second");
  SettingsFile::Open(File());
  WriteBytes(File(), "third");
  SettingsFile::Open(File());
  auto aside = FilesStartingWith(dir_.Path(), "settings.db.damaged-");
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& f : aside) contents.push_back(ReadBytes(f));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

// Root may write almost anywhere, so the unusable places are ones that fail for root too: a path
// through a regular file, /proc, and folders and files marked immutable (when the file system
// allows it).
class ImmutableFlag {
 public:
  explicit ImmutableFlag(const fs::path& path) : path_(path) { ok_ = Set(true); }
  ~ImmutableFlag() {
    if (ok_) Set(false);
  }
  bool ok() const { return ok_; }

 private:
  bool Set(bool on) {
    int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }
  fs::path path_;
  bool ok_ = false;
};

TEST_F(SettingsFileTest, UnusablePlacesLeaveAnInMemoryStoreAndDeleteNothing) {
  struct Place {
    const char* name;
    std::function<fs::path(const fs::path& root)> make;  // returns the folder to open
    std::vector<std::string> files;                      // what the root holds, before and after
  };
  const std::vector<Place> places = {
      {"a folder where the file should be",
       [](const fs::path& root) {
         fs::create_directories(root / "settings.db");
         WriteBytes(root / "settings.db" / "keep.txt", "");
         return root;
       },
       {"settings.db", "settings.db/keep.txt"}},
      {"a folder under a regular file",
       [](const fs::path& root) {
         WriteBytes(root / "plain", "x");
         return root / "plain" / "data";
       },
       {"plain"}},
      {"/proc", [](const fs::path&) { return fs::path("/proc"); }, {}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    TempDir root;
    const fs::path dir = place.make(root.Path());
    Log::Clear();
    Prefs::Open(dir);
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_TRUE(Log::Contains("cannot keep settings in " + (dir / "settings.db").string(), LogLevel::Error) ||
                Log::Contains("cannot create the folder " + dir.string(), LogLevel::Error));
    EXPECT_TRUE(Log::Contains("playing on in-memory settings, progress will not be kept", LogLevel::Error));
    EXPECT_TRUE(Prefs::SetInt("Level", 4));
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
    Application::NotifyPause(true);
    Application::NotifyQuit();
    Prefs::Close();
    // Whatever was there is still there, and nothing new.
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(root.Path())) {
      left.push_back(fs::relative(e.path(), root.Path()).string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, place.files);
  }
}

TEST_F(SettingsFileTest, ImmutablePlacesLeaveAnInMemoryStore) {
  // An immutable folder: nothing can be created in it.
  {
    TempDir root;
    ImmutableFlag flag(root.Path());
    if (!flag.ok()) GTEST_SKIP() << "this file system cannot mark files immutable";
    Prefs::Open(root.Path());
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_TRUE(
        Log::Contains("cannot keep settings in " + (root.Path() / "settings.db").string(), LogLevel::Error));
    Prefs::Close();
  }
  // An immutable store with progress: SQLite falls back to reading it, which is refused, and the
  // file stays as it was.
  MakeStoreWithBackup();
  const std::string before = ReadBytes(File());
  {
    ImmutableFlag flag(File());
    ASSERT_TRUE(flag.ok());
    Log::Clear();
    Prefs::Open(dir_.Path());
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_TRUE(Log::Contains("cannot keep settings in " + File().string() + " (the file is read-only)",
                              LogLevel::Error));
    Prefs::Close();
  }
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_TRUE(FilesStartingWith(dir_.Path(), "settings.db.damaged-").empty());
}

// A file that goes bad under an open store (a failing disk, another program) must not replace the
// last good copy when the game quits.
TEST_F(SettingsFileTest, AStoreDamagedWhileOpenDoesNotReplaceTheGoodCopy) {
  auto store = SettingsFile::Open(File());
  WriteProgress(*store);
  ASSERT_TRUE(SettingsFile::RefreshBackup(*store));
  ASSERT_TRUE(store->Checkpoint());
  const std::string goodCopy = ReadBytes(Backup());

  std::string bytes = ReadBytes(File());
  std::fill_n(bytes.begin() + 2 * 4096, 64, '\xff');
  WriteBytes(File(), bytes);
  // A write through a second connection makes the store drop its cached pages and read the disk.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_FALSE(SettingsFile::RefreshBackup(*store));
  EXPECT_TRUE(Log::Contains("fails its integrity check", LogLevel::Error));
  EXPECT_TRUE(ReadBytes(Backup()) == goodCopy);
}

}  // namespace
}  // namespace engine::testing
