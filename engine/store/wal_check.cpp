#include "engine/store/wal_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// The log's layout: https://www.sqlite.org/fileformat2.html#walformat. A 32-byte header, then
// frames of a 24-byte header and one page. Every field is big-endian; the checksums run over
// 32-bit words of the byte order that the magic number names.
constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagicLittle = 0x377f0682, kMagicBig = 0x377f0683;

uint32_t BigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

struct Checksum {
  uint32_t s0 = 0, s1 = 0;
  bool operator==(const Checksum&) const = default;
};

// SQLite's running checksum over `bytes` (a multiple of 8), continuing from `sum`.
Checksum Add(Checksum sum, const unsigned char* bytes, size_t count, bool bigEndian) {
  for (size_t i = 0; i < count; i += 8) {
    uint32_t x0, x1;
    if (bigEndian) {
      x0 = BigEndian(bytes + i);
      x1 = BigEndian(bytes + i + 4);
    } else {
      x0 = uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
           uint32_t(bytes[i + 3]) << 24;
      x1 = uint32_t(bytes[i + 4]) | uint32_t(bytes[i + 5]) << 8 | uint32_t(bytes[i + 6]) << 16 |
           uint32_t(bytes[i + 7]) << 24;
    }
    sum.s0 += x0 + sum.s1;
    sum.s1 += x1 + sum.s0;
  }
  return sum;
}

Checksum Stored(const unsigned char* p) { return {BigEndian(p), BigEndian(p + 4)}; }

WalCheck Damaged(std::string reason) { return {true, std::move(reason)}; }

}  // namespace

WalCheck CheckWal(const std::filesystem::path& wal) {
  // Read frame by frame: a log is a few MB at most in play, but a file in the way may be anything.
  std::ifstream in(wal, std::ios::binary);
  unsigned char header[kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return {};  // nothing written yet, or emptied
  const uint32_t magic = BigEndian(header);
  const uint32_t pageBytes = BigEndian(header + 8);
  const bool bigEndian = magic == kMagicBig;
  const bool wholeHeader = (magic == kMagicLittle || magic == kMagicBig) && pageBytes >= 512 &&
                           pageBytes <= 65536 && (pageBytes & (pageBytes - 1)) == 0 &&
                           Add({}, header, 24, bigEndian) == Stored(header + 24);
  if (!wholeHeader) {
    // SQLite writes the header before the first frame, in one go; a bad one with frames behind it
    // hides every change the log held.
    return in.peek() != std::ifstream::traits_type::eof() ? Damaged("its header is damaged") : WalCheck{};
  }
  std::vector<unsigned char> frame(kFrameHeaderBytes + pageBytes);
  Checksum sum = Stored(header + 24);
  size_t validFrames = 0;
  bool valid = true;
  while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    const unsigned char* f = frame.data();
    // The salts tie a frame to the log's current run; frames of an earlier run, left behind when
    // the log restarted from its beginning, end the current run.
    const bool currentRun = std::equal(f + 8, f + 16, header + 16);
    if (valid) {
      if (currentRun) {
        Checksum next = Add(Add(sum, f, 8, bigEndian), f + kFrameHeaderBytes, pageBytes, bigEndian);
        if (next == Stored(f + 16)) {
          sum = next;
          ++validFrames;
          continue;
        }
      }
      valid = false;
      continue;
    }
    const bool commits = BigEndian(f + 4) != 0;
    if (currentRun && commits) {
      return Damaged(
          fmt::format("frame {} fails its checksum, with committed changes after it", validFrames + 1));
    }
  }
  return {};
}

}  // namespace engine
