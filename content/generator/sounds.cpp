#include "content/generator/sounds.h"

#include <algorithm>
#include <cmath>

#include "content/generator/rng.h"

namespace contentgen {
namespace {

constexpr double kTau = 6.283185307179586;

/// A sine oscillator by rotation: one multiply-add per sample instead of a sin() call.
class Oscillator {
 public:
  Oscillator(double hz, double phase = 0) : c_(std::cos(phase)), s_(std::sin(phase)) {
    cr_ = std::cos(kTau * hz / kSampleRate);
    sr_ = std::sin(kTau * hz / kSampleRate);
  }
  double Next() {
    const double out = s_;
    const double c = c_ * cr_ - s_ * sr_;
    s_ = s_ * cr_ + c_ * sr_;
    c_ = c;
    return out;
  }

 private:
  double c_, s_, cr_, sr_;
};

/// A two-pole band-pass resonator around `hz`.
class Resonator {
 public:
  Resonator(double hz, double bandwidth) {
    const double r = std::exp(-kTau * 0.5 * bandwidth / kSampleRate);
    a1_ = -2 * r * std::cos(kTau * hz / kSampleRate);
    a2_ = r * r;
    gain_ = 1 - r;
  }
  double Step(double x) {
    const double y = gain_ * x - a1_ * y1_ - a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double a1_, a2_, gain_, y1_ = 0, y2_ = 0;
};

void Normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m <= 0) return;
  for (float& v : s) v *= peak / m;
}

/// A click: white noise through a resonator, dying away in `decay` seconds.
void AddClick(std::vector<float>& out, double at, double hz, double decay, double gain, Rng& rng) {
  Resonator res(hz, hz * 0.6);
  const int start = static_cast<int>(at * kSampleRate);
  const int n = static_cast<int>(decay * 8 * kSampleRate);
  for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double noise = rng.Value() * 2 - 1;
    out[start + i] += static_cast<float>(gain * res.Step(noise) * 6 * std::exp(-t / decay));
  }
}

/// A struck metal partial.
void AddRing(std::vector<float>& out, double at, double hz, double decay, double gain) {
  Oscillator osc(hz);
  const int start = static_cast<int>(at * kSampleRate);
  for (int i = 0; start + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = std::exp(-t / decay) * std::min(1.0, t * 2000);
    if (env < 1e-4 && t > 0.01) break;
    out[start + i] += static_cast<float>(gain * env * osc.Next());
  }
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

/// A note of `partials` (frequency ratio, weight) with an attack and a release or exponential
/// decay, added into the loop so that its tail wraps round to the start.
struct Voice {
  std::vector<std::pair<double, double>> partials;
  double attack;
  double hold;     // seconds at full level before the release (pads); 0 for plucked notes
  double release;  // release (pads) or decay constant (plucks)
  bool plucked;
};

void AddNote(std::vector<float>& loop, const Voice& v, int note, double start, double length, double gain) {
  const size_t n = loop.size();
  const double hz = Midi(note);
  const double total = v.plucked ? std::min(v.release * 6, 4.0) : length + v.release;
  const int samples = static_cast<int>(total * kSampleRate);
  const size_t first = static_cast<size_t>(start * kSampleRate);
  for (size_t p = 0; p < v.partials.size(); ++p) {
    const auto [ratio, weight] = v.partials[p];
    if (hz * ratio > kSampleRate * 0.45) continue;
    Oscillator osc(hz * ratio, 0.7 * static_cast<double>(p));
    // Higher partials fade sooner, as in a struck or plucked string.
    const double decay = v.release / (1.0 + 0.6 * static_cast<double>(p));
    for (int i = 0; i < samples; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      double env = std::min(1.0, t / v.attack);
      if (v.plucked) {
        env *= std::exp(-t / decay);
      } else if (t > length) {
        env *= std::max(0.0, 1.0 - (t - length) / v.release);
      }
      loop[(first + i) % n] += static_cast<float>(gain * weight * env * osc.Next());
    }
  }
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
  };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  for (float s : samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return out;
}

std::vector<float> CutSound() {
  // Two blades meeting: a bright click, a short metallic ring, then the jaws closing.
  std::vector<float> s(static_cast<size_t>(0.2 * kSampleRate), 0.0f);
  Rng rng("cut", 1);
  AddClick(s, 0.0, 5200, 0.0035, 1.0, rng);
  for (auto [hz, decay] : {std::pair{3150.0, 0.035}, {4730.0, 0.028}, {6390.0, 0.02}, {8120.0, 0.014}}) {
    AddRing(s, 0.001, hz, decay, 0.18);
  }
  AddClick(s, 0.032, 2600, 0.005, 0.55, rng);
  AddRing(s, 0.032, 190, 0.02, 0.3);
  Normalize(s, 0.8f);
  return s;
}

std::vector<float> ShutterSound() {
  // The mirror flipping up, the curtain's brief whirr, and the mirror coming back down.
  std::vector<float> s(static_cast<size_t>(0.42 * kSampleRate), 0.0f);
  Rng rng("shutter", 2);
  AddClick(s, 0.0, 3200, 0.006, 1.0, rng);
  AddRing(s, 0.0, 130, 0.03, 0.45);
  {
    Resonator whirr(1900, 900);
    for (int i = static_cast<int>(0.012 * kSampleRate); i < static_cast<int>(0.1 * kSampleRate); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double env = std::sin((t - 0.012) / 0.088 * 3.14159265) * 0.5;
      s[i] += static_cast<float>(env * whirr.Step(rng.Value() * 2 - 1) * 4);
    }
  }
  AddClick(s, 0.115, 2500, 0.009, 1.1, rng);
  AddRing(s, 0.115, 105, 0.045, 0.5);
  Normalize(s, 0.85f);
  return s;
}

std::vector<float> MusicLoop() {
  // Eight bars at 80 beats a minute, 24 s: Cmaj7, Am7, Fmaj7, G6 twice, with a pentatonic tune.
  constexpr double kBeat = 0.75;
  constexpr int kBars = 8;
  std::vector<float> loop(static_cast<size_t>(kBars * 4 * kBeat * kSampleRate), 0.0f);

  const Voice pad{{{1, 1.0}, {1.0015, 0.6}, {2, 0.3}, {2.997, 0.12}, {4, 0.05}}, 0.7, 0, 1.4, false};
  const Voice bass{{{1, 1.0}, {2, 0.35}, {3, 0.12}}, 0.01, 0, 0.9, true};
  const Voice bell{{{1, 1.0}, {2, 0.4}, {3, 0.18}, {4.2, 0.08}}, 0.004, 0, 0.9, true};
  const Voice pluck{{{1, 1.0}, {2, 0.25}}, 0.003, 0, 0.35, true};

  struct Chord {
    int root;
    int notes[4];
  };
  const Chord chords[4] = {
      {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 64}}};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& ch = chords[bar % 4];
    const double t0 = bar * 4 * kBeat;
    for (int n : ch.notes) AddNote(loop, pad, n, t0, 4 * kBeat, 0.07);
    AddNote(loop, bass, ch.root, t0, kBeat, 0.32);
    AddNote(loop, bass, ch.root + (bar % 2 ? 7 : 12), t0 + 2 * kBeat, kBeat, 0.22);
    for (int e = 0; e < 8; ++e) {
      const int n = ch.notes[(e * 3 + bar) % 4] + 12;
      AddNote(loop, pluck, n, t0 + e * kBeat * 0.5, kBeat * 0.5, e % 2 ? 0.035 : 0.05);
    }
  }

  struct Note {
    double beat;
    int note;
  };
  // The tune, beat by beat from the loop's start; bar 8 leads back into bar 1.
  const Note tune[] = {
      {0, 76},  {1.5, 79},  {2, 81},    {3, 79},    // Cmaj7
      {4, 76},  {5, 72},    {6, 74},    {7.5, 76},  // Am7
      {8, 81},  {9.5, 79},  {10, 76},   {11, 72},   // Fmaj7
      {12, 74}, {15, 67},   {15.5, 69},             // G6
      {16, 72}, {17, 76},   {18, 79},   {19, 84},   // Cmaj7
      {20, 81}, {21.5, 79}, {22, 76},               // Am7
      {24, 77}, {25, 81},   {26, 79},   {27, 76},   // Fmaj7
      {28, 74}, {29.5, 76}, {30, 74},   {31, 67},   // G6
  };
  for (const Note& n : tune) AddNote(loop, bell, n.note, n.beat * kBeat, kBeat, 0.16);
  Normalize(loop, 0.7f);
  return loop;
}

std::vector<SoundJob> SoundJobs() {
  return {{"Sounds/Music", [] { return EncodeWav(MusicLoop()); }},
          {"Sounds/Cut", [] { return EncodeWav(CutSound()); }},
          {"Sounds/Shutter", [] { return EncodeWav(ShutterSound()); }}};
}

}  // namespace contentgen
