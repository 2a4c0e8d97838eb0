// The book's cell templates build the children the book fills in, and a page of cells laid out
// by the book's grid rule sits inside the book's viewport.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/content/live/interface_testing.h"

namespace content::testing {
namespace {

using namespace engine;

struct Child {
  const char* name;
  bool (*has)(GameObject*);
};

bool HasRaw(GameObject* o) { return o->GetComponent<RawImage>(); }
bool HasImage(GameObject* o) { return o->GetComponent<Image>(); }
bool HasText(GameObject* o) { return o->GetComponent<Text>(); }

class TemplatesTest : public InterfaceFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override { Build(GetParam().width, GetParam().height); }

  GameObject* Make(const char* path) {
    auto recipe = Resources::Load<ObjectTemplate>(path);
    EXPECT_NE(recipe, nullptr) << path;
    return Instantiate(recipe, ui_.PanelTransform.Get());
  }
};

TEST_P(TemplatesTest, CellsBuildTheChildrenTheBookFillsIn) {
  const std::vector<std::pair<const char*, std::vector<Child>>> cells = {
      {"LevelView", {{"RawImage", HasRaw}, {"Image", HasImage}, {"Txt_Level", HasText}}},
      {"SpecialView", {{"RawImage", HasRaw}, {"LockIcon", HasImage}, {"Txt_Level", HasText}}},
  };
  for (const auto& [path, children] : cells) {
    SCOPED_TRACE(path);
    GameObject* cell = Make(path);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<Button>(), nullptr) << "the cell's own button runs its jump";
    for (const Child& c : children) {
      Transform* child = cell->GetTransform()->Find(c.name);
      ASSERT_NE(child, nullptr) << c.name;
      EXPECT_TRUE(c.has(child->GetGameObject())) << c.name;
    }
    // Two builds are two trees.
    EXPECT_NE(Make(path), cell);
  }
}

TEST_P(TemplatesTest, AGridOfCellsFillsTheViewportFromItsTopWithoutOverlaps) {
  // The book open, cells placed as the book places them: two to a row, 485 apart, from the
  // book box's place.
  Place("UI_Book", {-ui_.MainCanvas->GetRect().width, 0});
  const Vec2 origin = ui_.BookBox->GetRectTransform()->AnchoredPosition();
  const engine::Rect viewport = DrawnExtent("FatherPanelTransform", false);
  std::vector<engine::Rect> placed;
  for (int k = 1; k <= 4; ++k) {
    GameObject* cell = Make("LevelView");
    const int row = (k - 1) / 2, column = (k - 1) % 2;
    RectTransform::Of(cell->GetTransform())
        ->SetAnchoredPosition(origin + Vec2{485.0f * column, -485.0f * row});
    Layout();
    placed.push_back(RectTransform::Of(cell->GetTransform())->ScreenRect());
  }
  const float scale = ui_.canvas->ScaleFactor();
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].x, viewport.x) << i;
    EXPECT_LE(placed[i].XMax(), viewport.XMax()) << i;
    for (size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(placed[i].Overlaps(placed[j])) << i << "," << j;
  }
  // The first row starts just under the viewport's top edge.
  EXPECT_LE(placed[0].YMax(), viewport.YMax());
  EXPECT_GE(placed[0].YMax(), viewport.YMax() - 120 * scale);
  // And the columns sit symmetrically about the page's middle.
  EXPECT_NEAR(placed[0].x - viewport.x, viewport.XMax() - placed[1].XMax(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TemplatesTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content::testing
