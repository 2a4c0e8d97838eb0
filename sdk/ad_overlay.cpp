#include "sdk/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace sdk {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Above the game's interface, whatever order it uses.
constexpr int kSortingOrder = 30000;
// The design screen the overlay is laid out on, scaled to the real one as the game's canvases are.
constexpr Vec2 kDesign{1080, 1920};

constexpr Color kShade{0.08f, 0.06f, 0.12f, 0.96f};
constexpr Color kCard{0.17f, 0.13f, 0.24f, 1};
constexpr Color kRing{0.96f, 0.42f, 0.62f, 1};
constexpr Color kSoft{0.82f, 0.78f, 0.88f, 1};  // secondary text on the card: 8:1 and more on it

RectTransform* Child(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  engine::GameObject* o = engine::GameObject::CreateWith<RectTransform>(name, parent);
  RectTransform* rect = RectTransform::Of(o->GetTransform());
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(RectTransform* rect, std::string text, int size, Color colour = Color::White()) {
  auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(colour);
  label->SetRaycastTarget(false);
  return label;
}

// A white shape, tinted by the image that shows it: a rounded square of `side` pixels whose
// corners have `radius` (radius side/2 is a disc), with a one-pixel soft edge; `ring` > 0 leaves
// a hole that far inside the edge.
std::shared_ptr<engine::Sprite> Shape(int side, float radius, float ring, bool sliced) {
  auto texture = std::make_shared<engine::Texture2D>(side, side);
  std::span<uint8_t> px = texture->Data();
  const float half = side * 0.5f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance outside the rounded square (negative inside).
      const float qx = std::max(std::abs(x + 0.5f - half) - (half - radius), 0.0f);
      const float qy = std::max(std::abs(y + 0.5f - half) - (half - radius), 0.0f);
      const float d = std::sqrt(qx * qx + qy * qy) - radius;
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (ring > 0) a *= std::clamp(ring + d + 0.5f, 0.0f, 1.0f);
      uint8_t* p = &px[(static_cast<size_t>(y) * side + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
  texture->Apply();
  const float b = sliced ? radius : 0;
  return std::make_shared<engine::Sprite>(std::move(texture), engine::Rect{}, Vec2{0.5f, 0.5f},
                                          engine::Vec4{b, b, b, b});
}

engine::Image* Picture(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite, Color colour, bool sliced) {
  auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  if (sliced) image->SetType(engine::ImageType::Sliced);
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

AdOverlay* AdOverlay::Create(float seconds, std::function<void()> onEnd, std::function<void()> onClose) {
  engine::GameObject* root = engine::GameObject::CreateWith<RectTransform>("SimulatedAd");
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution(kDesign);
  scaler->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
  // The shade takes every touch, so that nothing of the game under it can be pressed.
  RectTransform* shade = Child("AdShade", root->GetTransform(), {0, 0}, {0, 0}, {0, 0});
  shade->SetAnchorMax({1, 1});
  shade->GetGameObject()->AddComponent<engine::Image>()->SetColor(kShade);

  // The advertisement itself: a card with wide margins on every screen, its title at the top,
  // the seconds left inside a ring with their label above and the rule of the reward below, each
  // on a line of its own.
  RectTransform* card = Child("AdCard", shade, {0.5f, 0.5f}, {0, 0}, {860, 980});
  Picture(card, Shape(96, 40, 0, true), kCard, true);
  Label(Child("AdTitle", card, {0.5f, 1}, {0, -110}, {760, 100}), "Advertisement", 68);
  engine::Text* countdownLabel =
      Label(Child("AdCountdownLabel", card, {0.5f, 0.5f}, {0, 250}, {760, 70}), "Reward in", 48, kSoft);
  RectTransform* ring = Child("AdRing", card, {0.5f, 0.5f}, {0, 10}, {340, 340});
  Picture(ring, Shape(256, 128, 16, false), kRing, false);
  engine::Text* countdown = Label(Child("AdCountdown", card, {0.5f, 0.5f}, {0, 10}, {300, 200}), "", 150);
  engine::Text* rule =
      Label(Child("AdRule", card, {0.5f, 0.5f}, {0, -280}, {780, 70}), "Watch to the end to get the reward", 40, kSoft);

  // Close: a dark disc with a white rim and cross in the top right corner, clear of the card.
  RectTransform* close = Child("AdCloseButton", shade, {1, 1}, {-90, -90}, {120, 120});
  auto* face = close->GetGameObject()->AddComponent<engine::Image>();
  face->SetSprite(Shape(128, 64, 0, false));
  face->SetColor(Color{0.28f, 0.24f, 0.34f, 1});
  auto* button = close->GetGameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->AddOnClick(std::move(onClose));
  Picture(Child("Rim", close, {0.5f, 0.5f}, {0, 0}, {120, 120}), Shape(128, 64, 6, false), Color::White(), false);
  Label(Child("Label", close, {0.5f, 0.5f}, {0, 4}, {120, 120}), "\u00d7", 80);

  return root->AddComponent<AdOverlay>([&](AdOverlay& o) {
    o.remaining_ = seconds;
    o.onEnd_ = std::move(onEnd);
    o.countdown_ = countdown;
    o.countdownLabel_ = countdownLabel;
    o.ring_ = ring->GetGameObject();
    o.rule_ = rule;
    o.ShowRemaining();
  });
}

void AdOverlay::Update() {
  if (ended_) return;
  remaining_ = std::max(0.0f, remaining_ - engine::Time::DeltaTime());
  ShowRemaining();
  if (remaining_ <= engine::Time::kEpsilon) {
    ended_ = true;
    remaining_ = 0;
    // The ring and its label make way for one line across the card.
    if (engine::GameObject* ring = ring_.Get()) ring->SetActive(false);
    if (engine::Text* label = countdownLabel_.Get()) label->GetGameObject()->SetActive(false);
    if (countdown_) {
      if (RectTransform* rect = RectTransform::Of(countdown_->GetTransform())) rect->SetSizeDelta({760, 200});
      countdown_->SetFontSize(80);
      countdown_->SetText("Reward earned");
    }
    if (rule_) rule_->SetText("Close to collect it");
    if (onEnd_) onEnd_();
  }
}

void AdOverlay::ShowRemaining() {
  // Rounds up, so 14.2 seconds left reads "15" and "0" is not shown while time remains.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

}  // namespace sdk
