// The play screen. Top row: home (left), level plate with the finger tags (centre), reset with
// the skip button under it (right); below them on the left the design bubble with the step wheel
// around it. Bottom centre: the next-step tip, the next-finger and the shot buttons, which take
// turns. The middle stays clear for the finger being worked on.
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/state/bubble_wheel.h"
#include "game/live/ui/clip_hint.h"
#include "game/live/ui/health_hearts.h"
#include "game/live/ui/pe_destory_timed.h"
#include "game/live/ui/rotate_always.h"
#include "game/live/ui/ui_self_move_effect.h"
#include "game/shared/oscillating_effects.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

constexpr float kBigBubble = 300;
// The step bubbles: full size 320, shown at most at 0.38 of it (about 120 units), on a circle
// around the design bubble just clear of its rim.
constexpr float kStepBubble = 320;
constexpr float kWheelRadius = 228;

std::shared_ptr<Sprite> BigBubbleArt() {
  return art::Cached("BigBubble", [] {
    art::ArtCanvas c(300, 300);
    const Vec2 o{150, 150};
    c.FillCircle(o, 146, palette::kBlushDeep);
    c.FillBox(o, {138, 138}, 138, palette::kCreamDeep, palette::kWhite, 12, 288);
    c.FillRing(o, 128, 2, palette::WhiteAlpha(200));
    // The bubble's shine, upper left.
    c.FillBox({82, 228}, {30, 12}, 12, palette::WhiteAlpha(230));
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> ContactArt() {
  return art::Cached("Contact", [] {
    art::ArtCanvas c(84, 84);
    const Vec2 o{42, 42};
    c.FillRing(o, 34, 6, palette::kWhite);
    c.FillRing(o, 34, 3, palette::kRose);
    c.FillCircle(o, 7, palette::kRoseDeep);
    return c.ToSprite();
  });
}

// The drag hint's hand: a pointing finger with its tip at the picture's top-left, where the hint
// puts the object's position.
std::shared_ptr<Sprite> HintHandArt() {
  return art::Cached("HintHand", [] {
    art::ArtCanvas c(120, 150);
    const Color line = palette::kPlum, fill = palette::kWhite;
    // Drawn twice, outline then fill, so one shape gives both.
    for (int pass = 0; pass < 2; ++pass) {
      const float grow = pass == 0 ? 6.0f : 0.0f;
      const Color colour = pass == 0 ? line : fill;
      c.FillSegment({22, 128}, {50, 70}, 13 + grow, colour);  // the finger, tip at the top-left
      c.FillBox({70, 50}, {34 + grow, 36 + grow}, 26 + grow, colour);  // the hand
      c.FillSegment({48, 30}, {40, 12}, 11 + grow, colour);           // the thumb
    }
    c.FillCircle({22, 128}, 6, palette::kRose);
    return c.ToSprite();
  });
}

std::shared_ptr<Sprite> TipArt() {
  return art::Cached("TipButton", [] {
    art::ArtCanvas c(480, 150);
    art::DrawPlate(c, c.Bounds(), art::PillLook(palette::kMint, palette::kMintDeep));
    c.DrawWord("NEXT STEP", art::ButtonWord(58, palette::kMintDeep), {40, 14, 300, 130});
    if (auto arrow = art::Icon("Sprites/UI/Next", palette::kMint)) c.DrawSprite(*arrow, {340, 22, 112, 112});
    return c.ToSprite();
  });
}

void BuildDesignBubble(LiveInterface& ui, Transform* canvas) {
  RectTransform* big =
      ui::Element("UI_BigBubble", canvas, anchor::kTopLeft, kBubbleCentre, {kBigBubble, kBigBubble});
  ui.UI_BigBubble = ui::AddImage(big, BigBubbleArt(), Color::White(), false);
  // The preview's mask: its picture is the hand shape's outline, drawn invisible as a mask
  // graphic would be; the preview sits inside the bubble, small enough for its corners to clear
  // the rim.
  RectTransform* mask = ui::Element("PreMaskImg", big, anchor::kCentre, {0, 0}, {210, 210});
  ui.PreMaskImg = ui::AddImage(mask, art::Icon("Sprites/PreMaskImg/PreMaskImgB", palette::kWhite),
                               palette::kInvisible, false);
  // The preview stays inside its frame whatever picture it is given.
  mask->GetGameObject()->AddComponent<engine::RectMask>();
  RectTransform* preview = ui::Element("UI_PreImg", mask, anchor::kCentre, {0, 0}, {196, 196});
  ui.UI_PreImg = ui::AddRawImage(preview, Color::White(), false);
  ui.UI_PreImg->SetTexture(art::Swatch("PreviewWaiting", palette::kCreamDeep));
  ui.preImage = ui.UI_PreImg;

  // The wheel turns about the design bubble's centre. Each bubble is placed where the wheel's
  // angle for its step turns it to the front (below the design bubble) and upright; whichever way
  // the angles turn on screen, the next steps then wait along the arc to the bubble's right.
  RectTransform* wheel = ui::Element("UI_BubbleBundle", canvas, anchor::kTopLeft, kBubbleCentre,
                                     {2 * kWheelRadius, 2 * kWheelRadius});
  ui.UI_BubbleBundle = ui::AddImage(wheel, nullptr, palette::kInvisible, false);
  wheel->SetLocalEulerAngles({0, 0, kStepAngles[0]});
  const Vec3 front{0, -kWheelRadius, 0};
  for (int i = 0; i < 4; ++i) {
    const Quat back = math::Euler({0, 0, -kStepAngles[i]});
    const Vec3 place = back * front;
    RectTransform* bubble = ui::Element("UI_Bubble" + std::to_string(i + 1), wheel, anchor::kCentre,
                                        {place.x, place.y}, {kStepBubble, kStepBubble});
    bubble->SetLocalRotation(back);
    // As the wheel shows step 1: the front bubble largest, the others smaller by their distance.
    const float s = StepBubbleScale(kStepAngles[i], kStepAngles[0]);
    bubble->SetLocalScale({s, s, 1});
    const std::string sprite = "Sprites/game_bubble_" + std::to_string(i + 1);
    *UIElements::BubblesOf(ui)[i] = ui::AddImage(bubble, art::Icon(sprite, palette::kBlush), Color::White(), false);
  }
}

void BuildLevelPlate(LiveInterface& ui, Transform* canvas) {
  RectTransform* plate = ui::Element("UI_Level", canvas, anchor::kTop, InPlace("UI_Level"), {440, 150});
  ui.UI_Level = ui::AddSlicedImage(plate, art::Plate(draw::BadgePlate(150)), Color::White(), false);
  ui::TextStyle title;
  title.size = 54;
  title.colour = palette::kPlum;
  ui.UI_LevelNum = ui::AddLabel("UI_LevelNum", plate, "LEVEL 1", title, {20, 62}, {20, 6});
  // One pip per finger, little finger first; the current finger's tag lights over its pip.
  auto pip = art::Disc("TagPip", 24, art::PillLook(palette::kBlush, palette::kBlushDeep));
  art::PlateLook lit = art::PillLook(palette::kRose, palette::kRoseDeep);
  lit.border = 5;
  lit.borderColor = palette::kWhite;
  auto light = art::Disc("TagLight", 36, lit);
  for (int f = 0; f < 5; ++f) {
    const Vec2 at{-100.0f + 50.0f * f, -38};
    ui::AddImage(ui::Element("TagPip" + std::to_string(f + 1), plate, anchor::kCentre, at, {24, 24}), pip,
                 Color::White(), false);
    RectTransform* tag =
        ui::Element("UI_LevelTag" + std::to_string(f + 1), plate, anchor::kCentre, at, {36, 36});
    Ref<Image>& lamp = *UIElements::LevelTagsOf(ui)[f];
    lamp = ui::AddImage(tag, light, Color::White(), false);
    lamp->SetEnabled(f == 0);
  }
  // The health hearts, in a row under the plate (they come and go with it), shown while the
  // clippers are out.
  RectTransform* row = ui::Element("UI_Health", plate, anchor::kCentre, {0, -112}, {200, 64});
  auto heart = art::Cached("HealthHeart", [] {
    art::ArtCanvas c(64, 64);
    art::DrawHeart(c, {2, 2, 60, 60});
    return c.ToSprite();
  });
  row->GetGameObject()->AddComponent<HealthHearts>([&](HealthHearts& h) {
    for (int i = 0; i < HealthHearts::kHearts; ++i) {
      RectTransform* at = ui::Element("UI_Heart" + std::to_string(i + 1), row, anchor::kCentre,
                                      {-64.0f + 64.0f * i, 0}, {56, 56});
      h.hearts[i] = ui::AddImage(at, heart, Color::White(), false);
      h.hearts[i]->SetEnabled(false);
    }
  });
}

void BuildCornerButtons(LiveInterface& ui, Transform* canvas) {
  ui.UI_HomeBtn = widgets::IconButton("UI_HomeBtn", canvas, anchor::kTopLeft, InPlace("UI_HomeBtn"), 130,
                                      "Sprites/UI/Home", palette::kLilac);
  ui.UI_ResetBtn = widgets::IconButton("UI_ResetBtn", canvas, anchor::kTopRight, InPlace("UI_ResetBtn"), 130,
                                       "Sprites/UI/Replay", palette::kGold);
  // The skip offer rides under the reset button, so it comes and goes with the play screen (and
  // stays away on special levels, where the reset button's object is switched off).
  ui.UI_SkipBtn = widgets::IconButton("UI_SkipBtn", ui.UI_ResetBtn->GetTransform(), anchor::kCentre,
                                      {0, -150}, 104, "Sprites/UI/Video", palette::kSky);
  widgets::Caption("SkipLabel", ui.UI_SkipBtn->GetTransform(), "Skip", 30, palette::kSkyDeep, 72, {160, 40});
  ui.UI_SkipBtn->GetGameObject()->AddComponent<UIBreathEffect>();
}

void BuildTreasure(LiveInterface& ui, Transform* canvas) {
  RectTransform* rect = ui::Element("Treasure", canvas, anchor::kCentre, {0, -430}, {280, 280});
  ui.treasure = ui::AddImage(rect, art::Glow("TreasureGlow", 280, palette::kTreasureGlow));
  ui::AddButton(ui.treasure.Get());
  ui.treasureGroup = rect->GetGameObject()->AddComponent<CanvasGroup>();
  ui.treasureGroup->SetAlpha(0);
  RectTransform* shine = ui::Element("TreasureShine", rect, anchor::kCentre, {0, 0}, {340, 340});
  ui::AddImage(shine, art::Rays("TreasureRays", 340, 12, palette::kTreasureRays), Color::White(), false);
  shine->GetGameObject()->AddComponent<RotateAlways>([](RotateAlways& r) {
    r.IsClockwise = true;
    r.TimeCircle = 8;
  });
  RectTransform* gift = ui::Element("TreasureGift", rect, anchor::kCentre, {0, 0}, {200, 200});
  ui::AddImage(gift, art::Icon("Sprites/UI/Treasure", palette::kGold), Color::White(), false);
  gift->GetGameObject()->AddComponent<UIShakeEffect>([](UIShakeEffect& e) {
    e.Speed = 4;
    e.Intensity = 8;
  });
  rect->GetGameObject()->SetActive(false);
}

void BuildBottomButtons(LiveInterface& ui, Transform* canvas) {
  RectTransform* tips = ui::Element("UI_Tips", canvas, anchor::kBottom, {0, 330}, {480, 150});
  ui.UI_Tips = ui::AddImage(tips, TipArt());
  ui::AddButton(ui.UI_Tips.Get());
  tips->GetGameObject()->AddComponent<UISelfMoveEffect>(
      [&](UISelfMoveEffect& e) { e.Myself = ui.UI_Tips.Get(); });
  tips->GetGameObject()->AddComponent<UIBreathEffect>();

  widgets::PillStyle next{palette::kMint, palette::kMintDeep, "Next finger", 54, "Sprites/UI/Next"};
  ui.UI_NextFingerBtn = widgets::PillButton("UI_NextFingerBtn", canvas, anchor::kBottom,
                                            InPlace("UI_NextFingerBtn"), {520, 150}, next);
  ui.UI_NextFingerBtn->GetGameObject()->AddComponent<UIBreathEffect>();

  ui.UI_ShotBtn = widgets::IconButton("UI_ShotBtn", canvas, anchor::kBottom, InPlace("UI_ShotBtn"), 230,
                                      "Sprites/UI/Camera", palette::kRose);
  widgets::Caption("ShotLabel", ui.UI_ShotBtn->GetTransform(), "Take a photo!", 40, palette::kBerry, 142,
                   {420, 50});
  ui.UI_ShotBtn->GetGameObject()->AddComponent<BreathEffect>([](BreathEffect& e) { e.Intensity = 4; });
}

void BuildEmoji(LiveInterface& ui, Transform* canvas) {
  RectTransform* rect = ui::Element("EmojiHappy", canvas, anchor::kCentre, {0, 80}, {10, 10});
  ParticleSettings s;
  s.sprite = art::Icon("Sprites/Particles/Emoji", palette::kGold);
  s.burstCount = 10;
  s.startSize = 110;
  s.minSpeed = 500;
  s.maxSpeed = 950;
  s.lifetime = 1.4f;
  s.gravity = 700;
  s.direction = {0, 1, 0};
  s.spreadDegrees = 55;
  s.startColor = Color::White();
  s.endColor = {1, 1, 1, 0};
  s.screenSpace = true;
  s.drawOrder = 10;  // over the interface
  rect->GetGameObject()->AddComponent<ParticleSystem>(s);
  rect->GetGameObject()->AddComponent<PEDestoryTimed>();
  ui.EmojiHappy = rect->GetGameObject();
}

}  // namespace

void BuildPlayHud(LiveInterface& ui, Transform* canvas) {
  // The tool's contact marker is under everything else: it marks a point of the 3D scene.
  RectTransform* contact = ui::Element("contact", canvas, anchor::kCentre, {0, 0}, {84, 84});
  ui.contact = ui::AddImage(contact, ContactArt(), Color::White(), false);
  contact->GetGameObject()->SetActive(false);
  // The first clipping's drag hint, over the marker and under the buttons. Its holder stays
  // active so that the hint can bring the hand out.
  RectTransform* hint = ui::Element("UI_ClipHint", canvas, anchor::kCentre, {0, 0}, {0, 0});
  RectTransform* handAt = ui::Element("UI_ClipHintHand", hint, anchor::kCentre, {0, 0}, {120, 150});
  handAt->SetPivot({22.0f / 120, 128.0f / 150});
  Image* hand = ui::AddImage(handAt, HintHandArt(), Color::White(), false);
  handAt->GetGameObject()->SetActive(false);
  hint->GetGameObject()->AddComponent<ClipHint>([hand](ClipHint& h) { h.hand = hand; });

  BuildDesignBubble(ui, canvas);
  BuildLevelPlate(ui, canvas);
  BuildCornerButtons(ui, canvas);
  BuildTreasure(ui, canvas);
  BuildBottomButtons(ui, canvas);
  BuildEmoji(ui, canvas);
}

}  // namespace content::sections
