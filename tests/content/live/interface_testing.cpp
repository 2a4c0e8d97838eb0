/*
 * Builds the live interface at a given screen size and measures where its elements land. Build
 * comes first, since it fills the interface, size and offset that the other fixture methods read.
 * Elements are looked up by name through Find, and Place lays out again after a move so that later
 * measurements see it.
 */
#include "tests/content/live/interface_testing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/screen_press.h"

namespace content::testing {

using namespace engine;

Vec2 ScreenCentre(const engine::Component* element) {
  return engine::testing::ScreenCentreOf(*element->GetGameObject());
}

// The share is relative to `a`, so swapping the arguments can change it: a 10x10 `a` at 0,0 and a
// 20x20 `b` at 5,0 give 5 * 10 / 100 = 0.5.
float ShareInside(const engine::Rect& a, const engine::Rect& b) {
  const float area = a.width * a.height;
  if (area <= 0) return 0;
  // Without the clamps, rectangles apart on both axes would multiply two negative gaps into a
  // positive share.
  const float w = std::max(0.0f, std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x));
  const float h = std::max(0.0f, std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y));
  return w * h / area;
}

void InterfaceFixture::Build(int width, int height) {
  width_ = width;
  height_ = height;
  offset_ = UIPosOffsetOf(width, height);
  Screen::SetSize(width, height);
  ui_ = BuildLiveInterface();
  Layout();
}

GameObject* InterfaceFixture::Find(std::string_view name) const { return FindInterfaceElement(ui_, name); }

RectTransform* InterfaceFixture::Rect(std::string_view name) const {
  GameObject* object = Find(name);
  return object ? RectTransform::Of(object->GetTransform()) : nullptr;
}

void InterfaceFixture::Layout() {
  if (Canvas* canvas = ui_.canvas.Get()) canvas->UpdateLayout();
}

void InterfaceFixture::Place(std::string_view name, Vec2 position) {
  RectTransform* rect = Rect(name);
  // A missing name fails the test but returns only from Place; the calling test runs on.
  ASSERT_NE(rect, nullptr) << name;
  rect->SetAnchoredPosition(position);
  Layout();
}

engine::Rect InterfaceFixture::DrawnExtent(std::string_view name, bool subtree) const {
  GameObject* object = Find(name);
  if (!object) return {};
  std::vector<Graphic*> graphics;
  if (subtree) {
    graphics = object->GetComponentsInChildren<Graphic>();
  } else if (Graphic* own = object->GetComponent<Graphic>()) {
    graphics.push_back(own);
  }
  bool any = false;
  Vec2 lo{0, 0}, hi{0, 0};
  for (Graphic* g : graphics) {
    if (!g->IsActiveAndEnabled() || !g->GetRectTransform()) continue;
    const engine::Rect r = g->GetRectTransform()->ScreenRect();
    // The first drawn graphic sets both corners outright. Merging it with the initial zeros would
    // stretch the extent to the screen origin.
    lo = any ? glm::min(lo, r.Min()) : r.Min();
    hi = any ? glm::max(hi, r.Max()) : r.Max();
    any = true;
  }
  return any ? engine::Rect::MinMax(lo, hi) : engine::Rect{};
}

engine::Rect InterfaceFixture::ScreenRect() const {
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

// Uses the offset from Build and does not call Layout itself.
void InterfaceFixture::StageScreen(Stage stage) { StageInterface(ui_, stage, offset_); }

}  // namespace content::testing
