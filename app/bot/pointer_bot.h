#pragma once
// What every bot shares, whichever front end it plays: a tree of steps run one frame at a time
// before each frame, and the hand's moves through the pointer a player uses (a tap, a press on
// an element once it stands still and takes presses, a wait with a time limit, the finger held
// down and lifted, and the aim that steers a held touch). A step that does not get where it is
// going within its limit ends the run with one line the front end's bot writes (Describe).
#include <functional>
#include <string>

#include "app/bot/hand_eye.h"
#include "app/bot/human_hand.h"
#include "app/bot/human_tally.h"
#include "app/bot/script.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class PointerDriver;
}  // namespace engine

namespace bot {

class PointerBot {
 public:
  /// Game seconds a single step may wait for the game before the bot gives up.
  static constexpr double kStepLimit = 120;
  /// The give-up rule: a step begun at game time `start` is overdue at `now` once more than
  /// `limit` seconds have passed (at exactly the limit it still has its chance).
  static constexpr bool Overdue(double start, double now, double limit = kStepLimit) { return now - start > limit; }

  /// Plays through `pointer`, which must outlive the bot. A derived bot starts its top step
  /// (Begin) in its constructor.
  /// `workingPoint` says where the tool's working point shows on the screen.
  /// `human` plays with a person's hand (human_hand.h), seeded by `seed`; else the exact one.
  PointerBot(engine::PointerDriver& pointer, std::function<engine::Vec2()> workingPoint, bool human = false,
             uint64_t seed = 0);
  virtual ~PointerBot() = default;
  PointerBot(const PointerBot&) = delete;
  PointerBot& operator=(const PointerBot&) = delete;

  /// The frame's work, run before the frame: false once the plan is done or the bot is stuck.
  bool Tick();
  /// Whether the whole plan was played.
  bool Finished() const { return finished_; }
  /// Why the bot stopped short, in one line; empty otherwise.
  const std::string& Failure() const { return failure_; }
  /// Clipping over the run so far: every finger clipped or given up on, the levels finished.
  const ClipTally& RunClipping() const { return run_; }

 protected:
  /// Takes `top` as the run; nothing of it runs before the first Tick.
  void Begin(Script top) { runner_.Start(std::move(top)); }
  /// The stuck line for `step`: where the game stood when it did not happen.
  virtual std::string Describe(const std::string& step) const = 0;
  [[noreturn]] void Stuck(const std::string& step) const;
  /// Brings what the bot reads of the screen up to date before it looks for an element.
  virtual void Look() {}
  /// Unscaled game seconds since the start.
  double Now() const;

  /// Lifts the touch if held, then one tap at `at`: down for one frame, up the next.
  Script Tap(engine::Vec2 at);
  /// Waits for `find`'s element to stand still on the screen and take presses, taps it, and taps
  /// again until `took` holds; `step` names it in a stuck line.
  Script Press(std::function<engine::GameObject*()> find, std::function<bool()> took, std::string step);
  Script PressNamed(std::string name, std::function<bool()> took, std::string step);
  /// Runs frames until `done`; stuck after `limit` game seconds.
  Script Until(std::function<bool()> done, std::string step, double limit = kStepLimit);
  /// Puts the finger down on the tool's working point, where the tool shows, unless it is held
  /// already; the aim starts afresh.
  Script Hold();
  /// Lifts the touch if held and lets a frame see it up (a press in the same frame would make
  /// one touch of the two, and the tool would jump with it).
  Script LetGo();
  /// Sits through the rewarded advertisement on the screen: headless it ends by itself, in a
  /// window the close button is pressed once it has run.
  Script WatchAd();

  /// Frames the aim may steer towards one place before the bot tries another: a person's hand,
  /// which looks again only every 150 to 250 ms, is given the time of several looks.
  int AimFrames(int exact) const { return pointer_.Human() ? exact * 4 : exact; }
  /// Adds a finger's clipping to the run's, as it ends (finished, or given up on).
  void TallyFinger(const HealthWatch& finger) { run_.Add(finger); }
  /// Counts a level finished.
  void TallyLevel() { ++run_.levels; }

  Hand pointer_;
  Aim aim_;

 private:
  ScriptRunner runner_;
  ClipTally run_;
  bool finished_ = false;
  std::string failure_;
};

}  // namespace bot
