#include "game/shared/current_choice.h"

#include <gtest/gtest.h>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_testing.h"

namespace {

using engine::Button;
using engine::Color;

// Two choices of a row on a canvas, as the skins and the book's tabs stand: the current one takes
// no press yet is drawn as it was, and the other one still takes presses with its pressed tint.
class CurrentChoiceTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    MakeCanvas();
    for (int k = 0; k < 2; ++k) {
      image[k] = Element("Choice", {100, 100}, {k * 200.0f, 0})->GetGameObject()->AddComponent<engine::Image>();
      image[k]->SetColor({0.2f, 0.6f, 1, 1});
      button[k] = image[k]->GetGameObject()->AddComponent<Button>();
      button[k]->AddOnClick([this, k] { ++presses[k]; });
    }
  }
  // The colour the canvas draws choice k's first corner in.
  Color Drawn(int k) {
    engine::UiDrawList list;
    canvas_->BuildDrawList(list);
    return list.vertices.at(4 * k).color;
  }

  engine::Image* image[2] = {};
  Button* button[2] = {};
  int presses[2] = {};
};

TEST_F(CurrentChoiceTest, TheCurrentChoiceTakesNoPressAndKeepsItsLookUntilAnotherIsChosen) {
  const Color look = Drawn(0);
  current_choice::Mark(image[0], true);
  current_choice::Mark(image[1], false);
  EXPECT_FALSE(button[0]->Press());
  EXPECT_TRUE(button[1]->Press());
  EXPECT_EQ(Drawn(0), look) << "not greyed as a switched-off button";
  EXPECT_EQ(presses[0], 0);
  EXPECT_EQ(presses[1], 1);

  // The other one chosen: the first takes presses again and shows its pressed tint under a finger.
  current_choice::Mark(image[0], false);
  current_choice::Mark(image[1], true);
  EXPECT_TRUE(button[0]->Press());
  EXPECT_FALSE(button[1]->Press());
  EXPECT_EQ(Drawn(1), look);
  button[0]->OnPointerDown({});
  EXPECT_EQ(Drawn(0), look * button[0]->Colors().pressed);
  EXPECT_EQ(presses[0], 1);

  current_choice::Mark(nullptr, true);  // an element the build left out: nothing happens
}

}  // namespace
