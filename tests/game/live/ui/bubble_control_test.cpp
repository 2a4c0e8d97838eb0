// The step wheel's bubbles: sizes and opacities by their distance from the wheel's angle, which
// bubbles a finger's step count shows, the icons of a decal step, and the once-only fade-in.
#include "game/live/ui/bubble_control.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class BubbleControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wheel = GameObject::CreateWith<RectTransform>("UI_BubbleBundle");
    for (int i = 0; i < 4; ++i) {
      bubbles[i] = GameObject::CreateWith<RectTransform>("UI_Bubble", wheel->GetTransform())
                       ->AddComponent<engine::Image>();
      bubbles[i]->SetColor({1, 1, 1, 0});
    }
    control = wheel->AddComponent<BubbleControl>([&](BubbleControl& b) {
      b.Bubble1 = bubbles[0];
      b.Bubble2 = bubbles[1];
      b.Bubble3 = bubbles[2];
      b.Bubble4 = bubbles[3];
    });
    // Stand-ins for the build's icons, so that the test sees which one a bubble shows.
    world.StepFrames(1);
    control->_brush = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(2, 2));
    control->_diamond = std::make_shared<engine::Sprite>(std::make_shared<engine::Texture2D>(2, 2));
  }
  void Turn(float degrees) { wheel->GetTransform()->SetLocalEulerAngles({0, 0, degrees}); }
  float Alpha(int i) const { return bubbles[i]->GetColor().a; }
  float Scale(int i) const { return bubbles[i]->GetGameObject()->GetTransform()->LocalScale().x; }

  engine::testing::TestWorld world;
  GameObject* wheel = nullptr;
  std::array<engine::Image*, 4> bubbles{};
  BubbleControl* control = nullptr;
};

TEST_F(BubbleControlTest, SizeAndOpacityFallWithTheDistanceFromTheWheelsAngle) {
  // Bubble i sits 34 (i - 1) degrees from step 1's notch: 0, 34, 68 and 102 degrees away. The
  // same distances on the other side give the same geometry.
  struct Case {
    float wheel;
    std::array<float, 4> scale, alpha;
  };
  for (const Case& c : {Case{180, {0.38f, 0.2896f, 0.1991f, 0.1087f}, {1, 0.694f, 0.388f, 0.082f}},
                        Case{78, {0.1087f, 0.1991f, 0.2896f, 0.38f}, {0.082f, 0.388f, 0.694f, 1}}}) {
    SCOPED_TRACE(c.wheel);
    Turn(c.wheel);
    world.StepFrames(1);
    const std::array<engine::Color, 4> targets = {control->col1, control->col2, control->col3, control->col4};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(Scale(i), c.scale[i], 1e-4) << "bubble " << i + 1;
      EXPECT_NEAR(targets[i].a, c.alpha[i], 1e-4) << "bubble " << i + 1;
    }
  }
}

TEST_F(BubbleControlTest, AFirstShowingFadesInAndLaterShowingsAppearAtOnce) {
  Turn(180);
  UIControl::shared.InGame_SumStep = 2;
  UIControl::shared.InGame_BubbleDisplay = true;
  world.Step(0.5);
  EXPECT_NEAR(Alpha(0), 0.5f, 0.05f) << "fading in at one alpha per second";
  world.Step(0.6);
  EXPECT_TRUE(control->B1 && control->B2);
  EXPECT_FLOAT_EQ(Alpha(0), 1);
  EXPECT_NEAR(Alpha(1), 0.694f, 1e-4);
  EXPECT_EQ(Alpha(2), 0) << "past the finger's two steps";
  EXPECT_EQ(Alpha(3), 0);

  UIControl::shared.InGame_BubbleDisplay = false;
  world.Step(0.5);
  EXPECT_NEAR(Alpha(0), 0, 1e-5) << "hidden in half a second";
  UIControl::shared.InGame_BubbleDisplay = true;
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(Alpha(0), 1) << "shown again at once";
  // From then on the opacity follows the wheel at once.
  Turn(146);
  world.StepFrames(1);
  EXPECT_NEAR(Alpha(0), 0.694f, 1e-4);
  EXPECT_FLOAT_EQ(Alpha(1), 1);
}

TEST_F(BubbleControlTest, ADecalStepShowsTheDiamondOnTheFingersLastBubble) {
  struct Case {
    bool decal;
    int steps;
    bool thirdDiamond, fourthDiamond;
  };
  for (const Case& c :
       {Case{true, 3, true, false}, Case{true, 4, false, true}, Case{false, 4, false, false}}) {
    SCOPED_TRACE(std::to_string(c.steps) + (c.decal ? " steps with a decal" : " steps"));
    BubbleControl::shared.isDea = c.decal;
    UIControl::shared.InGame_SumStep = c.steps;
    bubbles[3]->SetSprite(control->_brush);
    world.StepFrames(1);
    EXPECT_EQ(bubbles[2]->GetSprite(), c.thirdDiamond ? control->_diamond : control->_brush);
    EXPECT_EQ(bubbles[3]->GetSprite(), c.fourthDiamond ? control->_diamond : control->_brush);
  }
}

}  // namespace

namespace {

// The polish step's bottle takes the polish colour of the level being played from the level's
// polish picture, and fades in and out with its bubble; a level without one keeps the pink.
TEST_F(BubbleControlTest, TheBottleShowsTheLevelsPolishColourAndFadesWithItsBubble) {
  auto polish = GameObject::CreateWith<RectTransform>("Polish", bubbles[1]->GetTransform())->AddComponent<engine::Image>();
  auto shine = GameObject::CreateWith<RectTransform>("Shine", bubbles[1]->GetTransform())->AddComponent<engine::Image>();
  control->BottlePolish = polish;
  control->BottleShine = shine;
  LoadAndParseXML::LoadConfigText(
      "<Root><Nail><Level>3</Level><FingerId>1</FingerId><Season>0</Season><OilColor>L3_Oil</OilColor></Nail>"
      "<Nail><Level>4</Level><FingerId>1</FingerId><Season>0</Season><OilColor>Missing</OilColor></Nail></Root>");
  auto picture = std::make_shared<engine::Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, engine::Color::FromBytes(60, 120, 220));
  picture->Apply();
  engine::Resources::Add<engine::Texture2D>("Icon/0/L3_Oil", picture);

  Data::shared.LEVEL = 3;
  bubbles[1]->SetColor({1, 1, 1, 0.6f});
  world.StepFrames(1);
  const engine::Color c = polish->GetColor();
  EXPECT_NEAR(c.r, 60 / 255.0f, 0.01f);
  EXPECT_NEAR(c.g, 120 / 255.0f, 0.01f);
  EXPECT_NEAR(c.b, 220 / 255.0f, 0.01f);
  EXPECT_NEAR(c.a, Alpha(1), 1e-6f) << "as opaque as its bubble";
  EXPECT_NEAR(shine->GetColor().a, Alpha(1), 1e-6f);

  Data::shared.LEVEL = 4;
  world.StepFrames(1);
  EXPECT_NEAR(polish->GetColor().r, BubbleControl::kDefaultPolish.r, 1e-6f) << "no picture: the bubble's pink";
  EXPECT_NEAR(polish->GetColor().b, BubbleControl::kDefaultPolish.b, 1e-6f);
}

}  // namespace
