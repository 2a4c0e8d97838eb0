#pragma once
// A typeface read by FreeType. Glyphs are rasterised on first use into one atlas texture per pixel
// size, which grows as glyphs arrive; code points the face lacks come from fallback faces, or are
// drawn as the face's missing-glyph box.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/resources/asset.h"

namespace engine {

class Texture2D;
class Font;

/// One rasterised glyph. Pixel units of its atlas's size; y up.
struct GlyphInfo {
  Rect atlasRect;      // where its coverage sits in the atlas (empty for blank glyphs)
  Vec2 bearing{0, 0};  // from the pen: left edge, and top edge above the baseline
  float advance = 0;   // pen movement to the next glyph
  uint32_t glyphIndex = 0;
  bool missing = false;  // no face had the code point: this is the missing-glyph box
};

/// Vertical measures of a face at one pixel size, in pixels (descender negative).
struct FontMetrics {
  float ascender = 0;
  float descender = 0;
  float lineHeight = 0;
};

/// The glyphs of one face at one pixel size, and the texture that holds them: white, with the
/// glyph coverage in alpha.
class FontAtlas {
 public:
  FontAtlas(Font& font, int pixelSize);
  ~FontAtlas();

  const Texture2D* Texture() const;
  int PixelSize() const { return pixelSize_; }
  /// Increases whenever the texture grew, which changes every glyph's texture coordinates.
  uint64_t Generation() const { return generation_; }
  /// The glyph of `glyphIndex`, rasterised first if new; null when FreeType cannot render it or
  /// the atlas is full at its largest size (both logged once).
  const GlyphInfo* Glyph(uint32_t glyphIndex);
  /// Texture coordinates of a glyph's atlas rectangle at the atlas's current size.
  Rect UvOf(const GlyphInfo& glyph) const;

 private:
  class AtlasTexture;
  struct Shelf {
    int y, height, x;
  };
  bool Place(int w, int h, int* x, int* y);
  bool Grow();

  Font& font_;
  int pixelSize_;
  std::unique_ptr<AtlasTexture> texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint32_t, GlyphInfo> glyphs_;
  std::unordered_map<uint32_t, bool> failed_;
  uint64_t generation_ = 1;
  bool fullReported_ = false;
};

class Font final : public Asset {
 public:
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Reads a font file (TrueType, OpenType); null after logging the path and the reason when it
  /// is missing or not a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  /// The same from bytes in memory; `name` appears in messages.
  static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, const std::string& name);

  /// DejaVu Sans with DejaVu Sans Bold as its bold face (and a CJK fallback when one of the
  /// Debian CJK fonts is installed); loaded once and shared. Null, with one error naming the
  /// path, when the file is missing or damaged.
  static std::shared_ptr<Font> Default();
  /// Where Default() looks (tests and other platforms); forgets the loaded default.
  static void SetDefaultPaths(std::filesystem::path regular, std::filesystem::path bold);
  static const std::filesystem::path& DefaultPath();
  /// Registers the "Font" resource kind (.ttf, .otf, .ttc). Done at start-up; calling it again
  /// is harmless.
  static void RegisterResourceKind();

  const std::string& FamilyName() const { return family_; }
  /// The face <b> and bold text use; null means this face is used for bold as well.
  const std::shared_ptr<Font>& BoldFace() const { return bold_; }
  void SetBoldFace(std::shared_ptr<Font> bold) { bold_ = std::move(bold); }
  /// Faces asked, in order, for code points this one lacks.
  void AddFallback(std::shared_ptr<Font> fallback);
  /// Whether this face itself (not a fallback) has a glyph for `codepoint`.
  bool HasGlyph(uint32_t codepoint) const;

  /// The glyph for `codepoint` at `pixelSize` (1 to 512) from this face, a fallback, or this
  /// face's missing-glyph box; `atlas` receives where it lives. Null for a glyph that cannot be
  /// rendered at all.
  const GlyphInfo* GetGlyph(uint32_t codepoint, int pixelSize, FontAtlas** atlas);
  FontMetrics Metrics(int pixelSize);
  /// Horizontal kerning between two code points of this face, in pixels (0 without a kern table).
  float Kerning(uint32_t left, uint32_t right, int pixelSize);
  /// The atlas of this face at `pixelSize`, made on first use.
  FontAtlas& Atlas(int pixelSize);

  static constexpr int kMaxPixelSize = 512;

 private:
  friend class FontAtlas;
  struct Face;
  Font();
  /// Sets FreeType's size if it differs from the last one set.
  void UseSize(int pixelSize);

  std::unique_ptr<Face> face_;
  std::string name_;
  std::string family_;
  std::shared_ptr<Font> bold_;
  std::vector<std::shared_ptr<Font>> fallbacks_;
  std::map<int, std::unique_ptr<FontAtlas>> atlases_;
  std::map<int, FontMetrics> metrics_;
  int currentSize_ = 0;
};

}  // namespace engine
