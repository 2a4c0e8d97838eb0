// libFuzzer target: any bytes as the stored texts the game parses at start-up and in play: the
// collection lists, the daily claim's and the offline rewards' time stamps, the register date.
// The input is split at line feeds, one text per key in the order of kKeys. Each reader must take
// what reads and drop the rest without a crash or a sanitizer report; a stamp that parses must
// format back to the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/live/rewards/ui_daily_control.h"
#include "game/live/state/data.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/daily_reward_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/offline_view.h"
#include "game/services/apps_flyer_log_manager.h"
#include "game/shared/stored_keys.h"

namespace {

namespace keys = progress_keys;

constexpr std::string_view kKeys[] = {
    keys::kNormalNoPlayList.key,   keys::kNormalHasPlayList.key,  keys::kSpecialNoPlayList.key,
    keys::kSpecialHasPlayList.key, keys::kDailyRewardGetTime.key, keys::kOfflineRewardTime.key,
    stored::kLastOfflineRewardTime.key, stored::kRegisterDate.key,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::StaticReset::ResetAll();
  engine::Log::SetEcho(false);
  engine::Clock::SetSource(std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 6, 1, 12)));
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::string_view key : kKeys) {
    const size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    engine::Prefs::SetString(key, text);
    if (auto stamp = engine::DateTime::Parse(text)) {
      if (stamp->Format() != text) __builtin_trap();
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }

  // The collection: the lists read, a change writes them back clean, and a second read of what was
  // written keeps everything.
  BookPicManager& book = BookPicManager::Instance();
  book.Init();
  book.CalculateNormalUnlock(40, DataManager::UnlockNeedStar);
  book.AddSpecialNoPlayIndex(1);
  book.AddNormalHasPlayIndex(1, 2);
  book.AddSpecialHasPlayIndex(1, 3);
  const auto normal = book.NormalHasPlayList;
  const auto special = book.SpecialNoPlayList;
  book.Init();
  if (book.NormalHasPlayList != normal || book.SpecialNoPlayList != special) __builtin_trap();
  int type = 0, index = 0;
  book.GetNextLevel(type, index);

  // The stamps, as the daily reward, the offline rewards of both front ends and the retention
  // check read them.
  (void)OfflineView::Revenue(OfflineView::StoredMinutesAway());
  DailyRewardManager::Instance().Init();
  DailyRewardManager::Instance().JudgeShowView();
  AppsFlyerLogManager::Instance().Init();
  AppsFlyerLogManager::Instance().JudgeRetention();
  engine::World world;
  Data::shared.LastOfflineRewardTime = engine::Prefs::GetString(stored::kLastOfflineRewardTime.key);
  auto* holder = engine::GameObject::Create("UIDailyControl");
  UIDailyControl* daily = holder->AddComponent<UIDailyControl>();
  (void)daily->GetOfflineDays();
  (void)daily->GetOfflineMinutes();
  daily->RewardTimeRefresh();
  return 0;
}
