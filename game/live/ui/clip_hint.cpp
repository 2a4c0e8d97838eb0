#include "game/live/ui/clip_hint.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/health_hearts.h"
#include "game/shared/stored_keys.h"
#include "game/shared/stored_settings.h"

void ClipHint::Start() { seen_ = StoredSettings::Get(stored::kClipHintShown) == 1; }

void ClipHint::Update() {
  engine::Image* picture = hand.Get();
  if (!picture) return;
  const Paint* paint = Paint::Instance.Get();
  // The same moments as the health display: the clippers out in play.
  const bool clipping = !seen_ && paint && HealthHearts::Shown() && Data::shared.SHELLCOUNT > 0;
  if (clipping && pieces_ >= 0 && Data::shared.SHELLCOUNT < pieces_) {
    seen_ = true;
    StoredSettings::Set(stored::kClipHintShown, 1);
  }
  pieces_ = clipping ? Data::shared.SHELLCOUNT : -1;
  const auto to = clipping && !seen_ ? Paint::NearestPieceSpot(paint->WorkingPointOnScreen()) : std::nullopt;
  picture->GetGameObject()->SetActive(to.has_value());
  if (!to) {
    phase_ = 0;
    return;
  }
  phase_ = std::fmod(phase_ + engine::Time::DeltaTime(), kDragTime + kRestTime);
  const float t = std::min(phase_ / kDragTime, 1.0f);
  const float eased = t * t * (3 - 2 * t);
  const engine::Vec2 from = paint->WorkingPointOnScreen();
  const engine::Vec2 at = from + (*to - from) * eased;
  // Under the screen-space canvas a world position is in screen pixels; the picture's fingertip
  // is its top-left corner, which the layout places at the object's position.
  picture->GetTransform()->SetPosition({at.x, at.y, 0});
  // Fades in as the drag starts and out as it rests.
  const float alpha = phase_ < kDragTime ? std::min(1.0f, phase_ / 0.2f) : 1 - (phase_ - kDragTime) / kRestTime;
  picture->SetColor({1, 1, 1, alpha});
}
