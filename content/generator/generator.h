#pragma once
// The whole content run: plans the levels, draws and writes every picture, sound and the
// configuration into the output folder, writes the contact sheet, then checks what it wrote.
#include <filesystem>

namespace contentgen {

struct GeneratorOptions {
  std::filesystem::path outDir;
  /// Empty: no contact sheet.
  std::filesystem::path contactSheet;
  /// Where the model generator wrote the hands, cameras and tool the reach check reads; empty:
  /// `outDir` (the build writes both into one folder).
  std::filesystem::path modelsDir;
  /// 0: the machine's count (at most 16).
  unsigned threads = 0;
};

/// Runs everything; true when every file was written and the check found nothing missing. The
/// reasons for false are in the engine log (and on stderr).
bool Generate(const GeneratorOptions& options);

}  // namespace contentgen
