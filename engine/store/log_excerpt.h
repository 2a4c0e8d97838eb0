#pragma once
// Stored and outside text can be of any size (a settings file edited by hand once held a 100 MB time
// stamp) and any bytes; a log line carries at most the start of it, its control bytes written out.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Longest text a log line carries whole, in bytes.
inline constexpr size_t kLogExcerptBytes = 200;

/// `text` whole when it has at most `maxBytes` bytes; else its first `maxBytes` bytes or fewer, cut
/// before a UTF-8 character that would not fit, followed by "... (N bytes)" with the whole size.
std::string LogExcerpt(std::string_view text, size_t maxBytes = kLogExcerptBytes);

}  // namespace engine
