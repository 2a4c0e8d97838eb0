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
#include "app/bot/plan.h"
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
};

/// The report's line on stdout: "level 7 likes 412 seconds 58.3".
std::string FormatReport(const LevelReport& report);

class Autoplay {
 public:
  using Reporter = std::function<void(const LevelReport&)>;

  /// Plays `plan` through `pointer`, which must outlive the bot; `report` hears of each level.
  Autoplay(engine::PointerDriver& pointer, Plan plan, Reporter report);
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  /// The frame's work, run before the frame: false once the plan is done or the bot is stuck.
  bool Tick();
  /// Whether the whole plan was played.
  bool Finished() const { return finished_; }
  /// Why the bot stopped short, in one line; empty otherwise.
  const std::string& Failure() const { return failure_; }
  int LevelsPlayed() const { return played_; }

  /// Game seconds a single step may wait for the game before the bot gives up.
  static constexpr double kStepLimit = 120;

 private:
  Script Run();
  // ---- menu and panels (autoplay_menu.cpp) ----
  Script ReachMenu();
  Script ClosePanels();
  Script StartFromMenu();
  Script BackToMenu();
  Script WatchAd();
  // ---- the book (autoplay_book.cpp) ----
  Script PlayThemes();
  Script OpenThemePage(int theme);
  Script BuyAndOpen(int level);
  Script ScrollIntoView(int level);
  // ---- a level (autoplay_level.cpp) ----
  Script PlayLevel();
  Script WaitForFinger(int finger);
  Script ClipShells();
  Script PaintUntilOffered(bool thumb);
  Script Finish();
  // ---- the hand ----
  /// Lifts the touch if held, then one tap at `at`: down for one frame, up the next.
  Script Tap(engine::Vec2 at);
  /// Waits for `find`'s element to stand still on the screen and take presses, taps it, and taps
  /// again until `took` holds; `step` names it in a stuck line.
  Script Press(std::function<engine::GameObject*()> find, std::function<bool()> took, std::string step);
  Script PressNamed(std::string name, std::function<bool()> took, std::string step);
  /// Runs frames until `done`; stuck after `limit` game seconds.
  Script Until(std::function<bool()> done, std::string step, double limit = kStepLimit);
  /// Puts the finger down on the tool's working point, where the tool shows.
  Script Hold();
  /// Lifts the touch if held and lets a frame see it up (a press in the same frame would make
  /// one touch of the two, and the tool would jump with it).
  Script LetGo();
  [[noreturn]] void Stuck(const std::string& step) const;
  double Now() const;

  engine::PointerDriver& pointer_;
  Plan plan_;
  Reporter report_;
  ScriptRunner runner_;
  Aim aim_;
  std::string step_;
  int played_ = 0;
  bool finished_ = false;
  std::string failure_;
  // The level under way: its start, in game time and likes.
  double levelStart_ = 0;
  int likesAtStart_ = 0;
  bool doubling_ = false;
};

}  // namespace bot
