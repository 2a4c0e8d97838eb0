/*
 * Tests what the UI puts into a draw list: vertex positions, texture coordinates, colours, batches
 * and order. The fixture builds a canvas with images or text, and Draw rebuilds the list so that a
 * test can change a component and look again. Each image or glyph here is one quad of four
 * vertices, so quad n starts at vertex 4n, with its lower left corner first and its upper right
 * corner third. The last two tests go through UiLayers::Build, which gathers the root canvases
 * instead of drawing just one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine::testing {
namespace {

// Drawing a small tree: order, colours, groups and what a change rebuilds.
class DrawTest : public UiFixture {
 protected:
  Image* MakeImage(const std::string& name, Vec2 size, Vec2 at, Color color, Transform* parent = nullptr) {
    auto* image = Element(name, size, at, parent)->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  UiDrawList& Draw() {
    // Emptied first so that indices count from the start of this drawing. The returned reference
    // is to the same member each time, so a test that keeps it sees the new contents after the
    // next call.
    list_.Clear();
    canvas_->BuildDrawList(list_);
    return list_;
  }
  UiDrawList list_;
};

TEST_F(DrawTest, DrawsDepthFirstWithGroupAlphaAndStateTint) {
  MakeCanvas();
  Image* panel = MakeImage("Panel", {400, 400}, {0, 0}, Color::Red());
  MakeImage("A", {100, 100}, {-100, 0}, {0, 1, 0, 0.8f}, panel->GetTransform());
  Image* b = MakeImage("B", {100, 100}, {100, 0}, Color::Blue(), panel->GetTransform());
  MakeImage("After", {50, 50}, {0, 400}, Color::White());
  MakeImage("Invisible", {50, 50}, {0, -400}, Color::Clear());
  // The group sits on the panel, so it halves the alpha of the panel, A and B, but not of After,
  // which is outside it.
  panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

  UiDrawList& list = Draw();
  ASSERT_EQ(list.vertices.size(), 16u);  // four quads; the transparent one is left out
  EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0, 0.5f));
  // 0.8 of its own times 0.5 from the group.
  EXPECT_EQ(list.vertices[4].color, Color(0, 1, 0, 0.4f));
  EXPECT_EQ(list.vertices[8].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(list.vertices[12].color, Color(1, 1, 1, 1));
  EXPECT_EQ(list.vertices[4].position, Vec2(390, 910));  // A's lower-left: centre (440, 960)

  // Reordering siblings reorders drawing; a button that cannot be used is drawn dimmed.
  b->GetTransform()->SetAsFirstSibling();
  auto* button = b->GetGameObject()->AddComponent<Button>();
  button->SetInteractable(false);
  Draw();
  // B now comes before A and so takes the second quad. The disabled tint multiplies the colour on
  // top of the group's alpha.
  EXPECT_EQ(list.vertices[4].color, Color(0, 0, 1, 0.5f) * button->Colors().disabled);
  EXPECT_EQ(list.vertices[8].color, Color(0, 1, 0, 0.4f));
}

TEST_F(DrawTest, ChangesReachTheDrawnMeshAndNothingElseIsRebuilt) {
  MakeCanvas();
  Image* panel = MakeImage("Panel", {400, 400}, {0, 0}, Color::White());
  Image* child = MakeImage("Child", {100, 100}, {0, 0}, Color::White(), panel->GetTransform());
  auto texture = std::make_shared<Texture2D>(64, 32);
  // The sprite is the right half of a 64-pixel-wide texture, so its u runs from 0.5 to 1.
  child->SetSprite(std::make_shared<Sprite>(texture, Rect{32, 0, 32, 32}));
  Draw();
  // Points into the list's storage and is only good until the next Draw refills it, so the later
  // checks index the list again.
  const UiVertex* firstChild = &list_.vertices[4];
  EXPECT_EQ(firstChild->position, Vec2(490, 910));
  EXPECT_EQ(firstChild->uv, Vec2(0.5f, 0));
  EXPECT_EQ(list_.batches.back().texture, texture.get());

  // The parent moves: the child's drawn corners move with it.
  static_cast<RectTransform*>(panel->GetTransform())->SetAnchoredPosition({100, 50});
  Draw();
  EXPECT_EQ(list_.vertices[4].position, Vec2(590, 960));

  // A fill change rebuilds the child's mesh; the unchanged panel keeps its mesh object as built.
  const UiMesh* panelMesh = &panel->ScreenMesh();
  // Copied by value before the change, to have something to compare with after the redraw.
  const Vec2 panelCorner = panelMesh->Part(0).vertices[0].position;
  child->SetType(ImageType::Filled);
  child->SetFillMethod(FillMethod::Horizontal);
  child->SetFillAmount(0.5f);
  Draw();
  // The child's left edge is at 590 after the move, and half of its 100 units ends at 640. The
  // texture is cut in the same proportion, halfway from 0.5 to 1.
  EXPECT_EQ(list_.vertices[6].position, Vec2(640, 1060));  // upper-right of the left half
  EXPECT_EQ(list_.vertices[6].uv, Vec2(0.75f, 1));
  EXPECT_EQ(panel->ScreenMesh().Part(0).vertices[0].position, panelCorner);

  child->SetNativeSize();
  // The size of the sprite's rectangle, not of the 64 by 32 texture.
  EXPECT_EQ(static_cast<RectTransform*>(child->GetTransform())->SizeDelta(), Vec2(32, 32));
}

TEST_F(DrawTest, TextDrawsItsGlyphsFromTheAtlasInTheirColours) {
  MakeCanvas(1080, 2340, 1);  // scale 1.21875: glyphs rasterised at 40 x 1.21875 = 49 pixels
  auto* text = Element("Caption", {600, 200})->GetGameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetColor({1, 1, 1, 0.5f});
  text->SetText("a<color=#FF0000>b</color>");
  // Stops the test here when no font is available, since the font is dereferenced below.
  ASSERT_TRUE(text->GetFont());
  UiDrawList& list = Draw();
  // Two glyphs; the tags themselves draw nothing.
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.batches[0].texture, text->GetFont()->Atlas(49).Texture());
  EXPECT_EQ(list.vertices[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(list.vertices[4].color, Color(1, 0, 0, 0.5f));  // the tag's colour, the text's alpha

  text->SetColor({0, 0, 0, 1});
  Draw();
  EXPECT_EQ(list.vertices[0].color, Color(0, 0, 0, 1));
  // The tag still decides the red, while the new alpha of the text applies to both glyphs.
  EXPECT_EQ(list.vertices[4].color, Color(1, 0, 0, 1));
}

TEST_F(DrawTest, RawImagesShowTheirUvRect) {
  MakeCanvas();
  auto* raw = Element("Preview", {200, 100})->GetGameObject()->AddComponent<RawImage>();
  auto texture = std::make_shared<Texture2D>(128, 64);
  raw->SetTexture(texture);
  // Starts at a quarter of the width and spans half of it, so u runs from 0.25 to 0.75. The native
  // size follows the same part: 128 * 0.5 = 64 wide and the full 64 high.
  raw->SetUvRect({0.25f, 0, 0.5f, 1});
  Draw();
  ASSERT_EQ(list_.vertices.size(), 4u);
  EXPECT_EQ(list_.vertices[0].uv, Vec2(0.25f, 0));
  EXPECT_EQ(list_.vertices[2].uv, Vec2(0.75f, 1));
  raw->SetNativeSize();
  EXPECT_EQ(static_cast<RectTransform*>(raw->GetTransform())->SizeDelta(), Vec2(64, 64));
}

TEST_F(DrawTest, TheRendererDrawsRootCanvasesBySortingOrderAndNestedOnesWithinThem) {
  MakeCanvas();
  MakeImage("Base", {10, 10}, {0, 0}, Color::Red());
  GameObject* popupRoot = GameObject::CreateWith<RectTransform>("Popup");
  // A negative order puts this canvas underneath the main one, although it was created later.
  popupRoot->AddComponent<Canvas>()->SetSortingOrder(-1);
  MakeImage("Behind", {10, 10}, {0, 0}, Color::Green(), popupRoot->GetTransform());
  // A canvas inside the main one draws as part of it, in its place in the tree, and only once.
  RectTransform* nested = Element("Nested", {10, 10});
  nested->GetGameObject()->AddComponent<Canvas>()->SetSortingOrder(10);
  MakeImage("Inside", {10, 10}, {0, 0}, Color::Blue(), nested);

  UiDrawList list;
  UiLayers::Build(list);
  // Three quads. If the nested canvas were also drawn as a root, Inside would appear twice.
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_EQ(list.vertices[0].color, Color::Green());
  EXPECT_EQ(list.vertices[4].color, Color::Red());
  EXPECT_EQ(list.vertices[8].color, Color::Blue());
  // The main canvas and Popup; the nested one does not count as a root.
  EXPECT_EQ(Canvas::RootCanvases().size(), 2u);
}

TEST_F(DrawTest, ANewSortingOrderTakesEffectWithoutTheCanvasLifecycle) {
  // Behaviours derived from a canvas see only the scene's callbacks, never a re-sort.
  class CountingCanvas : public Canvas {
   public:
    int enables = 0, disables = 0;
    void OnEnable() override {
      ++enables;
      // Passes the call on, so that the canvas still does its own work when enabled and the count
      // is only an addition.
      Canvas::OnEnable();
    }
    void OnDisable() override {
      ++disables;
      Canvas::OnDisable();
    }
  };
  MakeCanvas();
  MakeImage("Base", {10, 10}, {0, 0}, Color::Red());
  GameObject* popupRoot = GameObject::CreateWith<RectTransform>("Popup");
  auto* popup = popupRoot->AddComponent<CountingCanvas>();
  popup->SetSortingOrder(1);
  MakeImage("Over", {10, 10}, {0, 0}, Color::Green(), popupRoot->GetTransform());
  UiDrawList list;
  UiLayers::Build(list);
  ASSERT_EQ(list.vertices.size(), 8u);
  // Order 1 puts the popup on top, so its quad comes second.
  EXPECT_EQ(list.vertices[4].color, Color::Green());

  popup->SetSortingOrder(-1);
  // Cleared so that the count of 8 and the indices refer to the second build alone.
  list.Clear();
  UiLayers::Build(list);
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.vertices[0].color, Color::Green());
  // The canvas with the lowest order is last in this list, yet it is drawn first.
  EXPECT_EQ(Canvas::RootCanvases().back(), popup);
  // The single enable comes from adding the component. Changing the order must not add another, or
  // a disable, because derived behaviours would react to it.
  EXPECT_EQ(popup->enables, 1);
  EXPECT_EQ(popup->disables, 0);
}

}  // namespace
}  // namespace engine::testing
