/*
 * Builds rect transforms and puts graphics, text or buttons on them, in two steps. Element,
 * Stretch and Band create a new child object and place it by anchors, pivot and size or offsets;
 * the Add functions then attach a component to an object that already exists, with AddLabel doing
 * both at once. The returned pointers are meant to be chained: a rect goes to AddImage, and the
 * image that comes back goes to AddButton. No state is kept here between calls.
 */
#include "content/interface/interface_elements.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui {

using namespace engine;

RectTransform* Element(std::string name, Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size,
                       Vec2 pivot) {
  GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
  RectTransform* rect = RectTransform::Of(go->GetTransform());
  // Both anchors sit on the same point, so the parent's size adds nothing and the size delta is
  // the element's full size.
  rect->SetAnchorMin(anchorPoint);
  rect->SetAnchorMax(anchorPoint);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* Stretch(std::string name, Transform* parent, Vec2 insetMin, Vec2 insetMax) {
  GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
  RectTransform* rect = RectTransform::Of(go->GetTransform());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin(insetMin);
  // The upper offset is measured from the parent's top right corner, so an inset must be negated:
  // 50 units in from the right is an offset of -50.
  rect->SetOffsetMax(-insetMax);
  return rect;
}

RectTransform* Band(std::string name, Transform* parent, bool top, float height) {
  GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
  RectTransform* rect = RectTransform::Of(go->GetTransform());
  // One value serves both anchors and the pivot, so the band's outer side lies on the parent's
  // edge and its height grows inward.
  const float edge = top ? 1.0f : 0.0f;
  rect->SetAnchorMin({0, edge});
  rect->SetAnchorMax({1, edge});
  rect->SetPivot({0.5f, edge});
  // The anchors already span the parent from 0 to 1, so a width delta of 0 means exactly the
  // parent's width.
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

Image* AddImage(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color colour, bool raycast) {
  auto* image = rect->GetGameObject()->AddComponent<Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(colour);
  image->SetRaycastTarget(raycast);
  return image;
}

Image* AddSlicedImage(RectTransform* rect, std::shared_ptr<Sprite> sprite, Color colour, bool raycast) {
  Image* image = AddImage(rect, std::move(sprite), colour, raycast);
  image->SetType(ImageType::Sliced);
  return image;
}

RawImage* AddRawImage(RectTransform* rect, Color colour, bool raycast) {
  auto* image = rect->GetGameObject()->AddComponent<RawImage>();
  image->SetColor(colour);
  image->SetRaycastTarget(raycast);
  return image;
}

Text* AddText(RectTransform* rect, std::string text, const TextStyle& style) {
  auto* label = rect->GetGameObject()->AddComponent<Text>();
  label->SetFontSize(style.size);
  label->SetColor(style.colour);
  label->SetAlignment(style.alignment);
  label->SetFontStyle(style.bold ? FontStyle::Bold : FontStyle::Normal);
  label->SetHorizontalOverflow(style.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  // Text taller than its rect runs past it instead of being cut off.
  label->SetVerticalOverflow(VerticalWrapMode::Overflow);
  label->SetRaycastTarget(false);
  label->SetText(std::move(text));
  return label;
}

Text* AddLabel(std::string name, Transform* parent, std::string text, const TextStyle& style, Vec2 insetMin,
               Vec2 insetMax) {
  return AddText(Stretch(std::move(name), parent, insetMin, insetMax), std::move(text), style);
}

Button* AddButton(Image* image) {
  auto* button = image->GetGameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace content::ui
