/*
 * Checks how a stored reward time is judged against the present: one lying too far in the future
 * is replaced by now, and any other is kept. Each row first writes its stamp to the settings, then
 * compares the returned time, the stored text and the number of log lines. A second look with the
 * returned time must change nothing.
 */
#include "game/shared/reward_stamp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "tests/support/test_world.h"

namespace {

using engine::DateTime;

constexpr StoredText kKey{"SomeRewardTime", stored::kStampBytes};

// Counts only the lines about stamps ahead, so other log entries do not disturb the result.
int AheadLines() {
  const auto& entries = engine::Log::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
    return e.text.find("more than a day ahead") != std::string::npos;
  }));
}

struct Case {
  const char* what;
  DateTime stamp;
  bool replaced;
};

TEST(RewardStampTest, OnlyAStampMoreThanADayAheadIsReplacedByNowStoredAndLoggedOnce) {
  engine::testing::TestWorld world;
  const DateTime now = DateTime::FromCivil(2027, 1, 4, 10);
  // The limit itself is still accepted: exactly one day ahead is kept, and one second more is
  // replaced.
  for (const Case& c : {
           Case{"in the past", now.AddDays(-3), false},
           Case{"now", now, false},
           Case{"a clock set back an hour", now.AddSeconds(3600), false},
           Case{"exactly a day ahead", now.AddDays(1), false},
           Case{"a second more than a day", now.AddDays(1).AddSeconds(1), true},
           Case{"ten years ahead", now.AddDays(3650), true},
           Case{"the last day there is", DateTime::FromCivil(9999, 12, 31), true},
       }) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    // The row has to exist beforehand, so that a kept stamp shows as untouched and a replaced one
    // as overwritten.
    engine::Prefs::SetString(std::string(kKey.key), c.stamp.Format());
    const DateTime counted = reward_stamp::CountFrom(kKey, c.stamp, now);
    EXPECT_EQ(counted, c.replaced ? now : c.stamp);
    EXPECT_EQ(engine::Prefs::GetString(std::string(kKey.key)), counted.Format());
    EXPECT_EQ(AheadLines(), c.replaced ? 1 : 0);
    // Once replaced, the stamp is now: the next look keeps it and logs nothing more.
    reward_stamp::CountFrom(kKey, counted, now);
    EXPECT_EQ(AheadLines(), c.replaced ? 1 : 0);
  }
}

}  // namespace
