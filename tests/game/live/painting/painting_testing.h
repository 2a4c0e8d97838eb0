#pragma once
// The play field's render content, written into a test world's temporary folder: five finger
// targets, the "Reset", "Brush", "OutNail", "Hand" and "NailShell" materials.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/render_resources.h"
#include "engine/resources/resources.h"

namespace painting_testing {

inline void Write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// The unpainted nail the "Reset" material draws.
inline constexpr float kNail[4] = {0.96f, 0.87f, 0.82f, 1.0f};

inline void WritePlayFieldContent(const std::filesystem::path& root) {
  engine::RegisterRenderResourceKinds();
  for (int finger = 1; finger <= 5; ++finger) {
    Write(root / "Textrue" / ("renderTexture" + std::to_string(finger) + ".json"),
          R"({"width": 64, "height": 64, "clearColor": [0, 0, 0, 0]})");
  }
  Write(root / "Materials" / "Reset.json",
        R"({"shader": "Reset", "colors": {"_Color": [0.96, 0.87, 0.82, 1]}})");
  Write(root / "Materials" / "Brush.json", R"({"shader": "Brush", "floats": {"_Size": 3.5}})");
  Write(root / "Materials" / "Hand.json", R"({"shader": "Standard"})");
  Write(root / "Materials" / "NailShell.json", R"({"shader": "Standard"})");
  Write(root / "Materials" / "OutNail.json",
        R"({"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 0]}})");
  engine::Resources::SetRoot(root);
}

}  // namespace painting_testing
