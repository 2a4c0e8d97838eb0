#pragma once
// The geometry of images: a plain rectangle, and the part of it a fill amount shows. Pure
// functions of their arguments, so that the shapes can be checked without a scene.
#include "engine/math/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: the middle of
/// the Bottom, Right, Top or Left edge.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

/// Appends `rect` (local units) showing `uv` of `texture`.
void AppendRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv, Color color);

/// Appends `rect` cut in nine like a picture frame: `border` (left, bottom, right, top, in pixels
/// of a sprite of `spriteSize` pixels, shown one pixel per local unit) keeps its size at the
/// corners, the edges stretch along their side and the centre both ways. A rectangle narrower
/// (or lower) than its two borders shrinks them in proportion, so the corners meet and nothing
/// folds over. Empty pieces are left out.
void AppendSlicedRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv,
                           Vec2 spriteSize, Vec4 border, Color color);

/// Appends the filled part of `rect`: `amount` (clamped to 0..1) of its width, height, or of a
/// full turn around its centre starting from `origin` and going clockwise as seen on screen (or
/// the other way). The radial sweep measures angles in the rectangle's own proportions, so 1/8
/// always reaches a corner. Texture coordinates follow the positions.
void AppendFilledRectangle(UiMesh& mesh, const Texture2D* texture, const Rect& rect, const Rect& uv,
                           FillMethod method, int origin, bool clockwise, float amount, Color color);

}  // namespace engine
