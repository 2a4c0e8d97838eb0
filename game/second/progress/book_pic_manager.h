#pragma once
// The second generation's collection: which levels are unlocked, which were played and with how many
// stars, and what each special level costs. Level types: 1 normal (84 levels), 2 special (12), each
// numbered from 1. Every change writes the lists it changed to the stored settings at once.
#include <map>
#include <optional>
#include <vector>

#include "game/shared/singleton.h"

class BookPicManager : public Singleton<BookPicManager> {
 public:
  std::vector<int> NormalNoPlayList;
  std::vector<int> NormalHasPlayList;
  /// Best stars of each played normal level.
  std::map<int, int> NormalStarDic;
  std::vector<int> SpecialNoPlayList;
  std::vector<int> SpecialHasPlayList;
  std::map<int, int> SpecialStarDic;
  /// Gold price of special level i at position i - 1; a level whose line did not read has none.
  std::vector<std::optional<int>> SpecialGoldList;

  /// Replaces what is in memory by the stored lists and the price table "Config/specialgold". A
  /// stored list that does not read in full keeps every entry that reads; the others are dropped
  /// with one warning naming the key, and the next change writes the list back clean.
  void Init();
  /// Init has read the stored lists since the manager was made.
  bool Loaded() const { return loaded_; }

  /// The level is in the collection (in either list of its type).
  bool IsNormalHasIndex(int index) const;
  bool IsSpecialHasIndex(int index) const;
  bool IsNormalHasPlay(int index) const;
  bool IsSpecialHasPlay(int index) const;
  /// Best stars of a played level; 0 for a level never played.
  int GetNormalHasPlayStar(int index) const;
  int GetSpecialHasPlayStar(int index) const;
  /// The price of special level `index` (1 to 12); none when the table has no sound price for it,
  /// which makes the level unbuyable rather than free.
  std::optional<int> GetSpecialUnLockGold(int index) const;
  /// The level to offer next: the first unplayed normal level, else the first unplayed special one,
  /// else a played one drawn at random (a special one 49 times in 100 when there are any). With
  /// nothing unlocked at all, normal level 1.
  void GetNextLevel(int& levelType, int& levelIndex) const;

  /// Appends the levels of `indexList` not in the collection yet, sorts the normal no-play list and
  /// stores it.
  void AddNormalNoPlayIndex(const std::vector<int>& indexList);
  /// Appends one normal level and stores the list; a level outside 1 to 84 or already in the
  /// collection is refused with a warning (it would be dropped as damage at the next start).
  void AddNormalNoPlayIndex(int index);
  /// As above for special levels (1 to 12); the collection calls it once the price is paid.
  void AddSpecialNoPlayIndex(int index);
  /// Records a play: the level moves from the no-play list to the has-play list, or a replay keeps
  /// the better of its stars. A level never unlocked is logged and ignored.
  void AddNormalHasPlayIndex(int index, int star);
  void AddSpecialHasPlayIndex(int index, int star);
  /// Unlocks the first nine levels of every group of twelve whose threshold `star` reaches (group i
  /// at starUnlockList[i]); a group already begun is skipped, one past the last level stops it.
  void CalculateNormalUnlock(int star, const std::vector<int>& starUnlockList);

 private:
  bool loaded_ = false;
};
