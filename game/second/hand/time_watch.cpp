/*
 * Measures on the steady clock, which system time changes do not touch; EndTime leaves the start
 * in place, so calling it again measures from the same StartTime.
 */
#include "game/second/hand/time_watch.h"

#include "engine/core/log.h"

void TimeWatch::StartTime() { start_ = std::chrono::steady_clock::now(); }

long long TimeWatch::EndTime(std::string_view tip) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  engine::Log::Info("{}：{}", tip, static_cast<long long>(ms));
  return ms;
}
