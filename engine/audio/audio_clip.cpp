/*
 * Turns WAV bytes into 16-bit interleaved samples. LoadWav reads a whole file and hands it to
 * FromWav, which walks the chunks, has ReadFormat check the format, and converts the samples only
 * after the walk, so the data chunk may come before the format chunk. A failure is logged and
 * returned as a null clip. A static initialiser registers LoadWav as the loader for ".wav"
 * resources.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xfffe;

// Builds the value byte by byte, so host byte order and alignment don't matter: 0x44, 0xAC gives
// 0xAC44, or 44100. Nothing here checks the range; callers must make sure the bytes exist.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// Why the fmt chunk is unusable, or nothing.
std::optional<std::string> ReadFormat(std::span<const uint8_t> chunk, Format& f) {
  if (chunk.size() < 16) return "the format chunk is too short";
  uint16_t tag = U16(chunk, 0);
  // The extensible layout keeps the real format tag in the first two bytes of its sub-format
  // field, at offset 24. A chunk too short to hold it keeps the extensible tag and is refused
  // below as not PCM.
  if (tag == kFormatExtensible && chunk.size() >= 26) tag = U16(chunk, 24);
  f.channels = U16(chunk, 2);
  f.rate = U32(chunk, 4);
  f.blockAlign = U16(chunk, 12);
  f.bits = U16(chunk, 14);
  if (tag != kFormatPcm) return fmt::format("format {} is not PCM", tag);
  if (f.bits != 8 && f.bits != 16) return fmt::format("{}-bit samples are not supported (8 or 16)", f.bits);
  if (f.channels != 1 && f.channels != 2)
    return fmt::format("{} channels are not supported (1 or 2)", f.channels);
  if (f.rate == 0 || f.rate > 384000) return fmt::format("sample rate {} Hz is not plausible", f.rate);
  // 16-bit stereo must give 2 * 16 / 8 = 4. FromWav divides by this value and sizes its sample
  // reads from the result, so a zero or mismatched one must not get through.
  if (f.blockAlign != f.channels * f.bits / 8)
    return fmt::format("block size {} does not match", f.blockAlign);
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)) {
  // Drops a trailing partial frame, so that 5 stereo samples become 4 and each frame has a sample
  // for both channels.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string_view name) {
  auto fail = [&](std::string_view why) {
    Log::Error("Audio: {}: {}; it plays as silence", name, why);
    return std::shared_ptr<AudioClip>();
  };
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
    return fail("not a RIFF/WAVE file");

  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool haveData = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = U32(bytes, at + 4);
    const size_t body = at + 8;
    // Compares with the bytes left instead of adding `size` to an offset, which could overflow.
    // The loop condition guarantees that `body` is within the input, so the subtraction cannot
    // wrap.
    if (size > bytes.size() - body) {
      return fail(fmt::format("truncated: the '{}' chunk needs {} bytes, {} are left",
                              std::string(reinterpret_cast<const char*>(bytes.data() + at), 4), size,
                              bytes.size() - body));
    }
    std::span<const uint8_t> chunk = bytes.subspan(body, size);
    if (Tag(bytes, at, "fmt ")) {
      Format f;
      if (auto why = ReadFormat(chunk, f)) return fail(*why);
      // A later format chunk replaces an earlier one, whereas the first data chunk is the one
      // kept.
      format = f;
    } else if (Tag(bytes, at, "data") && !haveData) {
      data = chunk;
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!format) return fail("no format chunk");
  if (!haveData) return fail("no data chunk");

  // Leftover bytes that don't fill a frame are ignored: 10 bytes at 4 per frame make 2 frames. An
  // empty data chunk yields a valid clip with no frames.
  const size_t frames = data.size() / format->blockAlign;
  std::vector<int16_t> samples(frames * format->channels);
  if (format->bits == 8) {
    // 8-bit WAV samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((data[i] - 128) * 256);
  } else {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(data, i * 2));
  }
  return std::make_shared<AudioClip>(std::move(samples), format->channels, static_cast<int>(format->rate));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Audio: {}: cannot be read; it plays as silence", file.string());
    return nullptr;
  }
  // Stream buffer iterators copy raw bytes; formatted extraction would skip those that look like
  // whitespace.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromWav(bytes, file.string());
}

void AudioClip::RegisterResourceKind() {
  Resources::RegisterKind<AudioClip>({".wav"}, [](const std::filesystem::path& file, const std::string&) {
    return std::static_pointer_cast<Asset>(LoadWav(file));
  });
}

namespace {
// Registered by the module itself, like every kind but text: a program that names AudioClip links
// this file and so this registration.
[[maybe_unused]] const bool kRegistered = (AudioClip::RegisterResourceKind(), true);
}  // namespace

}  // namespace engine
