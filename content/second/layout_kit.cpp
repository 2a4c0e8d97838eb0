/*
 * Turns a name, an anchor, a position and a size into a finished piece of interface, and returns
 * the component that a view builder goes on to fill in or bind. Label and Picture are the base:
 * Counter and FilledPicture are put together from them, while Dialog and Pill go through the
 * shared widgets. FitToEdges gives a view the rows that follow the screen's edges, and OnClick
 * ties a picture to a handler. No state is kept between calls, so draw order follows from the
 * order in which a builder makes its pieces.
 */
#include "content/second/layout_kit.h"

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "content/second/view_layouts.h"
#include "game/services/adjust_pos.h"
#include "game/services/temp_ad_btn_adjust.h"

namespace content::views2 {

using namespace engine;

std::string art2::Skin(int skin) { return "Sprites/UI2/Skin" + std::to_string(skin); }

GameObject* ViewRoot(std::string name, Transform* parent) {
  return ui::Stretch(std::move(name), parent)->GetGameObject();
}

// The backdrop is made before the card so that it lies behind it. The rect returned is the card's,
// not the root's, so what callers add is placed from the card's edges. An empty title leaves the
// ribbon out.
RectTransform* Dialog(Transform* root, Vec2 position, Vec2 size, std::string_view title) {
  widgets::Backdrop("Backdrop", root);
  Image* card = widgets::Card("Card", root, anchor::kCentre, position, size);
  RectTransform* rect = RectTransform::Of(card->GetGameObject()->GetTransform());
  if (!title.empty()) widgets::Ribbon("Ribbon", rect, {0, 6}, {640, 150}, title);
  return rect;
}

Text* Label(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size, std::string text,
            int fontSize, Color colour) {
  ui::TextStyle style;
  style.size = fontSize;
  style.colour = colour;
  return ui::AddText(ui::Element(std::move(name), parent, anchorPoint, position, size), std::move(text), style);
}

Image* Picture(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
               std::string_view path, Color tint, Color fallback) {
  return ui::AddImage(ui::Element(std::move(name), parent, anchorPoint, position, size), art::Icon(path, fallback),
                      tint, false);
}

Image* FilledPicture(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                     std::string_view path, float fill) {
  // Made first to lie under the filled copy, and while `name` is still whole: the next line moves
  // it away.
  Picture(name + "Back", parent, anchorPoint, position, size, path, Color{0.55f, 0.45f, 0.5f, 0.35f});
  Image* image = Picture(std::move(name), parent, anchorPoint, position, size, path);
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillAmount(fill);
  return image;
}

// Returns the fill, not the track, so a caller sets progress with the fill amount. The fill is
// inset by 12 on each side: a bar of 560 x 70 holds a fill of 536 x 46. It starts empty.
Image* Bar(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size) {
  RectTransform* track = ui::Element(name + "Track", parent, anchorPoint, position, size);
  ui::AddSlicedImage(track, art::Plate(draw::BadgePlate(size.y)), Color::White(), false);
  RectTransform* inner = ui::Stretch(std::move(name), track, {12, 12}, {12, 12});
  Image* fill = ui::AddImage(inner, nullptr, palette::kRose, false);
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  fill->SetFillAmount(0);
  return fill;
}

EdgeRows FitToEdges(Transform* view, std::string_view prefix) {
  auto row = [&](std::string_view name) {
    return ui::Element(std::string(prefix) + std::string(name), view, anchor::kCentre, {0, 0},
                       {static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)});
  };
  // The values go into EdgeRows by position, and all four have the same type, so a changed order
  // here or in the struct would compile and send rows to the wrong edges.
  const EdgeRows rows{row("TopRow"), row("BottomLeftRow"), row("BottomRow"), row("BottomRightRow")};
  GameObject* o = view->GetGameObject();
  o->AddComponent<TopViewAdjustPos>([&](TopViewAdjustPos& a) { a.ContentTrans = rows.top; });
  o->AddComponent<BottomAdjustPos>([&](BottomAdjustPos& a) {
    a.LeftBottomTrans = rows.bottomLeft;
    a.MiddleBottomTrans = rows.bottom;
    a.RightBottomTrans = rows.bottomRight;
  });
  return rows;
}

// A null picture is ignored. A button already on the object is used again, so binding twice adds a
// handler to it and not a second Button.
void OnClick(Image* button, std::function<void()> handler) {
  if (!button) return;
  Button* b = button->GetGameObject()->GetComponent<Button>();
  if (!b) b = ui::AddButton(button);
  b->AddOnClick(std::move(handler));
}

Image* AdButton(Image* button) {
  if (button) button->GetGameObject()->AddComponent<TempAdBtnAdjust>();
  return button;
}

Image* Pill(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size, std::string_view label,
            Color face, Color deep, std::string icon) {
  widgets::PillStyle pill;
  pill.face = face;
  pill.deep = deep;
  pill.label = std::string(label);
  // The caption scales with the pill's height and is cut to a whole number: a height of 140 gives
  // 58.8, so 58.
  pill.fontSize = static_cast<int>(size.y * 0.42f);
  pill.icon = std::move(icon);
  // Asks `pill.icon`, since `icon` has just been moved from.
  pill.iconBacking = !pill.icon.empty();
  return widgets::PillButton(std::move(name), parent, anchorPoint, position, size, pill);
}

Text* Counter(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, std::string_view icon) {
  RectTransform* badge = ui::Element(name + "Badge", parent, anchorPoint, position, {300, 100});
  ui::AddSlicedImage(badge, art::Plate(draw::BadgePlate(100)), Color::White(), false);
  Picture(name + "Icon", badge, anchor::kLeft, {50, 4}, {96, 96}, icon);
  return Label(std::move(name), badge, anchor::kCentre, {36, 2}, {200, 80}, "0", 52, palette::kPlum);
}

}  // namespace content::views2
