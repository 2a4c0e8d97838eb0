/*
 * Checks which targets a PNG write accepts and what a refused write leaves behind. The
 * parameterised cases put a link, FIFO, folder or device where the picture should go, then compare
 * the reason from RefusedFileTarget with the one WritePng logs and look for changes in the folder.
 * The remaining tests cover replacing and creating files, paths without a file name, and writes
 * confined to a root folder. Each test builds its own TestWorld and works below its DataDir(). The
 * log is shared, so it is cleared just before a write whose messages are checked.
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

// A file that is missing or can't be opened gives an empty string, so a deleted decoy fails the
// comparison with its old text.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whatever is in the folder besides `keep`: a refused or finished write leaves no temporary file.
std::vector<std::string> Leftovers(const fs::path& folder, const std::vector<std::string>& keep) {
  std::vector<std::string> out;
  // Looks at direct entries only: a stray file inside a subfolder is not reported.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) out.push_back(name);
  }
  return out;
}

TEST(FileTargetTest, ReplacesARegularFileAndWritesANewName) {
  TestWorld world;
  const fs::path old = world.DataDir() / "shot.png";
  std::ofstream(old) << "an older picture";
  ASSERT_TRUE(NoiseTexture(4, 4).WritePng(old));
  // The folder "new" does not exist yet, so this also requires the write to create missing
  // parents.
  ASSERT_TRUE(NoiseTexture(4, 4).WritePng(world.DataDir() / "new" / "shot.png"));
  // The old content was plain text, so a successful load shows that it was really replaced.
  EXPECT_TRUE(Texture2D::LoadPng(old));
  EXPECT_TRUE(Texture2D::LoadPng(world.DataDir() / "new" / "shot.png"));
  // Names in the list are allowed, not required: the settings files may be absent without failing
  // the test.
  EXPECT_EQ(Leftovers(world.DataDir(), {"shot.png", "new", "settings.db", "settings.db-wal",
                                        "settings.db-shm", "settings.db.bak"}),
            std::vector<std::string>{});
}

struct Occupied {
  const char* name;
  /// Puts something that is no regular file at `path` (beside `decoy`, a regular file); false when
  /// this system does not let the test make it.
  bool (*make)(const fs::path& path, const fs::path& decoy);
  // Must match the whole refusal reason, and must also appear within a logged error.
  const char* says;
};

class OccupiedTargetTest : public ::testing::TestWithParam<Occupied> {};

TEST_P(OccupiedTargetTest, IsRefusedAndLeftAsItWas) {
  TestWorld world;
  const fs::path folder = world.DataDir() / "shots";
  fs::create_directories(folder);
  const fs::path target = folder / "shot.png", decoy = folder / "decoy";
  std::ofstream(decoy) << "precious";
  if (!GetParam().make(target, decoy)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
  // symlink_status does not follow links. With status, the link to the decoy would already count
  // as a regular file, and replacing it by one would go unnoticed.
  const auto before = fs::symlink_status(target).type();

  EXPECT_EQ(RefusedFileTarget(target), GetParam().says);
  Log::Clear();
  EXPECT_FALSE(NoiseTexture(4, 4).WritePng(target));
  EXPECT_TRUE(Log::Contains(target.string(), LogLevel::Error));
  EXPECT_TRUE(Log::Contains(GetParam().says, LogLevel::Error)) << Log::Entries().back().text;
  EXPECT_EQ(fs::symlink_status(target).type(), before);
  EXPECT_EQ(ReadText(decoy), "precious");
  // Also catches a write through the dangling link, which would create "nowhere" in this folder.
  EXPECT_EQ(Leftovers(folder, {"shot.png", "decoy"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OccupiedTargetTest,
    ::testing::Values(
        Occupied{"SymbolicLink",
                 [](const fs::path& p, const fs::path& decoy) {
                   // This overload throws on failure, so a system without links fails the test
                   // here instead of skipping it.
                   fs::create_symlink(decoy, p);
                   return true;
                 },
                 "it is a symbolic link"},
        Occupied{"DanglingLink",
                 [](const fs::path& p, const fs::path& decoy) {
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
  // Appending "" leaves a trailing separator, so the path's filename() is empty.
  EXPECT_EQ(RefusedFileTarget(world.DataDir() / ""), "it names no file");
  EXPECT_EQ(RefusedFileTarget(world.DataDir() / "free.png"), "");
}

// A picture written into the data folder stays there: a folder on the way that is a link (photos/
// pointing elsewhere) or a file is refused with one line naming it, and nothing lands outside.
TEST(FileTargetTest, WritesWithinTheDataFolderOnly) {
  TestWorld world;
  const fs::path data = world.DataDir() / "data", outside = world.DataDir() / "outside";
  fs::create_directories(data / "ok");
  fs::create_directories(outside);
  fs::create_directory_symlink(outside, data / "linked");
  std::ofstream(data / "file") << "not a folder";
  // Here the root itself is a link. The case using it expects success, so links are refused below
  // the root, not at it.
  fs::create_directory_symlink(data, world.DataDir() / "data-link");
  struct Case {
    fs::path file, root;
    const char* says;  // empty: written
  };
  // The ".." case starts with the root's own path yet resolves to its sibling, so comparing
  // leading text alone would wrongly accept it.
  const Case cases[] = {
      {data / "ok" / "a.png", data, ""},
      {data / "new" / "deeper" / "a.png", data, ""},
      {world.DataDir() / "data-link" / "ok" / "b.png", world.DataDir() / "data-link", ""},
      {data / "linked" / "a.png", data, "linked is a symbolic link"},
      {data / "linked" / "sub" / "a.png", data, "linked is a symbolic link"},
      {data / "file" / "a.png", data, "file is not a folder"},
      {data / ".." / "outside" / "a.png", data, "lies outside"},
      {outside / "a.png", data, "lies outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    Log::Clear();
    const bool expected = *c.says == 0;
    EXPECT_EQ(NoiseTexture(2, 2).WritePng(c.file, c.root), expected);
    // exists follows links, so for "linked/a.png" this looks inside the outside folder; below a
    // regular file it simply gives false.
    EXPECT_EQ(fs::exists(c.file), expected);
    if (!expected) {
      EXPECT_EQ(Log::Count(LogLevel::Error), 1);
      EXPECT_TRUE(Log::Contains(c.says, LogLevel::Error));
      EXPECT_TRUE(Log::Contains(c.file.string(), LogLevel::Error));
    }
  }
  // Catches what the check by name can't, such as a temporary file or a "sub" folder created
  // through the link.
  EXPECT_TRUE(fs::is_empty(outside));
}

}  // namespace
}  // namespace engine
