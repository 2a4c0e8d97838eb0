/*
 * Fits a root canvas to the screen and turns its tree into a flat list of graphics. ApplyScreen
 * sets the rect transform from the screen size and scale; UpdateLayout runs it first and then
 * walks the tree, refilling items_ in drawing order. BuildDrawList reads that list forwards and
 * Raycast reads it backwards, so what is drawn last is hit first. Enabling a canvas puts it in a
 * shared registry and adds a renderer layer, whose callback draws only if the canvas is a root at
 * that moment.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.Min(), b.Min());
  // The upper corner is held at or above the lower one, so rectangles that don't meet give an
  // empty one rather than a negative size: spans 0..10 and 20..30 give lo 20 and hi max(20, 10) =
  // 20.
  const Vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
  return Rect::MinMax(lo, hi);
}

// Inclusive like an element's own hit test, so a point on the mask's edge still reaches it.
bool ContainsInclusive(const Rect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

struct Registry {
  // Raw pointers: OnEnable adds a canvas and OnDisable must take it out.
  std::vector<Canvas*> enabled;
  uint64_t nextSequence = 1;
};

Registry& Canvases() {
  static Registry registry;
  return registry;
}

const StaticReset kReset("Canvas", [] { Canvases() = Registry{}; });

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

void Canvas::SetSortingOrder(int order) {
  // Returning early keeps the layer's place among canvases of equal order.
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  // Without a layer the order is only stored; the next AddLayer uses it.
  if (layerId_ != 0) {
    // Re-added so that the renderer's layer order follows; like a fresh enable, it goes over
    // canvases of the same order.
    RemoveLayer();
    AddLayer();
  }
}

void Canvas::AddLayer() {
  layerSequence_ = Canvases().nextSequence++;
  // Nested canvases have a layer too, but the root test at draw time keeps them from drawing
  // twice, so reparenting needs no new registration.
  layerId_ = UiLayers::Add(sortingOrder_, [self = Ref<Canvas>(this)](UiDrawList& list) {
    if (self && self->IsRootCanvas()) self->BuildDrawList(list);
  });
}

void Canvas::RemoveLayer() {
  if (layerId_ != 0) UiLayers::Remove(layerId_);
  // 0 means no layer, which makes a second call harmless.
  layerId_ = 0;
}

float Canvas::ComputeScale() const {
  if (const CanvasScaler* scaler = scaler_.Get(); scaler && scaler->IsActiveAndEnabled()) {
    return scaler->ComputeScaleFactor(Screen::Width(), Screen::Height());
  }
  return manualScale_;
}

float Canvas::ScaleFactor() const {
  if (const Canvas* root = RootCanvas(); root && root != this) return root->ScaleFactor();
  // The applied scale counts only while it matches the current screen and settings. Otherwise the
  // value is computed afresh, so callers get the right scale even before the next fit.
  const bool fitted = appliedScale_ > 0 && !scaleDirty_ && appliedWidth_ == Screen::Width() &&
                      appliedHeight_ == Screen::Height();
  return fitted ? appliedScale_ : ComputeScale();
}

void Canvas::SetScaleFactor(float scale) {
  // Zero, negative and NaN all become 1. On a nested canvas ApplyScreen returns early, and the
  // dirty flag waits until the canvas is a root.
  manualScale_ = scale > 0 ? scale : 1;
  scaleDirty_ = true;
  ApplyScreen();
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

const Canvas* Canvas::RootCanvas() const {
  const RectTransform* rect = GetRectTransform();
  const Canvas* root = this;
  // The climb doesn't stop at the first canvas found: the highest one wins. Only enabled canvases
  // fill canvas_, so disabled ones are passed over.
  for (auto* t = rect ? RectTransform::Of(rect->Parent()) : nullptr; t; t = RectTransform::Of(t->Parent())) {
    if (t->canvas_) root = t->canvas_;
  }
  return root;
}

void Canvas::Awake() {
  if (!GetRectTransform()) {
    Log::Error(
        "UI: canvas {} needs a RectTransform; create its object with GameObject::CreateWith<RectTransform>",
        Name());
  }
}

void Canvas::OnEnable() {
  RectTransform* rect = GetRectTransform();
  // Without a rect transform the canvas gets no layer and no registry entry.
  if (!rect) return;
  if (!rect->canvas_) {
    rect->canvas_ = this;
    registeredOn_ = rect;
  }
  // Covers a scaler enabled before this canvas existed; one enabled later sets scaler_ itself.
  if (!scaler_) scaler_ = GetComponent<CanvasScaler>();
  Canvases().enabled.push_back(this);
  AddLayer();
  scaleDirty_ = true;  // fit again
  ApplyScreen();
}

void Canvas::OnDisable() {
  RemoveLayer();
  std::erase(Canvases().enabled, this);
  // The slot is cleared only if it still holds this canvas.
  if (registeredOn_ && registeredOn_->canvas_ == this) registeredOn_->canvas_ = nullptr;
  registeredOn_ = nullptr;
  items_.clear();
}

// Polling each frame is how a change of screen size gets noticed.
void Canvas::Update() { ApplyScreen(); }

void Canvas::ApplyScreen() {
  RectTransform* rect = GetRectTransform();
  if (!rect || !IsActiveAndEnabled() || !IsRootCanvas()) return;
  const int w = Screen::Width(), h = Screen::Height();
  if (w == appliedWidth_ && h == appliedHeight_ && !scaleDirty_) return;
  float scale = ComputeScale();
  // Written as a negation so that NaN falls back to 1 as well; the divisions below need a positive
  // scale.
  if (!(scale > 0)) scale = 1;
  scaleDirty_ = false;
  appliedWidth_ = w;
  appliedHeight_ = h;
  appliedScale_ = scale;
  // Centred on the screen, one canvas unit = `scale` pixels; children anchor to this rectangle.
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  // A 540 x 960 screen at scale 0.5 gives a size of 1080 x 1920 units, which the local scale of
  // 0.5 brings back to 540 x 960 pixels, centred at (270, 480).
  rect->SetSizeDelta({w / scale, h / scale});
  rect->SetLocalRotation(Quat(1, 0, 0, 0));
  rect->SetLocalScale(Vec3(scale, scale, scale));
  rect->SetLocalPosition({w * 0.5f, h * 0.5f, 0});
}

// The state is passed by value, so what a node changes reaches its descendants but not its
// siblings. An inactive node drops its whole subtree.
void Canvas::Walk(RectTransform* node, WalkState state) {
  if (!node->GetGameObject()->ActiveInHierarchy()) return;
  if (const CanvasGroup* group = node->group_) {
    // Starting afresh concerns the group settings alone; a mask's clip still applies. Otherwise
    // alphas multiply: 0.5 under 0.5 gives 0.25.
    if (group->IgnoreParentGroups()) {
      state.alpha = group->Alpha();
      state.interactable = group->Interactable();
      state.blocks = group->BlocksRaycasts();
    } else {
      state.alpha *= group->Alpha();
      state.interactable = state.interactable && group->Interactable();
      state.blocks = state.blocks && group->BlocksRaycasts();
    }
  }
  // Lays the element out (if its layout or an ancestor's changed) and places it on screen.
  node->ScreenMatrix();
  if (Selectable* s = node->selectable_) s->ApplyStateTint(state.interactable && s->Interactable());
  if (Graphic* g = node->graphic_)
    items_.push_back({g, node, state.alpha, state.blocks, state.clipped, state.clip});
  // This comes after the node's own graphic is queued, so a mask clips its descendants but not
  // itself.
  if (node->mask_ && node->mask_->IsActiveAndEnabled()) {
    const Rect own = node->ScreenRect();
    state.clip = state.clipped ? Intersection(state.clip, own) : own;
    state.clipped = true;
  }
  for (Transform* child : node->Children()) {
    if (auto* r = RectTransform::Of(child)) Walk(r, state);
  }
}

void Canvas::UpdateLayout() {
  ApplyScreen();
  items_.clear();
  if (RectTransform* rect = GetRectTransform(); rect && IsActiveAndEnabled()) Walk(rect, WalkState{});
}

void Canvas::BuildDrawList(UiDrawList& list) {
  UpdateLayout();
  for (const Item& item : items_) {
    list.SetClip(item.clipped, item.clip);
    item.graphic->AppendTo(list, item.alpha);
  }
  // Leaves no clip behind for whatever is appended to the list next.
  list.SetClip(false);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out, bool firstOnly) {
  // Walked afresh each time: sibling order can change without notice, and the walk is cheap
  // next to what a stale hit would cost.
  UpdateLayout();
  // The decrement sits in the test, so the body sees size - 1 down to 0 and the unsigned index
  // never wraps inside it.
  for (size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    // Alpha plays no part: a graphic faded to 0 still takes hits while its groups block raycasts.
    if (!item.blocksRaycasts || !item.graphic->RaycastTarget()) continue;
    if (item.clipped && !ContainsInclusive(item.clip, screenPoint)) continue;
    if (!item.rect->ContainsScreenPoint(screenPoint)) continue;
    out.push_back(
        {item.graphic, item.graphic->GetGameObject(), this, sortingOrder_, static_cast<int>(i), screenPoint});
    if (firstOnly) return;
  }
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvases().enabled) {
    if (c->IsRootCanvas()) roots.push_back(c);
  }
  // The reverse of drawing order. Orders 0, 0 and 5 added in that sequence come out as the 5, then
  // the second 0, then the first.
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ > b->sortingOrder_;
    return a->layerSequence_ > b->layerSequence_;
  });
  return roots;
}

}  // namespace engine
