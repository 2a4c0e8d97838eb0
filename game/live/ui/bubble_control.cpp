/*
 * Draws the step wheel's bubbles and the polish bottle anew each frame from the wheel's angle and
 * the interface's shared state. The order in Update matters: Geometry writes the target colours,
 * Visibility moves the images' alpha towards them, and Bottle then copies the second bubble's
 * alpha, so that polish and shine fade in step with it.
 */
#include "game/live/ui/bubble_control.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "game/live/state/bubble_wheel.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "game/live/ui/ui_motion.h"

namespace {
const engine::StaticReset kReset("BubbleControl", [] { BubbleControl::ResetClassState(); });

// The wheel's angle about the view axis, 0 to 360 degrees.
float WheelAngle(const engine::Transform* wheel) {
  // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 750 becomes 30.
  float z = std::fmod(wheel->EulerAngles().z, 360.0f);
  return z < 0 ? z + 360.0f : z;
}
}  // namespace

void BubbleControl::ResetClassState() { shared = {}; }

void BubbleControl::Start() {
  _brush = engine::Resources::Load<engine::Sprite>("Sprites/game_bubble_3");
  _diamond = engine::Resources::Load<engine::Sprite>("Sprites/game_bubble_4");
}

void BubbleControl::Update() {
  Icons();
  Geometry();
  Visibility();
  Bottle();
}

engine::Color BubbleControl::PolishColour(int level) {
  // The row of finger 1 supplies the polish for the whole level.
  const Nail* row = LoadAndParseXML::GetKeyByKey(level, 1);
  if (!row || row->OilColor.empty()) return kDefaultPolish;
  const auto picture =
      engine::Resources::Load<engine::Texture2D>("Icon/" + std::to_string(row->Season) + "/" + row->OilColor);
  if (!picture) return kDefaultPolish;
  engine::Color c = picture->GetPixelBilinear(0.5f, 0.5f);
  // Opaque whatever the picture holds at its centre; the fade is applied separately in Bottle.
  c.a = 1;
  return c;
}

void BubbleControl::Bottle() {
  engine::Image* polish = BottlePolish.Get();
  engine::Image* shine = BottleShine.Get();
  if (!polish && !shine) return;
  // Looks the colour up once per level instead of every frame. The initial -1 differs from the
  // starting LEVEL of 1, so the first pass does the lookup.
  if (bottleLevel_ != Data::shared.LEVEL) {
    bottleLevel_ = Data::shared.LEVEL;
    bottleColour_ = PolishColour(bottleLevel_);
  }
  const float alpha = ui_motion::Alpha(Bubble2.Get());
  if (polish) polish->SetColor({bottleColour_.r, bottleColour_.g, bottleColour_.b, alpha});
  if (shine) ui_motion::SetWhite(shine, alpha);
}

void BubbleControl::Icons() {
  engine::Image* third = Bubble3.Get();
  engine::Image* fourth = Bubble4.Get();
  if (shared.isDea) {
    // The decal is the finger's last step: on the fourth bubble with four steps, else the third.
    if (UIControl::shared.InGame_SumStep > 3) {
      if (third) third->SetSprite(_brush);
      if (fourth) fourth->SetSprite(_diamond);
    } else if (third) {
      // With three steps or fewer the fourth bubble is not used, so its sprite is left alone.
      third->SetSprite(_diamond);
    }
  } else {
    if (fourth) fourth->SetSprite(_brush);
    if (third) third->SetSprite(_brush);
  }
}

void BubbleControl::Geometry() {
  const float z = WheelAngle(GetGameObject()->GetTransform());
  const std::array<engine::Image*, 4> bubbles = {Bubble1.Get(), Bubble2.Get(), Bubble3.Get(), Bubble4.Get()};
  const std::array<engine::Color*, 4> targets = {&col1, &col2, &col3, &col4};
  for (size_t i = 0; i < 4; ++i) {
    const float s = StepBubbleScale(kStepAngles[i], z);
    ui_motion::SetScale(bubbles[i], {s, s, 1});
    *targets[i] = {1, 1, 1, StepBubbleAlpha(kStepAngles[i], z)};
  }
}

void BubbleControl::Visibility() {
  const std::array<engine::Image*, 4> bubbles = {Bubble1.Get(), Bubble2.Get(), Bubble3.Get(), Bubble4.Get()};
  const float dt = engine::Time::DeltaTime();
  // Fades out at 2 per second, about half a second from opaque. B1 to B4 are left as they are, so
  // a bubble that had faded in takes its target at once when shown again.
  if (!UIControl::shared.InGame_BubbleDisplay) {
    for (engine::Image* b : bubbles)
      if (ui_motion::Alpha(b) > 0) ui_motion::AddAlpha(b, -2 * dt);
    return;
  }
  const std::array<bool*, 4> shown = {&B1, &B2, &B3, &B4};
  const std::array<engine::Color, 4> targets = {col1, col2, col3, col4};
  // Bubble 1 always; the others only as far as the finger has steps.
  const int steps = UIControl::shared.InGame_SumStep;
  const std::array<bool, 4> used = {true, steps > 1, steps > 2, steps >= 4};
  for (size_t i = 0; i < 4; ++i) {
    engine::Image* b = bubbles[i];
    if (!used[i] || !b) continue;
    // Until its flag is set a bubble gains alpha at 1 per second, so a target of 0.5 takes about
    // half a second from zero. Reaching the target sets the flag, and from the next frame the
    // alpha is copied directly.
    if (*shown[i]) {
      ui_motion::SetWhite(b, targets[i].a);
    } else if (ui_motion::Alpha(b) < targets[i].a) {
      ui_motion::AddAlpha(b, dt);
    } else {
      *shown[i] = true;
    }
  }
}
