/*
 * Passes a parsed stamp through, or overwrites the stored one with the clock's time.
 */
#include "game/shared/reward_stamp.h"

#include "engine/core/log.h"
#include "game/shared/stored_settings.h"

namespace reward_stamp {

engine::DateTime CountFrom(const StoredText& key, engine::DateTime stamp, engine::DateTime now) {
  // Exactly 86400 seconds ahead is still kept; a past stamp gives a negative difference and passes
  // too.
  if (stamp - now <= kMostSecondsAhead) return stamp;
  engine::Log::Warning(
      "Rewards: the stored \"{}\" ({}) is more than a day ahead of the clock ({}); it is replaced by now "
      "and earns nothing this time",
      key.key, stamp.Format(), now.Format());
  StoredSettings::Set(key, now.Format());
  return now;
}

}  // namespace reward_stamp
