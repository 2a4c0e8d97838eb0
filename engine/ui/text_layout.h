#pragma once
// Lays text out in a rectangle: styles from the markup, glyphs from the font, lines broken at
// spaces (or anywhere between CJK characters, or inside a word too long for a line), then the
// block aligned. A pure function of its settings, so that it can be checked without a scene.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rich_text.h"

namespace engine {

class Font;
class FontAtlas;
struct GlyphInfo;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  Font* font = nullptr;
  int fontSize = 14;        // canvas units
  float pixelsPerUnit = 1;  // the canvas's scale factor: glyphs are rasterised at fontSize x this
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  /// Truncate drops every line that does not fit the rectangle's height entirely.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Rect rect;  // local units
};

/// A drawn character (spaces and line breaks draw nothing and are not listed).
struct LaidGlyph {
  uint32_t codepoint = 0;
  Rect quad;  // local units
  const GlyphInfo* glyph = nullptr;
  FontAtlas* atlas = nullptr;
  bool hasColor = false;  // from a colour tag; otherwise the text's own colour applies
  Color color;
  bool bold = false;
  int line = 0;
};

struct TextLine {
  float x = 0;         // local x where the line starts
  float width = 0;     // local units, trailing spaces excluded
  float baseline = 0;  // local y
  int firstGlyph = 0;
  int glyphCount = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<TextLine> lines;
  /// The unclipped block: widest line and all lines' height, local units.
  Vec2 size{0, 0};
  /// Some lines were dropped for want of height.
  bool truncated = false;
};

/// Lays `text` out with `settings` into `out` (cleared first). Without a font the layout is empty.
void LayoutText(std::string_view text, const TextSettings& settings, TextLayout& out);

/// Where a line break may fall between CJK ideographs, kana and hangul.
bool IsCjk(uint32_t codepoint);

}  // namespace engine
