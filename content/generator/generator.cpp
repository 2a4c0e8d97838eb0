/*
 * Runs the content build from the plans to a single pass or fail answer. The configuration and
 * text tables are written first, then one pooled run of independent jobs draws and writes sounds,
 * levels, interface pictures, plates and surfaces. Jobs leave their thumbnails and package art in
 * vectors sized beforehand, which the package writer and the contact sheet read once the threads
 * are done. The checks come last because they look at the finished folder, and a failure in one
 * clears the shared result without stopping the others.
 */
#include "content/generator/generator.h"

#include <fmt/format.h>

#include <chrono>

#include "content/draw/interface_plates.h"
#include "content/generator/config_writer.h"
#include "content/generator/contact_sheet.h"
#include "content/generator/content_check.h"
#include "content/generator/interface_art.h"
#include "content/generator/level_art.h"
#include "content/generator/level_packages.h"
#include "content/generator/package_check.h"
#include "content/generator/parallel.h"
#include "content/generator/reach_check.h"
#include "content/generator/sounds.h"
#include "content/generator/surface_art.h"
#include "content/generator/text_tables.h"
#include "content/generator/view_art.h"
#include "engine/core/log.h"

namespace contentgen {

namespace {

// A plate is drawn in the interface's own canvas, straight colour as the interface shows it, with
// its borders beside it for the sliced images.
void WritePlate(OutputFolder& out, const content::draw::PlateSprite& plate) {
  // The picture and its border text share one path and differ only in the ending; Generate builds
  // the same two names again for its list of expected files.
  const std::string path = content::draw::PlatePath(plate.name);
  const content::draw::ArtCanvas picture = content::draw::DrawPlateSprite(plate);
  out.WritePixels(path, picture.Width(), picture.Height(), picture.ToBytes());
  // Doubled braces are fmt's escape for single ones: borders 12, 8, 12 and 8 come out as
  // {"border": [12, 8, 12, 8]}.
  out.WriteText(path, ".sprite.json",
                fmt::format("{{\"border\": [{}, {}, {}, {}]}}\n", plate.border.x, plate.border.y,
                            plate.border.z, plate.border.w));
}

}  // namespace

bool Generate(const GeneratorOptions& options) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  OutputFolder out(options.outDir);
  const std::vector<LevelPlan> levels = PlanLevels();
  const std::vector<SecondLevel> second = PlanSecondGeneration();

  out.WriteText("Config/Nail", ".xml", ConfigXml(levels));
  WriteTextTables(out);

  // Levels, the fixed pictures and the sounds are independent jobs.
  std::vector<Canvas> sheetRows(levels.size() + second.size(), Canvas(1, 1));
  // Like the sheet rows, sized in full before the threads start: each job assigns only its own
  // element, so nothing reallocates and no lock is needed here.
  std::vector<LevelPackageArt> secondArt(second.size());
  std::vector<ArtJob> art = InterfaceArtJobs();
  // Joined into one list, both kinds of picture share one branch in the job chain and one loop
  // over the expected files.
  for (ArtJob& job : ViewArtJobs()) art.push_back(std::move(job));
  const std::vector<ArtJob> surfaces = SurfaceArtJobs();
  const std::vector<SoundJob> sounds = SoundJobs();
  const std::vector<content::draw::PlateSprite> plates = content::draw::InterfacePlates();
  // The sum must count every list the chain below walks. Leaving one out would drop the last
  // indices, and with them the surfaces.
  const size_t jobs =
      sounds.size() + levels.size() + second.size() + art.size() + surfaces.size() + plates.size();
  // `i` is reduced by each list's size until it falls inside one. With 2 sounds and 3 levels, job
  // 4 becomes 4 - 2 = 2 and draws levels[2]; job 5 becomes 3, then 3 - 3 = 0, and writes
  // second[0].
  RunParallel(
      jobs,
      [&](size_t i) {
        // Sounds first: the music is the longest single job.
        if (i < sounds.size()) {
          out.WriteFile(sounds[i].resource, ".wav", sounds[i].make());
          return;
        }
        i -= sounds.size();
        if (i < levels.size()) {
          sheetRows[i] = ContactSheetRow(levels[i], DrawLevel(levels[i], out), static_cast<int>(i));
          return;
        }
        i -= levels.size();
        if (i < second.size()) {
          // Kept beyond the job, because the sprite package needs the art of all these levels
          // together; the row below already reads its thumbs.
          secondArt[i] = WriteLevelPackage(second[i], out);
          sheetRows[levels.size() + i] =
              ContactSheetRow(second[i].plan, secondArt[i].thumbs, static_cast<int>(i), second[i].Label());
          return;
        }
        i -= second.size();
        if (i < art.size()) {
          out.WritePicture(art[i].resource, art[i].make());
          return;
        }
        i -= art.size();
        if (i < plates.size()) {
          WritePlate(out, plates[i]);
          return;
        }
        i -= plates.size();
        // No range test here: what remains of `i` indexes the surfaces, as long as the branches
        // and the sum cover the same lists.
        out.WritePicture(surfaces[i].resource, surfaces[i].make());
      },
      options.threads);

  // Has to follow the parallel run, which fills `secondArt`.
  WriteSpritePackage(second, secondArt, out);
  WritePrefabPackage(out);

  // Reported here, on the main thread: the engine log is not for the drawing threads.
  constexpr size_t kShown = 100;
  const std::vector<std::string> failures = out.Failures();
  // Caps the log: 130 failures give 100 lines and a last one counting the other 30.
  for (size_t i = 0; i < std::min(failures.size(), kShown); ++i)
    engine::Log::Error("contentgen: {}", failures[i]);
  if (failures.size() > kShown)
    engine::Log::Error("contentgen: ... and {} more failed writes", failures.size() - kShown);
  bool ok = failures.empty();
  if (!options.contactSheet.empty()) {
    const Canvas sheet = ContactSheet(sheetRows);
    ok &= sheet.WritePng(options.contactSheet);
  }

  // Built from the same lists that drove the jobs, so a new job is checked for without a second
  // table to keep up to date.
  std::vector<std::string> expected;
  for (const auto& a : art) expected.push_back(a.resource + ".png");
  for (const auto& s : surfaces) expected.push_back(s.resource + ".png");
  for (const auto& p : plates) {
    expected.push_back(content::draw::PlatePath(p.name) + ".png");
    expected.push_back(content::draw::PlatePath(p.name) + ".sprite.json");
  }
  for (const auto& s : sounds) expected.push_back(s.resource + ".wav");
  for (const auto& p : PackageFiles(second)) expected.push_back(p);
  const CheckReport report = CheckContent(options.outDir, expected);
  // Enough lines to say what is wrong without burying it.
  for (size_t i = 0; i < std::min(report.problems.size(), kShown); ++i)
    engine::Log::Error("contentgen: {}", report.problems[i]);
  if (report.problems.size() > kShown)
    engine::Log::Error("contentgen: ... and {} more problems", report.problems.size() - kShown);
  ok &= report.problems.empty();
  const std::vector<std::string> packageProblems = CheckPackages(options.outDir, second, options.threads);
  for (size_t i = 0; i < std::min(packageProblems.size(), kShown); ++i)
    engine::Log::Error("contentgen: {}", packageProblems[i]);
  ok &= packageProblems.empty();
  // Every shell piece within the clippers' reach, on the hands the model generator built.
  const std::filesystem::path models = options.modelsDir.empty() ? options.outDir : options.modelsDir;
  // Timed on its own for the log line below; the total at the end includes it too.
  const auto reachStart = Clock::now();
  std::vector<std::string> reachProblems = CheckLiveReach(models, levels, options.threads);
  for (std::string& p : CheckSecondReach(models, second, options.threads)) reachProblems.push_back(std::move(p));
  for (size_t i = 0; i < std::min(reachProblems.size(), kShown); ++i)
    engine::Log::Error("contentgen: {}", reachProblems[i]);
  if (reachProblems.size() > kShown)
    engine::Log::Error("contentgen: ... and {} more unreachable pieces", reachProblems.size() - kShown);
  ok &= reachProblems.empty();
  engine::Log::Info("contentgen: reach of every shell piece checked in {:.2f} s",
                    std::chrono::duration<double>(Clock::now() - reachStart).count());
  const std::vector<std::string> tableProblems = CheckTextTables(options.outDir);
  for (const std::string& problem : tableProblems) engine::Log::Error("contentgen: {}", problem);
  ok &= tableProblems.empty();

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  engine::Log::Info("contentgen: {} files, {} levels ({} rows) into {} in {:.2f} s{}", out.Written().size(),
                    report.levels, report.rows, options.outDir.string(), seconds, ok ? "" : " - FAILED");
  return ok;
}

}  // namespace contentgen
