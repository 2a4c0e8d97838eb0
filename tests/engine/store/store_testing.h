#pragma once
// What the store tests share: a fixture with fresh class-wide state and a temporary folder, file
// helpers, and the kill trial (a child writes keys until it is killed, then the parent checks).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/settings_file.h"
#include "engine/store/settings_store.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_world.h"

namespace engine::testing {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticReset::ResetAll();
    const char* verbose = std::getenv("NAIL_LOG");
    Log::SetEcho(verbose && *verbose == '1');
  }
  void TearDown() override { StaticReset::ResetAll(); }

  std::filesystem::path File() const { return dir_.Path() / "settings.db"; }

  TempDir dir_;
};

/// Forks `processes` children that run `body(i)` at the same moment, each one's result a single
/// character, and keep running until every one has reported, so that none ends (and lets go of what
/// it opened) while another is still starting. Returns the results, sorted.
inline std::string RunAtOnce(int processes, const std::function<char(int)>& body) {
  int start[2], results[2], done[2];
  if (pipe(start) != 0 || pipe(results) != 0 || pipe(done) != 0) return "pipe failed";
  std::vector<pid_t> children;
  for (int i = 0; i < processes; ++i) {
    pid_t pid = fork();
    if (pid < 0) break;
    if (pid == 0) {
      close(start[1]);
      close(results[0]);
      close(done[1]);
      char c;
      (void)!read(start[0], &c, 1);  // returns when the parent closes its end: all start together
      const char result = body(i);
      (void)!write(results[1], &result, 1);
      (void)!read(done[0], &c, 1);
      _exit(0);
    }
    children.push_back(pid);
  }
  close(start[0]);
  close(results[1]);
  close(done[0]);
  close(start[1]);
  std::string outcomes;
  for (char c; outcomes.size() < children.size() && read(results[0], &c, 1) == 1;) outcomes += c;
  close(done[1]);
  for (pid_t pid : children) waitpid(pid, nullptr, 0);
  close(results[0]);
  std::sort(outcomes.begin(), outcomes.end());
  return outcomes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Files in `dir` whose name starts with `prefix`, sorted, leaving out SQLite's -wal and -shm companions.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with(prefix) && !companion) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

/// Opens a copy of `file` alone (without its -wal), placed in `scratch`: what the file holds on its
/// own, read without touching it.
inline std::unique_ptr<SettingsStore> OpenCopyOf(const std::filesystem::path& file, const TempDir& scratch) {
  const auto copy = scratch.Path() / "copy.db";
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  auto store = std::move(SettingsStore::Open(copy).store);
  EXPECT_TRUE(store) << "the copy of " << file << " does not open";
  return store ? std::move(store) : SettingsStore::OpenInMemory();
}

// The child writes i = 0, 1, 2, ... under key "k<i % kKillKeys>", an int when i is even and the text
// "v<i>" when odd (so keys also change type), and reports each set that returned through a pipe.
constexpr int kKillKeys = 37;

inline std::string KillKey(int i) { return "k" + std::to_string(i % kKillKeys); }

inline bool HoldsWrite(const SettingsStore& store, int i) {
  if (i % 2 == 0) return store.GetInt(KillKey(i), -1) == i;
  return store.GetString(KillKey(i)) == "v" + std::to_string(i);
}

/// Forks a child that opens `file` and writes until it is killed with SIGKILL after a random delay
/// (counted from its first acknowledged set when `afterFirstSet`, so that a slow start on a loaded
/// machine cannot use the whole delay up), then opens the store and checks that it holds every
/// acknowledged set. `acked` receives the number of sets the child had acknowledged.
inline ::testing::AssertionResult KillTrial(const std::filesystem::path& file, std::mt19937& rng, int* acked,
                                            bool afterFirstSet) {
  int fds[2];
  if (pipe(fds) != 0) return ::testing::AssertionFailure() << "pipe failed";
  pid_t pid = fork();
  if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
  if (pid == 0) {
    close(fds[0]);
    auto store = SettingsFile::Open(file);
    for (int i = 0;; ++i) {
      bool stored =
          i % 2 == 0 ? store->SetInt(KillKey(i), i) : store->SetString(KillKey(i), "v" + std::to_string(i));
      if (!stored || write(fds[1], &i, sizeof i) != sizeof i) _exit(2);
    }
  }
  close(fds[1]);
  std::vector<int> acks;
  if (afterFirstSet) {
    int first;
    if (read(fds[0], &first, sizeof first) == sizeof first) acks.push_back(first);
  }
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  for (int i; read(fds[0], &i, sizeof i) == sizeof i;) acks.push_back(i);
  close(fds[0]);
  *acked = static_cast<int>(acks.size());
  if (!WIFSIGNALED(status))
    return ::testing::AssertionFailure() << "the writer stopped by itself, status " << status;
  for (int i = 0; i < *acked; ++i) {
    if (acks[i] != i) return ::testing::AssertionFailure() << "acknowledgements out of order at " << i;
  }

  const int errorsBefore = Log::Count(LogLevel::Error);
  auto store = SettingsFile::Open(file);
  if (store->IsInMemory() || Log::Count(LogLevel::Error) != errorsBefore) {
    return ::testing::AssertionFailure()
           << "the killed store did not open cleanly after " << *acked << " sets";
  }
  // Each key holds its last acknowledged write, or the one set that may have committed unreported.
  const int last = *acked - 1;
  for (int k = 0; k < kKillKeys; ++k) {
    int lastAcked = last - ((last - k) % kKillKeys + kKillKeys) % kKillKeys;  // last i <= last on key k
    bool ok = lastAcked >= 0 ? HoldsWrite(*store, lastAcked) : !store->HasKey(KillKey(k));
    if (!ok && (last + 1) % kKillKeys == k) ok = HoldsWrite(*store, last + 1);
    if (!ok) {
      return ::testing::AssertionFailure() << "key " << KillKey(k) << " lost its write " << lastAcked
                                           << " of " << *acked << " acknowledged";
    }
  }
  return ::testing::AssertionSuccess();
}

/// Runs `trials` kill trials, each in a fresh folder, and checks that most of them got writes in.
inline void RunKillTrials(int trials) {
  std::random_device seeder;
  const unsigned seed = seeder();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int withWrites = 0, mostSets = 0;
  for (int t = 0; t < trials; ++t) {
    TempDir dir;
    int acked = 0;
    // Every other trial may be killed while the store is still opening.
    ASSERT_TRUE(KillTrial(dir.Path() / "settings.db", rng, &acked, t % 2 == 0)) << "trial " << t;
    withWrites += acked > 0;
    mostSets = std::max(mostSets, acked);
  }
  ::testing::Test::RecordProperty("trials_with_sets", withWrites);
  ::testing::Test::RecordProperty("most_sets_in_a_trial", mostSets);
  // Kills before the first set test the opening; most trials must get to the sets.
  EXPECT_GE(withWrites, trials / 2);
}

}  // namespace engine::testing
