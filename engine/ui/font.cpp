/*
 * Opens typefaces with FreeType and turns glyphs into pixels held in atlas textures. Load reads a
 * file into memory and FromBytes opens the face; GetGlyph then chooses the face for a code point
 * and hands the glyph index to that face's atlas for the wanted size, which renders it once, finds
 * it a place and remembers it. The atlases of a font share one FreeType face, and that face has
 * one current size, so UseSize has to come before anything that depends on size. The default font
 * and its paths sit in one resettable state.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kInitialAtlasSize = 256;
constexpr int kMaxAtlasSize = 4096;
constexpr int kPadding = 1;  // empty pixels between glyphs, so bilinear sampling stays inside one

const char* const kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// DejaVu has no CJK glyphs; the first of these that is installed fills in for them.
const char* const kCjkFallbacks[] = {
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

// FreeType's library lives for the process: faces may outlive any scene, and it holds no game
// state, so there is nothing to reset between tests.
FT_Library Library() {
  // The initialiser runs once, so a failed start is remembered as null and logged a single time;
  // FromBytes then returns null on each call.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      Log::Error("Font: FreeType could not start; no text will be drawn");
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

// `tried` tells "not loaded yet" from "loading failed", which a null `font` alone could not.
struct DefaultState {
  fs::path regular = kDefaultRegular;
  fs::path bold = kDefaultBold;
  std::shared_ptr<Font> font;
  bool tried = false;
};

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
DefaultState& Defaults() {
  static DefaultState state;
  return state;
}

const StaticReset kReset("Font", [] { Defaults() = DefaultState{}; });

// The comma expression gives the void call a value, so that registration runs while globals are
// initialised.
[[maybe_unused]] const bool kKindRegistered = (Font::RegisterResourceKind(), true);

}  // namespace

// ---- Face ----

struct Font::Face {
  std::vector<uint8_t> bytes;  // FreeType reads from these for the face's whole life
  FT_Face face = nullptr;
  // A destructor's body runs before the members are destroyed, so the face is closed while `bytes`
  // still exists.
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

Font::Font() : face_(std::make_unique<Face>()) {}

Font::~Font() {
  // Atlases first: they refer back to the face.
  atlases_.clear();
}

std::shared_ptr<Font> Font::Load(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    Log::Error("Font: font file {} does not exist", file.string());
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  // On failure the size is meaningless, so `ec` is checked before it is used. An empty file reads
  // successfully here and is turned down by FromBytes.
  const auto size = fs::file_size(file, ec);
  std::vector<uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
  if (!in || ec ||
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    Log::Error("Font: cannot read font file {}", file.string());
    return nullptr;
  }
  return FromBytes(std::move(bytes), file.string());
}

// The bytes move into the font before the face is opened, because FreeType keeps pointing at them
// instead of copying. On each early return after that, the shared pointer destroys the half-made
// font and closes its face if there is one.
std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, const std::string& name) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  std::shared_ptr<Font> font(new Font());
  font->name_ = name;
  font->face_->bytes = std::move(bytes);
  const auto& data = font->face_->bytes;
  // Face index 0 opens the first face of a collection such as a .ttc file.
  const FT_Error error =
      data.empty()
          ? FT_Err_Unknown_File_Format
          : FT_New_Memory_Face(lib, data.data(), static_cast<FT_Long>(data.size()), 0, &font->face_->face);
  if (error != 0 || !font->face_->face) {
    Log::Error("Font: {} is not a readable font file (FreeType error {})", name, error);
    return nullptr;
  }
  FT_Face face = font->face_->face;
  // Later lookups pass Unicode code points to FT_Get_Char_Index, which reads them through the
  // selected character map.
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    Log::Error("Font: {} has no Unicode character map", name);
    return nullptr;
  }
  font->family_ = face->family_name ? face->family_name : "";
  return font;
}

std::shared_ptr<Font> Font::Default() {
  DefaultState& s = Defaults();
  if (s.tried) return s.font;
  // Set before loading, so a failure is not retried, or logged again, on every call;
  // SetDefaultPaths or the static reset clears it.
  s.tried = true;
  s.font = Load(s.regular);
  if (!s.font) {
    Log::Error(
        "Font: the default font {} is missing or damaged; text will not be drawn (install fonts-dejavu-core)",
        s.regular.string());
    return nullptr;
  }
  s.font->SetPath("DefaultFont");
  // A bold file that fails to load leaves a null bold face, which means the regular face serves
  // for bold too.
  if (!s.bold.empty()) s.font->SetBoldFace(Load(s.bold));
  for (const char* path : kCjkFallbacks) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) continue;
    // An installed file that cannot be loaded does not end the search; the next path is tried. The
    // regular and bold faces share the one fallback object, and so its atlases.
    if (auto cjk = Load(path)) {
      s.font->AddFallback(cjk);
      if (s.font->BoldFace()) s.font->BoldFace()->AddFallback(cjk);
      break;
    }
  }
  return s.font;
}

// Replacing the whole state also clears `tried`, so the next Default() loads from the new paths.
// Fonts already handed out live on through their shared pointers.
void Font::SetDefaultPaths(fs::path regular, fs::path bold) {
  DefaultState& s = Defaults();
  s = DefaultState{};
  s.regular = std::move(regular);
  s.bold = std::move(bold);
}

const fs::path& Font::DefaultPath() { return Defaults().regular; }

void Font::RegisterResourceKind() {
  Resources::RegisterKind<Font>(
      {".ttf", ".otf", ".ttc"},
      [](const fs::path& file, const std::string&) -> std::shared_ptr<Asset> { return Load(file); });
}

// Null and the font itself are ignored. Two fonts may name each other, since GetGlyph enters a
// fallback only when that face has the glyph itself.
void Font::AddFallback(std::shared_ptr<Font> fallback) {
  if (fallback && fallback.get() != this) fallbacks_.push_back(std::move(fallback));
}

bool Font::HasGlyph(uint32_t codepoint) const { return FT_Get_Char_Index(face_->face, codepoint) != 0; }

// Callers clamp the size to at least 1, so the initial 0 never matches and the first call always
// reaches FreeType.
void Font::UseSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
  currentSize_ = pixelSize;
}

// FreeType gives these measures in 64ths of a pixel: an ascender of 832 becomes 13. Results are
// cached under the clamped size, so sizes 0 and 1 share an entry.
FontMetrics Font::Metrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto it = metrics_.find(pixelSize);
  if (it != metrics_.end()) return it->second;
  UseSize(pixelSize);
  const FT_Size_Metrics& m = face_->face->size->metrics;
  FontMetrics metrics{m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
  // A face that reports no line height gets the pixel size, so that lines do not land on top of
  // each other.
  if (metrics.lineHeight <= 0) metrics.lineHeight = static_cast<float>(pixelSize);
  return metrics_[pixelSize] = metrics;
}

// Both code points must be in this face, as its kerning says nothing about a fallback's glyphs.
// The result is scaled to the current size, hence UseSize first; a delta of -64 means one pixel
// closer.
float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) {
  FT_Face face = face_->face;
  if (!FT_HAS_KERNING(face)) return 0;
  const FT_UInt l = FT_Get_Char_Index(face, left), r = FT_Get_Char_Index(face, right);
  if (l == 0 || r == 0) return 0;
  UseSize(std::clamp(pixelSize, 1, kMaxPixelSize));
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(face, l, r, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return delta.x / 64.0f;
}

// The map holds pointers, so a returned reference stays good while other sizes are added, for as
// long as the font lives.
FontAtlas& Font::Atlas(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto& atlas = atlases_[pixelSize];
  if (!atlas) atlas = std::make_unique<FontAtlas>(*this, pixelSize);
  return *atlas;
}

// `atlas` may come from a fallback, so texture and coordinates must be taken from it and not from
// this font's Atlas(). Fallbacks of a fallback are not searched. `atlas` is set even when the
// result is null.
const GlyphInfo* Font::GetGlyph(uint32_t codepoint, int pixelSize, FontAtlas** atlas) {
  FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
  if (index == 0) {
    for (const auto& fallback : fallbacks_) {
      if (fallback->HasGlyph(codepoint)) return fallback->GetGlyph(codepoint, pixelSize, atlas);
    }
  }
  FontAtlas& own = Atlas(pixelSize);
  *atlas = &own;
  // Glyph 0 is the face's own missing-glyph box.
  return own.Glyph(index);
}

// ---- FontAtlas ----

class FontAtlas::AtlasTexture final : public Texture2D {
 public:
  AtlasTexture(int w, int h) : Texture2D(w, h) { ClearToWhite(Data()); }

  /// Grows to w x h keeping every pixel where it was (rows count from the bottom, so the new
  /// space lies to the right and at the top).
  void GrowTo(int w, int h) {
    // The pixels are copied out before Resize because a new width changes where rows begin: going
    // from 256 to 512 wide, row 1 moves from byte 1024 to byte 2048.
    const int oldW = Width(), oldH = Height();
    std::vector<uint8_t> old(Data().begin(), Data().end());
    Resize(w, h);
    std::span<uint8_t> now = Data();
    ClearToWhite(now);
    for (int y = 0; y < oldH; ++y) {
      std::memcpy(&now[static_cast<size_t>(y) * w * 4], &old[static_cast<size_t>(y) * oldW * 4],
                  static_cast<size_t>(oldW) * 4);
    }
    Apply();
  }

 private:
  // White with no coverage: a filtered edge then fades the colour's alpha instead of darkening it.
  static void ClearToWhite(std::span<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
      pixels[i + 3] = 0;
    }
  }
};

FontAtlas::FontAtlas(Font& font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      texture_(std::make_unique<AtlasTexture>(kInitialAtlasSize, kInitialAtlasSize)) {
  texture_->SetPath(font.name_ + "@" + std::to_string(pixelSize));
}

FontAtlas::~FontAtlas() = default;

const Texture2D* FontAtlas::Texture() const { return texture_.get(); }

// Divides by the present size, so results go stale when the atlas grows: x = 128 is 0.5 in a
// 256-wide atlas and 0.25 at 512. Callers compare Generation() to notice.
Rect FontAtlas::UvOf(const GlyphInfo& glyph) const {
  const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
  const Rect& r = glyph.atlasRect;
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// Takes the first shelf that suits, else opens one above the last. With a shelf 20 high, boxes 12
// to 20 high qualify (12 * 3 = 36 against 34) and 11 does not. On false nothing has changed, so
// the caller can grow the atlas and retry.
bool FontAtlas::Place(int w, int h, int* x, int* y) {
  const int width = texture_->Width(), height = texture_->Height();
  for (Shelf& shelf : shelves_) {
    // A shelf much taller than the glyph would waste its height; such glyphs open a new shelf.
    if (h <= shelf.height && h * 3 >= shelf.height * 2 - 6 && shelf.x + w <= width) {
      *x = shelf.x;
      *y = shelf.y;
      shelf.x += w;
      return true;
    }
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + h > height || w > width) return false;
  shelves_.push_back({top, h, w});
  *x = 0;
  *y = top;
  return true;
}

// From 256x256 the sizes run 256x512, 512x512, 512x1024 and so on to 4096x4096, where it returns
// false. Placed glyphs keep their pixel positions; the new generation tells users that texture
// coordinates changed.
bool FontAtlas::Grow() {
  const int w = texture_->Width(), h = texture_->Height();
  if (w >= kMaxAtlasSize && h >= kMaxAtlasSize) return false;
  // Height first: new shelves then find room; width next, which lengthens every shelf.
  if (h <= w && h < kMaxAtlasSize) {
    texture_->GrowTo(w, h * 2);
  } else {
    texture_->GrowTo(std::min(w * 2, kMaxAtlasSize), h);
  }
  ++generation_;
  return true;
}

// Successes and failures are both remembered, so each index is rendered at most once. The returned
// pointer lasts as long as the atlas: entries are not erased, and an unordered_map does not move
// them when it grows.
const GlyphInfo* FontAtlas::Glyph(uint32_t glyphIndex) {
  if (auto it = glyphs_.find(glyphIndex); it != glyphs_.end()) return &it->second;
  if (failed_.count(glyphIndex)) return nullptr;

  // Another atlas of this face may have set a different size since the last call.
  font_.UseSize(pixelSize_);
  FT_Face face = font_.face_->face;
  const FT_Error error = FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER);
  // The copy below reads one byte per pixel, so only grey bitmaps will do. A zero-width bitmap has
  // nothing to copy and its mode is not checked.
  if (error != 0 || (face->glyph->bitmap.width > 0 && face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)) {
    Log::Warning("Font: {} cannot render glyph {} at {} px (FreeType error {})", font_.name_, glyphIndex,
                 pixelSize_, error);
    failed_[glyphIndex] = true;
    return nullptr;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphInfo info;
  info.glyphIndex = glyphIndex;
  info.missing = glyphIndex == 0;
  info.advance = slot->advance.x / 64.0f;
  info.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};

  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  // Blank glyphs such as a space take no atlas room; they keep an empty rectangle and still carry
  // their advance.
  if (w > 0 && h > 0) {
    int x = 0, y = 0;
    // One growth may not be enough: a 301x301 box fails at 256x256 and at 256x512, then fits at
    // 512x512. The loop ends because Grow refuses at the largest size.
    while (!Place(w + kPadding, h + kPadding, &x, &y)) {
      if (!Grow()) {
        if (!fullReported_) {
          Log::Warning("Font: the {} px atlas of {} is full; further glyphs are not drawn", pixelSize_,
                       font_.name_);
          fullReported_ = true;
        }
        // Only this glyph is given up; a smaller one asked for later may still find room.
        failed_[glyphIndex] = true;
        return nullptr;
      }
    }
    // FreeType's rows run top-down; the texture's run bottom-up.
    std::span<uint8_t> pixels = texture_->Data();
    // Read after the placing loop, since growing may have widened the texture.
    const int texW = texture_->Width();
    const int pitch = std::abs(bitmap.pitch);
    for (int row = 0; row < h; ++row) {
      const uint8_t* src = bitmap.buffer + static_cast<size_t>(row) * pitch;
      // With h = 10 and y = 0, source row 0 goes to texture row 9 and row 9 to row 0. Only alpha
      // is written, so the colour stays white.
      uint8_t* dst = &pixels[(static_cast<size_t>(y + h - 1 - row) * texW + x) * 4];
      for (int col = 0; col < w; ++col) dst[col * 4 + 3] = src[col];
    }
    texture_->Apply();
    // Leaves out the padding, so the rectangle covers just the glyph's own pixels.
    info.atlasRect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h)};
  }
  return &(glyphs_[glyphIndex] = info);
}

}  // namespace engine
