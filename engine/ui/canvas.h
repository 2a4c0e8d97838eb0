#pragma once
// The root of an interface tree drawn over the 3D scene. A canvas sizes its rect transform to the
// screen divided by its scale factor (set by a CanvasScaler beside it, or by hand), walks its tree
// each frame in drawing order (depth first, parents before children, siblings in order) and hands
// the result to the renderer and to pointer ray casts. Only what changed is laid out again.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/rect.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

class Camera;
class GameObject;
class UiDrawList;

/// Both modes draw in screen pixels over the 3D scene; the camera mode keeps its camera and plane
/// distance for code that asks.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// A graphic under a screen point.
struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // position in its canvas's drawing order (higher is drawn later, on top)
  Vec2 screenPosition{0, 0};
};

class Canvas : public Behaviour {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  /// The camera of the camera mode; not owned, never dereferenced here.
  Camera* WorldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }
  /// Canvases with a higher order draw later (on top) and are hit first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  /// Screen pixels per canvas unit: the scaler's value when one is enabled, otherwise the one set.
  float ScaleFactor() const;
  void SetScaleFactor(float scale);
  /// True when no enabled canvas lies above this one (nested canvases draw as part of their root).
  bool IsRootCanvas() const;
  const Canvas* RootCanvas() const;
  RectTransform* GetRectTransform() const;

  /// Fits the rect transform to the screen and the scale; cheap when nothing changed.
  void ApplyScreen();
  /// Fits to the screen, walks the tree and lays out whatever changed.
  void UpdateLayout();
  /// Appends every visible graphic in drawing order.
  void BuildDrawList(UiDrawList& list);
  /// Appends the raycast-target graphics under `screenPoint` that take hits, top-most first.
  /// With `firstOnly` it stops at the first.
  void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& out, bool firstOnly = false);
  /// Graphics drawn by the last walk.
  size_t GraphicCount() const { return items_.size(); }

  /// Enabled root canvases, the top-most (hit first, drawn last) first.
  static std::vector<Canvas*> RootCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class CanvasScaler;
  struct Item {
    Graphic* graphic;
    RectTransform* rect;
    float alpha;
    bool blocksRaycasts;
    bool clipped;  // by a mask above it, to `clip` (screen pixels)
    Rect clip;
  };
  /// Puts its drawing on the renderer's layers at its sorting order, over those added before.
  void AddLayer();
  void RemoveLayer();
  struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
  };
  void Walk(RectTransform* node, WalkState state);
  float ComputeScale() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera_ = nullptr;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  float manualScale_ = 1;
  float appliedScale_ = 0;
  bool scaleDirty_ = true;  // the scaler or the manual scale changed since the last fit
  int appliedWidth_ = 0, appliedHeight_ = 0;
  Ref<CanvasScaler> scaler_;
  RectTransform* registeredOn_ = nullptr;
  int layerId_ = 0;
  uint64_t layerSequence_ = 0;  // when its draw layer was added: later ones draw over earlier ones
  std::vector<Item> items_;
};

}  // namespace engine
