// The home screen (gold and stars at the top, the hand-skin choice, the start button, the
// collection and settings in the bottom bar, the consent tip) and the play overlay (five finger
// markers, the finished nail's preview, skip, next finger, photo and the step wheel's place).
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/second/layout_kit.h"
#include "content/second/layout_settings.h"
#include "content/second/view_layouts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/play_view.h"
#include "game/second/views/start_view.h"
#include "game/services/set_view.h"

namespace content::views2 {

using namespace engine;

GameObject* BuildStartView(Transform* parent) {
  GameObject* root = ViewRoot("StartView", parent);
  Transform* r = root->GetTransform();
  const EdgeRows rows = FitToEdges(r);
  Text* gold = Counter("GoldTxt", rows.top, anchor::kTopLeft, {190, -90}, art2::kCoin);
  Text* star = Counter("StarTxt", rows.top, anchor::kTopRight, {-190, -90}, art2::kStar);

  RectTransform* hide = ui::Stretch("NeedHideObj", r);
  const EdgeRows hideRows = FitToEdges(hide, "Hide");
  Label("Title", hideRows.top, anchor::kTop, {0, -300}, {900, 160}, "Glossora", 120, palette::kRoseDeep);
  Label("Subtitle", hideRows.top, anchor::kTop, {0, -400}, {900, 70}, "your nail salon", 48, palette::kPlumSoft);
  // The consent tip: the settings panel's padlock on its white coin, not a second gear.
  art::PlateLook coin = art::PillLook(palette::kWhite, palette::kLilacDeep);
  coin.lip = 5;
  Image* tip = ui::AddImage(ui::Element("GDPRTipObj", hideRows.top, anchor::kTopLeft, {100, -230}, {110, 110}),
                            art::Disc("IconCoin/" + widgets::HexKey(palette::kLilacDeep), 96, coin));
  Picture("Lock", tip->GetGameObject()->GetTransform(), anchor::kCentre, {0, 3}, {76, 76}, art2::kLock);
  widgets::Caption("TipCaption", tip->GetGameObject()->GetTransform(), "Privacy", 30, palette::kPlum, 80, {200, 44});

  // The hand-skin choice: three swatches, the chosen one ringed, lit and ticked.
  std::vector<Ref<GameObject>> select, back, front;
  std::vector<Image*> swatches;
  for (int i = 1; i <= 3; ++i) {
    const Vec2 at{-220.0f + 220.0f * (i - 1), 520};
    const std::string n = std::to_string(i);
    back.push_back(Obj(Picture("HandColorBack" + n, hideRows.bottom, anchor::kBottom, at, {200, 200}, art2::kMarker,
                               palette::kGold)));
    Image* swatch = Picture("HandColor" + n, hideRows.bottom, anchor::kBottom, at, {150, 150}, art2::Skin(i));
    swatch->SetRaycastTarget(true);
    swatches.push_back(swatch);
    select.push_back(Obj(Picture("SelectHandColor" + n, hideRows.bottom, anchor::kBottom, at + Vec2{0, -110}, {120, 36},
                                 art2::kMarker, palette::kRose)));
    front.push_back(Obj(Picture("HandColorFront" + n, hideRows.bottom, anchor::kBottom, at + Vec2{55, 55}, {60, 60},
                                art2::kStar)));
  }
  Image* startBtn = Pill("StartBtn", hideRows.bottom, anchor::kBottom, {0, 330}, {560, 150}, "PLAY", palette::kRose,
                         palette::kRoseDeep);

  // High enough that the caption under the collection's button stays whole above the screen's edge.
  RectTransform* bottom = ui::Element("BottomObj", rows.bottom, anchor::kBottom, {0, 150}, {1080, 200});
  Image* book = widgets::IconButton("BookBtn", bottom, anchor::kCentre, {-360, 0}, 150, art2::kLike, palette::kRose);
  widgets::Caption("BookCaption", book->GetGameObject()->GetTransform(), "Collection", 34, palette::kPlum, 95,
                   {300, 50});
  Image* set = widgets::IconButton("SetBtn", bottom, anchor::kCentre, {360, 0}, 150, "Sprites/UI/Settings",
                                   palette::kLilac);
  // Last, over the rest of the home screen.
  const SettingsPanel settings = BuildSettingsPanel(r);

  StartView* view = root->AddComponent<StartView>([&](StartView& v) {
    v.GoldTxt = gold;
    v.StarTxt = star;
    v.SelectHandColorArray = select;
    v.HandColorBackObjArray = back;
    v.HandColorFrontObjArray = front;
    v.BottomObj = bottom->GetGameObject();
    v.NeedHideObj = hide->GetGameObject();
    v.GDPRTipObj = Obj(tip);
    v.SetPanel = settings.panel;
  });
  OnClick(startBtn, Call(view, &StartView::OnClickStartGame));
  for (int i = 0; i < 3; ++i) OnClick(swatches[i], Call(view, &StartView::OnClickSelectHandColor, i + 1));
  OnClick(book, Call(view, &StartView::OnClickBookPic));
  OnClick(set, Call(view, &StartView::OnClickSet));
  OnClick(settings.close, Call(view, &StartView::OnClickCloseSet));
  OnClick(tip, Call(view, &StartView::OnClickGDPRTip));
  BuildUnlockOffer(r, view);
  return root;
}

GameObject* BuildPlayView(Transform* parent) {
  GameObject* root = ViewRoot("PlayView", parent);
  Transform* r = root->GetTransform();
  const EdgeRows rows = FitToEdges(r);
  // Five finger markers along the top, under the home screen's gold and stars, which stay: a dim
  // row, the current finger's lit over it.
  RectTransform* row = ui::Element("Progress", rows.top, anchor::kTop, {0, -195}, {620, 100});
  ui::AddSlicedImage(row, art::Plate(draw::BadgePlate(100)), Color::White(), false);
  std::vector<Ref<GameObject>> markers;
  for (int f = 1; f <= 5; ++f) {
    const Vec2 at{-240.0f + 120.0f * (f - 1), 0};
    Picture("Finger" + std::to_string(f), row, anchor::kCentre, at, {64, 64}, art2::kMarker, palette::kGrey);
    markers.push_back(Obj(Picture("ProgressObj" + std::to_string(f), row, anchor::kCentre, at, {96, 96},
                                  art2::kMarker, palette::kRose)));
  }
  // The clippers' hit points under the markers, between the skip offer and the preview.
  RectTransform* hearts = ui::Element("Hearts", rows.top, anchor::kTop, {0, -300}, {260, 80});
  std::vector<Ref<Image>> heartImgs;
  for (int h = 0; h < 3; ++h)
    heartImgs.push_back(Picture("Heart" + std::to_string(h + 1), hearts, anchor::kCentre, {-84.0f + 84.0f * h, 0},
                                {68, 68}, art2::kLike));
  // The finished nail of this finger, in a card at the top right, below the markers' row.
  Image* frame = widgets::Card("PreviewCard", rows.top, anchor::kTopRight, {-150, -410}, {230, 290});
  RectTransform* previewRect =
      ui::Element("PreviewImg", frame->GetGameObject()->GetTransform(), anchor::kCentre, {0, 0}, {190, 250});
  Image* preview = ui::AddImage(previewRect, nullptr, Color::White(), false);
  preview->SetPreserveAspect(true);
  Image* skip = AdButton(Pill("SkipBtn", rows.top, anchor::kTopLeft, {170, -300}, {260, 110}, "SKIP", palette::kSky,
                              palette::kSkyDeep, std::string(art2::kVideo)));
  Image* next = Pill("NextFingerBtn", rows.bottomRight, anchor::kBottomRight, {-230, 360}, {360, 140}, "NEXT", palette::kMint,
                     palette::kMintDeep);
  Image* photo = widgets::IconButton("PhotoBtn", rows.bottom, anchor::kBottom, {0, 190}, 200, "Sprites/UI/Camera",
                                     palette::kRose);
  // The step wheel at the bottom left: one bubble per step (clipping and up to three layers) on an
  // arc round the wheel's centre, which the wheel lays out per finger; the current step's bubble
  // turns to the bottom, where the home screen's bottom bar stands, which goes during play.
  RectTransform* wheel = ui::Element("PlayToolStep", rows.bottomLeft, anchor::kBottomLeft, {340, 480}, {1, 1});
  std::vector<Ref<Image>> bubbles;
  for (int k = 1; k <= 4; ++k) {
    bubbles.push_back(Picture("Bubble" + std::to_string(k), wheel, anchor::kCentre, {0, 0}, {150, 150},
                              "Sprites/game_bubble_" + std::to_string(k)));
  }
  // Offered when a step is done; never at the same time as the next-finger button that shares its
  // place (that one comes after the last step).
  Image* nextStep = Pill("NextStepBtn", rows.bottomRight, anchor::kBottomRight, {-230, 360}, {360, 140}, "DONE",
                         palette::kLilac, palette::kLilacDeep);
  nextStep->GetGameObject()->SetActive(false);
  ::PlayToolStep* steps = wheel->GetGameObject()->AddComponent<::PlayToolStep>([&](::PlayToolStep& s) {
    s.BubbleImgArray = bubbles;
    s.NextStepBtnObj = Obj(nextStep);
  });
  OnClick(nextStep, Call(steps, &::PlayToolStep::OnClickNext));

  // Where the tool works: a glint the player can aim with (placed each frame), and the first
  // cut's hand, its fingertip on the place it shows.
  Image* glint = Picture("CutMark", r, anchor::kCentre, {0, 0}, {46, 46}, art2::kMarker, Color{1, 1, 1, 0.55f});
  Picture("Dot", glint->GetGameObject()->GetTransform(), anchor::kCentre, {0, 0}, {16, 16}, art2::kMarker,
          palette::kRoseDeep);
  RectTransform* hint = ui::Element("ClipHint", r, anchor::kCentre, {0, 0}, {1, 1});
  Picture("Touch", hint, anchor::kCentre, {0, 0}, {90, 90}, art2::kMarker, Color{1, 1, 1, 0.6f});
  Label("Hand", hint, anchor::kCentre, {14, -86}, {200, 200}, "\u261D", 170, palette::kRoseDeep);
  PlayView* view = root->AddComponent<PlayView>([&](PlayView& v) {
    v.HeartsObj = hearts->GetGameObject();
    v.HeartImgArray = heartImgs;
    v.CutMarkRect = static_cast<RectTransform*>(glint->GetGameObject()->GetTransform());
    v.ClipHintRect = hint;
    v.ProgressObjArray = markers;
    v.SkipBtn = Obj(skip);
    v.NextFingerBtnObj = Obj(next);
    v.PhotoBtnObj = Obj(photo);
    v.PreviewImg = preview;
    v.PlayToolStep = steps;
  });
  OnClick(skip, Call(view, &PlayView::OnClickSkip));
  // Both lead through the reward box, the photo button after the thumb.
  OnClick(next, Call(view, &PlayView::OnClickNext));
  OnClick(photo, Call(view, &PlayView::OnClickNext));
  return root;
}

}  // namespace content::views2
