#include "game/second/progress/data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/box_reward_manager.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/progress/progress_seams.h"
#include "game/second/progress/slogan_manager.h"
#include "game/services/apps_flyer_log_manager.h"
#include "game/services/stats_manager.h"
#include "game/shared/currency.h"
#include "game/shared/number_text.h"
#include "game/shared/stored_settings.h"

namespace {

const engine::StaticReset kReset("DataManager", [] { Singleton<DataManager>::ResetInstance(); });

namespace keys = progress_keys;

// The second generation's own progress: a key only its play (or an earlier carry-over) writes, or a
// collection list only its play fills. Presence counts, sound or not: spent gold is still progress,
// and a damaged row is no licence to overwrite it. The normal no-play list is left out: the first
// start fills it from the stars alone.
bool HoldsOwnProgress() {
  for (const StoredInt* key :
       {&keys::kLevelNew2, &keys::kLevelNew, &keys::kLevelUnlock, &keys::kStar, &keys::kGold})
    if (StoredSettings::Has(key->key)) return true;
  for (const StoredText* key :
       {&keys::kNormalHasPlayList, &keys::kSpecialHasPlayList, &keys::kSpecialNoPlayList})
    if (!StoredSettings::Get(*key, "").empty()) return true;
  return false;
}

}  // namespace

void DataManager::StartUp() {
  // The collection is read once per start, first: a carry-over adds its special levels to what is
  // stored, and a second read would only repeat its warnings about a damaged list.
  BookPicManager::Instance().Init();
  if (StoredSettings::Get(keys::kLiveProgressCarried) != 1) {
    // The mark alone cannot be trusted once it is missing or damaged: a carry-over onto the
    // second generation's own progress would throw that progress away.
    const char* mark = !StoredSettings::Has(keys::kLiveProgressCarried.key)       ? "is missing"
                       : StoredSettings::Get(keys::kLiveProgressCarried, -1) == 0 ? "is 0"
                                                                                  : "is damaged";
    if (HoldsOwnProgress()) {
      engine::Log::Warning(
          "progress: \"{}\" {} but the second generation's own progress is stored; the live progress is "
          "not carried over onto it",
          keys::kLiveProgressCarried.key, mark);
    } else {
      const int level = StoredSettings::Get(stored::kLevel);
      OldDataToNew();
      if (level > 1) {
        engine::Log::Info(
            "progress: carried the live progress over (level {}): {} stars, {} gold, {} special levels",
            level, StoredSettings::Get(keys::kStar), StoredSettings::Get(keys::kGold),
            BookPicManager::Instance().SpecialNoPlayList.size());
      } else {
        engine::Log::Info("progress: \"{}\" {} and there is no live progress to carry over",
                          keys::kLiveProgressCarried.key, mark);
      }
    }
    StoredSettings::Set(keys::kLiveProgressCarried, 1);
  }
  InitAfterCollection();
}

void DataManager::Init() {
  BookPicManager::Instance().Init();
  InitAfterCollection();
}

void DataManager::InitAfterCollection() {
  SloganManager::Instance().Init();
  AppsFlyerLogManager::Instance().Init();
  DailyRewardManager::Instance().Init();
  BoxRewardManager::Instance().Init();
  OldDataToNew2();
  levelUnlock_ = StoredSettings::Get(keys::kLevelUnlock);
  level_ = StoredSettings::Get(keys::kLevelNew2);
  star_ = StoredSettings::Get(keys::kStar);
  gold_ = StoredSettings::Get(keys::kGold);
  handSkinSelect_ = StoredSettings::Get(stored::kHandSkinSelect);
  BookPicManager::Instance().CalculateNormalUnlock(star_, UnlockNeedStar);
}

void DataManager::SetLevel(int value) {
  level_ = std::max(value, 1);
  StoredSettings::Set(keys::kLevelNew2, level_);
  StatsManager::Instance().LogEventFacebookLevel(std::to_string(level_));
  StatsManager::Instance().LogEventAppsFlyer(fmt::format("level_achieved_{}", level_));
}

void DataManager::SetLevelUnlock(int value) {
  levelUnlock_ = std::clamp(value, 1, keys::kAllUnlocked);
  StoredSettings::Set(keys::kLevelUnlock, levelUnlock_);
}

void DataManager::SetStar(int value) {
  star_ = std::max(value, 0);
  StoredSettings::Set(keys::kStar, star_);
  BookPicManager::Instance().CalculateNormalUnlock(star_, UnlockNeedStar);
  ProgressSeams::Views().RefreshStartView();
}

void DataManager::SetHandSkinSelect(int value) {
  handSkinSelect_ = std::clamp(value, stored::kHandSkinSelect.min, stored::kHandSkinSelect.max);
  StoredSettings::Set(stored::kHandSkinSelect, handSkinSelect_);
}

void DataManager::ChangeGold(int gold) {
  gold_ = currency::AddAbove(0, gold_, gold);
  StoredSettings::Set(keys::kGold, gold_);
  ProgressSeams::Views().RefreshStartView();
}

void DataManager::EndOnce() { SetLevel(level_ == INT_MAX ? level_ : level_ + 1); }

int DataManager::GetNextNormalLevel() const {
  if (levelUnlock_ < keys::kAllUnlocked) return levelUnlock_;
  return engine::Random::Range(1, levelUnlock_);
}

void DataManager::GetNextUnlockStar(int& lastStar, int& nextStar) const {
  lastStar = UnlockNeedStar[UnlockNeedStar.size() - 2];
  nextStar = UnlockNeedStar.back();
  for (size_t i = 0; i < UnlockNeedStar.size(); ++i) {
    if (UnlockNeedStar[i] <= star_) continue;
    nextStar = UnlockNeedStar[i];
    // Below the first threshold (negative stars) there is no band under it; the first one serves.
    lastStar = UnlockNeedStar[i == 0 ? 0 : i - 1];
    return;
  }
}

std::string DataManager::SwitchNumToString(int likeNum) { return number_text::ShortCount(likeNum); }

void DataManager::OldDataToNew2() {
  const int old = StoredSettings::Get(keys::kLevelNew);
  if (old <= 1) return;
  StoredSettings::Set(keys::kLevelNew2, old);
  StoredSettings::Set(keys::kLevelUnlock, std::min(old, keys::kAllUnlocked));
  StoredSettings::Set(keys::kLevelNew, 0);
}

void DataManager::OldDataToNew() {
  const int level = StoredSettings::Get(stored::kLevel);
  if (level <= 1) return;
  StoredSettings::Set(keys::kStar, 3 * (level - 1));
  likeNum_ = StoredSettings::Get(stored::kLikeNum);
  StoredSettings::Set(keys::kGold, likeNum_);
  // Every live theme's bought levels count, the fourth theme's too.
  int bought = 0;
  for (const StoredInt& key : stored::kSpecialLevel) bought += StoredSettings::Get(key);
  for (int index = 1; index <= std::min(bought, TotalSpecialLevel); ++index)
    BookPicManager::Instance().AddSpecialNoPlayIndex(index);
  // The live front end starts again from level 1, the value it reads without a word; it is
  // also at or below 1, so this carry-over finds nothing to carry the next time, as a 0 would.
  // A 0 is outside what the live game can hold: every live start after the carry-over would
  // report its own store as damaged.
  StoredSettings::Set(stored::kLevel, 1);
}

void DataManager::DebugData() {
  star_ = 252;
  StoredSettings::Set(keys::kStar, star_);
  BookPicManager::Instance().CalculateNormalUnlock(star_, UnlockNeedStar);
  gold_ = 95478;
  StoredSettings::Set(keys::kGold, gold_);
  SetLevelUnlock(keys::kAllUnlocked);
}
