#pragma once
// The bot: plays levels through the same pointer a player's hand uses, one frame at a time. It
// looks at the screen as the last frame left it (where buttons stand, where the tool's working
// point shows, which screen is up) and feeds the pointer for the next frame: it presses buttons
// at their screen positions (the menu's start, the reward panels, the consent dialog, the book's
// tabs and cells), drags the clippers over each shell piece, brushes each layer until the judge
// offers the next step, takes the tips and the treasure, the next-finger and shot buttons, and
// the finish's next-level button (or its doubling advertisement, when the plan buys theme
// levels and needs the likes). It never calls a handler: every press goes through Input.
//
// A step that does not get where it is going within a generous stretch of game time ends the run
// with one line naming the level, the step and what the screen showed.
#include <functional>
#include <string>

#include "app/bot/hand_eye.h"
#include "app/bot/human_tally.h"
#include "app/bot/plan.h"
#include "app/bot/pointer_bot.h"
#include "app/bot/script.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class PointerDriver;
}  // namespace engine

namespace bot {

/// One level played.
struct LevelReport {
  int level = 0;       // the global level number (theme levels follow the normal ones)
  int likes = 0;       // likes it earned, its doubling included
  double seconds = 0;  // game time from its start to the next level's
  ClipTally clipping;  // its fingers finished first time, the health points lost
};

/// The report's line on stdout: "level 7 likes 412 seconds 58.3 first-time 5/5 health-lost 0".
std::string FormatReport(const LevelReport& report);

class Autoplay : public PointerBot {
 public:
  using Reporter = std::function<void(const LevelReport&)>;

  /// Plays `plan` through `pointer`, which must outlive the bot; `report` hears of each level.
  Autoplay(engine::PointerDriver& pointer, Plan plan, Reporter report);

  int LevelsPlayed() const { return played_; }

 private:
  Script Run();
  // ---- menu and panels (autoplay_menu.cpp) ----
  Script ReachMenu();
  Script ClosePanels();
  Script StartFromMenu();
  Script BackToMenu();
  // ---- the book (autoplay_book.cpp) ----
  Script PlayThemes();
  Script OpenThemePage(int theme);
  Script BuyAndOpen(int level);
  Script ScrollIntoView(int level);
  // ---- a level (autoplay_level.cpp) ----
  Script PlayLevel();
  Script WaitForFinger(int finger);
  Script ClipShells(HealthWatch& finger);
  Script PaintUntilOffered(bool thumb);
  Script Finish();
  // ---- the hand ----
  std::string Describe(const std::string& step) const override;

  Plan plan_;
  Reporter report_;
  std::string step_;
  int played_ = 0;
  // The level under way: its start, in game time and likes.
  double levelStart_ = 0;
  int likesAtStart_ = 0;
  bool doubling_ = false;
};

}  // namespace bot
