/*
 * Builds the whole advertisement screen in code, then counts it down frame by frame. Create makes
 * the shade, texts and close button first and adds the component last, because the component needs
 * the countdown text. From then on Update owns the timing and reports the end once. The close
 * button only runs its call-back: it neither stops the countdown nor removes the object.
 */
#include "sdk/ad_overlay.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sdk {
namespace {

using engine::RectTransform;

// Above the game's interface, whatever order it uses.
constexpr int kSortingOrder = 30000;

// Both anchors get the same point, so the size delta is the rectangle's actual size and the
// position is an offset from that point of the parent.
RectTransform* Child(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                     engine::Vec2 size) {
  engine::GameObject* o = engine::GameObject::CreateWith<RectTransform>(name, parent);
  RectTransform* rect = RectTransform::Of(o->GetTransform());
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(RectTransform* rect, std::string text, int size) {
  auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(engine::Color::White());
  // Text ignores touches, so a press on the "X" reaches the button's face under it.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

AdOverlay* AdOverlay::Create(float seconds, std::function<void()> onEnd, std::function<void()> onClose) {
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("SimulatedAd");
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  // The shade takes every touch, so that nothing of the game under it can be pressed.
  RectTransform* shade = Child("AdShade", root->GetTransform(), {0, 0}, {0, 0}, {0, 0});
  // Anchors spread from corner to corner with a zero size delta make the shade exactly as large as
  // its parent.
  shade->SetAnchorMax({1, 1});
  shade->GetGameObject()->AddComponent<engine::Image>()->SetColor(engine::Color{0.08f, 0.06f, 0.12f, 0.96f});
  Label(Child("AdTitle", shade, {0.5f, 0.6f}, {0, 0}, {900, 120}), "Advertisement", 72);
  engine::Text* countdown = Label(Child("AdCountdown", shade, {0.5f, 0.5f}, {0, 0}, {600, 200}), "", 160);

  RectTransform* close = Child("AdCloseButton", shade, {1, 1}, {-90, -90}, {120, 120});
  auto* face = close->GetGameObject()->AddComponent<engine::Image>();
  face->SetColor(engine::Color{1, 1, 1, 0.25f});
  auto* button = close->GetGameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->AddOnClick(std::move(onClose));
  Label(Child("Label", close, {0.5f, 0.5f}, {0, 0}, {120, 120}), "X", 64);

  // The initialiser captures locals by reference, so it has to run before Create returns.
  return root->AddComponent<AdOverlay>([&](AdOverlay& o) {
    o.remaining_ = seconds;
    o.onEnd_ = std::move(onEnd);
    o.countdown_ = countdown;
    o.ShowRemaining();
  });
}

void AdOverlay::Update() {
  if (ended_) return;
  remaining_ = std::max(0.0f, remaining_ - engine::Time::DeltaTime());
  ShowRemaining();
  if (remaining_ <= engine::Time::kEpsilon) {
    // Set before the call-back runs, so the end is reported once even if the call-back leads back
    // here.
    ended_ = true;
    remaining_ = 0;
    if (countdown_) {
      countdown_->SetFontSize(72);
      countdown_->SetText("Reward earned");
    }
    // Comes last: the call-back may remove the overlay, and no member is touched after it.
    if (onEnd_) onEnd_();
  }
}

void AdOverlay::ShowRemaining() {
  // Rounds up, so 14.2 seconds left reads "15" and "0" is not shown while time remains.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

}  // namespace sdk
