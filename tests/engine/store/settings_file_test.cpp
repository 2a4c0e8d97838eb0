#include "engine/store/settings_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>

#include <functional>
#include <optional>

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
  // The 200 values alone take 20,000 bytes, more than four pages of 4096. The letter changes with
  // i and starts over at 'a' after 26 keys.
  for (int i = 0; i < 200; ++i) store.SetString("filler" + std::to_string(i), std::string(100, 'a' + i % 26));
}

// Returns void because GoogleTest's ASSERT macros leave the function with a plain return; a
// failure here ends this helper, not the calling test.
void MakeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Every name in `dir` that a failed step of ours may leave: SQLite's companions and our copies.
std::vector<std::string> Leftovers(const fs::path& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    for (const char* end : {"-wal", "-shm", "-journal", ".tmp", ".restoring"})
      if (name.ends_with(end)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A store with progress in `dir`, closed, with the last good copy made when it opened (empty).
fs::path ClosedStoreWithProgress(const TempDir& dir) {
  const fs::path file = dir.Path() / "settings.db";
  // The opened store is a temporary, destroyed at the end of this statement. That closes it, so
  // the progress is in the file itself before a caller damages or copies it.
  WriteProgress(*SettingsFile::Open(file));
  return file;
}

struct Damage {
  const char* name;
  // Receives the path of a closed store's file and may shorten, overwrite or replace it.
  std::function<void(const fs::path&)> apply;
};

// Built once and shared by the test that has a good copy to restore and the one that has none, so
// both face the same kinds of damage.
const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"cut to half its size", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"cut inside the header", [](const fs::path& f) { fs::resize_file(f, 50); }},
      {"not a database", [](const fs::path& f) { WriteBytes(f, "Level=12\nLikeNum=300\n"); }},
      {"random bytes",
       [](const fs::path& f) {
         // A fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         WriteBytes(f, bytes);
       }},
      {"a table page overwritten",
       [](const fs::path& f) {
         std::string bytes = ReadBytes(f);
         // With 4096-byte pages this offset is the start of the third page. The first page, with
         // the database header, stays intact, so the file still looks like SQLite and the fault
         // only shows further in.
         std::fill_n(bytes.begin() + 2 * 4096, 64, '\xff');
         WriteBytes(f, bytes);
       }},
      {"another program's database",
       [](const fs::path& f) {
         // Without the removal the SQL would run inside the store's own database, and the players
         // table would merely sit beside the settings.
         fs::remove(f);
         MakeDatabase(f, "CREATE TABLE players(name TEXT); INSERT INTO players VALUES('x');");
       }},
      {"a settings table of another shape",
       [](const fs::path& f) {
         // The result is a valid database whose table has the right name but other columns. Its
         // Level of 3 differs from the 12 in the good copy, so a restored store cannot be mistaken
         // for one that accepted this table.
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
    // Opening made a copy of the still empty store; this refresh replaces it with one that holds
    // the progress.
    ASSERT_TRUE(SettingsFile::RefreshBackup(*store));
  }
};

TEST_F(SettingsFileTest, StartUpMakesTheLastGoodCopy) {
  {
    // The inner scope closes the store before it is opened again below; a store still open would
    // count as a game holding the folder.
    auto store = SettingsFile::Open(File());
    WriteProgress(*store);
  }
  TempDir scratch;
  EXPECT_FALSE(OpenCopyOf(Backup(), scratch)->HasKey("Level"));  // made at the first, empty start
  // The second start finds a sound file with progress and replaces the empty copy, so the copy is
  // always one start behind unless it is refreshed in between.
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
    // Taken after the damage and before the recovery, as the reference for the file moved aside.
    const std::string damagedBytes = ReadBytes(file);
    Log::Clear();

    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->GetInt("Level"), 12);
    EXPECT_EQ(store->GetString("LastOfflineRewardTime"), "2026-05-30 08:15:00");
    EXPECT_TRUE(Log::Contains("settings: " + file.string() + " is damaged", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("restored " + file.string() + " from the last good copy", LogLevel::Warning));
    // The prefix leaves out the backup, whose name goes on with ".bak", so only the damaged main
    // file is counted.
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
    const fs::path file = ClosedStoreWithProgress(dir);
    // Opening left an empty copy beside the file. It has to go, or this would test restoring an
    // empty copy instead of having none.
    fs::remove(SettingsFile::BackupPath(file));
    damage.apply(file);
    const std::string damagedBytes = ReadBytes(file);
    Log::Clear();

    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("Level"));
    // The fresh store must also take writes, not merely open.
    EXPECT_TRUE(store->SetInt("Level", 1));
    auto aside = FilesStartingWith(dir.Path(), "settings.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Log::Contains(file.string() + " is damaged", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("moved aside as " + aside[0].string() +
                                  "; there is no last good copy of it, so play starts with empty settings",
                              LogLevel::Error));
    EXPECT_EQ(Log::Count(LogLevel::Error), 1) << "one fault, one line";
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes);
  }
}

TEST_F(SettingsFileTest, AnEmptyFileBesideAGoodCopyCountsAsCut) {
  MakeStoreWithBackup();
  // SQLite accepts a zero-length file as a new, empty database, so this loss raises no database
  // error and has to be recognised by the file's size.
  fs::resize_file(File(), 0);
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(store->GetInt("Level"), 12);
  EXPECT_TRUE(Log::Contains("is damaged (the file is empty", LogLevel::Error));
  EXPECT_EQ(FilesStartingWith(dir_.Path(), "settings.db.damaged-").size(), 1u);
}

TEST_F(SettingsFileTest, AMissingFileIsRestoredFromItsCopy) {
  MakeStoreWithBackup();
  // Only the file goes; the copy beside it shows that there was progress, so this is not treated
  // as a first start.
  fs::remove(File());
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(store->GetInt("Level"), 12);
  EXPECT_TRUE(Log::Contains("is missing; using its last good copy", LogLevel::Warning));
}

TEST_F(SettingsFileTest, ADamagedCopyIsKeptAsideToo) {
  MakeStoreWithBackup();
  // With both files unreadable nothing is left to restore, so the store starts empty, and the bad
  // copy is set aside as the bad file is.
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
  // The returned store is dropped at once and so closed, which leaves the file free to be
  // overwritten for the next round.
  SettingsFile::Open(File());
  WriteBytes(File(), "second");
  SettingsFile::Open(File());
  WriteBytes(File(), "third");
  SettingsFile::Open(File());
  auto aside = FilesStartingWith(dir_.Path(), "settings.db.damaged-");
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& f : aside) contents.push_back(ReadBytes(f));
  // Sorted because the listing's order need not follow the order of the damage; what matters is
  // that no earlier file was overwritten.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

// Root may write almost anywhere, so the unusable places are ones that fail for root too: a path
// through a regular file, /proc, and folders and files marked immutable (when the file system
// allows it).
class ImmutableFlag {
 public:
  // Whether the flag took effect is told by ok(), since many file systems refuse it; callers skip
  // their test in that case.
  explicit ImmutableFlag(const fs::path& path) : path_(path) { ok_ = Set(true); }
  // Clears the flag only if this object set it. Instances must be destroyed before the temporary
  // folder they mark, because nothing in an immutable folder can be deleted.
  ~ImmutableFlag() {
    if (ok_) Set(false);
  }
  bool ok() const { return ok_; }

 private:
  // Reads the current flags, changes just the immutable bit and writes them back, so other
  // attributes survive. If the read fails, done is false and the short-circuit below skips the
  // write.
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
    // Paths relative to the root in sorted order, since they are compared with a sorted listing.
    std::vector<std::string> files;                      // what the root holds, before and after
  };
  const std::vector<Place> places = {
      {"a folder where the file should be",
       [](const fs::path& root) {
         fs::create_directories(root / "settings.db");
         // The file inside makes the folder worth keeping: clearing the way for the database by
         // deleting the folder would show up in the listing.
         WriteBytes(root / "settings.db" / "keep.txt", "");
         return root;
       },
       {"settings.db", "settings.db/keep.txt"}},
      {"a folder under a regular file",
       [](const fs::path& root) {
         WriteBytes(root / "plain", "x");
         // A path through a regular file cannot be created, so here making the folder fails before
         // any database is tried.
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
    // Two lines are possible because the failure can come at either step: creating the folder, or
    // opening the file in a folder that exists.
    EXPECT_TRUE(Log::Contains("cannot keep settings in " + (dir / "settings.db").string(), LogLevel::Error) ||
                Log::Contains("cannot create the folder " + dir.string(), LogLevel::Error));
    EXPECT_TRUE(Log::Contains("playing on in-memory settings, progress will not be kept", LogLevel::Error));
    EXPECT_TRUE(Prefs::SetInt("Level", 4));
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
    // Pause and quit normally write to disk. They are sent here to show that an in-memory store
    // takes them without creating files.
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

TEST_F(SettingsFileTest, AnImmutableEmptyFolderLeavesAnInMemoryStore) {
  // Declared in the test body, so it is destroyed, and the flag cleared, before the fixture's
  // folder is. The folder is empty, so there is no earlier progress to play from.
  ImmutableFlag flag(dir_.Path());
  if (!flag.ok()) GTEST_SKIP() << "this file system cannot mark files immutable";
  Prefs::Open(dir_.Path());
  EXPECT_FALSE(Prefs::IsPersistent());
  EXPECT_TRUE(Log::Contains("cannot keep settings in " + File().string(), LogLevel::Error));
  EXPECT_TRUE(Prefs::SetInt("Level", 3));
}

// A store that cannot be written (the file marked immutable, or the whole folder, as on a read-only
// disk where not even SQLite's index beside the file can be made) is played from, not ignored.
TEST_F(SettingsFileTest, AStoreThatCannotBeWrittenIsPlayedWithItsProgress) {
  for (bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "immutable folder" : "immutable file");
    TempDir dir;
    const fs::path file = ClosedStoreWithProgress(dir);
    const std::string before = ReadBytes(file);
    // An empty prefix lists every file, so the comparison at the end also catches a stray log,
    // index or backup.
    const auto filesBefore = FilesStartingWith(dir.Path(), "");
    {
      ImmutableFlag fileFlag(file);
      if (!fileFlag.ok()) GTEST_SKIP() << "this file system cannot mark files immutable";
      // Optional so that the folder is marked in the second round only. It is declared after the
      // file's flag and therefore cleared before it.
      std::optional<ImmutableFlag> folderFlag;
      if (wholeFolder) {
        ASSERT_TRUE(folderFlag.emplace(dir.Path()).ok());
      }
      Log::Clear();
      Prefs::Open(dir.Path());
      EXPECT_FALSE(Prefs::IsPersistent());
      EXPECT_EQ(Prefs::GetInt("Level"), 12);
      EXPECT_EQ(Prefs::GetString("LastOfflineRewardTime"), "2026-05-30 08:15:00");
      EXPECT_EQ(Log::Count(LogLevel::Error), 1);
      EXPECT_TRUE(Log::Contains("settings: " + file.string() + " cannot be written (", LogLevel::Error));
      EXPECT_TRUE(
          Log::Contains("playing on a copy of the progress it holds in memory, progress will not be saved",
                        LogLevel::Error));
      EXPECT_TRUE(Prefs::SetInt("Level", 13));  // play goes on, in memory
      // Neither event may try to save the 13 set above; the bytes and the listing are compared
      // once the flags are off.
      Application::NotifyPause(true);
      Application::NotifyQuit();
      Prefs::Close();
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(FilesStartingWith(dir.Path(), ""), filesBefore);
  }
}

TEST_F(SettingsFileTest, ASecondGameOnAHeldFolderPlaysOnACopyAndTouchesNothing) {
  auto first = SettingsFile::Open(File());
  WriteProgress(*first);
  Log::Clear();
  EXPECT_FALSE(Application::FaultReported());
  auto second = SettingsFile::Open(File());
  ASSERT_TRUE(second->IsInMemory());
  EXPECT_TRUE(Application::FaultReported()) << "progress not saved is a fault";
  EXPECT_EQ(second->GetInt("Level"), 12);
  EXPECT_TRUE(Log::Contains("settings: " + File().string() +
                                " is in use by another running copy of the game; playing on a copy of the "
                                "progress it holds in memory, progress will not be saved",
                            LogLevel::Error));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  second->SetInt("Level", 20);
  EXPECT_EQ(first->GetInt("Level"), 12);
  second.reset();
  first.reset();
  // Closing the first game frees the folder.
  Log::Clear();
  auto third = SettingsFile::Open(File());
  EXPECT_FALSE(third->IsInMemory());
  EXPECT_EQ(third->GetInt("Level"), 12);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// A folder held by a game that has not made its file yet (or has only just created it): the
// second game says that the folder is in use, and only that, and touches nothing.
TEST_F(SettingsFileTest, AHeldFolderWithoutProgressYetGivesOneReason) {
  for (bool emptyFile : {false, true}) {
    SCOPED_TRACE(emptyFile ? "an empty file" : "no file");
    TempDir dir;
    FolderLock holder = FolderLock::Take(dir.Path());
    ASSERT_EQ(holder.GetState(), FolderLock::State::Held);
    const fs::path file = dir.Path() / "settings.db";
    if (emptyFile) WriteBytes(file, "");
    Log::Clear();
    auto store = SettingsFile::Open(file);
    ASSERT_TRUE(store->IsInMemory());
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(Log::Entries().back().text,
              "settings: cannot keep settings in " + file.string() +
                  " (it is in use by another running copy of the game); playing on in-memory settings, "
                  "progress will not be kept");
    store.reset();
    EXPECT_EQ(fs::exists(file), emptyFile);
    EXPECT_EQ(Leftovers(dir.Path()), std::vector<std::string>{});
  }
}

// Games started at the same moment on a fresh folder: one keeps the store, each other one says
// that the folder is in use, and none fails on the race to create the store.
TEST_F(SettingsFileTest, GamesStartedAtOnceOnAFreshFolderLeaveItToOne) {
  constexpr int kGames = 6;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const std::string outcomes = RunAtOnce(kGames, [&](int) {
      Log::Clear();
      Prefs::Open(dir.Path());
      // 'p' kept the store; 'c' plays on a copy and said so; anything else is a fault.
      const int errors = Log::Count(LogLevel::Error);
      if (Prefs::IsPersistent()) return errors == 0 ? 'p' : 'x';
      // The one line gives the one reason: nothing else (no missing file) is wrong.
      const std::string said = Log::Entries().empty() ? "" : Log::Entries().back().text;
      const bool oneReason =
          said.find("(it is in use by another running copy of the game);") != std::string::npos ||
          said.find("is in use by another running copy of the game; playing on a copy") != std::string::npos;
      return errors == 1 && oneReason ? 'c' : 'x';
    });
    EXPECT_EQ(outcomes, std::string(kGames - 1, 'c') + "p");
  }
}

// What a crash leaves: the file and its log as they were while the store was open. The store is
// checkpointed first, then takes `sets` sets of "k<i>" = i, one frame each.
void LeaveACrashedStore(const fs::path& from, const fs::path& to, int sets) {
  // The copies below must be taken while this store is open, because closing the last connection
  // makes SQLite fold the log into the file and delete it.
  auto store = SettingsFile::Open(from);
  // With the file up to date, the sets that follow exist in the log alone, so damage to the log
  // decides which of them survive.
  ASSERT_TRUE(store->Checkpoint());
  for (int i = 0; i < sets; ++i) ASSERT_TRUE(store->SetInt("k" + std::to_string(i), i));
  fs::copy_file(from, to);
  fs::copy_file(from.string() + "-wal", to.string() + "-wal");
}

constexpr size_t kFrame = 24 + 4096;  // one page and its header in the log
// Offset of frame n, counted from zero, past the log's 32-byte header: FrameAt(0) is 32 and
// FrameAt(1) is 4152. FrameAt(6) is 24752, the size of a log with exactly six frames.
size_t FrameAt(int n) { return 32 + n * kFrame; }

TEST_F(SettingsFileTest, ADamagedLogIsKeptAsideWithItsFile) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    // Whether an error line and a kept copy are expected. A torn last frame is the ordinary trace
    // of a killed writer, so it is dropped quietly.
    bool reported;
    int kept;  // sets the store still holds
  };
  // Each set is one frame, and reading stops at the first frame that fails its checksum. A changed
  // byte in the second frame therefore leaves only k0, a spoiled header leaves nothing, and
  // cutting into the sixth frame leaves k0 to k4.
  const std::vector<Case> cases = {
      {"a sound log", [](std::string&) {}, false, 6},
      {"a byte changed in the second frame", [](std::string& wal) { wal[FrameAt(1) + 24 + 1000] ^= 0x5a; },
       true, 1},
      {"the header overwritten", [](std::string& wal) { std::fill_n(wal.begin() + 4, 8, '\x11'); }, true, 0},
      {"the last frame torn, as a killed writer leaves it",
       [](std::string& wal) { wal.resize(FrameAt(5) + 24 + 1500); }, false, 5},
      {"only a frame header of the last set", [](std::string& wal) { wal.resize(FrameAt(5) + 24); }, false,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir live, crashed;
    const fs::path file = crashed.Path() / "settings.db";
    LeaveACrashedStore(live.Path() / "settings.db", file, 6);
    std::string wal = ReadBytes(file.string() + "-wal");
    // The cases address bytes by frame number, so they only hit what they name if each set really
    // took one frame.
    ASSERT_EQ(wal.size(), FrameAt(6));
    c.damage(wal);
    WriteBytes(file.string() + "-wal", wal);
    const std::string fileBytes = ReadBytes(file);
    Log::Clear();

    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    // Sets before the damage must read back as their own index, and later ones must be gone
    // entirely, giving the default of -1.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(store->GetInt("k" + std::to_string(i), -1), i < c.kept ? i : -1) << i;
    auto aside = FilesStartingWith(crashed.Path(), "settings.db.damaged-");
    EXPECT_EQ(
        Log::Contains("settings: the write-ahead log of " + file.string() + " is damaged", LogLevel::Error),
        c.reported);
    EXPECT_EQ(Log::Count(LogLevel::Error), c.reported ? 1 : 0);
    EXPECT_EQ(aside.size(), c.reported ? 1u : 0u);
    // The checks below use aside[0], so a case without a kept copy, expected or not, stops here.
    if (!c.reported || aside.size() != 1) continue;
    EXPECT_TRUE(Log::Contains("the changes after the damage are lost; a copy is kept as " + aside[0].string(),
                              LogLevel::Error));
    EXPECT_TRUE(ReadBytes(aside[0]) == fileBytes);
    // The log is kept under the copy's name plus "-wal", which is where SQLite looks for it, so
    // the pair can still be opened together.
    EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == wal) << "the damaged log was changed";
  }
}

// The log restarts from its beginning after a checkpoint, leaving the earlier run's frames behind
// the new ones: they end the log without being damage.
TEST_F(SettingsFileTest, ALogThatRestartedIsNotDamaged) {
  TempDir live;
  // SQLite checkpoints by itself at 1000 frames; the sets after that restart the log.
  LeaveACrashedStore(live.Path() / "settings.db", File(), 1100);
  // Only about a hundred sets follow the automatic checkpoint, so a log longer than 500 frames
  // proves that frames of the earlier run are still lying behind the new ones.
  ASSERT_GT(fs::file_size(File().string() + "-wal"), FrameAt(500));
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
  // The newest key comes from the restarted log, while k0 was moved into the file by the
  // checkpoint; both sources have to be read.
  EXPECT_EQ(store->GetInt("k1099", -1), 1099);
  EXPECT_EQ(store->GetInt("k0", -1), 0);
  EXPECT_TRUE(FilesStartingWith(dir_.Path(), "settings.db.damaged-").empty());
}

TEST_F(SettingsFileTest, LeftoversOfInterruptedRecoveriesAreRemoved) {
  MakeStoreWithBackup();
  // Half-made files from both kinds of copying, a restore of the file and a refresh of the backup,
  // the latter with its SQLite journal.
  const fs::path leftovers[] = {File().string() + ".restoring", Backup().string() + ".tmp",
                                Backup().string() + ".tmp-journal"};
  for (const fs::path& f : leftovers) WriteBytes(f, "half a copy");
  Log::Clear();
  auto store = SettingsFile::Open(File());
  EXPECT_EQ(store->GetInt("Level"), 12);
  for (const fs::path& f : leftovers) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(Log::Contains("removed " + leftovers[0].string() + ", left by an interrupted restore"));
  EXPECT_TRUE(Log::Contains("removed " + leftovers[1].string() + ", left by an interrupted refresh"));
  // Clearing leftovers is routine: it is logged, but not as a warning, since the file and its
  // backup are both sound.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

// A disk that fills up during a restore or a refresh: the half-made copy goes, the last good copy
// stays, and the lines say what was done instead.
TEST_F(SettingsFileTest, AFailedRestoreOrRefreshLeavesNothingHalfMade) {
  MakeStoreWithBackup();
  const std::string goodCopy = ReadBytes(Backup());
  // Both limits used below, 8192 and 16384 bytes, are smaller than the copy, so writing it out
  // again must run out of room partway.
  ASSERT_GT(goodCopy.size(), 16384u);
  WriteBytes(File(), "garbage");
  {
    FileSizeLimit full(8192);
    Log::Clear();
    auto store = SettingsFile::Open(File());
    ASSERT_TRUE(store->IsInMemory());
    // The progress is still reachable because the good copy is read into memory, which needs no
    // room on disk.
    EXPECT_EQ(store->GetInt("Level"), 12);
    EXPECT_TRUE(
        Log::Contains("playing on a copy of its last good copy " + Backup().string(), LogLevel::Error));
    EXPECT_FALSE(Log::Contains("restored"));
  }
  EXPECT_FALSE(fs::exists(File().string() + ".restoring"));
  EXPECT_TRUE(ReadBytes(Backup()) == goodCopy);

  auto store = SettingsFile::Open(File());  // room again: the restore goes through
  ASSERT_FALSE(store->IsInMemory());
  // The value alone is 32768 bytes, twice the limit below, so the refresh cannot finish.
  store->SetString("big", std::string(32 * 1024, 'b'));
  {
    FileSizeLimit full(16384);
    EXPECT_FALSE(SettingsFile::RefreshBackup(*store));
  }
  // Both the half-made copy and its journal must be gone, while the old backup keeps its bytes: a
  // refresh may replace it only once the new copy is complete.
  EXPECT_FALSE(fs::exists(Backup().string() + ".tmp"));
  EXPECT_FALSE(fs::exists(Backup().string() + ".tmp-journal"));
  EXPECT_TRUE(ReadBytes(Backup()) == goodCopy);
}

// A disk that fills up at any point of a fresh start or of a refresh of the last good copy: once
// the store is closed nothing is left behind, neither a half-made copy nor SQLite's log and index
// beside it or beside the store.
TEST_F(SettingsFileTest, AFullDiskLeavesNoCompanionsBehind) {
  for (rlim_t limit = 0; limit <= 48 * 1024; limit += 4096) {
    SCOPED_TRACE("fresh start, room for " + std::to_string(limit) + " bytes a file");
    TempDir dir;
    std::unique_ptr<SettingsStore> store;
    {
      FileSizeLimit full(limit);
      store = SettingsFile::Open(dir.Path() / "settings.db");
    }
    store.reset();
    EXPECT_EQ(Leftovers(dir.Path()), std::vector<std::string>{});
  }
  // A small store's copy fits where SQLite's index for it (32 KB) does not; a large one's does not.
  for (size_t big : {0, 48 * 1024})
    for (rlim_t limit = 4096; limit <= 64 * 1024; limit += 4096) {
      SCOPED_TRACE("refresh of " + std::to_string(big) + " bytes, room for " + std::to_string(limit) +
                   " bytes a file");
      TempDir dir;
      auto store = SettingsFile::Open(dir.Path() / "settings.db");
      store->SetInt("Level", 12);
      store->SetString("big", std::string(big, 'b'));
      ASSERT_TRUE(store->Checkpoint());
      {
        FileSizeLimit full(limit);
        if (SettingsFile::RefreshBackup(*store)) continue;  // room enough for the copy and its index
      }
      store.reset();
      EXPECT_EQ(Leftovers(dir.Path()), std::vector<std::string>{});
    }
}

TEST_F(SettingsFileTest, AnEmptyLastGoodCopyIsNotReportedAsRestored) {
  for (bool fileMissing : {false, true}) {
    SCOPED_TRACE(fileMissing ? "file missing" : "file damaged");
    TempDir dir;
    const fs::path file = ClosedStoreWithProgress(dir);
    // A zero-length copy opens as a valid empty database, so restoring it would succeed while
    // bringing nothing back. The log must not call that restored.
    WriteBytes(SettingsFile::BackupPath(file), "");
    if (fileMissing) {
      fs::remove(file);
    } else {
      WriteBytes(file, "garbage");
    }
    Log::Clear();
    auto store = SettingsFile::Open(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("Level"));
    EXPECT_FALSE(Log::Contains("restored"));
    EXPECT_TRUE(Log::Contains("the last good copy " + SettingsFile::BackupPath(file).string() +
                                  " is empty; starting with empty settings",
                              LogLevel::Error));
  }
}

// A file that goes bad under an open store (a failing disk, another program) must not replace the
// last good copy when the game quits.
TEST_F(SettingsFileTest, AStoreDamagedWhileOpenDoesNotReplaceTheGoodCopy) {
  auto store = SettingsFile::Open(File());
  WriteProgress(*store);
  ASSERT_TRUE(SettingsFile::RefreshBackup(*store));
  // Moves the sets from the log into the file. Otherwise newer pages in the log could be read in
  // place of the ones spoiled below, hiding the damage.
  ASSERT_TRUE(store->Checkpoint());
  const std::string goodCopy = ReadBytes(Backup());

  std::string bytes = ReadBytes(File());
  // The third page is hit and the header is left alone, so the file can still be opened by the
  // second connection.
  std::fill_n(bytes.begin() + 2 * 4096, 64, '\xff');
  WriteBytes(File(), bytes);
  // A write through a second connection makes the store drop its cached pages and read the disk.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // The version number sits in the database header, so this write changes the file without
  // touching a setting.
  sqlite3_exec(other, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The store is checked before it is copied, so the refresh fails here and the earlier copy stays
  // byte for byte.
  EXPECT_FALSE(SettingsFile::RefreshBackup(*store));
  EXPECT_TRUE(Log::Contains("fails its integrity check", LogLevel::Error));
  EXPECT_TRUE(ReadBytes(Backup()) == goodCopy);
}

}  // namespace
}  // namespace engine::testing
