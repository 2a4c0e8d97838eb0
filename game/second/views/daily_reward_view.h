#pragma once
// The daily reward: one cell per day of the nine-day table, today's lit and the days claimed
// ticked, paying today's gold once, or twice after a rewarded advertisement. Shown by the daily
// reward manager when a reward is due.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/resources/object_template.h"
#include "engine/ui/text.h"
#include "game/second/progress/daily_reward_manager.h"

class DailyRewardCell : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> TitleTxt, ValueTxt;
  /// Today's highlight, and the tick of a day already claimed.
  engine::Ref<engine::GameObject> SelectedObj, ClaimedObj;
  int _index = 0;
  DailyRewardData _data;

  /// Day `index` (from 1) paying `data`: "DAY " + index and the day's gold.
  void Init(int index, const DailyRewardData& data);
  /// Lit exactly when the day is today's; ticked when it lies before today's.
  void RefreshView();
};

class DailyRewardView : public engine::Behaviour {
 public:
  /// The cell as the template lays it out (hidden once the cells are built), and the recipe it
  /// was built from: the engine copies objects by building them again.
  engine::Ref<engine::GameObject> CellObj;
  std::shared_ptr<engine::ObjectTemplate> CellRecipe;
  /// Where cell i sits in its parent (anchored); a cell without a place stays where CellObj is.
  std::vector<engine::Vec2> CellPositions;
  engine::Ref<engine::GameObject> DoubleBtn, GetBtnObj;
  std::vector<engine::Ref<DailyRewardCell>> _cellList;

  static inline engine::Ref<DailyRewardView> Instance;

  /// Becomes Instance; one cell per day of the table, named Cell1 to Cell9; hides.
  void Init();
  /// Cells refreshed, the double offer shown and the plain collect 2 s later.
  void Show();
  void DelayShowGetBtn();
  /// Pays today's gold once and closes.
  void OnClickOne();
  /// Asks for the doubling advertisement; its payout pays twice today's gold and closes.
  void OnClickDouble();
  void DelayCollectDouble(bool isReward);
  void Hide();

  void Awake() override;
  void OnDestroy() override;
  static void ResetClassState();
};
