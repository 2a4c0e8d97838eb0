/*
 * Cuts text into trimmed lines and reads whole numbers strictly; the splitter settles on one line
 * end for the whole text first.
 */
#include "game/tables/text_lines.h"

#include <charconv>

std::string_view TrimSpace(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(kSpace);
  // Empty or all white space: substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::string joined;
  char end = '\n';
  if (text.find('\r') != std::string_view::npos) {
    end = '\r';
    joined.reserve(text.size());
    for (char c : text)
      if (c != '\n') joined.push_back(c);
    // The view now points into `joined`, which is declared outside this block to outlive the loop
    // below. "a\r\nb\r\n" has become "a\rb\r" and gives two lines.
    text = joined;
  }
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t stop = text.find(end, start);
    lines.emplace_back(TrimSpace(
        text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start)));
    if (stop == std::string_view::npos) break;
    start = stop + 1;
    if (start == text.size()) break;  // the last line's own end
  }
  return lines;
}

bool ParseWholeInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  int parsed = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (ec != std::errc() || ptr != end) return false;
  // Written only on success, so a failed parse leaves the caller's number as it was.
  value = parsed;
  return true;
}
