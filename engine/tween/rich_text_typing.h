#pragma once
// Typing a label out character by character without ever showing half a markup tag. The text is
// split once into visible characters (whole UTF-8 code points) and tags (<b>, </b>, <i>,
// <color=...>, <size=...>, <material=...>, <quad .../>, <u>, <s>, <sup>, <sub>); a prefix keeps
// every tag met before its last character, and closes the tags still open, so each step is valid
// markup. A '<' that starts no known tag is an ordinary character.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RichTextTyping {
 public:
  /// Splits `text`; with `richText` off, every byte sequence is characters (tags included).
  RichTextTyping(std::string_view text, bool richText);

  /// Characters a reader sees when the whole text is shown.
  int VisibleCount() const { return visibleCount_; }
  /// The first `count` visible characters with their markup; "" for 0, the text itself for
  /// VisibleCount() or more.
  std::string Prefix(int count) const;

 private:
  struct Piece {
    size_t begin = 0;  // bytes of text_
    size_t length = 0;
    bool tag = false;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <quad .../> and other tags that open nothing
    std::string name;          // lower case
  };

  std::string text_;
  std::vector<Piece> pieces_;
  int visibleCount_ = 0;
};

}  // namespace engine
