// The layout check's measures on small made-up frames and rectangles, and the check itself on a
// screen made for it: a text out of its card, one off the screen, one too faint, two buttons laid
// partly over each other and a dim short of the screen are each named with their figure; what is
// tidy is not, nor a faint text hidden under a card, under the dim or on a button switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/layout_check.h"
#include "tests/support/made_screen.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;
using engine::testing::Element;
using engine::testing::Frame;
using engine::testing::Glyph;

TEST(LayoutCheckTest, ContrastRatiosAreTheWcagOnes) {
  struct Case {
    Color a, b;
    double ratio;
  };
  const Case cases[] = {
      {Color::Black(), Color::White(), 21.0},
      {Color::White(), Color::White(), 1.0},
      {Color::FromBytes(118, 118, 118), Color::White(), 4.54},  // the lightest grey that passes on white
      {Color::White(), Color::FromBytes(119, 119, 119), 4.48},  // either way round
      {Color::White(), Color::FromBytes(255, 201, 60), 1.54},   // white on gold
      {Color::FromBytes(255, 0, 0), Color::Black(), 5.25},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::testing::ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.ratio;
  EXPECT_DOUBLE_EQ(engine::testing::RequiredContrast(23), 4.5);
  EXPECT_DOUBLE_EQ(engine::testing::RequiredContrast(24), 3.0);
}

// A 10 x 10 frame: white, with its top two rows gold.
Frame WhiteWithGoldTop() {
  Frame f{10, 10, std::vector<uint8_t>(10 * 10 * 4, 255)};
  for (int y = 8; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      f.rgba[(y * 10 + x) * 4 + 1] = 201;
      f.rgba[(y * 10 + x) * 4 + 2] = 60;
    }
  return f;
}

TEST(LayoutCheckTest, GlyphsReadAsTheirWorstTenthAgainstWhatIsDrawnBehind) {
  const Frame frame = WhiteWithGoldTop();
  const Color plum = Color::FromBytes(108, 43, 74);
  struct Case {
    const char* what;
    std::vector<Glyph> glyphs;
    double ratio;
    int pixels;
  };
  const Case cases[] = {
      {"plum on white", {{{1, 1, 4, 4}, plum}}, engine::testing::ContrastRatio(plum, Color::White()), 16},
      // A fifth of it over the gold: its worst tenth is there.
      {"plum over white and gold", {{{0, 0, 10, 10}, plum}}, engine::testing::ContrastRatio(plum, Color::FromBytes(255, 201, 60)), 100},
      {"white on white", {{{1, 1, 4, 4}, Color::White()}}, 1.0, 16},
      {"an ink of no alpha", {{{1, 1, 4, 4}, {0, 0, 0, 0}}}, 1.0, 16},
      // Half as opaque: the ink as drawn, black over white at half, is mid grey.
      {"half-transparent black", {{{1, 1, 2, 2}, {0, 0, 0, 0.5f}}}, engine::testing::ContrastRatio(Color{0.5f, 0.5f, 0.5f, 1}, Color::White()), 4},
      // What lies off the frame is not measured.
      {"half off the frame", {{{-2, 1, 4, 2}, plum}}, engine::testing::ContrastRatio(plum, Color::White()), 4},
  };
  for (const Case& c : cases) {
    const engine::testing::GlyphContrast got = engine::testing::MeasureGlyphs(frame, c.glyphs);
    EXPECT_NEAR(got.ratio, c.ratio, 0.02) << c.what;
    EXPECT_EQ(got.pixels, c.pixels) << c.what;
  }
  EXPECT_EQ(engine::testing::MeasureGlyphs(frame, {}).pixels, 0);
}

TEST(LayoutCheckTest, OnlyWhereTheTextShowsOrShouldIsMeasured) {
  const Frame behind = WhiteWithGoldTop();
  const Color plum = Color::FromBytes(108, 43, 74);
  // Shown: plum in the two middle columns of the glyph (its strokes), its other columns bare.
  Frame shown = behind;
  for (int y = 0; y < 10; ++y)
    for (int x = 4; x < 6; ++x) {
      shown.rgba[(y * 10 + x) * 4] = 108;
      shown.rgba[(y * 10 + x) * 4 + 1] = 43;
      shown.rgba[(y * 10 + x) * 4 + 2] = 74;
    }
  const std::vector<Glyph> glyph{{{2, 0, 6, 10}, plum}};
  EXPECT_EQ(engine::testing::MeasureGlyphs(behind, glyph, &shown).pixels, 20) << "its strokes only";
  // Covered whole by what is drawn later: nothing of it shows, nothing is measured.
  EXPECT_EQ(engine::testing::MeasureGlyphs(behind, glyph, &behind).pixels, 0);
  // White on white shows no change, yet it should not: it is measured, and reads 1 to 1.
  const auto same = engine::testing::MeasureGlyphs(behind, {{{0, 0, 4, 4}, Color::White()}}, &behind);
  EXPECT_EQ(same.pixels, 16);
  EXPECT_NEAR(same.ratio, 1.0, 1e-6);
}

TEST(LayoutCheckTest, RectanglesInsideAndOverlapping) {
  const Rect card{0, 0, 100, 50};
  EXPECT_TRUE(engine::testing::Inside({10, 10, 20, 20}, card));
  EXPECT_TRUE(engine::testing::Inside({-1, 0, 101, 50}, card)) << "a pixel over is within the slack";
  EXPECT_FALSE(engine::testing::Inside({-3, 0, 50, 50}, card));
  EXPECT_FALSE(engine::testing::Inside({90, 40, 20, 5}, card));
  EXPECT_TRUE(engine::testing::Overlap(card, {90, 40, 20, 20}));
  EXPECT_FALSE(engine::testing::Overlap(card, {99.5f, 0, 20, 50})) << "touching edges share a sliver only";
  EXPECT_FALSE(engine::testing::Overlap(card, {200, 0, 10, 10}));
  const Rect o = engine::testing::Intersection(card, {90, 40, 20, 20});
  EXPECT_EQ(o.x, 90);
  EXPECT_EQ(o.width, 10);
  EXPECT_EQ(o.height, 10);
  EXPECT_EQ(engine::testing::Intersection(card, {200, 0, 10, 10}).width, 0);
}

Text* Label(const std::string& name, Transform* parent, Vec2 size, Vec2 at, const std::string& words, Color ink) {
  Text* text = Element(name, parent, size, at)->GetGameObject()->AddComponent<Text>();
  text->SetText(words);
  text->SetFontSize(40);
  text->SetColor(ink);
  text->SetAlignment(TextAnchor::MiddleCenter);
  return text;
}

Image* Card(const std::string& name, Transform* parent, Vec2 size, Vec2 at, Color colour) {
  Image* image = Element(name, parent, size, at)->GetGameObject()->AddComponent<Image>();
  image->SetColor(colour);
  return image;
}

TEST(LayoutCheckTest, NamesEachFaultOfAMadeScreenWithItsFigure) {
  engine::testing::TestWorld world;
  Screen::SetSize(540, 960);
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Transform* canvas = root->GetTransform();
  const Color plum = Color::FromBytes(108, 43, 74), gold = Color::FromBytes(255, 201, 60);

  Card("Back", canvas, {1080, 1920}, {0, 0}, Color::White());
  // Tidy: plum on a cream card, inside it; a button with its caption.
  Transform* card = Card("Card", canvas, {600, 300}, {0, 500}, Color::FromBytes(255, 246, 248))->GetTransform();
  Label("Title", card, {500, 100}, {0, 50}, "Tidy", plum);
  // Faults: a caption wider than its card, white on gold, and one off the screen's right.
  Transform* gold_card = Card("Gold", canvas, {300, 120}, {0, 200}, gold)->GetTransform();
  Label("Wide", gold_card, {700, 100}, {0, 30}, "Far too wide a caption", plum);
  Label("Faint", gold_card, {200, 100}, {0, -30}, "3000", Color::White());
  Label("Stray", canvas, {300, 80}, {500, -100}, "Stray", plum);
  // Two buttons laid partly over each other, and one inside a pressable card (a layer, no fault).
  Card("Left", canvas, {300, 150}, {-100, -400}, plum)->GetGameObject()->AddComponent<Button>();
  Card("Right", canvas, {300, 150}, {100, -350}, plum)->GetGameObject()->AddComponent<Button>();
  Transform* sheet = Card("Sheet", canvas, {900, 300}, {0, -700}, Color::White())->GetTransform();
  sheet->GetGameObject()->AddComponent<Button>();
  Card("Inner", sheet, {200, 100}, {0, 0}, plum)->GetGameObject()->AddComponent<Button>();
  // A dim over the lower part of the screen only.
  Image* dim = Card("Dim", canvas, {1080, 700}, {0, -610}, Color::FromBytes(42, 16, 48, 150));
  dim->SetRaycastTarget(false);
  // Faint but not to be read now: under a card drawn later, under the dim, and on a button
  // switched off.
  Label("Lidded", canvas, {200, 80}, {-300, 700}, "Lidded", Color::White());
  Card("Lid", canvas, {300, 150}, {-300, 700}, plum);
  Label("Veiled", canvas, {300, 80}, {0, -800}, "Veiled", Color::FromBytes(60, 40, 60));
  Transform* off = Card("Off", canvas, {300, 150}, {0, -100}, Color::FromBytes(206, 196, 204))->GetTransform();
  off->GetGameObject()->AddComponent<Button>()->SetInteractable(false);
  Label("Caption", off, {260, 100}, {0, 0}, "LATER", Color::White());
  world.StepFrames(1);
  ASSERT_TRUE(InstallHeadlessRenderer()) << "no GPU";

  const engine::testing::LayoutFaults faults = engine::testing::CheckLayout("made");
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  auto has = [&](const std::string& part) {
    for (const std::string& f : faults)
      if (f.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("made at 540x960: Canvas/Gold/Wide \"Far too wide a caption\": drawn at")) << all;
  EXPECT_TRUE(has("out of its panel Canvas/Gold at (195,550)-(345,610)")) << all;
  EXPECT_TRUE(has("Canvas/Stray \"Stray\": drawn at")) << all;
  EXPECT_TRUE(has(", off the screen")) << all;
  EXPECT_TRUE(has("Canvas/Gold/Faint \"3000\": contrast 1.5")) << all;
  EXPECT_TRUE(has("#FFFFFF on #FFC93C (size 40 needs 3.00:1)")) << all;
  EXPECT_TRUE(has("made at 540x960: Canvas/Left and Canvas/Right: overlap by 50.00 x 50.00 pixels")) << all;
  EXPECT_TRUE(has("made at 540x960: Canvas/Dim: a dim over (0,0)-(540,350), not the whole screen")) << all;
  // The tidy parts, the button inside a pressable card and what is not to be read now raise nothing.
  EXPECT_FALSE(has("Title")) << all;
  EXPECT_FALSE(has("Inner")) << all;
  EXPECT_FALSE(has("Veiled")) << all;
  EXPECT_FALSE(has("Lidded")) << all;
  EXPECT_FALSE(has("Caption")) << all;
  EXPECT_EQ(faults.size(), 5u) << all;
}

}  // namespace
