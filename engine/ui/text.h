#pragma once
// A label: UTF-8 text with a little markup, laid out in the element's rectangle with a font. The
// layout is redone only when the text, its settings, the rectangle, the canvas scale or a font
// atlas changed; a colour change only recolours.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;
class FontAtlas;

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text_; }
  /// UTF-8; with rich text on, <color=#RRGGBB[AA]>, </color>, <b> and </b> style it and are not drawn.
  void SetText(std::string text);

  /// The font used: the one set, or Font::Default() (null when that is missing: nothing drawn).
  std::shared_ptr<Font> GetFont() const;
  void SetFont(std::shared_ptr<Font> font);
  /// Canvas units (14 by default).
  int FontSize() const { return settings_.fontSize; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return settings_.style; }
  void SetFontStyle(FontStyle style);
  TextAnchor Alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor alignment);
  /// A multiple of the font's line height.
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool rich);
  HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);

  /// The current layout (redone first if stale); valid until the next change.
  const TextLayout& GetLayout();
  /// The width and height the whole text wants, in canvas units.
  float PreferredWidth();
  float PreferredHeight();

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  Color MeshColor() const override { return Color::White(); }
  void OnColorChanged() override { SetVerticesDirty(); }
  bool MeshOutdated() const override;

 private:
  void SetLayoutDirty();
  float PixelsPerUnit() const;
  void EnsureLayout();

  std::string text_;
  std::shared_ptr<Font> font_;
  TextSettings settings_;
  TextLayout layout_;
  bool layoutDirty_ = true;
  uint64_t layoutRectVersion_ = 0;
  std::shared_ptr<Font> layoutFont_;  // kept alive while its atlases are referenced
  std::vector<std::pair<const FontAtlas*, uint64_t>> atlasGenerations_;
  bool reportedNoFont_ = false;
};

}  // namespace engine
