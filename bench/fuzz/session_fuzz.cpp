// libFuzzer target: any bytes as a session recording, read twice: as they are, and re-signed (the
// bytes with a check line that matches them appended, as anyone who edits a recording can write),
// which takes the reader past its check sum into every line. The reader must refuse or accept
// without a crash or a sanitizer report; a refusal's reason stays short whatever the file holds
// (it goes into one log line); and what it accepts writes out as a recording it reads back the
// same.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/session.h"

namespace {

void Check(std::string_view text) {
  std::string error;
  const auto file = engine::SessionFile::Parse(text, error);
  if (!file) {
    if (error.size() > 2000) __builtin_trap();
    return;
  }
  const std::string once = file->Format();
  const auto again = engine::SessionFile::Parse(once, error);
  if (!again || again->Format() != once) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text);
  Check(fmt::format("{}check {:016x}\n", text, engine::Fnv1a64(text)));
  return 0;
}
