// nail_contentgen OUTDIR [--contact-sheet FILE] [--models DIR] [--threads N]
// Writes the game's generated content into OUTDIR; exits non-zero, naming what is wrong, when
// anything could not be written or the check of the written content fails.
#include <CLI/CLI.hpp>

#include "content/generator/generator.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  CLI::App app{"Generates the nail game's levels, pictures and sounds."};
  contentgen::GeneratorOptions options;
  std::string out, sheet;
  app.add_option("outdir", out, "content folder to write into")->required();
  app.add_option("--contact-sheet", sheet, "PNG of every level, for people to look at");
  std::string models;
  app.add_option("--models", models, "folder holding the model generator's output (default: outdir)");
  app.add_option("--threads", options.threads, "drawing threads (0: the machine's count)");
  CLI11_PARSE(app, argc, argv);
  options.outDir = out;
  options.contactSheet = sheet;
  options.modelsDir = models;
  if (!contentgen::Generate(options)) {
    engine::Log::Error("contentgen: content generation failed; see the lines above");
    return 1;
  }
  return 0;
}
