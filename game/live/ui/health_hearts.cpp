/*
 * Redraws the hearts each frame from the shared HP and switches the failure line with the failure
 * screen. Update finds a loss by comparing with the previous frame's lit count, so whatever lowers
 * HP need not tell it. ClipHint relies on Shown too, which keeps both displays to the same
 * moments.
 */
#include "game/live/ui/health_hearts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"

namespace {

constexpr engine::Color kLost{0.55f, 0.5f, 0.56f, 0.45f};

}  // namespace

bool HealthHearts::Shown() {
  const Paint* paint = Paint::Instance.Get();
  return paint && paint->state == Data::NAILCLIPPERS && paint->tool &&
         paint->tool->GetGameObject()->ActiveInHierarchy() && UIControl::shared.UIState == UIControl::Screen::InGame;
}

// HP of 5 lights three hearts and -1 lights none, which keeps the shake loop inside the array.
int HealthHearts::Lit(int hp) { return std::clamp(hp, 0, kHearts); }

void HealthHearts::Update() {
  const float dt = engine::Time::DeltaTime();
  const int lit = Lit(Data::shared.HP);
  // A point gone shakes its heart; health given back (a new finger, a retry) stills them all.
  if (lit < lit_) {
    // Falling from 3 to 1 shakes hearts 1 and 2.
    for (int i = lit; i < lit_; ++i) shake_[i] = kShakeTime;
  } else if (lit > lit_) {
    shake_ = {};
  }
  lit_ = lit;
  const bool shown = Shown();
  for (int i = 0; i < kHearts; ++i) {
    engine::Image* heart = hearts[i].Get();
    if (!heart) continue;
    heart->SetEnabled(shown);
    shake_[i] = std::max(0.0f, shake_[i] - dt);
    heart->SetColor(i < lit ? engine::Color::White() : kLost);
    // A wobble that dies away, with a swell at its start.
    const float left = shake_[i] / kShakeTime;
    // Swing and swell shrink with the time left: up to 24 degrees and scale 1.35 at first, 12 and
    // 1.175 halfway, then upright at normal size.
    const float angle = 24 * left * std::sin(shake_[i] * 50);
    const float scale = 1 + 0.35f * left;
    heart->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    heart->GetTransform()->SetLocalScale({scale, scale, 1});
  }
}

void FailReason::Update() {
  if (engine::Text* t = label.Get()) t->SetEnabled(UIControl::shared.UIState == UIControl::Screen::FailedGame);
}
