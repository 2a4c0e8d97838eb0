#pragma once
// Opening an address in the system's browser. Only plain http and https addresses are opened, and
// never through a shell: the address is one argument of xdg-open. Headless, accepted addresses are
// recorded instead of opened.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
 public:
  /// Opens `address` (window) or records it (headless); true when it was accepted. Anything but
  /// an http(s) address of printable ASCII without spaces, quotes or backslashes is refused with
  /// a log line, and nothing is started.
  static bool OpenUrl(std::string_view address);
  /// Whether OpenUrl would accept `address` (scheme http or https, a host, RFC 3986 characters
  /// only, no quotes, well-formed percent escapes).
  static bool IsOpenable(std::string_view address);
  /// Addresses accepted so far, oldest first, in both twins.
  static const std::vector<std::string>& Opened();
};

}  // namespace engine
