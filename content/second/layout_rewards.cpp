// The daily reward (nine day cells in a three by three grid, today's framed in gold and the days
// claimed ticked, the doubling offer and the plain collect) and the reward box between fingers
// (the box over its bar, the percent label, next and open).
#include <memory>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/second/layout_kit.h"
#include "content/second/view_layouts.h"
#include "engine/resources/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/daily_reward_view.h"

namespace content::views2 {

using namespace engine;

namespace {

// Goes together with the steps of the grid below: 265 across and 270 down leave gaps of 25 and 20
// between cells. The highlight takes 10 of that on each side, so a larger cell needs wider steps.
constexpr Vec2 kDayCell{240, 250};

// Has the form ObjectTemplate takes, a parent in and the new object out, so it must build a whole
// cell from nothing else. The highlight is made after the badge and before the labels, which keeps
// the text and the coin on top of it.
GameObject* BuildDayCell(Transform* parent) {
  RectTransform* cell = ui::Element("Cell", parent, anchor::kCentre, {0, 0}, kDayCell);
  ui::AddSlicedImage(cell, art::Plate(draw::BadgePlate(kDayCell.y)), Color::White(), false);
  // Today's highlight: a gold badge of the cell's own round shape, a little larger all round.
  GameObject* lit = Obj(ui::AddSlicedImage(ui::Stretch("SelectedObj", cell, {-10, -10}, {-10, -10}),
                                           art::Plate(draw::BadgePlate(kDayCell.y + 20)),
                                           Color{palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.55f}, false));
  Text* title = Label("TitleTxt", cell, anchor::kTop, {0, -40}, {220, 50}, "DAY", 36, palette::kPlumSoft);
  Picture("Coin", cell, anchor::kCentre, {0, 0}, {100, 100}, art2::kCoin);
  Text* value = Label("ValueTxt", cell, anchor::kBottom, {0, 42}, {220, 56}, "0", 44, palette::kGoldDeep);
  GameObject* tick = Obj(Picture("ClaimedObj", cell, anchor::kTopRight, {-30, -30}, {70, 70}, art2::kStar));
  cell->GetGameObject()->AddComponent<DailyRewardCell>([&](DailyRewardCell& c) {
    c.TitleTxt = title;
    c.ValueTxt = value;
    c.SelectedObj = lit;
    c.ClaimedObj = tick;
  });
  return cell->GetGameObject();
}

}  // namespace

GameObject* BuildDailyRewardView(Transform* parent) {
  GameObject* root = ViewRoot("DailyRewardView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 40}, {920, 1380}, "DAILY REWARD");
  // The nine cells take up 770 x 790, just inside this frame.
  RectTransform* grid = ui::Element("Days", card, anchor::kTop, {0, -520}, {800, 800});
  // Shared with the view, which keeps the recipe after this function has returned.
  auto recipe = std::make_shared<ObjectTemplate>(BuildDayCell);
  // One cell is made here. The view gets it together with the recipe and the nine places.
  GameObject* cellObj = Instantiate(recipe, grid);
  std::vector<Vec2> places;
  // Fills row by row from the top left: i = 0 gives (-265, 270), i = 5 gives (265, 0) and i = 8
  // gives (265, -270). The index is thus the day's place in reading order.
  for (int i = 0; i < 9; ++i) places.push_back({-265.0f + 265.0f * (i % 3), 270.0f - 270.0f * (i / 3)});
  Image* twice = AdButton(Pill("DoubleBtn", card, anchor::kBottom, {0, 260}, {560, 140}, "COLLECT x2",
                               palette::kSky, palette::kSkyDeep, std::string(art2::kVideo)));
  Image* get = Pill("GetBtn", card, anchor::kBottom, {0, 100}, {380, 110}, "COLLECT", palette::kGrey,
                    palette::kGreyDeep);
  DailyRewardView* view = root->AddComponent<DailyRewardView>([&](DailyRewardView& v) {
    v.CellObj = cellObj;
    v.CellRecipe = recipe;
    v.CellPositions = places;
    v.DoubleBtn = Obj(twice);
    v.GetBtnObj = Obj(get);
  });
  OnClick(twice, Call(view, &DailyRewardView::OnClickDouble));
  OnClick(get, Call(view, &DailyRewardView::OnClickOne));
  return root;
}

GameObject* BuildBoxRewardView(Transform* parent) {
  GameObject* root = ViewRoot("BoxRewardView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {860, 900}, "REWARD BOX");
  Picture("Box", card, anchor::kCentre, {0, 110}, {320, 320}, art2::kBox);
  // Despite its name this is the bar's fill, so the view shows progress through its fill amount.
  Image* bar = Bar("IconImg", card, anchor::kCentre, {0, -120}, {620, 80});
  // Has the bar's own centre and is made after it, so the number is drawn over the fill.
  Text* percent = Label("ProgressTxt", card, anchor::kCentre, {0, -120}, {300, 60}, "0%", 44, palette::kPlum);
  Image* next = Pill("NextBtn", card, anchor::kBottom, {0, 130}, {440, 140}, "NEXT", palette::kMint,
                     palette::kMintDeep);
  // Has the same place and size as NEXT and is made later, so it covers NEXT while both are on.
  // The view gets both objects and can switch between them.
  Image* open = Pill("OpenBtn", card, anchor::kBottom, {0, 130}, {440, 140}, "OPEN", palette::kGold,
                     palette::kGoldDeep);
  BoxRewardView* view = root->AddComponent<BoxRewardView>([&](BoxRewardView& v) {
    v.IconImg = bar;
    v.ProgressTxt = percent;
    v.NextBtnObj = Obj(next);
    v.OpenBtnObj = Obj(open);
  });
  OnClick(next, Call(view, &BoxRewardView::OnClickNext));
  OnClick(open, Call(view, &BoxRewardView::OnClickOpen));
  return root;
}

}  // namespace content::views2
