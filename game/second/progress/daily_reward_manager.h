#pragma once
// The second generation's daily reward: gold once per calendar day along a nine-day table. Days
// need not follow each other: a player who skips days goes on with the next day of the table.
#include <vector>

#include "game/shared/singleton.h"

/// One day of the table: the gold paid that day.
struct DailyRewardData {
  int Count = 0;
};

class DailyRewardManager : public Singleton<DailyRewardManager> {
 public:
  static inline const std::vector<int> _goldList = {200, 500, 800, 1000, 1200, 1500, 1800, 2000, 2500};

  /// The nine days, in order; filled by Init.
  std::vector<DailyRewardData> ConfigList;
  /// The next day to claim, from 1; 10 once all nine were claimed.
  int DailyCount = 1;

  /// Reads the stored day and builds the table.
  void Init();
  /// Opens the view (ProgressSeams::Views().ShowDailyRewardView) when a reward is due: the table is not used up and nothing was claimed today or
  /// on a later date (a clock set back pays no day twice). A claim more than a day ahead of the
  /// clock is replaced by now and logged (game/shared/reward_stamp.h): nothing is due that day.
  void JudgeShowView();
  /// Pays the day's gold (twice with `isDouble`), moves to the next day and stores the claim time.
  /// Past the table's end it pays nothing and logs it.
  void GetReward(bool isDouble);
};
