// libFuzzer target: any bytes as each JSON file the game reads at run time: the service settings
// (the shipped file and the data folder's), a material, a render target, an animator controller,
// a layout, the event log (its check of the lines already there), a package's index, and a
// package's template, hand part and view entries. Every reader must refuse or accept without an
// exception escaping, a crash or a sanitizer report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "content/templates/layout.h"
#include "content/templates/models.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/render_resources.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/package_writer.h"
#include "sdk/event_log.h"
#include "sdk/service_settings.h"

namespace fs = std::filesystem;

namespace {

// One folder per fuzzing process (-fork runs several side by side).
const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("nail_fuzz_json_" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    engine::Log::SetEcho(false);
    content::RegisterContentKinds();
    return true;
  }();
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::span<const uint8_t> bytes(data, size);

  Write(Folder() / "services.json", text);
  (void)sdk::ServiceSettings::Load(Folder() / "services.json", Folder() / "services.json");
  (void)engine::ParseMaterialJson(text, "Materials/Fuzz");
  (void)engine::ParseRenderTextureJson(text, "Textrue/Fuzz");
  (void)engine::AnimatorController::Parse(text, "Animators/Fuzz");
  (void)content::ParseLayout(text, "Layouts/Fuzz");

  Write(Folder() / sdk::EventLog::kFileName, text);
  sdk::EventLog::Open(Folder());
  sdk::EventLog::Close();

  std::string error;
  (void)engine::AssetPackage::Read(engine::WriteRawZip({{"index.json", {bytes.begin(), bytes.end()}}}), error);
  engine::PackageWriter writer;
  for (const char* kind : {"template", "handpart", "view"}) writer.Add(kind, kind, std::string(kind) + ".json", bytes);
  (void)engine::AssetPackage::Read(writer.Finish(error), error);

  engine::Log::Clear();
  return 0;
}
