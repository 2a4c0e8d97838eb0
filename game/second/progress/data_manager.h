#pragma once
// The second generation's progress: the level counter, how far the normal levels are unlocked,
// stars, gold and the hand skin, each kept in memory and in the stored settings. Init starts the
// other progress managers and the analytics counter, carries an older level key over, and unlocks
// the normal levels the stars have reached.
#include <string>
#include <vector>

#include "game/shared/singleton.h"
#include "game/tables/level_assets.h"

class DataManager : public Singleton<DataManager> {
 public:
  static constexpr int TotalNormalLevel = frontend2::kNormalLevels;
  static constexpr int TotalSpecialLevel = frontend2::kSpecialLevels;
  /// The star threshold of each group of twelve normal levels.
  static inline const std::vector<int> UnlockNeedStar = {0,   20,  40,  60,  80,  100, 120, 140,
                                                         160, 180, 200, 220, 240, 260, 280};

  /// The first start of the second generation on a data folder: carries the live front end's
  /// progress over once per folder (OldDataToNew, before Init reads what it writes), then Init.
  void StartUp();
  /// Starts the progress managers and analytics counter, carries "LevelNew" over, loads the stored
  /// members (no setter runs, so nothing is reported) and unlocks the star groups reached.
  void Init();

  int Level() const { return level_; }
  /// Stores the counter and reports it to the social service and AppsFlyer ("level_achieved_<n>").
  void SetLevel(int value);
  int LevelUnlock() const { return levelUnlock_; }
  void SetLevelUnlock(int value);
  int Star() const { return star_; }
  /// Stores, unlocks the star groups reached and refreshes the start view (ProgressSeams).
  void SetStar(int value);
  /// Gold in memory; only ChangeGold stores it.
  int Gold() const { return gold_; }
  void SetGold(int value) { gold_ = value; }
  /// Set only by the carry-over of the live progress; never stored.
  int LikeNum() const { return likeNum_; }
  void SetLikeNum(int value) { likeNum_ = value; }
  int HandSkinSelect() const { return handSkinSelect_; }
  void SetHandSkinSelect(int value);

  /// Adds `gold` (negative to spend); the total stays within 0 and the largest int. Stores and
  /// refreshes the start view. Every earning and spending of gold goes through here.
  void ChangeGold(int gold);
  /// One level finished: the counter goes up through its setter, so both level events are sent.
  void EndOnce();
  /// The normal level to offer: the highest unlocked while some are locked, else one of all of them
  /// drawn from the game's random source.
  int GetNextNormalLevel() const;
  /// The star band the player is in: the threshold below Star and the one above it (260 to 280
  /// from 280 stars on).
  void GetNextUnlockStar(int& lastStar, int& nextStar) const;
  /// Short display text: 999, 1.2K (cut, not rounded, to a tenth), 123K, 2,000K.
  static std::string SwitchNumToString(int likeNum);
  /// Carries "LevelNew" into "LevelNew2" and "LevelUnlock" once.
  void OldDataToNew2();
  /// Carries the live front end's progress ("Level", "LikeNum", theme levels) into stars, gold and
  /// special levels, then stores "Level" 1: the live front end starts again from its first level.
  void OldDataToNew();
  /// Test progress for the debug mode: 252 stars, 95478 gold, everything unlocked; no view refresh.
  void DebugData();

 private:
  /// Init after the collection's lists are read.
  void InitAfterCollection();

  int level_ = 1;
  int levelUnlock_ = 1;
  int star_ = 0;
  int gold_ = 0;
  int likeNum_ = 0;
  int handSkinSelect_ = 1;
};
