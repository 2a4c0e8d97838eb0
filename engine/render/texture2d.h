#pragma once
// Pixels on the CPU. Gameplay reads and writes them; the GPU renderer uploads a texture only when
// its version changed. Pixel (0, 0) is the lower-left; arrays run row by row from the bottom up.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/rect.h"
#include "engine/resources/asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture2D : public Asset {
 public:
  /// A width x height texture (each at least 1), every pixel transparent black.
  Texture2D(int width, int height);
  /// A copy has its own identity (the renderer uploads it separately).
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D& other);
  ~Texture2D() override;

  /// Unique for the life of the process; the renderer keys its uploads by it (never by address).
  uint64_t InstanceId() const { return instanceId_; }

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Coordinates outside the texture are clamped (or wrapped, with WrapMode::Repeat).
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  /// Bilinear sample at texture coordinates u, v (0 to 1 from the lower-left).
  Color GetPixelBilinear(float u, float v) const;
  /// All pixels, bottom row first.
  std::vector<Color> GetPixels() const;
  /// A block; x, y, w, h must lie inside the texture.
  std::vector<Color> GetPixels(int x, int y, int w, int h) const;
  /// `colors` holds Width() x Height() values, bottom row first.
  void SetPixels(std::span<const Color> colors);
  void SetPixels(int x, int y, int w, int h, std::span<const Color> colors);
  /// Every pixel to one colour.
  void Fill(Color c);

  /// Copies the `source` rectangle of the last drawn frame (screen pixels, lower-left origin) into
  /// this texture with its lower-left corner at (destX, destY). The parts that fall outside the
  /// frame or this texture are skipped (with a warning); call Apply() to show the result. False
  /// when no frame has been drawn (drawing is off): the texture is left as it was.
  bool ReadPixels(Rect source, int destX, int destY);

  /// The RGBA8 bytes, 4 per pixel, bottom row first. Writing through this marks nothing changed:
  /// call Apply() afterwards.
  std::span<uint8_t> Data() { return pixels_; }
  std::span<const uint8_t> Data() const { return pixels_; }

  /// Tells the renderer that the pixels changed (SetPixel and friends do not upload by themselves).
  void Apply() { ++version_; }
  /// Changes whenever the pixels were applied; the renderer compares it with what it uploaded.
  uint64_t Version() const { return version_; }

  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode f) {
    filter_ = f;
    ++version_;
  }
  WrapMode Wrap() const { return wrap_; }
  void SetWrap(WrapMode w) {
    wrap_ = w;
    ++version_;
  }

  /// The most pixels a decoded PNG may hold: 16 Mi (4096 x 4096, 64 MiB of RGBA). The game's
  /// largest pictures are a few megapixels (the contact sheet, a 1080 x 2340 screenshot at about
  /// 2.5 MP), so a header that claims more is damaged or hostile; it is refused before anything is
  /// allocated, since a 69-byte file may claim 16384 x 16384 (a gigabyte).
  static constexpr int64_t kMaxPngPixels = int64_t{16} * 1024 * 1024;
  /// The longest side a decoded PNG may have (a common GPU texture limit).
  static constexpr int kMaxPngSide = 16384;

  /// Decodes a PNG file; null (after logging the path and the reason) when it is missing, damaged,
  /// or beyond kMaxPngSide or kMaxPngPixels.
  static std::shared_ptr<Texture2D> LoadPng(const std::filesystem::path& file);
  /// Decodes PNG bytes; null when they are not a valid PNG or are beyond the limits above.
  static std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes);
  /// Decodes PNG bytes without logging (safe on worker threads); null with the reason in `error`.
  static std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, std::string& error);
  /// Encodes as PNG (RGBA, 8 bits per channel).
  std::vector<uint8_t> EncodeToPng() const;
  /// Writes a PNG file whole (see WriteFileWhole): only over a regular file or to a free name, never
  /// through a link or over a device, FIFO or folder, and with `within` given only inside that
  /// folder. False (after logging) when it cannot.
  bool WritePng(const std::filesystem::path& file, const std::filesystem::path& within = {}) const;

 protected:
  void Resize(int width, int height);

 private:
  int width_;
  int height_;
  uint64_t instanceId_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
};

/// A texture that drawing writes into: the fingers' painted nails. Its pixels stay on the CPU and
/// readable; its size comes from its content file.
class RenderTexture final : public Texture2D {
 public:
  /// Starts filled with `clearColor`.
  RenderTexture(int width, int height, Color clearColor = Color::Clear());

  /// The colour the target starts with (from its content file).
  Color ClearColor() const { return clearColor_; }
  /// Fills the whole target with ClearColor() and applies.
  void Clear();
  /// New size (each at least 1), filled with ClearColor().
  void Reinitialize(int width, int height);

 private:
  Color clearColor_;
};

}  // namespace engine
