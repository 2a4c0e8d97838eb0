#include "engine/platform/display_loss.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// What a run does before it ends on a lost display: the process is gone a moment later, so the
// write-ahead log must already be folded into the store's file.
TEST(DisplayLossTest, SettlingSavesTheProgressAndSaysWhyInOneLine) {
  testing::TestWorld world;
  ASSERT_TRUE(Prefs::SetInt("Level", 7));
  const fs::path wal = world.DataDir() / "settings.db-wal";
  ASSERT_GT(fs::file_size(wal), 0u);
  Log::Clear();
  EXPECT_NE(DisplayLoss::Settle("the X server closed the connection"), 0);
  EXPECT_EQ(fs::file_size(wal), 0u) << "checkpointed";
  ASSERT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("display went away (the X server closed the connection)", LogLevel::Error));
  EXPECT_EQ(Prefs::GetInt("Level"), 7);
}

}  // namespace
}  // namespace engine
