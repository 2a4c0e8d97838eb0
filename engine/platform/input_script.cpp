/*
 * Turns pointer, key and wheel events into lines of text and back, and replays or records them
 * against unscaled frame time. Parse checks each line's time and hands the rest to
 * ParseInputEvent; Format does the reverse through FormatInputEvent, so the two directions must
 * change together. Playback and recording share one static state but run independently. Within a
 * frame Feed has to come before Input::Poll and Capture after it, because Feed only queues events
 * and Capture copies what that poll took in.
 */
#include "engine/platform/input_script.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/store/log_excerpt.h"

namespace engine {
namespace {

// Indexed by the key's numeric value, so the order must follow the enum's. The length comes from
// Key::Down, which therefore has to stay the last key.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Down) + 1> kKeyNames = {
    "None",      "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",    "A",      "B",      "C",      "D",      "E",      "F",      "G",      "H",      "I",
    "J",         "K",      "L",      "M",      "N",      "O",      "P",      "Q",      "R",      "S",
    "T",         "U",      "V",      "W",      "X",      "Y",      "Z",      "Space",  "Return", "Escape",
    "Backspace", "Tab",    "Left",   "Right",  "Up",     "Down",
};

// `next` indexes the first event not yet delivered, so playback is over once it equals
// playing.size(). Both start times are unscaled seconds.
struct ScriptState {
  std::vector<ScriptEvent> playing;
  size_t next = 0;
  double playStart = 0;
  bool recording = false;
  double recordStart = 0;
  std::vector<ScriptEvent> recorded;
};

ScriptState& State() {
  static ScriptState state;
  return state;
}

const StaticReset kReset("InputScript", [] { State() = ScriptState{}; });

}  // namespace

// The tokens are views into `line`, so its text must outlive them. Runs of blanks count as one
// separator, and blanks at the end add no empty token.
std::vector<std::string_view> ScriptTokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

namespace {

// Accepts the text only if all of it is one finite number: "540px" stops at 'p' and fails, empty
// text fails, and "inf" or "nan" are parsed but then refused.
template <class T>
bool Number(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

// `out.kind` is set before the arguments are checked, so use `out` only when the returned text is
// empty. Fields that the kind does not use keep their earlier values.
std::string ParseInputEvent(const std::vector<std::string_view>& tokens, InputEvent& out) {
  if (tokens.empty()) return "expected an event";
  std::string_view kind = tokens[0];
  using Kind = InputEvent::Kind;
  if (kind == "down" || kind == "move" || kind == "up") {
    out.kind = kind == "down" ? Kind::PointerDown : kind == "move" ? Kind::PointerMove : Kind::PointerUp;
    if (tokens.size() != 3) return fmt::format("'{}' takes x and y", kind);
    if (!Number(tokens[1], out.position.x) || !Number(tokens[2], out.position.y)) {
      return fmt::format("bad position '{} {}'", LogExcerpt(tokens[1]), LogExcerpt(tokens[2]));
    }
    return {};
  }
  if (kind == "scroll") {
    out.kind = Kind::Scroll;
    if (tokens.size() != 3) return "'scroll' takes the wheel's x and y notches";
    if (!Number(tokens[1], out.position.x) || !Number(tokens[2], out.position.y)) {
      return fmt::format("bad notches '{} {}'", LogExcerpt(tokens[1]), LogExcerpt(tokens[2]));
    }
    return {};
  }
  if (kind == "keydown" || kind == "keyup") {
    out.kind = kind == "keydown" ? Kind::KeyDown : Kind::KeyUp;
    if (tokens.size() != 2) return fmt::format("'{}' takes a key name", kind);
    auto key = KeyFromName(tokens[1]);
    // "None" is in the name table, so the lookup finds it; it is refused here because it names no
    // key to press.
    if (!key || *key == Key::None) return fmt::format("unknown key '{}'", LogExcerpt(tokens[1]));
    out.key = *key;
    return {};
  }
  return fmt::format("unknown event '{}'", LogExcerpt(kind));
}

// A plain {} makes fmt write the shortest decimal that reads back to the same number, which keeps
// a saved script exact.
std::string FormatInputEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      return fmt::format("down {} {}", e.position.x, e.position.y);
    case InputEvent::Kind::PointerMove:
      return fmt::format("move {} {}", e.position.x, e.position.y);
    case InputEvent::Kind::PointerUp:
      return fmt::format("up {} {}", e.position.x, e.position.y);
    case InputEvent::Kind::KeyDown:
      return fmt::format("keydown {}", KeyName(e.key));
    case InputEvent::Kind::KeyUp:
      return fmt::format("keyup {}", KeyName(e.key));
    case InputEvent::Kind::Scroll:
      return fmt::format("scroll {} {}", e.position.x, e.position.y);
  }
  return {};
}

namespace {

// Parses one non-empty, non-comment line; an error text on failure.
std::string ParseLine(std::string_view line, double previousTime, ScriptEvent& out) {
  auto tokens = ScriptTokens(line);
  if (tokens.size() < 2) return "expected a time and an event";
  if (!Number(tokens[0], out.time) || out.time < 0) return fmt::format("bad time '{}'", LogExcerpt(tokens[0]));
  // Equal times pass, so several events may share a moment. Feed depends on this order, since it
  // stops at the first event that is not yet due.
  if (out.time < previousTime) return fmt::format("time {} is earlier than the line before", LogExcerpt(tokens[0]));
  return ParseInputEvent({tokens.begin() + 1, tokens.end()}, out.event);
}

}  // namespace

void DeliverInputEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      Input::PointerDown(e.position);
      break;
    case InputEvent::Kind::PointerMove:
      Input::PointerMove(e.position);
      break;
    case InputEvent::Kind::PointerUp:
      Input::PointerUp(e.position);
      break;
    case InputEvent::Kind::KeyDown:
      Input::KeyDown(e.key);
      break;
    case InputEvent::Kind::KeyUp:
      Input::KeyUp(e.key);
      break;
    case InputEvent::Kind::Scroll:
      Input::Scroll(e.position);
      break;
  }
}

// A value outside the table gives "None", which ParseInputEvent refuses when the text is read
// back.
std::string_view KeyName(Key key) {
  const auto index = static_cast<size_t>(key);
  return index < kKeyNames.size() ? kKeyNames[index] : "None";
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::vector<ScriptEvent> InputScript::Parse(std::string_view text, std::string_view sourceName) {
  std::vector<ScriptEvent> events;
  int lineNumber = 0;
  size_t start = 0;
  // With <=, text ending in a newline gets one last pass over an empty line, which is skipped. For
  // "a\n", start goes 0, 2, 3 and the loop ends as 3 exceeds the size of 2.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Load reads in binary, so Windows line ends arrive intact. ScriptTokens does not split at
    // '\r', and "Z\r" would be an unknown key.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto tokens = ScriptTokens(line);
    if (tokens.empty() || tokens[0].front() == '#') continue;
    ScriptEvent event;
    std::string error = ParseLine(line, events.empty() ? 0.0 : events.back().time, event);
    if (!error.empty()) {
      Log::Error("Input: {} line {}: {}; the rest of the script is ignored", sourceName, lineNumber, error);
      break;
    }
    events.push_back(event);
  }
  return events;
}

std::vector<ScriptEvent> InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Input: cannot read script {}", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary string may go after this call, as the parsed events hold numbers and keys, not
  // views into it.
  return Parse(text.str(), file.string());
}

std::string InputScript::Format(const std::vector<ScriptEvent>& events) {
  std::string out = "# seconds event arguments\n";
  for (const ScriptEvent& e : events) out += fmt::format("{} {}\n", e.time, FormatInputEvent(e.event));
  return out;
}

void InputScript::Play(std::vector<ScriptEvent> events) {
  auto& s = State();
  s.playing = std::move(events);
  s.next = 0;
  s.playStart = Time::UnscaledTime();
}

// Drops only what is still undelivered; events already handed to Input stand.
void InputScript::Stop() {
  auto& s = State();
  s.playing.clear();
  s.next = 0;
}

bool InputScript::IsPlaying() { return State().next < State().playing.size(); }

void InputScript::Feed() {
  auto& s = State();
  const double elapsed = Time::UnscaledTime() - s.playStart;
  // Delivers everything due, in order: a first frame at 0.6 s sends both an event at 0.500 and one
  // at 0.517. The epsilon keeps rounding in the summed frame time from delaying an event by a
  // frame.
  while (s.next < s.playing.size() && s.playing[s.next].time <= elapsed + Time::kEpsilon) {
    DeliverInputEvent(s.playing[s.next].event);
    ++s.next;
  }
}

void InputScript::StartRecording() {
  auto& s = State();
  s.recording = true;
  s.recorded.clear();
  s.recordStart = Time::UnscaledTime();
}

void InputScript::Capture() {
  auto& s = State();
  if (!s.recording) return;
  const double elapsed = Time::UnscaledTime() - s.recordStart;
  // Events of one poll share one time stamp, so a replay hands them over together too. They are
  // copied because the span lasts only until the next poll.
  for (const InputEvent& e : Input::PolledEvents()) s.recorded.push_back({elapsed, e});
}

bool InputScript::IsRecording() { return State().recording; }
const std::vector<ScriptEvent>& InputScript::Recorded() { return State().recorded; }

bool InputScript::SaveRecording(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Saving neither stops nor clears the recording. A file that did not open skips the write and is
  // reported by the check below.
  if (out) out << Format(State().recorded);
  if (!out) {
    Log::Error("Input: cannot write recording {}", file.string());
    return false;
  }
  return true;
}

}  // namespace engine
