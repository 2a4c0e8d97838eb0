/*
 * Tests the tweens for UI components: anchored position, alpha, fill amount, colour and typed
 * text. Each test creates an element with a RectTransform, starts a tween on it and steps frames
 * of 1/60 s up to a point where the value is easy to work out. The checks also cover what a tween
 * must leave alone, such as the colour channels during a fade.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class UiTweenTest : public ::testing::Test {
 protected:
  testing::TestWorld world;
  GameObject* Element(const char* name) { return GameObject::CreateWith<RectTransform>(name); }
  // The cast holds because Element creates its objects with a RectTransform as their transform.
  static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }
};

TEST_F(UiTweenTest, AnchoredPositionMovesWithoutSnapping) {
  GameObject* button = Element("UI_NextFingerBtn");
  Rect(button)->SetAnchoredPosition({0, -300});
  Tween::AnchorPos(Rect(button), {0, 310}, 0.5f).SetEase(Ease::OutBack);
  world.StepFrames(10);
  const float t = 10 / 30.0f;
  // The distance from -300 to 310 is 610, and 10 of the 30 frames have passed. OutBack runs beyond
  // the target before settling, so the next check waits for the end.
  EXPECT_NEAR(Rect(button)->AnchoredPosition().y, -300 + 610 * Evaluate(Ease::OutBack, t), 1e-2);
  world.StepFrames(20);
  EXPECT_EQ(Rect(button)->AnchoredPosition(), Vec2(0, 310));

  Tween::AnchorPos3D(Rect(button), {5, 5, 0}, 0.25f).SetEase(Ease::InBack);
  world.StepFrames(15);
  EXPECT_EQ(Rect(button)->AnchoredPosition3D(), Vec3(5, 5, 0));
}

TEST_F(UiTweenTest, FadingChangesOnlyAlpha) {
  Image* image = Element("UI_Title")->AddComponent<Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 0});
  Tween::Fade(image, 1, 1.0f).SetEase(Ease::Linear);
  world.StepFrames(30);
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
  // Only the colour channels change here and alpha keeps its tweened value. The fade must carry on
  // to 1 without bringing the old colour back.
  image->SetColor({1, 0, 0, image->GetColor().a});  // someone recolours it meanwhile
  world.StepFrames(30);
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));

  CanvasGroup* group = Element("Treasure")->AddComponent<CanvasGroup>();
  Tween::Fade(group, 0, 0.5f);
  world.StepFrames(30);
  EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(UiTweenTest, FillAmountAndColour) {
  Image* icon = Element("IconImg")->AddComponent<Image>();
  icon->SetType(ImageType::Filled);
  icon->SetFillAmount(0.2f);
  Tween::FillAmount(icon, 0.6f, 0.5f).SetEase(Ease::Linear);
  world.StepFrames(15);
  EXPECT_NEAR(icon->FillAmount(), 0.4f, 1e-4);
  Tween::ColorTo(icon, Color::Black(), 0.5f).SetEase(Ease::Linear);
  world.StepFrames(15);
  // The image still has a red value of 1 when this tween starts, so halfway to black is 0.5.
  EXPECT_NEAR(icon->GetColor().r, 0.5f, 1e-4);
}

TEST_F(UiTweenTest, TypingShowsWholeCharactersAndWholeTags) {
  Text* caption = Element("txt_Poster")->AddComponent<Text>();
  caption->SetText("old");
  const std::string poster = "闪亮<color=#ff66aa>粉色</color>!";  // 5 visible characters
  Tween t = Tween::Type(caption, poster, 1.0f).SetEase(Ease::Linear);
  std::vector<std::string> steps;
  for (int i = 0; i < 60; ++i) {
    world.StepFrames(1);
    // Keeps a text only when it differs from the last one, which reduces 60 frames to the six
    // distinct stages. A half-written character or tag would show up as an extra entry.
    if (steps.empty() || steps.back() != caption->GetText()) steps.push_back(caption->GetText());
  }
  const std::vector<std::string> expected = {
      "",  // the first frame rounds to no character yet
      "闪", "闪亮", "闪亮<color=#ff66aa>粉</color>", "闪亮<color=#ff66aa>粉色</color>", poster,
  };
  EXPECT_EQ(steps, expected);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine
