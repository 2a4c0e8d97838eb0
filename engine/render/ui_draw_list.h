#pragma once
// The meeting point of the interface and the renderer. Each frame the renderer, after the 3D
// scene, asks every registered interface layer to fill a draw list and draws it on top, in order.
// Positions are screen pixels from the lower-left corner.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/rect.h"

namespace engine {

class Texture2D;

struct UiVertex {
  Vec2 position;  // pixels from the lower-left
  Vec2 uv;
  Color color;  // multiplies the texture; alpha blended
};

struct UiBatch {
  const Texture2D* texture = nullptr;  // null draws plain colour
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool clip = false;  // scissor to clipRect (pixels)
  Rect clipRect;
  /// Every vertex's alpha is 1: with an opaque texture the batch covers what lies below it, and
  /// it is drawn without blending.
  bool opaqueColours = true;
};

class UiDrawList {
 public:
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;

  void Clear();
  /// A quad with corners lower-left, upper-left, upper-right, lower-right and the matching
  /// texture rectangle; joins the last batch when texture and clipping agree.
  void AddQuad(const Texture2D* texture, const Vec2 (&corners)[4], const Rect& uv, Color color);
  /// Arbitrary triangles (filled images, text runs) with one texture.
  void AddTriangles(const Texture2D* texture, const std::vector<UiVertex>& verts,
                    const std::vector<uint32_t>& localIndices);
  /// Clipping for what is added next (off again with an empty optional rect).
  void SetClip(bool clip, Rect rect = {});
  /// The pixels the list is drawn into (the renderer sets the screen). From then on a quad or a
  /// run of triangles that lies wholly outside it (or outside the clip rectangle), or whose
  /// vertices are all fully transparent, adds nothing: it would change no pixel. Without a view
  /// everything is kept.
  void SetView(Rect view);

 private:
  /// The batch that the next part with `texture` joins, told whether that part's colours are
  /// all opaque.
  UiBatch& BatchFor(const Texture2D* texture, bool opaqueColours);
  /// True when `verts` would change no pixel of the view.
  bool Invisible(const UiVertex* verts, size_t count) const;
  bool clip_ = false;
  Rect clipRect_;
  bool hasView_ = false;
  Rect view_;
};

/// Interface layers drawn over the 3D scene, in ascending `order`, then registration order.
class UiLayers {
 public:
  using Builder = std::function<void(UiDrawList& list)>;
  static int Add(int order, Builder builder);
  static void Remove(int id);
  /// Fills `list` from every layer (the renderer's call).
  static void Build(UiDrawList& list);
};

}  // namespace engine
