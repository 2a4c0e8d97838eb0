#include "engine/render/ui_draw_list.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {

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

UiBatch& UiDrawList::BatchFor(const Texture2D* texture) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_ ||
      (clip_ && !(batches.back().clipRect == clipRect_))) {
    batches.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clip_, clipRect_});
  }
  return batches.back();
}

void UiDrawList::AddQuad(const Texture2D* texture, const Vec2 (&c)[4], const Rect& uv, Color color) {
  UiBatch& batch = BatchFor(texture);
  uint32_t base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({c[0], {uv.x, uv.y}, color});
  vertices.push_back({c[1], {uv.x, uv.YMax()}, color});
  vertices.push_back({c[2], {uv.XMax(), uv.YMax()}, color});
  vertices.push_back({c[3], {uv.XMax(), uv.y}, color});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  batch.indexCount += 6;
}

void UiDrawList::AddTriangles(const Texture2D* texture, const std::vector<UiVertex>& verts,
                              const std::vector<uint32_t>& localIndices) {
  UiBatch& batch = BatchFor(texture);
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
  static LayerState state;
  return state;
}

const StaticReset kReset("UiLayers", [] { Layers() = LayerState{}; });

}  // namespace

int UiLayers::Add(int order, Builder builder) {
  auto& s = Layers();
  s.layers.push_back({s.nextId, order, std::move(builder)});
  std::stable_sort(s.layers.begin(), s.layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return s.nextId++;
}

void UiLayers::Remove(int id) { std::erase_if(Layers().layers, [id](const Layer& l) { return l.id == id; }); }

void UiLayers::Build(UiDrawList& list) {
  auto layers = Layers().layers;
  for (auto& l : layers) l.build(list);
}

}  // namespace engine
