/*
 * Checks where a PNG may be written: over a regular file or under a new name, but not onto a link,
 * FIFO, folder or device. RefusedFileTarget gives the reason as text, empty when the path is
 * acceptable, and WritePng must fail with that same reason in the log. Every case also looks at
 * what is left on disk, since a write must neither leave a temporary file nor touch what was
 * already there.
 */
#include "engine/render/file_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "tests/engine/render/render_testing.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::NoiseTexture;
using testing::TestWorld;

// A file that cannot be opened gives empty text, so a lost decoy fails the comparison just as a
// changed one does.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whatever is in the folder besides `keep`: a refused or finished write leaves no temporary file.
std::vector<std::string> Leftovers(const fs::path& folder, const std::vector<std::string>& keep) {
  // Looks at the folder's direct entries only; a subfolder counts as one name. Names in `keep`
  // need not exist.
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) out.push_back(name);
  }
  return out;
}

TEST(FileTargetTest, ReplacesARegularFileAndWritesANewName) {
  TestWorld world;
  const fs::path old = world.DataDir() / "shot.png";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // picture replaces it.
  std::ofstream(old) << "an older picture";
  ASSERT_TRUE(NoiseTexture(4, 4).WritePng(old));
  // The folder "new" does not exist yet; the write has to create it.
  ASSERT_TRUE(NoiseTexture(4, 4).WritePng(world.DataDir() / "new" / "shot.png"));
  EXPECT_TRUE(Texture2D::LoadPng(old));
  EXPECT_TRUE(Texture2D::LoadPng(world.DataDir() / "new" / "shot.png"));
  // The settings files may lie in the same data folder and are no leftovers of the write.
  EXPECT_EQ(Leftovers(world.DataDir(), {"shot.png", "new", "settings.db", "settings.db-wal",
                                        "settings.db-shm", "settings.db.bak"}),
            std::vector<std::string>{});
}

struct Occupied {
  const char* name;
  /// Puts something that is no regular file at `path` (beside `decoy`, a regular file); false when
  /// this system does not let the test make it.
  bool (*make)(const fs::path& path, const fs::path& decoy);
  // The exact reason: RefusedFileTarget must return just this, while the log entry need only
  // contain it.
  const char* says;
};

class OccupiedTargetTest : public ::testing::TestWithParam<Occupied> {};

TEST_P(OccupiedTargetTest, IsRefusedAndLeftAsItWas) {
  TestWorld world;
  const fs::path folder = world.DataDir() / "shots";
  fs::create_directories(folder);
  const fs::path target = folder / "shot.png", decoy = folder / "decoy";
  std::ofstream(decoy) << "precious";
  // Making a device node needs root, for instance, so an ordinary user's run skips that case.
  if (!GetParam().make(target, decoy)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
  // Looks at the entry itself without following links. A plain status would report the decoy's
  // type for a link and miss the link being replaced by a regular file.
  const auto before = fs::symlink_status(target).type();

  EXPECT_EQ(RefusedFileTarget(target), GetParam().says);
  // Leaves only the messages of the write that follows.
  Log::Clear();
  EXPECT_FALSE(NoiseTexture(4, 4).WritePng(target));
  EXPECT_TRUE(Log::Contains(target.string(), LogLevel::Error));
  EXPECT_TRUE(Log::Contains(GetParam().says, LogLevel::Error)) << Log::Entries().back().text;
  EXPECT_EQ(fs::symlink_status(target).type(), before);
  // Writing through the symbolic link would have overwritten this file.
  EXPECT_EQ(ReadText(decoy), "precious");
  EXPECT_EQ(Leftovers(folder, {"shot.png", "decoy"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OccupiedTargetTest,
    ::testing::Values(
        Occupied{"SymbolicLink",
                 [](const fs::path& p, const fs::path& decoy) {
                   fs::create_symlink(decoy, p);
                   return true;
                 },
                 "it is a symbolic link"},
        Occupied{"DanglingLink",
                 [](const fs::path& p, const fs::path& decoy) {
                   // A test that follows the link finds nothing there and takes the name for free,
                   // so the link itself has to be noticed.
                   fs::create_symlink(decoy.parent_path() / "nowhere", p);
                   return true;
                 },
                 "it is a symbolic link"},
        Occupied{"Fifo", [](const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0600) == 0; },
                 "it is a FIFO"},
        Occupied{"Folder", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); },
                 "it is a folder"},
        // A copy of /dev/null's node; only root may make one.
        Occupied{"Device",
                 [](const fs::path& p, const fs::path&) {
                   return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                 },
                 "it is a device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileTargetTest, APathWithoutAFileNameIsRefused) {
  TestWorld world;
  // Joining an empty name leaves a path that ends in a separator, and its file name is empty.
  EXPECT_EQ(RefusedFileTarget(world.DataDir() / ""), "it names no file");
  EXPECT_EQ(RefusedFileTarget(world.DataDir() / "free.png"), "");
}

}  // namespace
}  // namespace engine
