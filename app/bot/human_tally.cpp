/*
 * Adds up clipping results from frame to finger to level to run, and formats them for the report.
 */
#include "app/bot/human_tally.h"

#include <fmt/format.h>

namespace bot {

void HealthWatch::See(int health) {
  // Health shown as 3, 2, 3, 1 loses 1 + 2 = 3: the rise only resets the mark the next fall is
  // measured from.
  if (health < last_) lost_ += last_ - health;
  last_ = health;
}

void ClipTally::Add(const HealthWatch& finger) {
  ++fingers;
  if (finger.FirstTime()) ++firstTime;
  healthLost += finger.Lost();
}

void ClipTally::Add(const ClipTally& level) {
  fingers += level.fingers;
  firstTime += level.firstTime;
  healthLost += level.healthLost;
  // Only this overload carries the level count; adding a finger leaves it alone.
  levels += level.levels;
}

std::string FormatClipping(const ClipTally& level) {
  return fmt::format(" first-time {}/{} health-lost {}", level.firstTime, level.fingers, level.healthLost);
}

std::string FormatSummary(const ClipTally& run) {
  // No fingers clipped is no share at all, not a perfect one.
  const std::string share =
      run.fingers > 0 ? fmt::format("{:.1f} %", 100.0 * run.firstTime / run.fingers) : std::string("none");
  return fmt::format("summary: fingers finished first time {} ({} of {}), health lost {}, levels finished {}", share,
                     run.firstTime, run.fingers, run.healthLost, run.levels);
}

}  // namespace bot
