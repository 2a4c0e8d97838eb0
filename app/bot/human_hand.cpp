#include "app/bot/human_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/pointer_driver.h"

using engine::Vec2;

namespace bot {
namespace {

// The design screen the style's distances are given for.
constexpr float kDesignWidth = 540, kDesignHeight = 960;
// Closer than this the hand is where it was going.
constexpr float kThere = 0.5f;

}  // namespace

HumanStyle HumanStyle::ForScreen(int width, int height) {
  HumanStyle style;
  const float scale = std::min(static_cast<float>(width) / kDesignWidth, static_cast<float>(height) / kDesignHeight);
  style.sigma *= scale;
  style.topSpeed *= scale;
  style.farMove *= scale;
  return style;
}

Hand::Hand(engine::PointerDriver& pointer, HumanStyle style, uint64_t seed)
    : pointer_(pointer), style_(style), random_(seed), at_(pointer.Position()) {}

void Hand::MoveTo(Vec2 screen) {
  if (!style_) return pointer_.MoveTo(screen);
  goal_ = screen;
}

void Hand::Press(Vec2 screen) {
  if (!style_) return pointer_.Press(screen);
  acts_.push_back({Kind::Press, screen});
  goal_ = screen;
  wantDown_ = true;
}

void Hand::Release() {
  if (!style_) return pointer_.Release();
  if (!wantDown_) return;
  acts_.push_back({Kind::Release, {}});
  wantDown_ = false;
}

bool Hand::Held() const { return style_ ? wantDown_ : pointer_.Held(); }
bool Hand::Down() const { return pointer_.Held(); }
Vec2 Hand::Position() const { return pointer_.Position(); }

bool Hand::Idle() const {
  if (!style_) return true;
  if (!acts_.empty()) return false;
  return !goal_ || (heading_ && glm::length(*heading_ - at_) < kThere && !thrown_ &&
                    glm::length(*goal_ - aimedAt_) < kThere);
}

void Hand::Look(Vec2 target, double now) {
  std::normal_distribution<float> scatter(0, style_->sigma);
  std::uniform_real_distribution<float> carry(style_->overshootMin, style_->overshootMax);
  std::uniform_real_distribution<double> react(style_->reactMin, style_->reactMax);
  const Vec2 move = target - at_;
  const float length = glm::length(move);
  Vec2 heading = target + Vec2{scatter(random_), scatter(random_)};
  thrown_ = length > style_->farMove;
  if (thrown_) heading += move * carry(random_);
  heading_ = heading;
  aimedAt_ = target;
  nextLook_ = now + react(random_);
}

void Hand::Frame(double now) {
  const double dt = lastFrame_ < 0 ? 0 : std::max(0.0, now - lastFrame_);
  lastFrame_ = now;
  if (!style_) return;
  // What the hand is after: the place of the next press, else where the bot wants it.
  std::optional<Vec2> target = goal_;
  Act* press = !acts_.empty() && acts_.front().kind == Kind::Press ? &acts_.front() : nullptr;
  if (press) target = press->at;
  // A look only when there is something new to see: the mark moved, the last throw carried past
  // it, or a press is to be aimed. A hand resting on its mark does not jump about, and a throw
  // runs its course before it is put right.
  const bool landed = heading_ && glm::length(*heading_ - at_) < kThere;
  if (target && now >= nextLook_ && (!thrown_ || landed) &&
      (thrown_ || !heading_ || (press && !press->looked) || glm::length(*target - aimedAt_) >= kThere)) {
    Look(*target, now);
    if (press) press->looked = true;
  }
  if (heading_) {
    const Vec2 to = *heading_ - at_;
    const float length = glm::length(to), reach = style_->topSpeed * static_cast<float>(dt);
    const Vec2 was = at_;
    at_ = length <= reach ? *heading_ : at_ + to * (reach / length);
    if (at_ != was || pointer_.Position() != at_) pointer_.MoveTo(at_);
  }
  if (acts_.empty()) return;
  const Act act = acts_.front();
  const bool there = heading_ && glm::length(*heading_ - at_) < kThere;
  if (act.kind == Kind::Press) {
    // Down once the hand came to the place with its overshoot put right.
    if (act.looked && there && !thrown_ && glm::length(act.at - aimedAt_) < kThere) {
      pointer_.Press(at_);
      downSince_ = now;
      acts_.pop_front();
    }
  } else if (!pointer_.Held() || now - downSince_ >= style_->tapHold) {
    // Up at once (the last piece fell, the stroke is done), but not before a tap's time down: a
    // drag that must end where it was going waits for the hand (Idle) before it lets go.
    pointer_.Release();
    acts_.pop_front();
  }
}

}  // namespace bot
