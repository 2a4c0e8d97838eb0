#pragma once
// The game as its own process: started with a command line on a data folder, its stdout and
// stderr read back, its exit status; and the stored values of a data folder it left.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/prefs.h"

namespace game_process {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;                 // exit status, or -signal
  std::vector<std::string> lines;  // stdout
  std::string log;                 // stderr
};

inline std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The log's error lines.
inline std::vector<std::string> Errors(const std::string& log) {
  std::vector<std::string> errors;
  for (const std::string& line : Lines(log))
    if (line.rfind("[error]", 0) == 0) errors.push_back(line);
  return errors;
}

/// Starts the game with `args` after its name; its stdout goes to `out` (a pipe's write end, or a
/// file), its stderr to the file `log`.
inline pid_t Start(const std::vector<std::string>& args, int out, const fs::path& log) {
  std::vector<char*> argv{const_cast<char*>(NAILGAME_EXE)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out, STDOUT_FILENO);
    if (FILE* err = std::fopen(log.c_str(), "w")) ::dup2(::fileno(err), STDERR_FILENO);
    ::execv(NAILGAME_EXE, argv.data());
    ::_exit(127);
  }
  return pid;
}

inline int Wait(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1000;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// Runs the game with `args` to its end; its output files lie beside `data`.
inline Outcome Run(const fs::path& data, const std::vector<std::string>& args) {
  const fs::path out = data.string() + ".out", log = data.string() + ".log";
  FILE* file = std::fopen(out.c_str(), "w");
  const pid_t pid = Start(args, ::fileno(file), log);
  std::fclose(file);
  Outcome o;
  o.status = Wait(pid);
  o.lines = Lines(Bytes(out));
  o.log = Bytes(log);
  return o;
}

/// The level and likes of the live bot's line ("level L likes K seconds S"), or {0, 0} when the
/// line is not one.
inline std::pair<int, int> Report(const std::string& line) {
  static const std::regex kLine(R"(level (\d+) likes (\d+) seconds \d+\.\d first-time [0-5]/5 health-lost \d+)");
  std::smatch m;
  if (!std::regex_match(line, m, kLine)) return {0, 0};
  return {std::stoi(m[1]), std::stoi(m[2])};
}

/// A stored integer of a data folder no game holds.
inline int Stored(const fs::path& data, const char* key, int fallback = 0) {
  engine::Prefs::Open(data);
  const int value = engine::Prefs::GetInt(key, fallback);
  engine::Prefs::Close();
  return value;
}

inline std::string StoredText(const fs::path& data, const char* key) {
  engine::Prefs::Open(data);
  std::string value = engine::Prefs::GetString(key);
  engine::Prefs::Close();
  return value;
}

inline void Store(const fs::path& data, const char* key, int value) {
  engine::Prefs::Open(data);
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Close();
}

}  // namespace game_process
