#pragma once
// Text as the layout sees it: UTF-8 decoded into code points, each with the style the markup
// around it gives. The markup is a small subset: <color=#RRGGBB>, <color=#RRGGBBAA>, </color>,
// <b> and </b>, which may nest. Anything else that looks like a tag, and a closing tag with
// nothing open, is ordinary text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct StyledChar {
  uint32_t codepoint = 0;
  bool bold = false;
  bool hasColor = false;  // a colour tag applies; otherwise the text's own colour
  Color color;            // the tag's colour when hasColor
};

/// The next code point of `text` at `*pos`, advancing past it. Malformed or truncated sequences
/// and overlong forms give U+FFFD and advance one byte, so any bytes decode without stopping.
uint32_t DecodeUtf8(std::string_view text, size_t* pos);

/// Decodes `text`; with `richText` the tags are applied and dropped, otherwise kept as text.
void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out);

}  // namespace engine
