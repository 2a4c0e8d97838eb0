#pragma once
// Raised plates: the interface's buttons, badges, cards and tags, a darker lip under a face with a
// vertical gradient, a border and a gloss band. Drawn by the generator into the interface's plate
// sprites and, for pictures that carry a plate among other things, while the interface is built.
#include "content/draw/art_canvas.h"

namespace content::draw {

/// `c` lightened towards white (t > 0) or darkened towards black (t < 0) by |t|; alpha kept.
Color Shade(Color c, float t);

/// A raised shape: a darker lip under a face with a vertical gradient, a border and a gloss band.
struct PlateLook {
  Color top = Color::White();
  Color bottom = Color::White();
  float radius = 24;  // pixels; a pill when at least half the height
  float border = 0;
  Color borderColor = Color::Clear();
  float lip = 0;  // height of the darker band under the face
  Color lipColor = Color::Clear();
  bool gloss = true;
};

PlateLook PillLook(Color face, Color deep);
PlateLook CardLook();
PlateLook BadgeLook();

/// Draws a plate filling `area` of `canvas`.
void DrawPlate(ArtCanvas& canvas, Rect area, const PlateLook& look);

}  // namespace content::draw
