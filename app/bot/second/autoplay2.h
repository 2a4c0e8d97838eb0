#pragma once
// The bot of the second generation: plays its levels through the pointer a player uses, on the
// same steps and aim as the live game's bot (PointerBot). From the home screen it closes what
// stands over it (the day's reward, the rating question, the offline reward, the consent
// dialog), presses the start button (and, when it offers the next level's advertisement instead,
// watches it if one is ready, else takes the last open level), clips every shell piece with the clippers, paints each
// layer until the step wheel or the next-finger button is offered, goes through the reward box
// between fingers, takes the photo, and walks the result and end views back home. `all` plays
// every normal level the collection holds and has not played yet, then buys every special level
// in the collection with the gold it has and plays it.
#include <functional>
#include <string>
#include <string_view>

#include "app/bot/human_tally.h"
#include "app/bot/plan.h"
#include "app/bot/pointer_bot.h"

class FingerControl;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bot {

/// One level of the second generation played.
struct LevelReport2 {
  int levelType = 1;   // 1 normal, 2 special
  int level = 0;       // numbered within its type
  int stars = 0;       // whole stars the result view awarded
  int gold = 0;        // gold earned from its start to the home screen
  double seconds = 0;  // game time from its start to the home screen
  ClipTally clipping;  // its fingers finished first time, the health points lost
};

/// The object called `name` in `root`'s tree (depth first, `root` included); null when none.
engine::GameObject* FindInTree(engine::Transform* root, std::string_view name);

/// The report's line on stdout: "normal level 7 stars 3 gold 240 seconds 58.3 first-time 5/5
/// health-lost 0".
std::string FormatReport(const LevelReport2& report);

class Autoplay2 : public PointerBot {
 public:
  using Reporter = std::function<void(const LevelReport2&)>;

  /// Plays `plan` through `pointer`, which must outlive the bot; `report` hears of each level.
  Autoplay2(engine::PointerDriver& pointer, Plan plan, Reporter report);

  int LevelsPlayed() const { return played_; }

 private:
  Script Run();
  // ---- home (autoplay2.cpp) ----
  Script ReachHome();
  Script ClosePanels();
  Script PlayFromHome();
  // ---- the collection (autoplay2_book.cpp) ----
  Script PlayFromBook(int levelType, int level);
  // ---- a level (autoplay2_level.cpp) ----
  Script PlayLevel();
  Script PlayFinger(int finger, ClipTally& level);
  Script ClipShells(FingerControl& finger, HealthWatch& watch);
  Script PaintLayer(FingerControl& finger, int layer);
  Script ThroughTheBox();
  Script ResultToHome();
  std::string Describe(const std::string& step) const override;
  /// The views' layout as the next frame will hit it: a headless run draws only on demand, so
  /// nothing else lays the canvases out between frames.
  void Look() override;

  Plan plan_;
  Reporter report_;
  int played_ = 0;
};

}  // namespace bot
