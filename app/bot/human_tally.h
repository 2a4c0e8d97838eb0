#pragma once
// What a run of the bot tells of clipping as a player meets it: per level the fingers finished
// without a failure and the health points lost, and over the run the share of fingers finished
// first time and the levels finished. The exact bot keeps the same count, which stays at every
// finger first time and nothing lost unless the rules change under it.
#include <string>

namespace bot {

/// One finger's clipping, seen frame by frame through the health the screen shows.
class HealthWatch {
 public:
  /// A finger starts with `health` points.
  explicit HealthWatch(int health) : last_(health) {}
  /// The health shown now: a fall counts as lost, a rise (the retry's fresh points) does not.
  void See(int health);
  /// The finger failed (its health ran out) and was tried again.
  void Failed() { failed_ = true; }
  int Lost() const { return lost_; }
  bool FirstTime() const { return !failed_; }

 private:
  int last_;
  int lost_ = 0;
  bool failed_ = false;
};

/// One level's clipping, or a whole run's.
struct ClipTally {
  int fingers = 0;    // fingers clipped
  int firstTime = 0;  // of those, finished without a failure
  int healthLost = 0;
  int levels = 0;     // levels finished

  void Add(const HealthWatch& finger);
  void Add(const ClipTally& level);
};

/// The per-level line's end: " first-time 4/5 health-lost 2".
std::string FormatClipping(const ClipTally& level);
/// The run's summary line: "summary: fingers finished first time 96.0 % (48 of 50), health lost
/// 7, levels finished 10".
std::string FormatSummary(const ClipTally& run);

}  // namespace bot
