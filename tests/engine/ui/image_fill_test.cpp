#include "engine/ui/image_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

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

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheFilledShareOfTheRectangle) {
  const FillCase c = GetParam();
  const Rect rect{10, 20, 200, 100};
  UiMesh mesh;
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, c.method, c.origin, true, c.amount,
                        Color::White());
  // Radial fills turn in the rectangle's own proportions, so eighths of a turn are exact shares.
  EXPECT_NEAR(MeshArea(mesh), rect.width * rect.height * c.amount, 1e-1f);
  for (const UiVertex& v : mesh.parts[0].vertices) {
    EXPECT_GE(v.position.x, rect.x - 1e-3f);
    EXPECT_LE(v.position.x, rect.XMax() + 1e-3f);
    EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
    EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
  }
}

std::string FillName(const ::testing::TestParamInfo<FillCase>& info) {
  static const char* const kMethods[] = {"Horizontal", "Vertical", "Radial"};
  return std::string(kMethods[static_cast<int>(info.param.method)]) + "From" +
         std::to_string(info.param.origin) + "_" + std::to_string(static_cast<int>(info.param.amount * 1000));
}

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
  const Vec2 end = mesh.parts[0].vertices.back().position;
  EXPECT_NEAR(end.x, 100 - 100 * std::tan(22.5f * math::kDeg2Rad), 1e-3f);
  EXPECT_NEAR(end.y, 0, 1e-3f);
  mesh.Clear();
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, FillMethod::Radial360, fill_origin::kRadialBottom,
                        false, 0.25f, Color::White());
  EXPECT_NEAR(mesh.parts[0].vertices.back().position.x, 200, 1e-3f);  // anticlockwise: to the right
  EXPECT_NEAR(mesh.parts[0].vertices.back().position.y, 50, 1e-3f);
  mesh.Clear();
  AppendFilledRectangle(mesh, nullptr, rect, {0, 0, 1, 1}, FillMethod::Radial360, 0, true, 0, Color::White());
  EXPECT_EQ(mesh.VertexCount(), 0u);
}

}  // namespace
}  // namespace engine
