#pragma once
// The hand between what a bot means to do and the pointer. The exact hand passes every move,
// press and release straight on, as it always has. The human hand plays as a person's does: it
// looks at the screen only now and then (a reaction time of 150 to 250 ms between looks), so a
// correction comes that long after what called for it; it lands with a scatter (Gaussian, 6 px at
// 540 x 960), moves no faster than 1,500 px/s, and a long move carries past its mark, to be put
// right at the next look. A press goes down only once the hand has come to the place and put its
// last overshoot right; a tap stays down as long as a finger does. The bot reads the pointer from
// the hand as it always did (`Held`, `Position`), so its steps stay as they are: it only waits,
// where it must, for the hand to be done (`Idle`, `Down`).
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "engine/math/math.h"

namespace engine {
class PointerDriver;
}

namespace bot {

/// How a person's hand moves, in pixels of a 540 x 960 screen; `ForScreen` scales the distances
/// with the screen (by its smaller side's share of the design size), the times stay.
struct HumanStyle {
  float sigma = 6;             // scatter of where the hand lands, px
  float topSpeed = 1500;       // px/s
  double reactMin = 0.15;      // s from one look at the screen to the next
  double reactMax = 0.25;
  float farMove = 30;          // px: a move longer than this is thrown and carries past its mark
  float overshootMin = 0.04;   // share of the move it carries past
  float overshootMax = 0.12;
  double tapHold = 0.08;       // s a tap stays down

  static HumanStyle ForScreen(int width, int height);
};

class Hand {
 public:
  /// The exact hand on `pointer`, which must outlive it.
  explicit Hand(engine::PointerDriver& pointer) : pointer_(pointer) {}
  /// The human hand: `seed` makes its scatter and reaction times repeat run for run.
  Hand(engine::PointerDriver& pointer, HumanStyle style, uint64_t seed);

  bool Human() const { return style_.has_value(); }

  /// Where the bot wants the pointer (held or not).
  void MoveTo(engine::Vec2 screen);
  /// A press at `screen`: the human hand goes there first.
  void Press(engine::Vec2 screen);
  /// Lifts the pointer: after the press it follows, and not before a tap's time down.
  void Release();

  /// Whether the bot has the pointer down (pressed, or a press on its way).
  bool Held() const;
  /// Whether the pointer is down now.
  bool Down() const;
  /// Where the pointer is now.
  engine::Vec2 Position() const;
  /// Nothing left to do of what the bot asked: every press and release made, and resting.
  bool Idle() const;

  /// The hand's share of the frame at game time `now`, after the bot has said what it wants and
  /// before the frame runs.
  void Frame(double now);

 private:
  enum class Kind { Press, Release };
  struct Act {
    Kind kind;
    engine::Vec2 at;
    bool looked = false;  // a press is aimed afresh, even at the place of the last one
  };
  void Look(engine::Vec2 target, double now);

  engine::PointerDriver& pointer_;
  std::optional<HumanStyle> style_;
  std::mt19937_64 random_;
  std::deque<Act> acts_;
  // What the bot last asked for, where the hand is going since its last look, and where it is.
  std::optional<engine::Vec2> goal_;
  std::optional<engine::Vec2> heading_;
  engine::Vec2 aimedAt_{0, 0};  // what the last look aimed at, before its scatter
  engine::Vec2 at_{0, 0};
  bool thrown_ = false;  // the last look threw a long move, whose overshoot is still to be put right
  bool wantDown_ = false;
  double nextLook_ = 0;
  double lastFrame_ = -1;
  double downSince_ = 0;
};

}  // namespace bot
