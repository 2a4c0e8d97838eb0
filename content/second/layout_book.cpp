// The collection: the two tabs and the close button at the top, twelve cards in a three by four
// grid (the level's picture and title; the played tick, the lock, the advertisement mark and a
// special level's price tag), and the page arrows with the page label at the bottom.
#include <memory>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/second/layout_kit.h"
#include "content/second/view_layouts.h"
#include "engine/resources/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/book_pic_view.h"

namespace content::views2 {

using namespace engine;

namespace {

constexpr Vec2 kCard{300, 340};

GameObject* BuildCard(Transform* parent) {
  RectTransform* cell = ui::Element("Cell", parent, anchor::kCentre, {0, 0}, kCard);
  Image* plate = ui::AddSlicedImage(cell, art::Plate(draw::BadgePlate(kCard.y)));
  RectTransform* pictureRect = ui::Element("IconImg", cell, anchor::kTop, {0, -130}, {230, 230});
  Image* picture = ui::AddImage(pictureRect, nullptr, Color::White(), false);
  picture->SetPreserveAspect(true);
  Text* title = Label("TitleTxt", cell, anchor::kBottom, {0, 45}, {270, 50}, "Level", 36, palette::kPlum);
  GameObject* played = Obj(Picture("HasPlayObj", cell, anchor::kTopRight, {-36, -36}, {70, 70}, art2::kStar));
  RectTransform* lockRect = ui::Stretch("LockObj", cell, {8, 8}, {8, 8});
  ui::AddImage(lockRect, nullptr, Color{0.42f, 0.17f, 0.29f, 0.45f}, false);
  Picture("Lock", lockRect, anchor::kCentre, {0, 30}, {130, 130}, art2::kLock);
  GameObject* ads = Obj(Picture("AdsObj", cell, anchor::kTopLeft, {50, -50}, {84, 84}, art2::kVideo));
  RectTransform* price = ui::Element("GoldObj", cell, anchor::kBottom, {0, 110}, {220, 70});
  Image* tag = ui::AddSlicedImage(price, art::Plate(draw::PillPlate(palette::kGold, palette::kGoldDeep, 70)),
                                  Color::White(), false);
  Picture("Coin", price, anchor::kLeft, {36, 2}, {56, 56}, art2::kCoin);
  Text* cost = Label("GoldTxt", price, anchor::kCentre, {24, 2}, {150, 50}, "0", 38, palette::kPlum);
  BookPicUnlockCell* card = cell->GetGameObject()->AddComponent<BookPicUnlockCell>([&](BookPicUnlockCell& c) {
    c.IconImg = picture;
    c.TitleTxt = title;
    c.HasPlayObj = played;
    c.LockObj = lockRect->GetGameObject();
    c.GoldObj = price->GetGameObject();
    c.GoldImg = tag;
    c.GoldTxt = cost;
    c.AdsObj = ads;
  });
  OnClick(plate, Call(card, &BookPicUnlockCell::OnClickCell));
  return cell->GetGameObject();
}

}  // namespace

GameObject* BuildBookPicView(Transform* parent) {
  GameObject* root = ViewRoot("BookPicView", parent);
  Transform* r = root->GetTransform();
  ui::AddImage(ui::Stretch("Background", r), art::Gradient("BookBackground", palette::kCream, palette::kBlush),
               Color::White(), true);
  const EdgeRows rows = FitToEdges(r);
  Label("Title", rows.top, anchor::kTop, {0, -110}, {800, 110}, "Collection", 84, palette::kRoseDeep);
  Image* close = widgets::IconButton("CloseBtn", rows.top, anchor::kTopRight, {-90, -100}, 120, "Sprites/UI/Close",
                                     palette::kRose);
  Image* normal = Pill("NormalTab", rows.top, anchor::kTop, {-200, -260}, {360, 120}, "NORMAL", palette::kLilac,
                       palette::kLilacDeep);
  Image* special = Pill("SpecialTab", rows.top, anchor::kTop, {200, -260}, {360, 120}, "SPECIAL", palette::kLilac,
                        palette::kLilacDeep);
  GameObject* normalLit = Obj(Picture("NormalSelectImg", rows.top, anchor::kTop, {-200, -340}, {200, 28}, art2::kMarker,
                                      palette::kRose));
  GameObject* specialLit = Obj(Picture("SpecialSelectImg", rows.top, anchor::kTop, {200, -340}, {200, 28}, art2::kMarker,
                                       palette::kRose));

  RectTransform* pageRect = ui::Element("BookPicUnlockView", r, anchor::kCentre, {0, -40}, {1000, 1440});
  auto recipe = std::make_shared<ObjectTemplate>(BuildCard);
  GameObject* cellObj = Instantiate(recipe, pageRect);
  std::vector<Vec2> places;
  for (int i = 0; i < BookPicUnlockView::kCardsPerPage; ++i)
    places.push_back({-330.0f + 330.0f * (i % 3), 540.0f - 360.0f * (i / 3)});
  BookPicUnlockView* page = pageRect->GetGameObject()->AddComponent<BookPicUnlockView>([&](BookPicUnlockView& v) {
    v.CellObj = cellObj;
    v.CellRecipe = recipe;
    v.CellPositions = places;
  });
  RectTransform* lock = ui::Stretch("LockObj", pageRect);
  ui::AddImage(lock, nullptr, Color{0.42f, 0.17f, 0.29f, 0.3f}, true);

  Image* left = widgets::IconButton("LeftBtn", rows.bottom, anchor::kBottom, {-300, 110}, 130, "Sprites/UI/Next", palette::kMint);
  left->GetGameObject()->GetTransform()->SetLocalEulerAngles({0, 0, 180});
  Image* right = widgets::IconButton("RightBtn", rows.bottom, anchor::kBottom, {300, 110}, 130, "Sprites/UI/Next", palette::kMint);
  Text* pageTxt = Label("PageTxt", rows.bottom, anchor::kBottom, {0, 110}, {300, 80}, "1/7", 56, palette::kPlum);

  BookPicView* view = root->AddComponent<BookPicView>([&](BookPicView& v) {
    v.NormalSelectImg = normalLit;
    v.SpecialSelectImg = specialLit;
    v.NormalTabBtn = normal->GetGameObject()->GetComponent<Button>();
    v.SpecialTabBtn = special->GetGameObject()->GetComponent<Button>();
    v.LeftBtnObj = Obj(left);
    v.RightBtnObj = Obj(right);
    v.PageTxt = pageTxt;
    v.LockObj = lock->GetGameObject();
    v.BookPicUnlockView = page;
  });
  OnClick(normal, Call(view, &BookPicView::OnClickNormal));
  OnClick(special, Call(view, &BookPicView::OnClickSpecial));
  OnClick(left, Call(view, &BookPicView::OnClickLeft));
  OnClick(right, Call(view, &BookPicView::OnClickRight));
  OnClick(close, Call(view, &BookPicView::OnClickClose));
  return root;
}

}  // namespace content::views2
