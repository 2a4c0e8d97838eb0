/*
 * Keeps the unlocked and played levels of two level types in memory and mirrors them as text in
 * the stored settings. The shared helpers reach either type through a TypeLists, and the public
 * methods mostly pick the type and pass on. Init has to run before any change, since a change
 * writes its list out whole and would replace what was stored. The has-play list holds the order
 * of first plays and the star map the results, so both must hold the same levels.
 */
#include "game/second/progress/book_pic_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "game/second/progress/progress_keys.h"
#include "game/shared/stored_settings.h"
#include "game/tables/text_lines.h"

namespace {

const engine::StaticReset kReset("BookPicManager", [] { Singleton<BookPicManager>::ResetInstance(); });

namespace keys = progress_keys;

// One level type's two lists, their keys and their range, so that both types share one code path.
struct TypeLists {
  // These are references, so a TypeLists passed by value, or even as const, still gives access to
  // the manager's own lists, and it must not outlive the manager.
  std::vector<int>& noPlay;
  std::vector<int>& hasPlay;
  std::map<int, int>& stars;
  const StoredText& noPlayKey;
  const StoredText& hasPlayKey;
  int levels;
  // AddHasPlay logs the first text when a level stood in both lists, the second when it is in
  // neither.
  const char* firstError;
  const char* secondError;
};

TypeLists Normal(BookPicManager& m) {
  return {m.NormalNoPlayList,       m.NormalHasPlayList,      m.NormalStarDic,
          keys::kNormalNoPlayList,  keys::kNormalHasPlayList, frontend2::kNormalLevels,
          "增加已玩普通关卡出错：", "增加已玩普通关卡出错2："};
}

TypeLists Special(BookPicManager& m) {
  return {m.SpecialNoPlayList,      m.SpecialHasPlayList,      m.SpecialStarDic,
          keys::kSpecialNoPlayList, keys::kSpecialHasPlayList, frontend2::kSpecialLevels,
          "增加已玩特殊关卡出错：", "增加已玩特殊关卡出错2："};
}

bool Contains(const std::vector<int>& list, int index) {
  return std::find(list.begin(), list.end(), index) != list.end();
}

// Empty text gives no parts, but an empty stretch between separators counts as one: "3,,5" gives
// three parts, the middle one empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t stop = text.find(separator, start);
    parts.push_back(
        text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
    if (stop == std::string_view::npos) return parts;
    start = stop + 1;
  }
}

void DroppedWarning(const StoredText& key, int dropped) {
  if (dropped == 0) return;
  engine::Log::Warning(
      "collection: stored \"{}\" had {} unreadable entries; they are dropped and the list "
      "is written back without them at its next change",
      key.key, dropped);
}

// Played levels first, so that a level found in both lists stays a played one.
void LoadHasPlay(TypeLists t) {
  int dropped = 0;
  // The text stays in a local because the parts from Split are views into it.
  const std::string stored = StoredSettings::Get(t.hasPlayKey, "");
  for (std::string_view entry : Split(stored, '|')) {
    const std::vector<std::string_view> parts = Split(entry, ',');
    int level = 0, star = 0;
    // The first entry for a level wins. With 84 levels, "5,0|5,1|90,0" keeps level 5 with 0 stars
    // and drops two entries, one as a repeat and one as out of range.
    if (parts.size() != 2 || !ParseWholeInt(parts[0], level) || !ParseWholeInt(parts[1], star) || level < 1 ||
        level > t.levels || star < 0 || star > keys::kMaxStars || t.stars.contains(level)) {
      ++dropped;
      continue;
    }
    t.stars.emplace(level, star);
    t.hasPlay.push_back(level);
  }
  DroppedWarning(t.hasPlayKey, dropped);
}

void LoadNoPlay(TypeLists t) {
  int dropped = 0;
  const std::string stored = StoredSettings::Get(t.noPlayKey, "");
  for (std::string_view entry : Split(stored, ',')) {
    int level = 0;
    // Repeats and levels already loaded as played count as dropped too, so the number in the
    // warning covers more than text that does not parse.
    if (!ParseWholeInt(entry, level) || level < 1 || level > t.levels || t.stars.contains(level) ||
        Contains(t.noPlay, level)) {
      ++dropped;
      continue;
    }
    t.noPlay.push_back(level);
  }
  DroppedWarning(t.noPlayKey, dropped);
}

void StoreNoPlay(const TypeLists& t) {
  std::string text;
  for (int level : t.noPlay) {
    if (!text.empty()) text += ',';
    text += std::to_string(level);
  }
  StoredSettings::Set(t.noPlayKey, text);
}

// In the order the levels were first played, which is the has-play list's order.
void StoreHasPlay(const TypeLists& t) {
  std::string text;
  // at() throws for a level without stars, so each level put into hasPlay needs its entry in the
  // map first. Two levels read as "12,1|3,0".
  for (int level : t.hasPlay)
    text += fmt::format("{}{},{}", text.empty() ? "" : "|", level, t.stars.at(level));
  StoredSettings::Set(t.hasPlayKey, text);
}

bool Has(const TypeLists& t, int index) { return Contains(t.noPlay, index) || t.stars.contains(index); }

void AddNoPlay(TypeLists t, int index) {
  if (index < 1 || index > t.levels || Has(t, index)) {
    engine::Log::Warning("collection: level {} is not added to \"{}\": {}", index, t.noPlayKey.key,
                         index < 1 || index > t.levels ? "no such level" : "it is already in the collection");
    return;
  }
  // Goes to the end unsorted, so GetNextLevel offers it after the levels already waiting; for
  // normal levels, the next group added sorts it into place.
  t.noPlay.push_back(index);
  StoreNoPlay(t);
}

void AddHasPlay(TypeLists t, int index, int star) {
  // A count outside the range would make LoadHasPlay drop the level at the next start.
  star = std::clamp(star, 0, keys::kMaxStars);
  const auto at = std::find(t.noPlay.begin(), t.noPlay.end(), index);
  if (at != t.noPlay.end()) {
    t.noPlay.erase(at);
    StoreNoPlay(t);
    if (t.stars.contains(index)) {
      engine::Log::Error("{}{}", t.firstError, index);
    } else {
      t.stars.emplace(index, star);
      t.hasPlay.push_back(index);
    }
  } else if (!t.stars.contains(index)) {
    engine::Log::Error("{}{}", t.secondError, index);
    return;  // nothing changed, so nothing to write
  } else if (t.stars[index] < star) {
    // The branch before has returned for levels without stars, so the indexing here cannot create
    // an entry. A replay with equal or fewer stars leaves the best result alone.
    t.stars[index] = star;
  }
  StoreHasPlay(t);
}

}  // namespace

// Assigning a fresh manager empties the lists, stars and prices, so a second Init does not append
// to the results of the first.
void BookPicManager::Init() {
  *this = BookPicManager();
  LoadHasPlay(Normal(*this));
  LoadNoPlay(Normal(*this));
  LoadHasPlay(Special(*this));
  LoadNoPlay(Special(*this));
  // Set before the price table is read: a missing table leaves special levels without prices, but
  // the collection itself counts as loaded.
  loaded_ = true;

  auto asset = engine::Resources::Load<engine::TextAsset>("Config/specialgold");
  if (!asset || asset->Text().empty()) {
    engine::Log::Error("特殊关卡数据为空");
    return;
  }
  int unreadable = 0;
  for (const std::string& line : SplitTextLines(asset->Text())) {
    int price = 0;
    const bool ok = ParseWholeInt(line, price) && price >= 0;
    SpecialGoldList.push_back(ok ? std::optional<int>(price) : std::nullopt);
    unreadable += ok ? 0 : 1;
  }
  if (unreadable > 0 || SpecialGoldList.size() < frontend2::kSpecialLevels)
    engine::Log::Error(
        "collection: \"Config/specialgold\" has {} unreadable prices and {} of {}; those "
        "special levels cannot be bought",
        unreadable, SpecialGoldList.size(), frontend2::kSpecialLevels);
}

bool BookPicManager::IsNormalHasIndex(int index) const {
  return Contains(NormalNoPlayList, index) || NormalStarDic.contains(index);
}
bool BookPicManager::IsSpecialHasIndex(int index) const {
  return Contains(SpecialNoPlayList, index) || SpecialStarDic.contains(index);
}
bool BookPicManager::IsNormalHasPlay(int index) const { return NormalStarDic.contains(index); }
bool BookPicManager::IsSpecialHasPlay(int index) const { return SpecialStarDic.contains(index); }

// 0 can also be the result of a played level; IsNormalHasPlay tells the two apart.
int BookPicManager::GetNormalHasPlayStar(int index) const {
  const auto it = NormalStarDic.find(index);
  return it == NormalStarDic.end() ? 0 : it->second;
}
int BookPicManager::GetSpecialHasPlayStar(int index) const {
  const auto it = SpecialStarDic.find(index);
  return it == SpecialStarDic.end() ? 0 : it->second;
}

std::optional<int> BookPicManager::GetSpecialUnLockGold(int index) const {
  if (index < 1 || index > static_cast<int>(SpecialGoldList.size())) return std::nullopt;
  return SpecialGoldList[index - 1];
}

void BookPicManager::GetNextLevel(int& levelType, int& levelIndex) const {
  if (!NormalNoPlayList.empty()) {
    levelType = 1;
    levelIndex = NormalNoPlayList.front();
  } else if (!SpecialNoPlayList.empty()) {
    levelType = 2;
    levelIndex = SpecialNoPlayList.front();
  } else if (!SpecialHasPlayList.empty() &&
             (NormalHasPlayList.empty() || engine::Random::Range(0, 100) > 50)) {
    // Values 51 to 99 lead here, 49 of the 100. Without any played normal level the draw is
    // skipped and a special level is certain.
    levelType = 2;
    levelIndex = SpecialHasPlayList[engine::Random::Range(0, static_cast<int>(SpecialHasPlayList.size()))];
  } else if (!NormalHasPlayList.empty()) {
    levelType = 1;
    levelIndex = NormalHasPlayList[engine::Random::Range(0, static_cast<int>(NormalHasPlayList.size()))];
  } else {
    levelType = 1;
    levelIndex = 1;
  }
}

void BookPicManager::AddNormalNoPlayIndex(const std::vector<int>& indexList) {
  // A level unlocked on its own before its group came is not added twice.
  for (int index : indexList)
    if (index >= 1 && index <= frontend2::kNormalLevels && !IsNormalHasIndex(index))
      NormalNoPlayList.push_back(index);
  // GetNextLevel takes the front of this list, so sorting makes it offer the lowest unplayed
  // level. Repeats within indexList are already gone, as each push is seen by the next check.
  std::sort(NormalNoPlayList.begin(), NormalNoPlayList.end());
  StoreNoPlay(Normal(*this));
}

void BookPicManager::AddNormalNoPlayIndex(int index) { AddNoPlay(Normal(*this), index); }
void BookPicManager::AddSpecialNoPlayIndex(int index) { AddNoPlay(Special(*this), index); }
void BookPicManager::AddNormalHasPlayIndex(int index, int star) { AddHasPlay(Normal(*this), index, star); }
void BookPicManager::AddSpecialHasPlayIndex(int index, int star) { AddHasPlay(Special(*this), index, star); }

// Group i starts at level 12 * i + 1: group 0 unlocks 1 to 9, group 1 unlocks 13 to 21, and 10 to
// 12 are left out. The first threshold not reached ends the search, so the thresholds must be in
// ascending order.
void BookPicManager::CalculateNormalUnlock(int star, const std::vector<int>& starUnlockList) {
  constexpr int kGroup = 12, kUnlockedByStars = 9;
  for (size_t i = 0; i < starUnlockList.size(); ++i) {
    if (star < starUnlockList[i]) return;
    const int first = kGroup * static_cast<int>(i) + 1;
    // Only the first level stands for the group, which keeps repeated calls with the same stars
    // from adding or storing anything again.
    if (IsNormalHasIndex(first)) continue;
    // Of 84 levels, group 6 (73 to 81) is the last that fits; group 7 would end at 93.
    if (first + kUnlockedByStars - 1 > frontend2::kNormalLevels) return;
    std::vector<int> group;
    for (int level = first; level < first + kUnlockedByStars; ++level) group.push_back(level);
    AddNormalNoPlayIndex(group);
  }
}
