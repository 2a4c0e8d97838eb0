#include "engine/store/log_excerpt.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Control bytes are written as \xNN: a line break inside outside text would otherwise start a
// log line of its own (one that could pass for the game's), and escape sequences would reach
// the terminal that shows the log.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\x{:02X}", byte);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string LogExcerpt(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return Printable(text);
  size_t cut = maxBytes;
  // A continuation byte (10xxxxxx) at the cut means a character straddles it.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes)", Printable(text.substr(0, cut)), text.size());
}

}  // namespace engine
