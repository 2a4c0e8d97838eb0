// The failure and finish screens. The failure dims the play field under a broken nail and an
// "Ouch!", with the try-again button at the bottom. The finish shows the photo as a polaroid on a
// blush background with slow sun rays, the likes earned under it, a sticker word over its corner
// and the double and next-level buttons at the bottom.
#include <cmath>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/ui/health_hearts.h"
#include "game/live/ui/pe_destory_timed.h"
#include "game/live/ui/rotate_always.h"
#include "game/shared/oscillating_effects.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

// The rays, the photo frame and the big heart share this centre, so moving it keeps them aligned.
// The likes row and the end word have positions of their own.
constexpr Vec2 kPhotoCentre{0, 140};

// A fingertip with a cracked nail and a plaster across it.
std::shared_ptr<Sprite> BrokenNailArt() {
  return art::Cached("BrokenNail", [] {
    art::ArtCanvas c(380, 380);
    const Color skin = palette::kSkinTones[0], skinDeep = palette::kSkinShadow;
    // Painted from back to front. The darker box is slightly larger than the skin box over it,
    // which leaves an edge of 8 at the sides and 12 at the lower end.
    c.FillBox({190, 186}, {112, 180}, 100, skinDeep);
    c.FillBox({190, 192}, {104, 174}, 96, skin);
    // The 152 and 344 are the nail's lower and upper edges (248 - 96 and 248 + 96), so the
    // gradient spans exactly the nail. If the box moves, they have to move with it.
    c.FillBox({190, 248}, {74, 96}, 64, palette::kRoseDeep, palette::kRose, 152, 344);
    c.FillBox({160, 292}, {12, 34}, 12, palette::WhiteAlpha(120));
    // The crack, a zigzag down the nail.
    const Vec2 crack[] = {{214, 344}, {182, 292}, {212, 258}, {170, 208}, {196, 172}};
    // Five points make four segments; the 5 has to follow the length of the array.
    for (int i = 0; i + 1 < 5; ++i) {
      c.FillSegment(crack[i], crack[i + 1], 6, palette::kPlum);
    }
    // The plaster, turned across the finger.
    auto turned = [](Vec2 p) {
      // Turns the sample point back by 0.45 radians about the plaster's middle, so that an upright
      // box tested at the result appears turned the other way, by about 26 degrees. A pixel offset
      // by 90, 43.5 from the middle comes out at 100, 0, on the plaster's long axis.
      const Vec2 o{190, 96};
      const float a = 0.45f;
      const Vec2 d = p - o;
      return o + Vec2{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
    };
    // The part of the canvas that the turned plaster can reach. With its rounded corners it
    // extends about 142 sideways and 91 up and down from 190, 96, which fits; a longer or steeper
    // plaster needs a larger band.
    const Rect band{20, 0, 340, 200};
    c.Fill(
        band,
        [&](Vec2 p) {
          return art::sdf::Box(turned(p), {190, 96}, {150, 40}, 30);
        },
        palette::kPlasterEdge);
    // Smaller than the edge shape and set 4 higher, so the darker edge shows 10 below, 2 above and
    // 4 at the ends.
    c.Fill(
        band,
        [&](Vec2 p) {
          return art::sdf::Box(turned(p), {190, 100}, {146, 34}, 28);
        },
        palette::kPlaster);
    c.Fill(
        band,
        [&](Vec2 p) {
          return art::sdf::Box(turned(p), {190, 100}, {44, 26}, 10);
        },
        palette::kPlasterPad);
    for (int i = -1; i <= 1; i += 2) {
      for (int j = -1; j <= 1; j += 2) {
        // Steps of 2 give -1 and 1, so this visits four holes, two at each end, first placed as if
        // the plaster lay level.
        const Vec2 dot{190.0f + i * 90.0f, 100.0f + j * 14.0f};
        const Vec2 d = dot - Vec2{190, 96};
        // The formula is the one in turned, but a dot is moved itself, not looked up, so the angle
        // has the opposite sign. The dot at 280, 114 ends near 263, 151. Both angles have to
        // change together.
        const float a = -0.45f;  // the plaster's turn, applied to the dot
        c.FillCircle(Vec2{190, 96} +
                         Vec2{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)},
                     4, palette::kPlasterEdge);
      }
    }
    return c.ToSprite();
  });
}

ParticleSettings FlowerBurst(std::string_view sprite, Vec3 direction) {
  ParticleSettings s;
  s.sprite = art::Icon(sprite, palette::kRose);
  s.burstCount = 26;
  s.startSize = 76;
  s.minSpeed = 900;
  s.maxSpeed = 1600;
  s.lifetime = 2.4f;
  s.gravity = 1100;
  s.direction = direction;
  s.spreadDegrees = 22;
  s.startColor = Color::White();
  // White with no alpha, so a particle fades out over its life without a shift in colour.
  s.endColor = {1, 1, 1, 0};
  s.screenSpace = true;
  s.drawOrder = 10;  // over the finish background
  return s;
}

void BuildPhoto(LiveInterface& ui, RectTransform* background) {
  RectTransform* rays = ui::Element("FinishRays", background, anchor::kCentre, kPhotoCentre, {1500, 1500});
  ui::AddImage(rays, art::Rays("FinishRays", 1500, 18, palette::WhiteAlpha(150)), Color::White(), false);
  rays->GetGameObject()->AddComponent<RotateAlways>([](RotateAlways& r) { r.TimeCircle = 40; });

  RectTransform* frame = ui::Element("PhotoFrame", background, anchor::kCentre, kPhotoCentre, {800, 960});
  ui::AddSlicedImage(frame, art::Plate(draw::PolaroidPlate()), Color::White(), false);
  // The tape, photo and caption are children of the frame and tilt with it; the rays and the likes
  // row belong to the background and do not.
  frame->SetLocalEulerAngles({0, 0, -2});
  RectTransform* tape = ui::Element("PhotoTape", frame, anchor::kTop, {0, -6}, {220, 60});
  ui::AddImage(tape, nullptr, palette::kTape, false);
  // The photo is a square copied from the middle of the screen; until it comes, a blush card
  // holds its place.
  RectTransform* photo = ui::Element("rawImage", frame, anchor::kTop, {0, -40}, {720, 720}, {0.5f, 1});
  ui.rawImage = ui::AddRawImage(photo, Color::White(), false);
  ui.rawImage->SetTexture(art::Swatch("PhotoWaiting", palette::kBlush));
  RectTransform* caption = ui::Element("txt_Poster", frame, anchor::kBottom, {0, 100}, {720, 150});
  ui::TextStyle style;
  style.size = 46;
  style.colour = palette::kPlum;
  style.wrap = true;
  ui.txt_Poster = ui::AddText(caption, "", style);
  // Lets the caption, which is empty for now, carry markup.
  ui.txt_Poster->SetSupportRichText(true);

  // The frame's lower edge is at -340 (140 - 480) and this row's top at -400, so the two stay 60
  // apart.
  RectTransform* likes = ui::Element("LikesRow", background, anchor::kCentre, {0, -455}, {340, 110});
  ui::AddSlicedImage(likes, art::Plate(draw::BadgePlate(110)), Color::White(), false);
  RectTransform* heart = ui::Element("LikeIcon", likes, anchor::kLeft, {62, 4}, {92, 92});
  ui::AddImage(heart, art::Icon("Sprites/UI/Like", palette::kRose), Color::White(), false);
  ui::TextStyle count;
  count.size = 60;
  count.colour = palette::kRoseDeep;
  ui.UIText_LikeNumForLevel = ui::AddLabel("UIText_LikeNumForLevel", likes, "0", count, {110, 6}, {24, 0});
}

}  // namespace

// Builds the failure pieces hidden, by disabling their images and text and not their objects. They
// are siblings on the canvas and not children of the dim layer, so each has to be enabled
// separately when a level is lost.
void BuildFailure(LiveInterface& ui, Transform* canvas) {
  ui.FailedBG = widgets::Backdrop("FailedBG", canvas);
  ui.FailedBG->SetEnabled(false);

  RectTransform* finger = ui::Element("UI_BrokenFinger", canvas, anchor::kCentre, {0, 60}, {380, 380});
  ui.UI_BrokenFinger = ui::AddImage(finger, BrokenNailArt(), Color::White(), false);
  ui.UI_BrokenFinger->SetEnabled(false);

  RectTransform* ouch = ui::Element("UI_Ouch", canvas, anchor::kCentre, {0, 470}, {620, 230});
  ouch->SetLocalEulerAngles({0, 0, 6});
  ui.UI_Ouch = ui::AddImage(
      ouch,
      art::Word("Ouch", "Ouch!", art::StickerWord(150, palette::kOuchTop, palette::kOuchBottom), {620, 230}),
      Color::White(), false);
  ui.UI_Ouch->SetEnabled(false);
  ouch->GetGameObject()->AddComponent<UIShakeEffect>([](UIShakeEffect& e) {
    e.Speed = 3;
    e.Intensity = 6;
  });

  // Why the finger was lost, under the broken nail.
  RectTransform* why = ui::Element("UI_FailReason", canvas, anchor::kCentre, {0, -190}, {900, 90});
  ui::TextStyle reason;
  reason.size = 48;
  reason.colour = palette::kWhite;
  // The text is only a starting value. The label is a child of the object that carries FailReason,
  // and it is handed to that component below, so it has to exist first.
  engine::Text* line = ui::AddLabel("UI_FailReasonText", why, FailReason::kClippersTouched, reason);
  line->SetEnabled(false);
  why->GetGameObject()->AddComponent<FailReason>([line](FailReason& f) { f.label = line; });

  widgets::PillStyle again{palette::kRose, palette::kRoseDeep, "Try again", 56, "Sprites/UI/Replay"};
  // Unlike the pieces above, the button is not disabled here; hiding it until it is wanted is left
  // to the caller.
  ui.UI_TryAgainBtn = widgets::PillButton("UI_TryAgainBtn", canvas, anchor::kBottom,
                                          InPlace("UI_TryAgainBtn"), {540, 160}, again);
}

// Builds the finish screen with everything enabled, so the caller decides what is visible at the
// start. The heart, word, buttons and flowers are placed on the canvas after the background, which
// draws them over the photo but also means that hiding the background does not hide them.
void BuildFinish(LiveInterface& ui, Transform* canvas) {
  RectTransform* background = ui::Stretch("UI_FinishBG", canvas);
  // The background takes touches, so presses beside the buttons do not reach what lies behind it.
  ui.UI_FinishBG = ui::AddImage(
      background, art::Gradient("FinishBackground", palette::kBlush, palette::kCream), Color::White(), true);
  BuildPhoto(ui, background);

  RectTransform* like = ui::Element("UI_BigLike", canvas, anchor::kCentre, kPhotoCentre, {420, 420});
  ui.UI_BigLike = ui::AddImage(like, art::BigHeart("BigLike", 420), Color::White(), false);

  // The word spans -90 to 490 across and 580 to 780 up, before its tilt, while the frame's upper
  // right corner is at 400, 620, so it crosses that corner.
  RectTransform* word = ui::Element("UI_EndWord", canvas, anchor::kCentre, {200, 680}, {580, 200});
  word->SetLocalEulerAngles({0, 0, 7});
  ui.UI_EndWord =
      ui::AddImage(word,
                   art::Word("EndWord", "Gorgeous!",
                             art::StickerWord(112, palette::kGold, palette::kGoldDeep), {580, 200}),
                   Color::White(), false);

  widgets::PillStyle twice{palette::kSky, palette::kSkyDeep, "Likes x2", 54, "Sprites/UI/Video"};
  ui.UI_LikeNumX2Btn = widgets::PillButton("UI_LikeNumX2Btn", canvas, anchor::kBottom,
                                           InPlace("UI_LikeNumX2Btn"), {500, 150}, twice);
  ui.UI_LikeNumX2Btn->GetGameObject()->AddComponent<UIBreathEffect>();

  ui.UI_NextLevelBtn =
      widgets::IconButton("UI_NextLevelBtn", canvas, anchor::kBottom, InPlace("UI_NextLevelBtn"), 170,
                          "Sprites/UI/Next", palette::kMint);
  // A child of the button, so it moves with it.
  widgets::Caption("NextLabel", ui.UI_NextLevelBtn->GetTransform(), "Next", 36, palette::kMintDeep, 108,
                   {200, 44});

  // The two emitters mirror each other: they stand 90 in from the bottom corners and throw upwards
  // and inwards, about 24 degrees off the vertical, one with flowers and the other with hearts. A
  // change to one side's position or direction should be repeated on the other.
  RectTransform* left = ui::Element("FlowerLeft", canvas, anchor::kBottomLeft, {90, 170}, {10, 10});
  left->GetGameObject()->AddComponent<ParticleSystem>(FlowerBurst("Sprites/Particles/Flower", {0.45f, 1, 0}));
  left->GetGameObject()->AddComponent<PEDestoryTimed>();
  ui.FlowerLeft = left->GetGameObject();
  RectTransform* right = ui::Element("FlowerRight", canvas, anchor::kBottomRight, {-90, 170}, {10, 10});
  right->GetGameObject()->AddComponent<ParticleSystem>(FlowerBurst("Sprites/Particles/Like", {-0.45f, 1, 0}));
  right->GetGameObject()->AddComponent<PEDestoryTimed>();
  ui.FlowerRight = right->GetGameObject();
}

}  // namespace content::sections
