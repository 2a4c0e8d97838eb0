/*
 * Turns a string into styled code points in one pass. At each '<' ParseRichText tries ApplyTag,
 * and if that returns 0 the same position goes to DecodeUtf8, which consumes at least one byte, so
 * the loop always ends. The Style holds the tags open so far.
 */
#include "engine/ui/rich_text.h"

#include <optional>

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha stays 255 when only six digits are given.
  int bytes[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Colours form a stack so that a closing tag restores the outer one; bold needs only its nesting
// depth.
struct Style {
  std::vector<Color> colors;
  int bold = 0;
};

// Applies the tag starting at text[pos] ('<') and returns its length, or 0 when it is not one.
size_t ApplyTag(std::string_view text, size_t pos, Style& style) {
  const size_t close = text.find('>', pos);
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = text.substr(pos + 1, close - pos - 1);
  const size_t length = close - pos + 1;
  if (tag == "b") {
    ++style.bold;
    return length;
  }
  if (tag == "/b") {
    if (style.bold == 0) return 0;
    --style.bold;
    return length;
  }
  if (tag == "/color") {
    if (style.colors.empty()) return 0;
    style.colors.pop_back();
    return length;
  }
  constexpr std::string_view kColor = "color=#";
  // substr stops at the tag's end, so a shorter tag simply compares unequal.
  if (tag.substr(0, kColor.size()) == kColor) {
    if (auto c = ParseHexColor(tag.substr(kColor.size()))) {
      style.colors.push_back(*c);
      return length;
    }
  }
  return 0;
}

}  // namespace

// `*pos` must be below the size, because the first byte is read unchecked.
uint32_t DecodeUtf8(std::string_view s, size_t* pos) {
  const size_t i = *pos;
  const auto b0 = static_cast<uint8_t>(s[i]);
  *pos = i + 1;
  if (b0 < 0x80) return b0;
  int extra = 0;
  uint32_t cp = 0, min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    // min is the smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  // From here to the last check `*pos` stands one byte on, so after a failure the following bytes
  // are decoded afresh.
  if (i + extra >= s.size()) return kReplacement;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return kReplacement;
    // E2 82 AC goes from 0x2 to 0x82 to 0x20AC, six bits at a time.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  *pos = i + 1 + extra;
  return cp;
}

void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out) {
  out.clear();
  Style style;
  size_t pos = 0;
  while (pos < text.size()) {
    if (richText && text[pos] == '<') {
      if (size_t length = ApplyTag(text, pos, style)) {
        pos += length;
        continue;
      }
    }
    StyledChar c;
    c.codepoint = DecodeUtf8(text, &pos);
    c.bold = style.bold > 0;
    if (!style.colors.empty()) {
      c.hasColor = true;
      c.color = style.colors.back();
    }
    out.push_back(c);
  }
}

}  // namespace engine
