/*
 * Adds quads and triangles to a UI draw list and checks what it keeps and how it batches them.
 * Once a view is set, the list drops shapes that lie outside the view or clip rectangle and shapes
 * that are transparent at every vertex. What remains joins the current batch or starts a new one,
 * and each batch tracks whether all its colours are opaque.
 */
#include "engine/render/ui_draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/texture2d.h"

namespace engine {
namespace {

struct CullCase {
  const char* name;
  Vec2 lowerLeft;  // of a 10 x 10 quad
  float alpha;
  bool clipped;  // to the left half of the view
  bool kept;
};

// A 100 x 50 view; each case adds one quad and expects it kept or dropped.
TEST(UiDrawListTest, DropsOnlyWhatChangesNoPixel) {
  // Edges count as inside: a quad whose bottom is at y = 50 touches the view's top and is kept,
  // while at y = 51 it is dropped. On the left, x = -11 puts the right side at -1, just out of
  // view.
  const CullCase cases[] = {
      {"inside", {40, 20}, 1, false, true},
      {"straddling the left edge", {-5, 20}, 1, false, true},
      {"touching the top edge", {40, 50}, 1, false, true},
      {"left of the view", {-11, 20}, 1, false, false},
      {"above the view", {40, 51}, 1, false, false},
      {"right of the view", {101, 0}, 1, false, false},
      {"barely visible", {40, 20}, 0.01f, false, true},
      {"fully transparent", {40, 20}, 0, false, false},
      {"inside the clip rectangle", {10, 10}, 1, true, true},
      {"outside the clip rectangle", {70, 10}, 1, true, false},
  };
  for (const CullCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiDrawList list;
    list.SetView({0, 0, 100, 50});
    if (c.clipped) list.SetClip(true, {0, 0, 50, 50});
    const Vec2 p = c.lowerLeft;
    const Vec2 corners[4] = {p, p + Vec2(0, 10), p + Vec2(10, 10), p + Vec2(10, 0)};
    list.AddQuad(nullptr, corners, {0, 0, 1, 1}, {1, 1, 1, c.alpha});
    std::vector<UiVertex> verts(4);
    for (int i = 0; i < 4; ++i) verts[i] = {corners[i], {0, 0}, {1, 1, 1, c.alpha}};
    list.AddTriangles(nullptr, verts, {0, 1, 2, 0, 2, 3});
    // The same shape goes in once as a quad and once as two triangles, so both routes must agree:
    // 6 + 6 indices, or none.
    EXPECT_EQ(list.indices.size(), c.kept ? 12u : 0u);
    EXPECT_EQ(list.batches.empty(), !c.kept);
  }
}

// A batch stays opaque only while every part that joins it is; a translucent part makes the
// whole batch blend, and the next batch starts opaque again.
TEST(UiDrawListTest, ABatchIsOpaqueOnlyWhileEveryPartInItIs) {
  Texture2D texture(2, 2), other(2, 2);
  const Vec2 corners[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  UiDrawList list;
  list.AddQuad(&texture, corners, {0, 0, 1, 1}, Color::White());
  EXPECT_TRUE(list.batches.back().opaqueColours);
  std::vector<UiVertex> fading(4);
  // One corner at alpha 0.9 is enough to make the whole part translucent.
  for (int i = 0; i < 4; ++i) fading[i] = {corners[i], {0, 0}, {1, 1, 1, i == 3 ? 0.9f : 1.0f}};
  list.AddTriangles(&texture, fading, {0, 1, 2, 0, 2, 3});
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_FALSE(list.batches.back().opaqueColours);
  // An opaque part that joins later must not turn blending off again for the translucent part
  // already in the batch.
  list.AddQuad(&texture, corners, {0, 0, 1, 1}, Color::White());
  EXPECT_FALSE(list.batches.back().opaqueColours);
  list.AddQuad(&other, corners, {0, 0, 1, 1}, Color::White());
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_TRUE(list.batches.back().opaqueColours);
}

TEST(UiDrawListTest, TrianglesWithOneVisibleVertexAndListsWithoutAViewAreKept) {
  UiDrawList list;
  list.SetView({0, 0, 100, 50});
  const std::vector<UiVertex> fade = {
      {{0, 0}, {0, 0}, {1, 1, 1, 0}}, {{0, 10}, {0, 0}, {1, 1, 1, 0}}, {{10, 10}, {0, 0}, {1, 1, 1, 0.5f}}};
  // Two vertices have alpha 0 and the third 0.5, so the colours blended between them still show.
  list.AddTriangles(nullptr, fade, {0, 1, 2});
  EXPECT_EQ(list.indices.size(), 3u);

  UiDrawList unbounded;
  const Vec2 far[4] = {{-500, -500}, {-500, -490}, {-490, -490}, {-490, -500}};
  unbounded.AddQuad(nullptr, far, {0, 0, 1, 1}, Color::Clear());
  // With no view set nothing is dropped, neither for its position nor for its alpha.
  EXPECT_EQ(unbounded.indices.size(), 6u);
}

}  // namespace
}  // namespace engine
