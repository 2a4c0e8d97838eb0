#include "engine/store/log_excerpt.h"

#include <fmt/format.h>

namespace engine {

std::string LogExcerpt(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  size_t cut = maxBytes;
  // A continuation byte (10xxxxxx) at the cut means a character straddles it.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

}  // namespace engine
