#pragma once
// A stopwatch for logging how long a step took ("像素获取：12").
#include <chrono>
#include <string_view>

#include "game/shared/singleton.h"

class TimeWatch : public Singleton<TimeWatch> {
 public:
  /// Restarts the stopwatch.
  void StartTime();
  /// Stops it and logs `tip` + "：" + the whole milliseconds since StartTime; returns them.
  long long EndTime(std::string_view tip);

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
