#pragma once
// A world for the progress managers: the services started (the level events reach the event log),
// and a restart that drops every manager and reopens the store as the next run would.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/box_reward_manager.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_seams.h"
#include "game/second/progress/slogan_manager.h"
#include "sdk/services.h"
#include "tests/support/test_world.h"

namespace progress_testing {

// Counts what the progress managers ask of the views.
class ViewCallCount : public ProgressViewCalls {
 public:
  int refreshes = 0, dailyShown = 0;
  void RefreshStartView() override { ++refreshes; }
  void ShowDailyRewardView() override { ++dailyShown; }
};

class ProgressTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;

  void SetUp() override { sdk::Services::Start(sdk::ServiceSettings::Placeholders()); }

  /// The next run on the same data folder: fresh managers, the store closed and opened again.
  void Restart() {
    Singleton<DataManager>::ResetInstance();
    Singleton<BookPicManager>::ResetInstance();
    Singleton<DailyRewardManager>::ResetInstance();
    Singleton<BoxRewardManager>::ResetInstance();
    Singleton<SloganManager>::ResetInstance();
    engine::Prefs::Close();
    engine::Prefs::Open(world.DataDir());
  }

  static DataManager& Data() { return DataManager::Instance(); }
  static BookPicManager& Book() { return BookPicManager::Instance(); }
};

}  // namespace progress_testing
