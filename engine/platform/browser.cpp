#include "engine/platform/browser.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

struct BrowserState {
  std::vector<std::string> opened;
};

BrowserState& State() {
  static BrowserState state;
  return state;
}

const StaticReset kReset("Browser", [] { State() = BrowserState{}; });

constexpr size_t kMaxLength = 4096;

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986's unreserved, reserved and '%' characters, less the single quote (a sub-delimiter that
// has no business in the game's links and is the first thing a quoting mistake would let through).
bool IsAllowed(char c) {
  if (IsAlnum(c)) return true;
  return std::strchr("-._~:/?#[]@!$&()*+,;=%", c) != nullptr && c != '\0';
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool ValidHost(std::string_view authority) {
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (char c : host.substr(1, close - 1)) {
      if (!IsHex(c) && c != ':' && c != '.') return false;
    }
    host.remove_prefix(close + 1);
    if (host.empty()) return true;
    if (host.front() != ':') return false;
    host.remove_prefix(1);
    for (char c : host) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  }
  if (auto colon = host.find(':'); colon != std::string_view::npos) {
    for (char c : host.substr(colon + 1)) {
      if (c < '0' || c > '9') return false;
    }
    host = host.substr(0, colon);
  }
  if (host.empty()) return false;
  for (char c : host) {
    if (!IsAlnum(c) && c != '-' && c != '.') return false;
  }
  return true;
}

// Why `address` may not be opened, or nothing when it may.
std::optional<std::string> Refusal(std::string_view address) {
  if (address.empty()) return "it is empty";
  if (address.size() > kMaxLength) return "it is too long";
  for (size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    if (c == ' ') return "it contains a space";
    if (c == '"' || c == '\'' || c == '`') return "it contains a quote";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it contains a control character";
    if (!IsAllowed(c)) return "it contains a character that a web address may not hold unescaped";
    if (c == '%' && (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2]))) {
      return "it contains a broken percent escape";
    }
  }
  size_t rest;
  if (StartsWithNoCase(address, "http://")) {
    rest = 7;
  } else if (StartsWithNoCase(address, "https://")) {
    rest = 8;
  } else {
    return "only http and https addresses are opened";
  }
  std::string_view authority = address.substr(rest);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (!ValidHost(authority)) return "it has no valid host";
  return std::nullopt;
}

// The address as it may appear in the log: hostile bytes shown as escapes, never raw.
std::string Printable(std::string_view address) {
  std::string out;
  for (char c : address.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) {
      out += fmt::format("\\x{:02x}", u);
    } else {
      out += c;
    }
  }
  if (address.size() > 200) out += "...";
  return out;
}

std::optional<std::string> FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

// Starts xdg-open with the address as its one argument. The program is looked up before forking,
// so that the child only calls what is safe after fork in a threaded process (the audio thread);
// the child forks once more and exits, so that the browser helper is not left as our zombie.
bool Launch(const std::string& address) {
  auto program = FindOnPath("xdg-open");
  if (!program) {
    Log::Error("Browser: xdg-open was not found on PATH; cannot open {}", address);
    return false;
  }
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    Log::Error("Browser: cannot start xdg-open: {}", std::strerror(errno));
    return false;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(program->c_str(), argv);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace

bool Browser::IsOpenable(std::string_view address) { return !Refusal(address).has_value(); }

bool Browser::OpenUrl(std::string_view address) {
  if (auto why = Refusal(address)) {
    Log::Warning("Browser: refused to open \"{}\": {}", Printable(address), *why);
    return false;
  }
  std::string url(address);
  State().opened.push_back(url);
  if (Platform::IsHeadless()) {
    Log::Info("Browser: would open {} (headless)", url);
    return true;
  }
  Log::Info("Browser: opening {}", url);
  Launch(url);
  return true;
}

const std::vector<std::string>& Browser::Opened() { return State().opened; }

}  // namespace engine
