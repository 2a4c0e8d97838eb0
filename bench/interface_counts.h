#pragma once
// What the interface asks the GPU to draw in one frame, counted the way the renderer gets it: the
// draw list every layer fills for a view of the screen. Overdraw is the area the list's triangles
// cover inside the screen (and inside their clip rectangles), in screens: 1.0 is every pixel once.
// Batches that are wholly opaque (colours and texture) are drawn without blending.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"

namespace bench {

struct InterfaceCounts {
  int batches = 0;
  double screens = 0;  // covered area / screen area
  int blendedBatches = 0;  // of those, the ones drawn with blending (not wholly opaque)
  double blendedScreens = 0;
};

/// The area of triangle a, b, c inside `box` (the triangle clipped edge by edge).
inline double AreaInside(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, const engine::Rect& box) {
  std::vector<engine::Vec2> poly = {a, b, c}, next;
  auto clip = [&](auto inside, auto cross) {
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const engine::Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
      if (inside(p)) next.push_back(p);
      if (inside(p) != inside(q)) next.push_back(cross(p, q));
    }
    poly.swap(next);
  };
  auto along = [](engine::Vec2 p, engine::Vec2 q, float t) { return p + (q - p) * t; };
  clip([&](engine::Vec2 p) { return p.x >= box.x; },
       [&](engine::Vec2 p, engine::Vec2 q) { return along(p, q, (box.x - p.x) / (q.x - p.x)); });
  clip([&](engine::Vec2 p) { return p.x <= box.XMax(); },
       [&](engine::Vec2 p, engine::Vec2 q) { return along(p, q, (box.XMax() - p.x) / (q.x - p.x)); });
  clip([&](engine::Vec2 p) { return p.y >= box.y; },
       [&](engine::Vec2 p, engine::Vec2 q) { return along(p, q, (box.y - p.y) / (q.y - p.y)); });
  clip([&](engine::Vec2 p) { return p.y <= box.YMax(); },
       [&](engine::Vec2 p, engine::Vec2 q) { return along(p, q, (box.YMax() - p.y) / (q.y - p.y)); });
  double twice = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const engine::Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return std::abs(twice) / 2;
}

/// Whether every texel of `texture` is opaque (no texture: plain colour, opaque).
inline bool Opaque(const engine::Texture2D* texture) {
  if (!texture) return true;
  const auto bytes = texture->Data();
  for (size_t a = 3; a < bytes.size(); a += 4)
    if (bytes[a] != 255) return false;
  return true;
}

/// The interface's draw list for a width x height screen, counted.
inline InterfaceCounts CountInterface(int width, int height) {
  const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  engine::UiDrawList list;
  list.SetView(screen);
  engine::UiLayers::Build(list);
  InterfaceCounts counts;
  for (const engine::UiBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    ++counts.batches;
    engine::Rect box = screen;
    if (batch.clip) {
      const engine::Vec2 lo = glm::max(box.Min(), batch.clipRect.Min());
      box = engine::Rect::MinMax(lo, glm::max(lo, glm::min(box.Max(), batch.clipRect.Max())));
    }
    double area = 0;
    for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      area += AreaInside(list.vertices[list.indices[i]].position, list.vertices[list.indices[i + 1]].position,
                         list.vertices[list.indices[i + 2]].position, box);
    }
    const double screens = area / (static_cast<double>(width) * height);
    counts.screens += screens;
    if (!batch.opaqueColours || !Opaque(batch.texture)) {
      ++counts.blendedBatches;
      counts.blendedScreens += screens;
    }
  }
  return counts;
}

}  // namespace bench
