/*
 * Cuts marked-up text to its first few visible characters so that every prefix still has balanced
 * tags. The constructor splits the text once into pieces, each a known tag or one UTF-8 character,
 * and counts the characters. Prefix then replays those pieces up to the requested count and closes
 * whatever is still open. An unknown or malformed tag is shown as plain characters.
 */
#include "engine/tween/rich_text_typing.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 11> kTags = {"b",        "i",    "u",   "s",   "color", "size",
                                                    "material", "quad", "sup", "sub", "mark"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Bytes of the UTF-8 character starting at `i`; 1 for a stray or truncated byte, so that damaged
// text still advances and is never split further.
size_t CharLength(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xe, so 3 bytes.
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 1;
  }
  return n;
}

// Length of the known tag starting at `i` (a '<'), or 0 when none starts there.
size_t MatchTag(std::string_view s, size_t i, bool& closing, bool& selfClosing, std::string& name) {
  size_t j = i + 1;
  closing = j < s.size() && s[j] == '/';
  if (closing) ++j;
  const size_t nameStart = j;
  while (j < s.size() && IsLetter(s[j])) ++j;
  name.assign(s.substr(nameStart, j - nameStart));
  // Setting bit 0x20 lowercases ASCII letters, and the scan above let nothing else into the name.
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(c | 0x20); });
  if (name.empty() || std::find(kTags.begin(), kTags.end(), name) == kTags.end()) return 0;
  if (j >= s.size()) return 0;
  if (closing) return s[j] == '>' ? j + 1 - i : 0;
  if (s[j] != '>' && s[j] != '=' && s[j] != ' ' && s[j] != '/') return 0;
  while (j < s.size() && s[j] != '>') {
    // A second '<' or a line break before the '>' means this was never a tag.
    if (s[j] == '<' || s[j] == '\n') return 0;
    ++j;
  }
  if (j >= s.size()) return 0;
  selfClosing = name == "quad" || s[j - 1] == '/';
  return j + 1 - i;
}

}  // namespace

RichTextTyping::RichTextTyping(std::string_view text, bool richText) : text_(text) {
  size_t i = 0;
  while (i < text_.size()) {
    Piece piece;
    piece.begin = i;
    if (richText && text_[i] == '<') {
      if (size_t n = MatchTag(text_, i, piece.closing, piece.selfClosing, piece.name)) {
        piece.tag = true;
        piece.length = n;
        pieces_.push_back(std::move(piece));
        i += n;
        continue;
      }
    }
    piece.length = CharLength(text_, i);
    // A failed MatchTag may have left a name behind.
    piece.name.clear();
    pieces_.push_back(std::move(piece));
    ++visibleCount_;
    i += pieces_.back().length;
  }
}

std::string RichTextTyping::Prefix(int count) const {
  if (count <= 0) return {};
  // The full text goes back untouched, so tags its author left open stay open here.
  if (count >= visibleCount_) return text_;
  std::string out;
  // Views into the names held by pieces_, which stays unchanged during the call.
  std::vector<std::string_view> open;
  int shown = 0;
  for (const Piece& piece : pieces_) {
    if (!piece.tag) {
      if (shown == count) break;
      out.append(text_, piece.begin, piece.length);
      ++shown;
      continue;
    }
    // After the last character shown, only the tags that close what it sits in still belong.
    if (shown == count && !piece.closing) break;
    out.append(text_, piece.begin, piece.length);
    if (piece.closing) {
      auto it = std::find(open.rbegin(), open.rend(), piece.name);
      // Drops the innermost open tag of that name, even when tags are crossed; next(it).base() is
      // the forward iterator to the same element.
      if (it != open.rend()) open.erase(std::next(it).base());
    } else if (!piece.selfClosing) {
      open.push_back(piece.name);
    }
  }
  // Innermost first: for "<b>Hi</b>", Prefix(1) stops before 'i' and yields "<b>H</b>".
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    out += "</";
    out += *it;
    out += '>';
  }
  return out;
}

}  // namespace engine
