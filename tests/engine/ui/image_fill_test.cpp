/*
 * Checks the geometry of partly filled and nine-sliced rectangles by reading back the meshes that
 * the append functions produce. The fill tests add up triangle areas and compare texture
 * coordinates with positions. The slicing tests reduce each group of four vertices to its bounding
 * box and compare the boxes, in order, with an expected grid. The last tests go through an Image
 * on a canvas, to cover tinting, hit testing and a sprite without borders.
 */
#include "engine/ui/image_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_mesh.h"
#include "tests/engine/ui/ui_testing.h"

namespace engine {
namespace {

// Adds half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles would count twice and show up as too much area. A 60 x 100 strip, for instance, is two
// triangles of 3000 each, together the 0.3 share of a 200 x 100 rectangle.
float MeshArea(const UiMesh& mesh) {
  float area = 0;
  for (size_t p = 0; p < mesh.PartCount(); ++p) {
    const UiMeshPart& part = mesh.Part(p);
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
      const Vec2 a = part.vertices[part.indices[i]].position, b = part.vertices[part.indices[i + 1]].position,
                 c = part.vertices[part.indices[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
  }
  return area;
}

// The origin is a plain int because its meaning depends on the method: a side for the straight
// fills, a starting point for the radial one.
struct FillCase {
  FillMethod method;
  int origin;
  float amount;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledShareOfTheRectangle) {
  const FillCase c = GetParam();
  // The rectangle is neither square nor at the origin, so a forgotten offset or swapped axes would
  // change the numbers. An eighth of a turn from the bottom middle, for example, is a triangle
  // with legs 100 and 50, and its area of 2500 is 0.125 of 20000.
  const Rect rect{10, 20, 200, 100};
  UiMesh mesh;
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, c.method, c.origin, true, c.amount,
                        Color::White());
  // Radial fills turn in the rectangle's own proportions, so eighths of a turn are exact shares.
  EXPECT_NEAR(MeshArea(mesh), rect.width * rect.height * c.amount, 1e-1f);
  // A fill uncovers the picture and does not squeeze it: texture coordinates must stay
  // proportional to position in the whole rectangle. Filled 0.3 from the left, the shape ends at x
  // = 70 with u = 0.3, not 1.
  for (const UiVertex& v : mesh.parts[0].vertices) {
    EXPECT_GE(v.position.x, rect.x - 1e-3f);
    EXPECT_LE(v.position.x, rect.XMax() + 1e-3f);
    EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
    EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so the amount is written
// in thousandths: 0.3 becomes 300. The array is indexed by the enum's value and must keep the
// enum's order.
std::string FillName(const ::testing::TestParamInfo<FillCase>& info) {
  static const char* const kMethods[] = {"Horizontal", "Vertical", "Radial"};
  return std::string(kMethods[static_cast<int>(info.param.method)]) + "From" +
         std::to_string(info.param.origin) + "_" + std::to_string(static_cast<int>(info.param.amount * 1000));
}

// The radial amounts are odd eighths, so each sweep starts at the middle of a side and ends
// exactly on a corner: the first corner for 0.125, the fourth for 0.875.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{FillMethod::Horizontal, fill_origin::kLeft, 0.3f},
                      FillCase{FillMethod::Horizontal, fill_origin::kRight, 0.7f},
                      FillCase{FillMethod::Vertical, fill_origin::kBottom, 0.25f},
                      FillCase{FillMethod::Vertical, fill_origin::kTop, 1.0f},
                      FillCase{FillMethod::Radial360, fill_origin::kRadialBottom, 0.125f},
                      FillCase{FillMethod::Radial360, fill_origin::kRadialTop, 0.375f},
                      FillCase{FillMethod::Radial360, fill_origin::kRadialLeft, 0.625f},
                      FillCase{FillMethod::Radial360, fill_origin::kRadialRight, 0.875f}),
    FillName);

TEST(RadialFillTest, SweepsClockwiseFromTheBottomByAngle) {
  UiMesh mesh;
  const Rect rect{0, 0, 200, 100};
  // A sixteenth of a turn clockwise from the bottom middle points 22.5 degrees to the left of down.
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, FillMethod::Radial360, fill_origin::kRadialBottom,
                        true, 0.0625f, Color::White());
  // The last vertex is taken as the moving end of the sweep, so this check depends on the order in
  // which the fill emits its vertices.
  const Vec2 end = mesh.parts[0].vertices.back().position;
  // The angle is applied in the rectangle's own proportions: the half width of 100 times tan 22.5°
  // (0.414) puts the end at x = 58.6. A true angle on screen would use the half height of 50 and
  // end at 79.3.
  EXPECT_NEAR(end.x, 100 - 100 * std::tan(22.5f * math::kDeg2Rad), 1e-3f);
  EXPECT_NEAR(end.y, 0, 1e-3f);
  mesh.Clear();
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, FillMethod::Radial360, fill_origin::kRadialBottom,
                        false, 0.25f, Color::White());
  EXPECT_NEAR(mesh.parts[0].vertices.back().position.x, 200, 1e-3f);  // anticlockwise: to the right
  EXPECT_NEAR(mesh.parts[0].vertices.back().position.y, 50, 1e-3f);
  // Without this Clear, the vertices of the previous fill would still be counted by the check that
  // a zero amount adds nothing.
  mesh.Clear();
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, FillMethod::Radial360, 0, true, 0, Color::White());
  EXPECT_EQ(mesh.VertexCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine::testing {
namespace {

// A 40 x 30 sprite whose borders are 8 left, 6 bottom, 10 right and 4 top, and so its cuts in
// texture coordinates.
constexpr Vec2 kSprite{40, 30};
constexpr Vec4 kBorder{8, 6, 10, 4};

// Returns the bounding box of every four consecutive vertices, in positions or in texture
// coordinates. It ignores the indices, so it works only while each piece has four vertices of its
// own, shared with no neighbour. Their order within a piece does not matter.
std::vector<Rect> Pieces(const UiMesh& mesh, bool uv) {
  std::vector<Rect> out;
  for (size_t p = 0; p < mesh.PartCount(); ++p) {
    const std::vector<UiVertex>& v = mesh.Part(p).vertices;
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
      Vec2 lo = uv ? v[i].uv : v[i].position, hi = lo;
      for (size_t k = i; k < i + 4; ++k) {
        lo = glm::min(lo, uv ? v[k].uv : v[k].position);
        hi = glm::max(hi, uv ? v[k].uv : v[k].position);
      }
      out.push_back(Rect::MinMax(lo, hi));
    }
  }
  return out;
}

struct SliceCase {
  const char* name;
  Rect rect;
  std::vector<Rect> pieces;  // bottom row first, left to right
};

class SlicedTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedTest, CornersKeepTheirSizeAndTheRestStretches) {
  const SliceCase& c = GetParam();
  UiMesh mesh;
  AppendSlicedRectangle(mesh, nullptr, c.rect, {0, 0, 1, 1}, kSprite, kBorder, Color::White());
  const std::vector<Rect> pieces = Pieces(mesh, false);
  // This has to stop the test on a mismatch, because the loop below uses the same index for both
  // lists.
  ASSERT_EQ(pieces.size(), c.pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectRectNear(pieces[i], c.pieces[i]);
  }
}

// Columns and rows as (start, length) pairs, combined row by row.
std::vector<Rect> Grid(std::vector<std::pair<float, float>> cols, std::vector<std::pair<float, float>> rows) {
  // Rows form the outer loop to match the order of SliceCase::pieces. Columns (0, 8), (8, 10) with
  // rows (0, 6), (6, 4) give the boxes 8 x 6, 10 x 6, 8 x 4 and 10 x 4.
  std::vector<Rect> out;
  for (auto [y, h] : rows)
    for (auto [x, w] : cols) out.push_back({x, y, w, h});
  return out;
}

// In the larger case the middle takes what the borders leave: 200 - 8 - 10 = 182 across and 100 -
// 6 - 4 = 90 up. At 9 x 5 both axes are half the border sums of 18 and 10, so 8 and 10 become 4
// and 5, and 6 and 4 become 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SlicedTest,
    ::testing::Values(
        SliceCase{"Larger",
                  {10, 20, 200, 100},
                  Grid({{10, 8}, {18, 182}, {200, 10}}, {{20, 6}, {26, 90}, {116, 4}})},
        // Exactly its borders: no centre and no edges, only the four corners.
        SliceCase{"JustTheBorders", {0, 0, 18, 10}, Grid({{0, 8}, {8, 10}}, {{0, 6}, {6, 4}})},
        // Narrower and lower than its borders: they shrink in proportion (8:10 and 6:4) and meet.
        SliceCase{"SmallerThanItsBorders", {0, 0, 9, 5}, Grid({{0, 4}, {4, 5}}, {{0, 3}, {3, 2}})},
        SliceCase{"Empty", {0, 0, 0, 0}, {}}),
    [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

TEST(SlicedUvTest, EachPieceShowsItsPartOfTheSprite) {
  // The sprite is the right half of its texture: cuts fall at border / sprite size of that half.
  const Rect uv{0.5f, 0, 0.5f, 1};
  UiMesh mesh;
  AppendSlicedRectangle(mesh, nullptr, {0, 0, 300, 300}, uv, kSprite, kBorder, Color::White());
  const std::vector<Rect> uvs = Pieces(mesh, true);
  ASSERT_EQ(uvs.size(), 9u);
  // Borders are scaled by the half of the texture that the sprite occupies, which gives u cuts at
  // 0.6 and 0.875. The v cuts use the full height: 0.2 and about 0.867.
  const float u1 = 0.5f + 8.0f / 40 * 0.5f, u2 = 1.0f - 10.0f / 40 * 0.5f;
  const float v1 = 6.0f / 30, v2 = 1.0f - 4.0f / 30;
  // With the bottom row first, pieces 0, 4 and 8 are the lower-left corner, the centre and the
  // upper-right corner. Between them they touch every cut on both axes.
  ExpectRectNear(uvs[0], Rect::MinMax({0.5f, 0}, {u1, v1}), 1e-5f);
  ExpectRectNear(uvs[4], Rect::MinMax({u1, v1}, {u2, v2}), 1e-5f);
  ExpectRectNear(uvs[8], Rect::MinMax({u2, v2}, {1, 1}), 1e-5f);
}

class SlicedImageTest : public UiFixture {
 protected:
  void SetUp() override { MakeCanvas(); }
  Image* MakeImage(Vec2 size, Vec4 border) {
    auto texture = std::make_shared<Texture2D>(static_cast<int>(kSprite.x), static_cast<int>(kSprite.y));
    auto* image = Element("Plate", size)->GetGameObject()->AddComponent<Image>();
    image->SetSprite(std::make_shared<Sprite>(texture, Rect{}, Vec2{0.5f, 0.5f}, border));
    image->SetType(ImageType::Sliced);
    return image;
  }
};

TEST_F(SlicedImageTest, DrawsNineTintedPiecesAndIsHitOverItsWholeRectangle) {
  // At 18 x 10 the element is exactly as large as its borders, so only the four corners remain,
  // and at four vertices each they make the 16 expected in the draw list.
  Image* image = MakeImage({18, 10}, kBorder);
  image->SetColor({1, 0.5f, 0.25f, 0.5f});
  EXPECT_EQ(Pieces(image->ScreenMesh(), false).size(), 4u);
  UiDrawList list;
  // The second argument multiplies alpha alone: 0.5 x 0.5 gives 0.25, while red, green and blue
  // stay as set.
  image->AppendTo(list, 0.5f);
  ASSERT_EQ(list.vertices.size(), 16u);
  for (const UiVertex& v : list.vertices) EXPECT_EQ(v.color, (Color{1, 0.5f, 0.25f, 0.25f}));
  // Touches find the element by its rectangle, pieces or not: its middle is a seam of corners.
  const Vec2 centre{540, 960};
  const auto hits = EventSystem::RaycastAll(centre);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, image->GetGameObject());
}

TEST_F(SlicedImageTest, ASpriteWithoutBordersStretchesWhole) {
  // MakeImage still sets the Sliced type, so zero borders must reduce slicing to one piece and
  // leave no empty ones around it.
  Image* image = MakeImage({300, 200}, {0, 0, 0, 0});
  const std::vector<Rect> pieces = Pieces(image->LocalMesh(), false);
  ASSERT_EQ(pieces.size(), 1u);
  // Local coordinates are measured from the element's pivot at its centre, so 300 x 200 starts at
  // (-150, -100) wherever the element sits on the canvas.
  ExpectRectNear(pieces[0], {-150, -100, 300, 200});
}

}  // namespace
}  // namespace engine::testing
