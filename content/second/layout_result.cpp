// The result of a level (the star page with its titles, three stars, the bonus, the star band's
// bar and the two comparison pictures; the gold page with its doubling) and the end page (the
// photo on its paper, the likes counter, the title, the gift of gold, doubling, sharing, next).
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/second/layout_kit.h"
#include "content/second/view_layouts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/end_view.h"
#include "game/second/views/result_view.h"

namespace content::views2 {

using namespace engine;

namespace {

// Returns the picture inside the paper, not the paper. The paper is 30 wider and 70 higher than
// the picture: a picture of 340 x 340 gets a paper of 370 x 410, with 15 free at the sides and the
// top and 55 at the bottom for the caption.
RawImage* Framed(std::string name, Transform* parent, Vec2 position, Vec2 size, std::string_view caption) {
  RectTransform* paper = ui::Element(name + "Paper", parent, anchor::kCentre, position, size + Vec2{30, 70});
  ui::AddSlicedImage(paper, art::Plate(draw::PolaroidPlate()), Color::White(), false);
  // The position is that of the picture's centre, so half its height is added to the top margin:
  // for a height of 340 that is -15 - 170 = -185. `name` is moved here, after the paper has taken
  // its own name from it.
  RectTransform* rect = ui::Element(std::move(name), paper, anchor::kTop, {0, -15 - size.y * 0.5f}, size);
  RawImage* picture = ui::AddRawImage(rect);
  // A plain swatch holds the place until another texture is set.
  picture->SetTexture(art::Swatch("PhotoWaiting", palette::kCreamDeep));
  Label(std::string(caption), paper, anchor::kBottom, {0, 30}, {size.x, 44}, std::string(caption), 30,
        palette::kPlumSoft);
  return picture;
}

}  // namespace

// Builds the card's contents first, then the view component that is handed them, and binds the
// buttons last, because Call needs the finished view. Both pages are made in full on the same card
// and neither is switched off here.
GameObject* BuildResultView(Transform* parent) {
  GameObject* root = ViewRoot("ResultView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {940, 1400}, "RESULT");

  std::vector<Ref<GameObject>> titles;
  const char* kTitles[] = {"Keep trying!", "Good", "Great!", "Perfect!"};
  // All four titles lie on the same spot, so they are readable only one at a time. Their index in
  // the array follows the order of kTitles, from the poorest result to the best.
  for (int i = 0; i < 4; ++i)
    titles.push_back(Obj(Label("Title" + std::to_string(i), card, anchor::kTop, {0, -150}, {800, 90}, kTitles[i], 68,
                               palette::kRoseDeep)));
  // The bonus moves the big stars by their local position, from the middle of their holder.
  RectTransform* holder = ui::Element("StarBig", card, anchor::kTop, {0, -330}, {700, 200});
  RectTransform* big = ui::Element("StarBigParent", holder, anchor::kCentre, {0, 0}, {700, 200});
  std::vector<Ref<GameObject>> lights;
  std::vector<Ref<Image>> stars;
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x = -220, 0 and 220, the middle one raised by 20.
    const Vec2 at{-220.0f + 220.0f * i, i == 1 ? 20.0f : 0.0f};
    // With a fill of 0 just the dim copy behind the star shows at first. The light made next has
    // the same place and size, so it lies over both.
    stars.push_back(FilledPicture("StarImg" + std::to_string(i), big, anchor::kCentre, at, {190, 190}, art2::kStar, 0));
    lights.push_back(Obj(Picture("StarLight" + std::to_string(i), big, anchor::kCentre, at, {190, 190}, art2::kStar)));
  }
  GameObject* bonus = Obj(Label("StarBonus", card, anchor::kTop, {0, -470}, {400, 80}, "+3 bonus stars", 48,
                                palette::kAmber));

  // The star page: the band's progress and the comparison of the design with the photo.
  RectTransform* starPage = ui::Stretch("StarRateObj", card);
  RawImage* left = Framed("LeftRawImg", starPage, {-210, 20}, {340, 340}, "design");
  RawImage* right = Framed("RightRawImg", starPage, {210, 20}, {340, 340}, "yours");
  Picture("BandStar", starPage, anchor::kBottom, {-330, 420}, {90, 90}, art2::kStar);
  // The bar runs from -240 to 320 across, clear of the star picture, which ends at -285. The two
  // numbers below stand under its ends.
  Image* band = Bar("StarProgressImg", starPage, anchor::kBottom, {40, 420}, {560, 70});
  Text* cur = Label("StarCurTxt", starPage, anchor::kBottom, {-250, 360}, {160, 50}, "0", 40, palette::kPlum);
  Text* next = Label("StarNextTxt", starPage, anchor::kBottom, {330, 360}, {160, 50}, "20", 40, palette::kPlum);
  Image* bonusBtn = AdButton(Pill("StarBonusBtn", starPage, anchor::kBottom, {-200, 200}, {380, 130}, "+3",
                                  palette::kSky, palette::kSkyDeep, std::string(art2::kVideo)));
  Image* nextStep = Pill("NextStepBtn", starPage, anchor::kBottom, {210, 200}, {360, 130}, "NEXT", palette::kMint,
                         palette::kMintDeep);

  // The gold page.
  RectTransform* goldPage = ui::Stretch("GoldParentObj", card);
  Picture("GoldCoin", goldPage, anchor::kCentre, {-150, 60}, {220, 220}, art2::kCoin);
  Text* gold = Label("RewardGoldTxt", goldPage, anchor::kCentre, {110, 60}, {320, 140}, "0", 110, palette::kAmber);
  Image* twice = AdButton(Pill("RewardGoldDoubel", goldPage, anchor::kBottom, {0, 380}, {520, 140}, "GOLD x2",
                               palette::kSky, palette::kSkyDeep, std::string(art2::kVideo)));
  Image* go = Pill("BottomBtn", goldPage, anchor::kBottom, {0, 200}, {440, 130}, "CONTINUE", palette::kMint,
                   palette::kMintDeep);

  // Later siblings are drawn on top, and both pages were made after the holder. A page added to
  // the card below this line would cover the stars again.
  holder->SetAsLastSibling();  // the stars over the pages
  // The lambda takes the locals by reference, so it must have run before this function returns.
  ResultView* view = root->AddComponent<ResultView>([&](ResultView& v) {
    v.TitleTxtArray = titles;
    v.StarLightArray = lights;
    v.StarImgArray = stars;
    v.StarBigParentTrans = big;
    v.StarBonusObj = bonus;
    v.StarRateObj = starPage->GetGameObject();
    v.StarCurTxt = cur;
    v.StarNextTxt = next;
    v.StarProgressImg = band;
    v.NextStepBtnObj = Obj(nextStep);
    v.GoldParentObj = goldPage->GetGameObject();
    v.RewardGoldTxt = gold;
    v.RewardGoldDoubelObj = Obj(twice);
    v.BottomBtnObj = Obj(go);
    v.LeftRawImg = left;
    v.RightRawImg = right;
  });
  OnClick(bonusBtn, Call(view, &ResultView::OnClickStarBonus));
  // The two ways forward are easily swapped: the star page's NEXT calls OnClickNextStep, the gold
  // page's CONTINUE calls OnClickNext.
  OnClick(nextStep, Call(view, &ResultView::OnClickNextStep));
  OnClick(twice, Call(view, &ResultView::OnClickGoldDouble));
  OnClick(go, Call(view, &ResultView::OnClickNext));
  return root;
}

GameObject* BuildEndView(Transform* parent) {
  GameObject* root = ViewRoot("EndView", parent);
  Transform* r = root->GetTransform();
  // Made first so that it lies behind everything else in the view.
  ui::AddImage(ui::Stretch("Background", r), art::Gradient("EndBackground", palette::kBlush, palette::kCream),
               Color::White(), true);
  // The title and the buttons go into these rows and move out with the screen's edges. The photo,
  // the likes, the tag and the gold hang from the view's centre and stay together in the middle.
  const EdgeRows rows = FitToEdges(r);
  RectTransform* title = ui::Element("Title", rows.top, anchor::kTop, {0, -190}, {760, 170});
  widgets::Ribbon("TitleRibbon", title, {0, 0}, {760, 170}, "GORGEOUS!");
  // The group sits on the ribbon's parent, so its alpha works on the ribbon and its lettering
  // together.
  CanvasGroup* titleGroup = title->GetGameObject()->AddComponent<CanvasGroup>();
  // With its paper the photo is 790 x 830 and reaches from 585 above the centre to 245 below it.
  // The likes badge begins 30 under that, so a larger photo needs the lower rows moved too.
  RawImage* photo = Framed("PhotoImg", r, {0, 170}, {760, 760}, "#Glossora");
  RectTransform* likes = ui::Element("Likes", r, anchor::kCentre, {0, -330}, {520, 110});
  ui::AddSlicedImage(likes, art::Plate(draw::BadgePlate(110)), Color::White(), false);
  Picture("LikeIcon", likes, anchor::kLeft, {60, 4}, {96, 96}, art2::kLike);
  Text* likeNum = Label("LikeNumTxt", likes, anchor::kCentre, {40, 2}, {400, 80}, "0 likes", 52, palette::kRoseDeep);
  // Empty until a text is set.
  Text* tag = Label("TagTxt", r, anchor::kCentre, {0, -420}, {900, 60}, "", 36, palette::kPlumSoft);
  Picture("GiftCoin", r, anchor::kCentre, {-90, -500}, {100, 100}, art2::kCoin);
  Text* gold = Label("GoldTxt", r, anchor::kCentre, {50, -500}, {200, 90}, "0", 70, palette::kAmber);
  Image* twice = AdButton(Pill("DoubleBtn", rows.bottom, anchor::kBottom, {-150, 300}, {480, 140}, "GOLD x2", palette::kSky,
                               palette::kSkyDeep, std::string(art2::kVideo)));
  // The share button is bound below but not handed to the view's fields, unlike the doubling and
  // next buttons.
  Image* share = widgets::IconButton("ShareBtn", rows.bottom, anchor::kBottom, {260, 300}, 150, art2::kShare, palette::kLilac);
  Image* next = Pill("NextBtn", rows.bottom, anchor::kBottom, {0, 130}, {440, 130}, "NEXT", palette::kMint, palette::kMintDeep);

  EndView* view = root->AddComponent<EndView>([&](EndView& v) {
    v.PhotoImg = photo;
    v.LikeNumTxt = likeNum;
    v.TagTxt = tag;
    v.TitleCg = titleGroup;
    v.GoldTxt = gold;
    v.DoubleBtn = Obj(twice);
    v.NextBtnObj = Obj(next);
  });
  OnClick(twice, Call(view, &EndView::OnClickDoubleGold));
  OnClick(share, Call(view, &EndView::OnClickShare));
  OnClick(next, Call(view, &EndView::OnClickNext));
  return root;
}

}  // namespace content::views2
