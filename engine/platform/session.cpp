/*
 * Records a run's input by frame number and replays it with the same random seed and a clock
 * driven by game time. Begin sets up what both modes share; after that Feed delivers a replay's
 * events before Input::Poll, and Capture appends the polled ones after it. SessionFile turns the
 * result into text closed by a check sum, and Parse accepts only the line order that Format
 * writes. Load also insists that the version matches.
 */
#include "engine/platform/session.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/input_script.h"
#include "engine/store/log_excerpt.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "nailgame-session 1";

// Despite its name this reads floating-point numbers too, refusing infinities and NaN. The whole
// text must be used up, so "12x" fails.
template <class T>
bool Whole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(out)) return false;
  }
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Local time moves with the session's unscaled game time from the recorded start, so every time
// stamp a replay writes is the one the recording wrote.
class SessionClock final : public ClockSource {
 public:
  SessionClock(DateTime start, int64_t offset, double origin)
      : start_(start), offset_(offset), origin_(origin) {}
  DateTime LocalNow() override {
    // Only full seconds are added: with an origin of 10, an unscaled time of 12.5 gives start plus
    // 2. The epsilon keeps a sum that falls just short of a whole second from being floored to the
    // one before.
    return start_.AddSeconds(
        static_cast<int64_t>(std::floor(Time::UnscaledTime() - origin_ + Time::kEpsilon)));
  }
  // The offset is local minus UTC in seconds: at 3600, a local 13:00 is 12:00 UTC.
  DateTime UtcNow() override { return LocalNow().AddSeconds(-offset_); }

 private:
  DateTime start_;
  int64_t offset_;
  double origin_;
};

// A session either records or replays, so one `file` serves both: Capture appends to its events,
// while Feed walks them with `next`.
struct SessionState {
  bool active = false;
  int64_t firstFrame = 0;
  bool recording = false;
  bool replaying = false;
  SessionFile file;  // the recording so far, or the replay
  size_t next = 0;   // the replay's next event
};

SessionState& State() {
  static SessionState state;
  return state;
}

const StaticReset kReset("Session", [] { State() = SessionState{}; });

// The frame of the input phase that is running, counted from the session's first.
int64_t CurrentFrame() { return Time::FrameCount() - State().firstFrame; }

}  // namespace

// Parse expects these lines in this order, so a new field must be added to both. The events reuse
// the input script's wording, with a frame number in place of the time.
std::string SessionFile::Format() const {
  const SessionHeader& h = header;
  std::string out =
      fmt::format("{}\nversion {}\nscene {}\nseed {}\nstart {} {}\nsize {} {}\nstep {}\nplayed {}\n", kMagic,
                  h.version, h.scene, h.seed, h.start.Format(), h.utcOffsetSeconds, h.width, h.height, h.step,
                  h.window ? "window" : "headless");
  for (const auto& [key, value] : h.settings) out += fmt::format("setting {} {}\n", key, value);
  out += "# frame event arguments\n";
  for (const SessionEvent& e : events) out += fmt::format("{} {}\n", e.frame, FormatInputEvent(e.event));
  out += fmt::format("frames {}\n", frames);
  // The sum covers all the text before the check line, including the newline that ends the frame
  // count.
  return out + fmt::format("check {:016x}\n", Fnv1a64(out));
}

std::optional<SessionFile> SessionFile::Parse(std::string_view text, std::string& error) {
  // The newline has to follow at once, so that a longer first line, such as one ending in "12", is
  // not taken for this format.
  if (text.substr(0, kMagic.size()) != kMagic || text.size() == kMagic.size() ||
      text[kMagic.size()] != '\n') {
    error = "it is not a session recording";
    return std::nullopt;
  }
  // The check line comes last; everything before it is what it sums.
  const size_t checkAt = text.rfind("\ncheck ");
  if (checkAt == std::string_view::npos || text.back() != '\n') {
    error = "it is cut short (no check line at its end)";
    return std::nullopt;
  }
  const std::string_view summed = text.substr(0, checkAt + 1);
  // "\ncheck " is 7 characters long, and the 8 also drops the final newline. As the text ends in a
  // newline and the marker in a space, the length cannot go below zero.
  const std::string_view checkText = text.substr(checkAt + 7, text.size() - checkAt - 8);
  uint64_t check = 0;
  {
    const char* end = checkText.data() + checkText.size();
    auto [ptr, ec] = std::from_chars(checkText.data(), end, check, 16);
    // Format pads the sum to 16 hex digits, so a shorter or longer one means damage even if it
    // parses.
    if (checkText.size() != 16 || ec != std::errc() || ptr != end) {
      error = "it is damaged: its last line is not its check line";
      return std::nullopt;
    }
  }
  if (check != Fnv1a64(summed)) {
    error = "its check sum does not match: it was changed or damaged";
    return std::nullopt;
  }
  SessionFile file;
  SessionHeader& h = file.header;
  int lineNumber = 1;
  bool sawFrames = false;
  size_t pos = kMagic.size() + 1;
  auto fail = [&](std::string why) {
    error = fmt::format("line {}: {}", lineNumber, why);
    return std::nullopt;
  };
  const char* fields[] = {"version", "scene", "seed", "start", "size", "step", "played"};
  size_t field = 0;
  while (pos < summed.size()) {
    // `summed` ends with a newline, so the search succeeds for every line.
    const size_t end = summed.find('\n', pos);
    const std::string_view line = summed.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    if (sawFrames) return fail("nothing may follow the frame count");
    const auto tokens = ScriptTokens(line);
    // Until all seven fixed fields are read, each line must be the next one in `fields`. The step
    // is therefore known before the frame count is checked against it.
    if (field < std::size(fields)) {
      if (tokens.empty() || tokens[0] != fields[field])
        return fail(fmt::format("expected '{}'", fields[field]));
      const std::string_view name = fields[field++];
      if (name == "version") {
        // The version is the rest of the line after the 8 characters of "version ", so it may
        // contain spaces. The min keeps substr from throwing on a bare "version", which has only
        // 7.
        h.version = std::string(line.substr(std::min(line.size(), size_t{8})));
        if (h.version.empty()) return fail("the version is empty");
      } else if (name == "scene") {
        if (tokens.size() != 2) return fail("bad scene name");
        h.scene = std::string(tokens[1]);
      } else if (name == "seed") {
        if (tokens.size() != 2 || !Whole(tokens[1], h.seed)) return fail("bad seed");
      } else if (name == "start") {
        // Date and time are two tokens but are parsed together as the 19 characters after "start
        // "; with the UTC offset the line has four tokens.
        auto start = tokens.size() == 4 ? DateTime::Parse(line.substr(6, 19)) : std::nullopt;
        if (!start || !Whole(tokens[3], h.utcOffsetSeconds)) return fail("bad start time");
        h.start = *start;
      } else if (name == "size") {
        if (tokens.size() != 3 || !Whole(tokens[1], h.width) || !Whole(tokens[2], h.height) || h.width < 16 ||
            h.height < 16 || h.width > 8192 || h.height > 8192) {
          return fail("bad screen size");
        }
      } else if (name == "step") {
        if (tokens.size() != 2 || !Whole(tokens[1], h.step) || h.step < kMinSessionStep || h.step > kMaxSessionStep)
          return fail(fmt::format("bad step (from {} to {} seconds)", kMinSessionStep, kMaxSessionStep));
      } else if (tokens.size() != 2 || (tokens[1] != "window" && tokens[1] != "headless")) {
        return fail("bad played (window or headless)");
      } else {
        h.window = tokens[1] == "window";
      }
      continue;
    }
    // The switches come after the fixed fields and before the first event.
    if (!tokens.empty() && tokens[0] == "setting") {
      int value = 0;
      if (!file.events.empty()) return fail("a setting after the first event");
      if (tokens.size() != 3 || !Whole(tokens[2], value)) return fail("bad setting (a key and a whole number)");
      for (const auto& [key, ignored] : h.settings) {
        if (key == tokens[1]) return fail(fmt::format("the setting '{}' twice", LogExcerpt(tokens[1], 40)));
      }
      h.settings.emplace_back(std::string(tokens[1]), value);
      continue;
    }
    if (tokens.size() == 2 && tokens[0] == "frames") {
      // Frames count from 0, so the last event must lie below the total: 100 frames allow events
      // on frames 0 to 99.
      if (!Whole(tokens[1], file.frames) || file.frames < 0 ||
          (!file.events.empty() && file.events.back().frame >= file.frames)) {
        return fail("bad frame count");
      }
      // Multiplied as double, so a huge frame count cannot overflow before it is compared.
      if (static_cast<double>(file.frames) * h.step > kMaxSessionSeconds) {
        return fail(fmt::format("{} frames of {} s run longer than one day of game time", file.frames, h.step));
      }
      sawFrames = true;
      continue;
    }
    SessionEvent event;
    if (tokens.empty() || !Whole(tokens[0], event.frame) || event.frame < 0) return fail("bad frame");
    // Equal frames are fine, as one frame can hold several events. Feed relies on the order,
    // stopping at the first event of a later frame.
    if (!file.events.empty() && event.frame < file.events.back().frame) return fail("frames go backwards");
    const std::string why = ParseInputEvent({tokens.begin() + 1, tokens.end()}, event.event);
    if (!why.empty()) return fail(why);
    file.events.push_back(event);
  }
  if (field < std::size(fields) || !sawFrames) {
    error = "it is cut short (no frame count)";
    return std::nullopt;
  }
  return file;
}

// Discards any earlier session, then seeds the random generator and replaces the clock. It must
// run right before the first frame, because the frame numbers and the clock's origin both count
// from this moment.
void Session::Begin(const SessionHeader& header) {
  auto& s = State();
  s = SessionState{};
  s.active = true;
  s.file.header = header;
  // The next frame's count is this one plus one; it is the session's frame 0.
  s.firstFrame = Time::FrameCount() + 1;
  Random::InitState(header.seed);
  Clock::SetSource(
      std::make_shared<SessionClock>(header.start, header.utcOffsetSeconds, Time::UnscaledTime()));
}

void Session::StartRecording(const SessionHeader& header) {
  Begin(header);
  State().recording = true;
}

void Session::StartReplay(const SessionFile& file) {
  Begin(file.header);
  auto& s = State();
  s.replaying = true;
  // Begin stored only the header; this copies the events too, so the caller's file need not
  // outlive the replay.
  s.file = file;
}

int64_t Session::FramesRun() {
  const auto& s = State();
  // Begin at frame count 41 makes firstFrame 42, so the result is 0 until a frame runs and 3 once
  // the count is 44.
  return s.active ? std::max<int64_t>(0, Time::FrameCount() - s.firstFrame + 1) : 0;
}

bool Session::IsRecording() { return State().recording; }
bool Session::IsReplaying() { return State().replaying; }
bool Session::ReplaysAWindow() { return State().replaying && State().file.header.window; }

void Session::Feed() {
  auto& s = State();
  if (!s.replaying) return;
  const int64_t frame = CurrentFrame();
  // Matching by frame number, not time, puts each event into the same poll as in the recording.
  while (s.next < s.file.events.size() && s.file.events[s.next].frame <= frame) {
    DeliverInputEvent(s.file.events[s.next++].event);
  }
}

void Session::Capture() {
  auto& s = State();
  if (!s.recording) return;
  const int64_t frame = CurrentFrame();
  // Copied at once, because the span is valid only until the next poll.
  for (const InputEvent& e : Input::PolledEvents()) s.file.events.push_back({frame, e});
}

bool Session::SaveRecording(const std::filesystem::path& file) {
  auto& s = State();
  // Taken at the moment of saving, so frames after the last event count too and a replay can run
  // to the same length.
  s.file.frames = FramesRun();
  const std::string text = s.file.Format();
  // Written beside and renamed over, so a recording is never left half written.
  std::filesystem::path temporary = file;
  temporary += ".part";
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered bytes out now, so that a full disk shows in the check below. The block then
    // closes the stream before the rename.
    out.flush();
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // Its own error code: the reason logged is the write's, not the clean-up's.
    std::error_code removed;
    std::filesystem::remove(temporary, removed);
    Log::Error("Record: cannot write {}: {}", file.string(), ec.message());
    return false;
  }
  Log::Info("Record: wrote {} ({} frames, {} input events)", file.string(), s.file.frames,
            s.file.events.size());
  return true;
}

std::optional<SessionFile> Session::Load(const std::filesystem::path& file, const std::string& version) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Replay: cannot read {}", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto session = SessionFile::Parse(text.str(), error);
  if (!session) {
    Log::Error("Replay: refused {}: {}", file.string(), error);
    return std::nullopt;
  }
  // Compared exactly: another build may play the same input differently, so the recording is
  // refused rather than replayed.
  if (session->header.version != version) {
    Log::Error("Replay: refused {}: it was recorded by build \"{}\", this is \"{}\"", file.string(),
               LogExcerpt(session->header.version, 80), version);
    return std::nullopt;
  }
  return session;
}

// Passing an earlier result as `hash` continues it, so hashing "ab" equals hashing "b" from the
// hash of "a". The bytes are unsigned, as a negative char would flip the upper bits as well.
uint64_t Fnv1a64(std::string_view bytes, uint64_t hash) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// Hashes the running program's own file, so any changed byte gives a different text in practice.
// Where /proc is absent the result is "unknown".
std::string ExecutableFingerprint() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  if (!in) return "unknown";
  uint64_t hash = Fnv1a64({});
  std::vector<char> buffer(1 << 20);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually fills only part of the buffer and ends the loop; gcount limits the
    // hash to the bytes that arrived.
    hash = Fnv1a64({buffer.data(), static_cast<size_t>(in.gcount())}, hash);
  }
  return fmt::format("{:016x}", hash);
}

}  // namespace engine
