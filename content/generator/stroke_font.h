#pragma once
// A few capital letters and the digits as strokes, for labels drawn without a font file: level
// numbers on the contact sheet and language codes on the settings headers.
#include <string_view>

#include "content/generator/canvas.h"

namespace contentgen {

/// Width of `text` with letters `height` tall, in the same units.
float TextWidth(std::string_view text, float height);
/// Fills `text` centred on `centre`: letters `height` tall with strokes `weight` thick, in the
/// canvas's frame units. Only the digits and C D E J K L N P R S T U have glyphs; any other
/// character leaves a space.
void DrawText(Canvas& canvas, std::string_view text, Vec2 centre, float height, float weight, Color color);

}  // namespace contentgen
