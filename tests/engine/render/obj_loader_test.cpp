/*
 * Parses OBJ text into meshes and checks the vertices, indices and normals that result, then feeds
 * in damaged files. The good cases call Mesh::ParseObj directly with a name for the text. The bad
 * ones are written to disk and loaded through Resources, so they also cover the path in the log
 * and the empty result.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/render_resources.h"
#include "engine/resources/resources.h"
#include "tests/engine/render/render_testing.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;
using testing::WriteFile;

TEST(ObjTest, QuadIsFannedAndCornersSharedByTheirIndexTriple) {
  TestWorld world;
  const char* obj = R"(# a unit quad facing -z
o quad
v 0 0 0
v 0 1 0
v 1 1 0
v 1 0 0
vt 0 0
vt 0 1
vt 1 1
vt 1 0
vn 0 0 -1
usemtl whatever
f 1/1/1 2/2/1 3/3/1 4/4/1
f -4/-4/-1 -2/-2/-1 -1/-1/-1
)";
  auto mesh = Mesh::ParseObj(obj, "quad.obj");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->TriangleCount(), 3u);
  EXPECT_EQ(mesh->positions.size(), 4u);  // the second face reuses the first face's corners
  // The four-cornered face becomes a fan around its first corner: 0 1 2, then 0 2 3. Negative
  // indices count back from the latest element, so with four positions -4, -2 and -1 mean the
  // first, third and fourth, which gives 0 2 3 again.
  EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 3}));
  EXPECT_EQ(mesh->uvs[2], (Vec2{1, 1}));
  EXPECT_EQ(mesh->normals[0], (Vec3{0, 0, -1}));
  EXPECT_EQ(mesh->GetBounds().max, (Vec3{1, 1, 0}));
}

TEST(ObjTest, MissingNormalsPointOutOfClockwiseFrontFaces) {
  // Seen from -z (looking along +z), 1 -> 2 -> 3 runs clockwise: the front faces the viewer.
  auto mesh = Mesh::ParseObj("v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n", "tri.obj");
  ASSERT_TRUE(mesh);
  // Missing uvs stay empty, while missing normals are computed.
  EXPECT_TRUE(mesh->uvs.empty());
  ASSERT_EQ(mesh->normals.size(), 3u);
  // The edges from the first corner are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0,
  // -1). Swapping the operands would turn the normal away from the viewer.
  EXPECT_NEAR(mesh->normals[0].z, -1.0f, 1e-6f);
}

struct BadObj {
  const char* name;
  const char* text;
  // A part of the expected error line, chosen to tell this refusal from the others or to pin down
  // the index, token or line it reports.
  const char* reason;
};

class BadObjTest : public ::testing::TestWithParam<BadObj> {};

TEST_P(BadObjTest, LogsThePathAndLoadsAsNone) {
  TestWorld world;
  RegisterRenderResourceKinds();
  const auto root = world.DataDir() / "content";
  WriteFile(root / "Model" / "Broken.obj", GetParam().text);
  Resources::SetRoot(root);
  // Cleared after the setup so that the error lines found below come from the load.
  Log::Clear();
  EXPECT_EQ(Resources::Load<Mesh>("Model/Broken"), nullptr);
  EXPECT_TRUE(Log::Contains("Broken.obj", LogLevel::Error));
  EXPECT_TRUE(Log::Contains(GetParam().reason, LogLevel::Error)) << Log::Entries().back().text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadObjTest,
    ::testing::Values(
        BadObj{"PositionPastTheEnd", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "out of range"},
        BadObj{"ZeroIndex", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "bad position index"},
        BadObj{"NegativePastTheStart", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -4\n", "out of range"},
        BadObj{"UvPastTheEnd", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf 1/1 2/2 3/1\n", "uv index 2"},
        BadObj{"NormalPastTheEnd", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n", "normal index"},
        BadObj{"IndexBeforeItsVertex", "v 0 0 0\nv 1 0 0\nf 1 2 3\nv 0 1 0\n", "line 3"},
        BadObj{"BadNumber", "v 0 zero 0\n", "bad number"},
        // Not-a-number and infinite coordinates would poison the ray casts' bounding volumes.
        BadObj{"NanPosition", "v 0 nan 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n",
               "'nan' is not a finite number in 'v'"},
        BadObj{"InfinitePosition", "v 0 0 0\nv -inf 0 0\nv 0 1 0\nf 1 2 3\n",
               "line 2: '-inf' is not a finite"},
        BadObj{"InfiniteNormal", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 infinity 0\nf 1//1 2//1 3//1\n",
               "not a finite number in 'vn'"},
        BadObj{"NanUv", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt NaN 0\nf 1/1 2/1 3/1\n",
               "not a finite number in 'vt'"},
        BadObj{"TwoCornerFace", "v 0 0 0\nv 1 0 0\nf 1 2\n", "three corners"},
        BadObj{"NoFaces", "v 0 0 0\n", "no faces"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
