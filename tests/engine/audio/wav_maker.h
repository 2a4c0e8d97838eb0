#pragma once
// WAV files made byte by byte, so that each test states exactly what the parser is given.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

struct WavSpec {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::vector<uint8_t> data;  // raw sample bytes
  bool extensible = false;
  bool oddChunkBeforeData = false;  // a 3-byte "LIST" chunk and its pad byte
};

inline std::vector<uint8_t> MakeWav(const WavSpec& s) {
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  Put32(body, s.extensible ? 40 : 16);
  Put16(body, s.extensible ? 0xfffe : s.format);
  Put16(body, s.channels);
  Put32(body, s.rate);
  Put32(body, s.rate * s.channels * s.bits / 8);
  Put16(body, s.channels * s.bits / 8);
  Put16(body, s.bits);
  if (s.extensible) {
    Put16(body, 22);
    Put16(body, s.bits);
    Put32(body, s.channels == 2 ? 3 : 4);
    Put16(body, s.format);  // the sub-format GUID begins with the format tag
    for (int i = 0; i < 14; ++i) body.push_back(0);
  }
  if (s.oddChunkBeforeData) {
    PutTag(body, "LIST");
    Put32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});
  }
  PutTag(body, "data");
  Put32(body, static_cast<uint32_t>(s.data.size()));
  body.insert(body.end(), s.data.begin(), s.data.end());
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

inline std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  for (int16_t v : samples) Put16(b, static_cast<uint16_t>(v));
  return b;
}

}  // namespace engine::testing
