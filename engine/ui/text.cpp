/*
 * Holds a label's text and settings, lays them out on demand and turns the glyphs into quads.
 * Setters only mark the layout and the mesh as stale; EnsureLayout does the work when a size, the
 * layout or the mesh is next asked for. PopulateMesh notes the generation of each atlas it draws
 * from, and MeshOutdated compares those notes to tell when the quads need rebuilding.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Text::Text() = default;
Text::~Text() = default;

void Text::SetLayoutDirty() {
  layoutDirty_ = true;
  SetVerticesDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetLayoutDirty();
}

std::shared_ptr<Font> Text::GetFont() const { return font_ ? font_ : Font::Default(); }

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  // Lets the missing-font error be logged once more, as the new choice may fail too.
  reportedNoFont_ = false;
  SetLayoutDirty();
}

void Text::SetFontSize(int size) {
  if (size == settings_.fontSize) return;
  // A negative size is stored as 0, for which LayoutText gives an empty layout.
  settings_.fontSize = std::max(size, 0);
  SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == settings_.style) return;
  settings_.style = style;
  SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment == settings_.alignment) return;
  settings_.alignment = alignment;
  SetLayoutDirty();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == settings_.lineSpacing) return;
  settings_.lineSpacing = spacing;
  SetLayoutDirty();
}

void Text::SetSupportRichText(bool rich) {
  if (rich == settings_.richText) return;
  settings_.richText = rich;
  SetLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == settings_.horizontalOverflow) return;
  settings_.horizontalOverflow = mode;
  SetLayoutDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (mode == settings_.verticalOverflow) return;
  settings_.verticalOverflow = mode;
  SetLayoutDirty();
}

// A nested canvas takes the scale of its root; without a canvas one unit counts as one pixel.
float Text::PixelsPerUnit() const {
  const RectTransform* rect = GetRectTransform();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (canvas) canvas = canvas->RootCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

bool Text::MeshOutdated() const {
  // The scale is compared as well as the flag because a canvas can change it without calling a
  // setter here.
  if (layoutDirty_ || PixelsPerUnit() != settings_.pixelsPerUnit) return true;
  for (const auto& [atlas, generation] : atlasGenerations_) {
    if (atlas->Generation() != generation) return true;
  }
  return false;
}

void Text::EnsureLayout() {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const float ppu = PixelsPerUnit();
  if (!layoutDirty_ && rect->RectVersion() == layoutRectVersion_ && ppu == settings_.pixelsPerUnit) return;
  layoutFont_ = GetFont();
  if (!layoutFont_ && !text_.empty() && !reportedNoFont_) {
    Log::Error("Text: {} has no usable font; its text is not drawn", Name());
    reportedNoFont_ = true;
  }
  settings_.font = layoutFont_.get();
  settings_.pixelsPerUnit = ppu;
  settings_.rect = rect->GetRect();
  LayoutText(text_, settings_, layout_);
  // The raw font pointer is lent to the settings for this one call, so outside it settings_.font
  // is null.
  settings_.font = nullptr;
  layoutDirty_ = false;
  layoutRectVersion_ = rect->RectVersion();
}

const TextLayout& Text::GetLayout() {
  EnsureLayout();
  return layout_;
}

float Text::PreferredWidth() {
  // The unwrapped width: what the text would take on one line per line feed.
  const HorizontalWrapMode mode = settings_.horizontalOverflow;
  // Without wrapping, lines break only at line feeds, so the normal layout already has the width
  // wanted.
  if (mode == HorizontalWrapMode::Overflow) return GetLayout().size.x;
  // Measures on a copy, leaving the real layout untouched. Font and scale must be filled in anew:
  // the stored settings hold no font between layouts, and their scale is that of the last one.
  TextSettings wide = settings_;
  wide.font = GetFont().get();
  wide.pixelsPerUnit = PixelsPerUnit();
  wide.horizontalOverflow = HorizontalWrapMode::Overflow;
  wide.verticalOverflow = VerticalWrapMode::Overflow;
  TextLayout scratch;
  LayoutText(text_, wide, scratch);
  return scratch.size.x;
}

// With wrapping on, this depends on the rectangle's current width. Lines dropped by truncation
// still count.
float Text::PreferredHeight() { return GetLayout().size.y; }

void Text::PopulateMesh(UiMesh& mesh) {
  EnsureLayout();
  atlasGenerations_.clear();
  // The colour is written into the vertices, which is why MeshColor stays white and a colour
  // change needs new vertices but no new layout.
  const Color base = GetColor();
  for (const LaidGlyph& g : layout_.glyphs) {
    const Texture2D* texture = g.atlas->Texture();
    Color c = base;
    // A tag replaces the colour but only scales the alpha, so fading the label fades tagged
    // characters too: a tag alpha of 0.5 on a label at 0.5 draws at 0.25.
    if (g.hasColor) c = {g.color.r, g.color.g, g.color.b, g.color.a * base.a};
    const Rect& q = g.quad;
    const Vec2 corners[4] = {{q.x, q.y}, {q.x, q.YMax()}, {q.XMax(), q.YMax()}, {q.XMax(), q.y}};
    mesh.AddQuad(texture, corners, g.atlas->UvOf(*g.glyph), c);
    if (std::none_of(atlasGenerations_.begin(), atlasGenerations_.end(),
                     [&](const auto& p) { return p.first == g.atlas; })) {
      atlasGenerations_.emplace_back(g.atlas, g.atlas->Generation());
    }
  }
}

}  // namespace engine
