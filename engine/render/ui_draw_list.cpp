/*
 * Collects interface geometry into shared vertex and index arrays, cut into batches that each need
 * one texture and one clip state. With a view set, the adding calls first drop what cannot show;
 * they then take a batch from BatchFor and append, so each batch covers one unbroken run of
 * indices. View and clip apply to what is added afterwards. Registered layer builders, kept in one
 * process-wide list, fill a draw list in turn.
 */
#include "engine/render/ui_draw_list.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {

// The view survives, so a list that is used again goes on culling.
void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  clip_ = false;
}

void UiDrawList::SetClip(bool clip, Rect rect) {
  clip_ = clip;
  clipRect_ = rect;
}

void UiDrawList::SetView(Rect view) {
  hasView_ = true;
  view_ = view;
}

bool UiDrawList::Invisible(const UiVertex* verts, size_t count) const {
  // The count test also guards the read of verts[0] below.
  if (!hasView_ || count == 0) return false;
  float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
  bool anyAlpha = false;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 p = verts[i].position;
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
    // Blending a source alpha of 0 leaves colour and alpha of the frame as they were.
    anyAlpha = anyAlpha || verts[i].color.a > 0;
  }
  if (!anyAlpha) return true;
  // Edges only touching the view cover no pixel centre; the strict test keeps them anyway, so
  // culling never depends on how the rasteriser rounds.
  auto outside = [&](const Rect& r) { return x1 < r.x || x0 > r.XMax() || y1 < r.y || y0 > r.YMax(); };
  return outside(view_) || (clip_ && outside(clipRect_));
}

// Only the last batch can be joined, since joining an older one would change what is drawn over
// what. Call this before appending indices, because a new batch starts at the present end of the
// array. One translucent part makes opaqueColours false for the whole batch.
UiBatch& UiDrawList::BatchFor(const Texture2D* texture, bool opaqueColours) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_ ||
      (clip_ && !(batches.back().clipRect == clipRect_))) {
    batches.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clip_, clipRect_});
  }
  UiBatch& batch = batches.back();
  batch.opaqueColours = batch.opaqueColours && opaqueColours;
  return batch;
}

void UiDrawList::AddQuad(const Texture2D* texture, const Vec2 (&c)[4], const Rect& uv, Color color) {
  if (hasView_) {
    // Invisible reads only positions and alpha, so the texture coordinates stay empty.
    const UiVertex corners[4] = {{c[0], {}, color}, {c[1], {}, color}, {c[2], {}, color}, {c[3], {}, color}};
    if (Invisible(corners, 4)) return;
  }
  UiBatch& batch = BatchFor(texture, color.a >= 1);
  uint32_t base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({c[0], {uv.x, uv.y}, color});
  vertices.push_back({c[1], {uv.x, uv.YMax()}, color});
  vertices.push_back({c[2], {uv.XMax(), uv.YMax()}, color});
  vertices.push_back({c[3], {uv.XMax(), uv.y}, color});
  // Two triangles share the diagonal from lower-left to upper-right: base 8 gives 8, 9, 10 and 8,
  // 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batch.indexCount += 6;
}

void UiDrawList::AddTriangles(const Texture2D* texture, const std::vector<UiVertex>& verts,
                              const std::vector<uint32_t>& localIndices) {
  if (Invisible(verts.data(), verts.size())) return;
  const bool opaque = std::all_of(verts.begin(), verts.end(), [](const UiVertex& v) { return v.color.a >= 1; });
  UiBatch& batch = BatchFor(texture, opaque);
  uint32_t base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  for (uint32_t i : localIndices) indices.push_back(base + i);
  batch.indexCount += static_cast<uint32_t>(localIndices.size());
}

namespace {

struct Layer {
  int id;
  int order;
  UiLayers::Builder build;
};

struct LayerState {
  std::vector<Layer> layers;
  int nextId = 1;
};

LayerState& Layers() {
  // Built on first use, so a static initialiser elsewhere can register a layer at any point of
  // start-up.
  static LayerState state;
  return state;
}

const StaticReset kReset("UiLayers", [] { Layers() = LayerState{}; });

}  // namespace

int UiLayers::Add(int order, Builder builder) {
  auto& s = Layers();
  s.layers.push_back({s.nextId, order, std::move(builder)});
  std::stable_sort(s.layers.begin(), s.layers.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return s.nextId++;
}

void UiLayers::Remove(int id) {
  std::erase_if(Layers().layers, [id](const Layer& l) { return l.id == id; });
}

void UiLayers::Build(UiDrawList& list) {
  // Runs over a copy, so a builder may add or remove layers meanwhile; the change shows from the
  // next Build.
  auto layers = Layers().layers;
  for (auto& l : layers) l.build(list);
}

}  // namespace engine
