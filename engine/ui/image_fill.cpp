#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A point given in the rectangle's proportions (0 to 1 on each axis) with its texture coordinate.
UiVertex At(const Rect& rect, const Rect& uv, Vec2 f, Color color) {
  return {rect.Min() + rect.Size() * f, uv.Min() + uv.Size() * f, color};
}

void AppendSpan(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv, Vec2 lo, Vec2 hi,
                Color color) {
  const Rect sub = Rect::MinMax(rect.Min() + rect.Size() * lo, rect.Min() + rect.Size() * hi);
  const Rect subUv = Rect::MinMax(uv.Min() + uv.Size() * lo, uv.Min() + uv.Size() * hi);
  AppendRectangle(mesh, texture, sub, subUv, color);
}

// Where a ray from the centre of the square [-1, 1]^2 at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
  const float r = degrees * math::kDeg2Rad;
  const Vec2 d{std::cos(r), std::sin(r)};
  return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

void AppendRadial(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv, int origin,
                  bool clockwise, float amount, Color color) {
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[((origin % 4) + 4) % 4];
  const float sweep = amount * 360.0f;
  const float dir = clockwise ? -1.0f : 1.0f;  // y points up, so clockwise lowers the angle

  // The outline: start on an edge's middle, every corner passed (always 45 + 90k degrees into
  // the sweep, since the sweep starts mid-edge), then the end point.
  Vec2 outline[6];
  int n = 0;
  outline[n++] = SquareEdge(start);
  for (float corner = 45; corner < sweep; corner += 90) outline[n++] = SquareEdge(start + dir * corner);
  outline[n++] = SquareEdge(start + dir * sweep);

  UiMeshPart& part = mesh.PartFor(texture);
  const auto base = static_cast<uint32_t>(part.vertices.size());
  auto toUnit = [](Vec2 p) { return (p + Vec2(1)) * 0.5f; };
  part.vertices.push_back(At(rect, uv, {0.5f, 0.5f}, color));
  for (int i = 0; i < n; ++i) part.vertices.push_back(At(rect, uv, toUnit(outline[i]), color));
  for (int i = 0; i + 1 < n; ++i) {
    part.indices.push_back(base);
    part.indices.push_back(base + 1 + i);
    part.indices.push_back(base + 2 + i);
  }
}

// The three spans of one axis: the cuts in local units and in texture coordinates.
struct SliceCuts {
  float at[4];
  float uv[4];
};

SliceCuts CutAxis(float lo, float length, float uvLo, float uvLength, float pixels, float before,
                  float after) {
  // Borders meet in proportion when the rectangle is shorter than both together.
  const float both = before + after;
  const float fit = both > length && both > 0 ? std::max(length, 0.0f) / both : 1.0f;
  const float scale = pixels > 0 ? uvLength / pixels : 0.0f;
  return {{lo, lo + before * fit, lo + length - after * fit, lo + length},
          {uvLo, uvLo + before * scale, uvLo + uvLength - after * scale, uvLo + uvLength}};
}

}  // namespace

void AppendSlicedRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv,
                           Vec2 spriteSize, Vec4 border, Color color) {
  const SliceCuts xs = CutAxis(rect.x, rect.width, uv.x, uv.width, spriteSize.x, border.x, border.z);
  const SliceCuts ys = CutAxis(rect.y, rect.height, uv.y, uv.height, spriteSize.y, border.y, border.w);
  for (int row = 0; row < 3; ++row) {
    if (ys.at[row + 1] <= ys.at[row]) continue;
    for (int col = 0; col < 3; ++col) {
      if (xs.at[col + 1] <= xs.at[col]) continue;
      AppendRectangle(mesh, texture, Rect::MinMax({xs.at[col], ys.at[row]}, {xs.at[col + 1], ys.at[row + 1]}),
                      Rect::MinMax({xs.uv[col], ys.uv[row]}, {xs.uv[col + 1], ys.uv[row + 1]}), color);
    }
  }
}

void AppendRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv, Color color) {
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x, rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.y}};
  mesh.AddQuad(texture, corners, uv, color);
}

void AppendFilledRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv,
                           FillMethod method, int origin, bool clockwise, float amount, Color color) {
  amount = math::Clamp01(amount);
  if (amount <= 0) return;
  if (amount >= 1) {
    AppendRectangle(mesh, texture, rect, uv, color);
    return;
  }
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == fill_origin::kRight) {
        AppendSpan(mesh, texture, rect, uv, {1 - amount, 0}, {1, 1}, color);
      } else {
        AppendSpan(mesh, texture, rect, uv, {0, 0}, {amount, 1}, color);
      }
      break;
    case FillMethod::Vertical:
      if (origin == fill_origin::kTop) {
        AppendSpan(mesh, texture, rect, uv, {0, 1 - amount}, {1, 1}, color);
      } else {
        AppendSpan(mesh, texture, rect, uv, {0, 0}, {1, amount}, color);
      }
      break;
    case FillMethod::Radial360:
      AppendRadial(mesh, texture, rect, uv, origin, clockwise, amount, color);
      break;
  }
}

}  // namespace engine
