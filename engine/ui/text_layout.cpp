/*
 * Turns a string and its settings into positioned glyph quads. Characters are styled by
 * ParseRichText, measured one by one in canvas units, split into ranges by BreakLines, then placed
 * line by line from the top of the aligned block. The working vectors are static so that their
 * memory is reused, which means calls must not overlap, whether from two threads or from within
 * one another.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

#include "engine/ui/font.h"

namespace engine {
namespace {

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// A line feed keeps a null glyph and zero advance and kern. A character for which the face returns
// no glyph also takes no advance.
struct Measured {
  StyledChar style;
  Font* face = nullptr;
  const GlyphInfo* glyph = nullptr;
  FontAtlas* atlas = nullptr;
  float advance = 0;  // units
  float kern = 0;     // units, against the previous character (dropped at a line's start)
};

struct LineRange {
  size_t begin, end;  // into the measured characters; end excludes a trailing line feed
};

// Breaks into lines. A space may end a line and hangs past the edge; an overflow breaks at the
// last opportunity (after a space, or next to a CJK character), or right there inside a word.
void BreakLines(const std::vector<Measured>& chars, bool wrap, float width, std::vector<LineRange>& lines) {
  // lastBreak is where the next line would begin if this one had to end now; while it equals
  // start, the line has no break opportunity yet.
  size_t start = 0, lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const uint32_t c = chars[i].style.codepoint;
    if (c == '\n') {
      lines.push_back({start, i});
      start = lastBreak = i + 1;
      x = 0;
      continue;
    }
    if (IsCjk(c) && i > start) lastBreak = i;
    const float step = chars[i].advance + (i > start ? chars[i].kern : 0);
    // Requiring i > start gives each wrapped line at least one character, so a width smaller than
    // a glyph yields one character per line instead of empty lines. The small tolerance keeps
    // rounding from wrapping text that just fits.
    if (wrap && !IsSpace(c) && i > start && x + step > width + 1e-3f) {
      // With a width of 50 and advances of 10, "ab cdef" overflows at 'e' (index 5). The last
      // break is 3, so the line is [0, 3); 'c' and 'd' move down and x restarts at 20 before 'e'
      // is added.
      const size_t end = lastBreak > start ? lastBreak : i;
      lines.push_back({start, end});
      start = lastBreak = end;
      x = 0;
      for (size_t k = start; k < i; ++k) x += chars[k].advance + (k > start ? chars[k].kern : 0);
    }
    x += chars[i].advance + (i > start ? chars[i].kern : 0);
    if (IsSpace(c) || IsCjk(c)) lastBreak = i + 1;
  }
  // The last line is added even when empty: "a" followed by a line feed gives two lines, the
  // second with no characters.
  lines.push_back({start, chars.size()});
}

}  // namespace

bool IsCjk(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

void LayoutText(std::string_view text, const TextSettings& s, TextLayout& out) {
  // Cleared before the early return, so a reused layout cannot keep glyphs of an earlier text.
  out.glyphs.clear();
  out.lines.clear();
  out.size = {0, 0};
  out.truncated = false;
  if (!s.font || s.fontSize <= 0 || text.empty()) return;

  // Rasterise at the size the screen shows, then measure in canvas units.
  const int pixelSize = std::clamp(
      static_cast<int>(std::lround(s.fontSize * std::max(s.pixelsPerUnit, 0.01f))), 1, Font::kMaxPixelSize);
  // Divides by the rounded size so that the text keeps its size in units: 14 units at scale 1.3
  // make 18.2 pixels, rasterised at 18, and each pixel then counts as 14 / 18 = 0.778 units.
  const float unitsPerPixel = static_cast<float>(s.fontSize) / pixelSize;
  const FontMetrics metrics = s.font->Metrics(pixelSize);
  const float ascender = metrics.ascender * unitsPerPixel;
  const float lineHeight = metrics.lineHeight * unitsPerPixel * s.lineSpacing;

  static std::vector<StyledChar> styled;
  static std::vector<Measured> chars;
  static std::vector<LineRange> ranges;
  ParseRichText(text, s.richText, styled);
  chars.clear();
  ranges.clear();

  // Every glyph is fetched (and so rasterised) before any position is used.
  for (const StyledChar& sc : styled) {
    Measured m;
    m.style = sc;
    const bool bold = sc.bold || s.style == FontStyle::Bold;
    // Bold text uses the regular face when the font has no bold one.
    m.face = bold && s.font->BoldFace() ? s.font->BoldFace().get() : s.font;
    if (sc.codepoint != '\n') {
      m.glyph = m.face->GetGlyph(sc.codepoint, pixelSize, &m.atlas);
      m.advance = m.glyph ? m.glyph->advance * unitsPerPixel : 0;
      // Kerning applies only within one face, so a pair split by a change to or from the bold face
      // gets none.
      if (!chars.empty() && chars.back().face == m.face && chars.back().style.codepoint != '\n') {
        m.kern = m.face->Kerning(chars.back().style.codepoint, sc.codepoint, pixelSize) * unitsPerPixel;
      }
    }
    chars.push_back(m);
  }
  BreakLines(chars, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.rect.width, ranges);

  const size_t totalLines = ranges.size();
  size_t shownLines = totalLines;
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    shownLines = 0;
    while (shownLines < totalLines && (shownLines + 1) * lineHeight <= s.rect.height + 1e-3f) ++shownLines;
    out.truncated = shownLines < totalLines;
  }

  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
  // and row 1.
  const int column = static_cast<int>(s.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(s.alignment) / 3;     // upper, middle, lower
  // Only the shown lines are aligned. Y grows upwards, so two lines of 20 centred on y = 0 start
  // from a top of 20.
  const float blockHeight = shownLines * lineHeight;
  float top = s.rect.YMax();
  if (row == 1) top = s.rect.Center().y + blockHeight * 0.5f;
  if (row == 2) top = s.rect.y + blockHeight;

  float widest = 0;
  for (size_t li = 0; li < totalLines; ++li) {
    const LineRange r = ranges[li];
    // Trailing spaces are left out of the width so that they do not push centred or right-aligned
    // text to the left.
    size_t visibleEnd = r.end;
    while (visibleEnd > r.begin && IsSpace(chars[visibleEnd - 1].style.codepoint)) --visibleEnd;
    float width = 0;
    for (size_t k = r.begin; k < visibleEnd; ++k)
      width += chars[k].advance + (k > r.begin ? chars[k].kern : 0);
    // Taken before the dropped lines are skipped, because the reported size covers them too.
    widest = std::max(widest, width);
    if (li >= shownLines) continue;

    TextLine line;
    line.width = width;
    line.baseline = top - ascender - li * lineHeight;
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    float pen = s.rect.x;
    if (column == 1) pen = s.rect.Center().x - width * 0.5f;
    if (column == 2) pen = s.rect.XMax() - width;
    line.x = pen;
    for (size_t k = r.begin; k < r.end; ++k) {
      const Measured& m = chars[k];
      if (k > r.begin) pen += m.kern;
      if (m.glyph && m.glyph->atlasRect.width > 0 && !IsSpace(m.style.codepoint)) {
        LaidGlyph g;
        g.codepoint = m.style.codepoint;
        g.glyph = m.glyph;
        g.atlas = m.atlas;
        g.hasColor = m.style.hasColor;
        g.color = m.style.color;
        g.bold = m.style.bold || s.style == FontStyle::Bold;
        g.line = static_cast<int>(li);
        const float w = m.glyph->atlasRect.width * unitsPerPixel,
                    h = m.glyph->atlasRect.height * unitsPerPixel;
        const float left = pen + m.glyph->bearing.x * unitsPerPixel;
        // The vertical bearing leads from the baseline up to the glyph's top, while a quad starts
        // at its lower edge, hence the height taken off below.
        const float glyphTop = line.baseline + m.glyph->bearing.y * unitsPerPixel;
        g.quad = {left, glyphTop - h, w, h};
        out.glyphs.push_back(g);
      }
      pen += m.advance;
    }
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    out.lines.push_back(line);
  }
  out.size = {widest, totalLines * lineHeight};
}

}  // namespace engine
