/*
 * Loads fonts from files on disk and checks both what comes back and what is logged. A failed load
 * must return null and log an error that names the file, and a text left without a font must draw
 * nothing. The later tests follow glyphs from the default font and its fallback into an atlas, and
 * from there into a text's mesh. The log, the default font paths and the resource root are all
 * reached through static calls, so a test that counts errors exactly needs a log that starts
 * empty.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// The parent directories come first because an ofstream does not create them. The stream is a
// temporary, closed at the end of its statement, so the bytes are on disk before the caller loads
// the file.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class FontTest : public UiFixture {
 protected:
  fs::path Dir() const { return world_.DataDir(); }
};

TEST_F(FontTest, AMissingOrDamagedFileIsReportedByPathAndLoadsNothing) {
  const fs::path missing = Dir() / "nowhere" / "Gone.ttf";
  EXPECT_EQ(Font::Load(missing), nullptr);
  EXPECT_TRUE(Log::Contains(missing.string(), LogLevel::Error));

  // This file exists and has content, so the load gets past opening it and has to fail on the
  // bytes themselves.
  const fs::path damaged = Dir() / "Damaged.ttf";
  WriteFile(damaged, std::string(2000, '\x5a'));
  EXPECT_EQ(Font::Load(damaged), nullptr);
  EXPECT_TRUE(Log::Contains(damaged.string(), LogLevel::Error));

  const fs::path empty = Dir() / "Empty.ttf";
  WriteFile(empty, "");
  EXPECT_EQ(Font::Load(empty), nullptr);
  EXPECT_TRUE(Log::Contains(empty.string(), LogLevel::Error));
}

TEST_F(FontTest, TextWithoutAUsableDefaultFontDrawsNothing) {
  const fs::path missing = Dir() / "NoSuch.ttf";
  Font::SetDefaultPaths(missing, {});
  MakeCanvas();
  auto* text = Element("Caption", {400, 100})->GetGameObject()->AddComponent<Text>();
  text->SetText("Hello");
  UiDrawList list;
  canvas_->BuildDrawList(list);
  // Two more frames give the same failure further chances to be logged, so the exact count below
  // also shows that the errors do not repeat every frame.
  world_.StepFrames(2);
  EXPECT_TRUE(list.indices.empty());
  EXPECT_TRUE(text->GetLayout().glyphs.empty());
  EXPECT_TRUE(Log::Contains(missing.string(), LogLevel::Error));
  EXPECT_EQ(Log::Count(LogLevel::Error), 3);  // the file, the default, the text: once each
}

// The game's own texts carry Chinese and full-width punctuation (the experiment label's "："):
// the fallback font the set-up installs draws them instead of the missing-glyph box.
TEST_F(FontTest, TheDefaultFontDrawsCjkAndFullWidthPunctuationThroughItsFallback) {
  std::shared_ptr<Font> font = Font::Default();
  ASSERT_NE(font, nullptr);
  for (uint32_t codepoint : {0xFF1Au, 0x6FC0u, 0x52B1u}) {  // "：", "激", "励"
    SCOPED_TRACE(codepoint);
    // HasGlyph answers for the font's own face only. It is false here while GetGlyph below still
    // succeeds, which shows that the glyph came from the fallback.
    EXPECT_FALSE(font->HasGlyph(codepoint)) << "DejaVu itself has no such glyph";
    FontAtlas* atlas = nullptr;
    const GlyphInfo* glyph = font->GetGlyph(codepoint, 32, &atlas);
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->missing);
    EXPECT_GT(glyph->advance, 0);
  }
}

TEST_F(FontTest, FontsLoadAsResourcesByPath) {
  std::ifstream dejavu(Font::DefaultPath(), std::ios::binary);
  ASSERT_TRUE(dejavu) << "DejaVu Sans missing: install fonts-dejavu-core";
  std::string bytes((std::istreambuf_iterator<char>(dejavu)), std::istreambuf_iterator<char>());
  WriteFile(Dir() / "content" / "Fonts" / "Title.ttf", bytes);
  WriteFile(Dir() / "content" / "Fonts" / "Broken.ttf", "not a font");
  Resources::SetRoot(Dir() / "content");

  // The path has no extension and differs in case from the file Title.ttf. The second spelling
  // below must return the same object, not a second copy of the font.
  auto font = Resources::Load<Font>("fonts/title");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
  EXPECT_EQ(Resources::Load<Font>("Fonts/Title"), font);
  EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Broken.ttf", LogLevel::Error));
}

TEST_F(FontTest, TheAtlasGrowsWithoutMovingGlyphsAndTextFollowsTheNewCoordinates) {
  auto font = Font::Default();
  ASSERT_TRUE(font);
  MakeCanvas();
  auto* text = Element("Caption", {400, 100})->GetGameObject()->AddComponent<Text>();
  text->SetFontSize(64);
  text->SetText("A");
  const UiMesh& before = text->ScreenMesh();
  ASSERT_EQ(before.PartCount(), 1u);
  // The coordinate is copied because the mesh is held by reference and may be rebuilt by the next
  // ScreenMesh call. Vertex 2 is the glyph's upper-right corner, hence XMax and YMax at the end.
  const Vec2 uvBefore = before.Part(0).vertices[2].uv;

  FontAtlas& atlas = font->Atlas(64);
  FontAtlas* where = nullptr;
  const GlyphInfo* a = font->GetGlyph('A', 64, &where);
  ASSERT_EQ(where, &atlas);
  const Rect r = a->atlasRect;
  const auto pixelsOfA = atlas.Texture()->GetPixels(int(r.x), int(r.y), int(r.width), int(r.height));
  const int sizeBefore = atlas.Texture()->Width() * atlas.Texture()->Height();

  // These 559 codepoints overfill the atlas. The pointer a is read again afterwards, so the test
  // relies on glyph pointers staying valid while the atlas grows.
  for (uint32_t c = 0x21; c < 0x250; ++c) font->GetGlyph(c, 64, &where);  // Latin and more

  EXPECT_GT(atlas.Texture()->Width() * atlas.Texture()->Height(), sizeBefore);
  EXPECT_EQ(atlas.Texture()->GetPixels(int(r.x), int(r.y), int(r.width), int(r.height)), pixelsOfA);
  // Nothing on the text has changed, so it must notice the larger atlas by itself. Coordinates are
  // fractions of the texture size: an edge at pixel 64 is 0.125 of a width of 512 but 0.0625 of
  // 1024.
  const Vec2 uvAfter = text->ScreenMesh().Part(0).vertices[2].uv;
  EXPECT_NE(uvAfter, uvBefore);
  EXPECT_NEAR(uvAfter.x, atlas.UvOf(*a).XMax(), 1e-6f);
  EXPECT_NEAR(uvAfter.y, atlas.UvOf(*a).YMax(), 1e-6f);
}

}  // namespace
}  // namespace engine::testing
