/*
 * Drives the static settings interface through its life: in memory before it is opened, backed by
 * a file while open, and in memory again after a close or a static reset. Application pause and
 * quit notifications decide when changes move from the log into the file and when the backup is
 * renewed. Tests look at the files through copies, so the open store is left alone.
 */
#include "engine/store/prefs.h"

#include "engine/core/application.h"
#include "tests/engine/store/store_testing.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

using PrefsTest = SettingsStoreTest;

TEST_F(PrefsTest, WorkInMemoryBeforeOpenAndResetClearsThem) {
  EXPECT_FALSE(Prefs::IsPersistent());
  EXPECT_TRUE(Prefs::SetInt("Setting_Sound", 0));
  EXPECT_TRUE(Prefs::SetFloat("Volume", 0.5f));
  EXPECT_TRUE(Prefs::SetString("Name", "a"));
  EXPECT_EQ(Prefs::GetInt("Setting_Sound", 1), 0);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("Name"), "a");
  // The key holds an int, so asking for a string gives the default and not a converted "0".
  EXPECT_EQ(Prefs::GetString("Setting_Sound", "d"), "d");
  EXPECT_TRUE(Prefs::HasKey("Name"));
  EXPECT_TRUE(Prefs::DeleteKey("Name"));
  EXPECT_FALSE(Prefs::HasKey("Name"));
  EXPECT_TRUE(Prefs::Save());
  StaticReset::ResetAll();
  EXPECT_FALSE(Prefs::HasKey("Setting_Sound"));
  EXPECT_TRUE(Prefs::DeleteAll());
}

TEST_F(PrefsTest, KeepSetsAcrossCloseAndReset) {
  // Neither folder exists yet, so opening has to create both levels.
  Prefs::Open(dir_.Path() / "nested" / "data");
  ASSERT_TRUE(Prefs::IsPersistent());
  Prefs::SetInt("Level", 9);
  Prefs::SetString("LastOfflineRewardTime", "2026-06-01 12:00:00");
  StaticReset::ResetAll();  // what a test world does between tests: the store is closed
  EXPECT_FALSE(Prefs::IsPersistent());
  EXPECT_FALSE(Prefs::HasKey("Level"));

  Prefs::Open(dir_.Path() / "nested" / "data");
  EXPECT_EQ(Prefs::GetInt("Level"), 9);
  EXPECT_EQ(Prefs::GetString("LastOfflineRewardTime"), "2026-06-01 12:00:00");
  Prefs::DeleteAll();
  Prefs::Close();
  Prefs::Open(dir_.Path() / "nested" / "data");
  EXPECT_FALSE(Prefs::HasKey("Level"));
}

TEST_F(PrefsTest, PauseCheckpointsAndQuitRefreshesTheLastGoodCopy) {
  Prefs::Open(dir_.Path());
  Prefs::SetInt("LikeNum", 300);
  const fs::path file = Prefs::Store().Path();
  const fs::path backup = SettingsFile::BackupPath(file);
  TempDir scratch;
  ASSERT_FALSE(OpenCopyOf(file, scratch)->HasKey("LikeNum"));  // still only in the log

  Application::NotifyPause(false);  // resuming does not checkpoint
  EXPECT_FALSE(OpenCopyOf(file, scratch)->HasKey("LikeNum"));
  Application::NotifyPause(true);
  EXPECT_EQ(OpenCopyOf(file, scratch)->GetInt("LikeNum"), 300);

  EXPECT_FALSE(OpenCopyOf(backup, scratch)->HasKey("LikeNum"));  // the copy made when it opened
  // A second value tells the two events apart: the pause brought 300 into the file but left the
  // backup as it was, and the quit must bring 450 into both.
  Prefs::SetInt("LikeNum", 450);
  Application::NotifyQuit();
  EXPECT_EQ(OpenCopyOf(file, scratch)->GetInt("LikeNum"), 450);
  EXPECT_EQ(OpenCopyOf(backup, scratch)->GetInt("LikeNum"), 450);
}

TEST_F(PrefsTest, ClosedPrefsNoLongerListen) {
  Prefs::Open(dir_.Path());
  const fs::path backup = SettingsFile::BackupPath(Prefs::Store().Path());
  // This set reached the store after the backup was made. If the quit below still refreshed the
  // closed store's backup, Level would appear in it.
  Prefs::SetInt("Level", 2);
  Prefs::Close();
  Prefs::SetInt("Level", 3);  // in memory now
  Application::NotifyQuit();
  TempDir scratch;
  EXPECT_FALSE(OpenCopyOf(backup, scratch)->HasKey("Level"));
}

}  // namespace
}  // namespace engine::testing
