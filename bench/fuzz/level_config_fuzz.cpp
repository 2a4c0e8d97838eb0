// libFuzzer target: any bytes as the level configuration text, read as the game reads "Config/Nail".
// The reader must load or refuse (one error line) without a crash or a sanitizer report, and a
// table it returns must answer every lookup and count its seasons.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/live/state/load_and_parse_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  engine::Log::Clear();
  LoadAndParseXML::ResetClassState();
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  if (const LoadAndParseXML::NailTable* table = LoadAndParseXML::LoadConfigText(xml)) {
    LoadAndParseXML::SeasonCount();
    for (const auto& [level, fingers] : *table) {
      for (const auto& [finger, nail] : fingers) {
        if (LoadAndParseXML::GetKeyByKey(level, finger) != &nail) __builtin_trap();
      }
    }
  }
  return 0;
}
