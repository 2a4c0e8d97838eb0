/*
 * Fills the reward box, counts the boxes opened and writes both through to the stored settings.
 * Init loads what the other methods build on, so a change made before it would overwrite the saved
 * values.
 */
#include "game/second/progress/box_reward_manager.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "game/second/progress/progress_keys.h"
#include "game/shared/stored_settings.h"

namespace {
const engine::StaticReset kReset("BoxRewardManager", [] { Singleton<BoxRewardManager>::ResetInstance(); });
namespace keys = progress_keys;
}  // namespace

void BoxRewardManager::Init() {
  openCount_ = StoredSettings::Get(keys::kBoxRewardOpenCount);
  openProgress_ = StoredSettings::Get(keys::kBoxRewardOpenProgress);
  if (openProgress_ >= kFull) {
    openProgress_ = 0;
    StoredSettings::Set(keys::kBoxRewardOpenProgress, 0);
  }
}

void BoxRewardManager::ChangeProgress() {
  // The clamp turns 100 + 10 back into 100, the largest value the key's range allows.
  openProgress_ = std::clamp(openProgress_ + (openCount_ < 2 ? 20 : 10), 0, kFull);
  StoredSettings::Set(keys::kBoxRewardOpenProgress, openProgress_);
}

void BoxRewardManager::SetOpenCount(int value) {
  openCount_ = std::max(value, 0);
  StoredSettings::Set(keys::kBoxRewardOpenCount, openCount_);
}

void BoxRewardManager::OpenBox() {
  // The count rises first, so the third box already fills by 10.
  SetOpenCount(openCount_ + 1);
  openProgress_ = 0;
  StoredSettings::Set(keys::kBoxRewardOpenProgress, 0);
}
