// The collection: the two tabs (the current one rose) and the close button at the top, twelve
// cards in a three by four grid (the level's picture and name; the played tick, the lock under a
// shade of the card's outline, the advertisement mark and a special level's price tag), and the
// page arrows with the page label at the bottom.
#include <memory>
#include <string>
#include <string_view>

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

constexpr Vec2 kCard{300, 320};
// The grid's rows, and where the page's middle sits: the top row clear below the tabs, the bottom
// row clear above the page arrows, on the design's screen already.
constexpr float kRowStep = 345;
constexpr float kPageY = -85;
// The shade over a locked card: the card's own plate tinted, so it has the card's outline.
constexpr Color kLockShade{0.42f, 0.17f, 0.29f, 0.5f};

GameObject* BuildCard(Transform* parent) {
  RectTransform* cell = ui::Element("Cell", parent, anchor::kCentre, {0, 0}, kCard);
  Image* plate = ui::AddSlicedImage(cell, art::Plate(draw::TilePlate()));
  RectTransform* pictureRect = ui::Element("IconImg", cell, anchor::kTop, {0, -128}, {220, 220});
  Image* picture = ui::AddImage(pictureRect, nullptr, Color::White(), false);
  picture->SetPreserveAspect(true);
  RectTransform* lockRect = ui::Stretch("LockObj", cell);
  ui::AddSlicedImage(lockRect, art::Plate(draw::TilePlate()), kLockShade, false);
  Picture("Lock", lockRect, anchor::kCentre, {0, 30}, {130, 130}, art2::kLock);
  // The name over the shade, so a locked level still reads plainly.
  Text* title = Label("TitleTxt", cell, anchor::kBottom, {0, 40}, {280, 50}, "Level", 34, palette::kPlum);
  GameObject* played = Obj(Picture("HasPlayObj", cell, anchor::kTopRight, {-36, -36}, {70, 70}, art2::kStar));
  GameObject* ads = Obj(Picture("AdsObj", cell, anchor::kTopLeft, {50, -50}, {84, 84}, art2::kVideo));
  RectTransform* price = ui::Element("GoldObj", cell, anchor::kBottom, {0, 105}, {220, 70});
  Image* tag = ui::AddSlicedImage(price, art::Plate(draw::PillPlate(palette::kGold, palette::kGoldDeep, 70)),
                                  Color::White(), false);
  Picture("Coin", price, anchor::kLeft, {36, 2}, {56, 56}, art2::kCoin);
  Text* cost = Label("GoldTxt", price, anchor::kCentre, {24, 2}, {150, 50}, "0", 38, palette::kSnow);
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

// The look of `tab` while it is the current one: the same pill in rose over it, lettered white.
// It takes no touch, so the tab under it still gets the press.
GameObject* SelectedTab(std::string name, Image* tab, std::string_view caption) {
  RectTransform* lit = ui::Stretch(std::move(name), tab->GetGameObject()->GetTransform());
  ui::AddSlicedImage(lit, art::Plate(draw::PillPlate(palette::kRose, palette::kRoseDeep, 120)), Color::White(), false);
  ui::TextStyle style;
  style.size = 50;
  style.colour = palette::kSnow;
  // Placed as the pill's own caption, which sits a little high over the lip.
  widgets::ShadowLabel("Caption", lit, std::string(caption), style, palette::kRoseDeep, {36, 10}, {36, 0});
  return lit->GetGameObject();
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
  GameObject* normalLit = SelectedTab("NormalSelectImg", normal, "NORMAL");
  GameObject* specialLit = SelectedTab("SpecialSelectImg", special, "SPECIAL");

  RectTransform* pageRect = ui::Element("BookPicUnlockView", r, anchor::kCentre, {0, kPageY}, {1000, 4 * kRowStep});
  auto recipe = std::make_shared<ObjectTemplate>(BuildCard);
  GameObject* cellObj = Instantiate(recipe, pageRect);
  std::vector<Vec2> places;
  for (int i = 0; i < BookPicUnlockView::kCardsPerPage; ++i)
    places.push_back({-330.0f + 330.0f * (i % 3), 1.5f * kRowStep - kRowStep * (i / 3)});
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
