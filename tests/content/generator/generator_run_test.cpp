// The generator run on its own: twice into fresh folders gives the same bytes, and a folder it
// cannot write into fails the run with a message naming what is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <map>

#include "tests/content/generator/content_dir.h"
#include "tests/support/test_world.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Runs the generator with `args` (no shell), its output into `log`; the exit status.
int RunGenerator(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<std::string> argv = {NAIL_CONTENTGEN};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (auto& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::vector<uint8_t>> AllFiles(const fs::path& root) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).generic_string()] = contenttest::ReadBytes(entry.path());
  }
  return files;
}

TEST(GeneratorRunTest, TwoRunsWriteTheSameBytes) {
  engine::testing::TempDir dir;
  const fs::path a = dir.Path() / "a", b = dir.Path() / "b";
  // Different thread counts as well: the output must not depend on the order pictures finish in.
  // The models are the build's: the reach check reads them, the generator does not write them.
  const std::string models = contenttest::ContentDir().string();
  ASSERT_EQ(RunGenerator({a.string(), "--contact-sheet", (a / "sheet.png").string(), "--models", models},
                         dir.Path() / "a.log"),
            0)
      << contenttest::ReadText(dir.Path() / "a.log");
  ASSERT_EQ(RunGenerator({b.string(), "--contact-sheet", (b / "sheet.png").string(), "--threads", "4", "--models",
                          models},
                         dir.Path() / "b.log"),
            0)
      << contenttest::ReadText(dir.Path() / "b.log");
  const auto first = AllFiles(a), second = AllFiles(b);
  ASSERT_GT(first.size(), 1000u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    auto other = second.find(name);
    ASSERT_NE(other, second.end()) << name << " is missing from the second run";
    EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
  }
  // The build's own content is what the generator writes.
  const fs::path built = contenttest::ContentDir();
  for (const char* file : {"Config/Nail.xml", "Icon/0/L1_F1_T1.png", "Sounds/Music.wav"}) {
    EXPECT_TRUE(contenttest::ReadBytes(built / file) == first.at(file)) << file;
  }
}

TEST(GeneratorRunTest, AFolderThatCannotBeWrittenFailsNamingWhatIsMissing) {
  engine::testing::TempDir dir;
  const fs::path blocker = dir.Path() / "blocker";
  std::ofstream(blocker) << "a file where the content folder should go";
  const fs::path log = dir.Path() / "run.log";
  EXPECT_NE(RunGenerator({(blocker / "content").string()}, log), 0);
  const std::string text = contenttest::ReadText(log);
  EXPECT_NE(text.find("Config/Nail.xml"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find("missing file Textrue/BrushAll.png"), std::string::npos) << text.substr(0, 2000);
}

}  // namespace
