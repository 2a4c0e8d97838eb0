#pragma once
// Finished nails shown off the hand: one design drawn as a glossy nail anywhere on a picture, the
// five nails of a level laid out like fingertips, and a polish bottle.
#include <array>

#include "content/generator/canvas.h"

namespace contentgen {

/// Draws `design` (a nail-space picture) as a nail `width` wide centred on `centre`, turned by
/// `degrees`, with its outline, a gloss and a soft shadow. Units are those of `canvas`'s frame.
void DrawNail(Canvas& canvas, const Canvas& design, Vec2 centre, float width, float degrees);

/// The five finished nails (little finger first) in a fingertip arc within the unit square of
/// `canvas`'s frame.
void DrawFiveNails(Canvas& canvas, const std::array<Canvas, 5>& designs);

/// A polish bottle `height` tall standing on `base`, its polish in `polish`.
void DrawBottle(Canvas& canvas, Vec2 base, float height, Color polish);

}  // namespace contentgen
