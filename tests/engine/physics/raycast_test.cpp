/*
 * Checks mesh raycasts against answers worked out by hand, from matrices, or by an exhaustive
 * search. The fixture builds objects with colliders in a test world, and the static physics
 * queries then find them without being handed a list. The tests go from a flat quad and a tilted
 * triangle to ordering, enabling and destruction, transformed parents, a large random mesh, and
 * the rules for which mesh a collider uses and when its search tree is rebuilt. Edited mesh arrays
 * need a call to Changed() before queries are expected to follow them.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/physics/test_meshes.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::MakeQuad;
using testing::MakeTriangleSoup;

class RaycastTest : public ::testing::Test {
 protected:
  // The position is local, so it is relative to the parent when one is given. A null mesh is
  // allowed and gives a collider that cannot be hit.
  MeshCollider* AddCollider(const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position = {0, 0, 0},
                            Transform* parent = nullptr) {
    GameObject* o = world_.Create(name, parent);
    o->GetTransform()->SetLocalPosition(position);
    auto* c = o->AddComponent<MeshCollider>();
    c->SetSharedMesh(std::move(mesh));
    return c;
  }
  // A miss gives an empty string, which differs from the names used here, so one comparison checks
  // both that something was hit and what it was.
  static std::string HitName(const Ray& ray) {
    auto hit = Physics::Raycast(ray);
    return hit ? hit->GetGameObject()->Name() : "";
  }

  testing::TestWorld world_;
};

// The quad's uv runs (x + 1) / 2, (y + 1) / 2; a ray from either side must find it.
TEST_F(RaycastTest, QuadTextureCoordinatesFromBothSides) {
  AddCollider("Quad", MakeQuad());
  // Both diagonals of the quad are covered: (0.5, 0.5) lies on one, (-0.2, 0.2) on the other and
  // (0, 0) on both. Whichever one separates the two triangles, some rays strike the shared edge
  // and must not slip through.
  const Vec2 points[] = {{0, 0},       {0.37f, -0.81f},   {-0.999f, 0.999f},
                         {0.5f, 0.5f}, {0.99999f, -0.3f}, {-0.2f, 0.2f}};
  for (Vec2 p : points) {
    for (float side : {-1.0f, 1.0f}) {
      SCOPED_TRACE(::testing::Message() << "point " << p.x << "," << p.y << " side " << side);
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(Ray({p.x, p.y, 5 * side}, {0, 0, -side}), Physics::kInfinity, hit));
      // For the point (0.37, -0.81) the expected coordinates are (0.685, 0.095), the same from
      // both sides.
      EXPECT_NEAR(hit.textureCoord.x, (p.x + 1) / 2, 1e-5);
      EXPECT_NEAR(hit.textureCoord.y, (p.y + 1) / 2, 1e-5);
      EXPECT_NEAR(hit.distance, 5, 1e-5);
      EXPECT_NEAR(hit.point.z, 0, 1e-5);
      // The normal faces the ray, whichever way the quad is wound.
      EXPECT_NEAR(hit.normal.z, side, 1e-6);
    }
  }
  EXPECT_FALSE(Physics::Raycast(Ray({1.2f, 0, -5}, {0, 0, 1})));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, -1}))) << "a ray pointing away must miss";
}

// Barycentric weights of the triangle's three corners; each row used below sums to 1, which keeps
// the target in the triangle's plane.
struct Weights {
  float w0, w1, w2;
};

TEST_F(RaycastTest, TiltedTriangleInterpolatesUvWithBarycentricWeights) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 a{0.3f, -1.2f, 2.0f}, b{2.1f, 0.4f, 1.1f}, c{-0.7f, 1.9f, 3.3f};
  const Vec2 ua{0.1f, 0.9f}, ub{0.8f, 0.25f}, uc{0.45f, 0.05f};
  mesh->positions = {a, b, c};
  mesh->uvs = {ua, ub, uc};
  mesh->indices = {0, 1, 2};
  mesh->Changed();
  AddCollider("Tri", mesh);
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  // The added offset is shorter than the unit normal, so the slanted direction stays on the
  // normal's side of the plane while the ray still meets the triangle at an angle.
  const Vec3 slant = glm::normalize(normal + Vec3{0.3f, -0.2f, 0.1f});
  // The last two rows test the borders: a zero weight puts the target on the edge between a and c,
  // and 0.0001 puts it just inside the edge between b and c.
  const Weights table[] = {{1 / 3.f, 1 / 3.f, 1 / 3.f},
                           {0.7f, 0.2f, 0.1f},
                           {0.05f, 0.05f, 0.9f},
                           {0.0001f, 0.4999f, 0.5f},
                           {0.6f, 0.0f, 0.4f}};
  for (const Weights& w : table) {
    SCOPED_TRACE(::testing::Message() << w.w0 << " " << w.w1 << " " << w.w2);
    const Vec3 target = a * w.w0 + b * w.w1 + c * w.w2;
    const Vec2 uv = ua * w.w0 + ub * w.w1 + uc * w.w2;
    for (float side : {1.0f, -1.0f}) {
      const Vec3 origin = target + slant * (3.0f * side);
      RaycastHit hit;
      // The direction passed in is 3 units long, yet the distance must come back as 3 and not 1,
      // because it is measured in world units and not in multiples of that direction.
      ASSERT_TRUE(Physics::Raycast(Ray(origin, target - origin), 100, hit));
      EXPECT_NEAR(hit.textureCoord.x, uv.x, 1e-5);
      EXPECT_NEAR(hit.textureCoord.y, uv.y, 1e-5);
      EXPECT_NEAR(hit.distance, 3.0f, 1e-5);
      EXPECT_NEAR(glm::distance(hit.point, target), 0, 1e-5);
      EXPECT_NEAR(hit.barycentricCoordinate.x, w.w0, 1e-5);
      // The hit normal flips with the side the ray comes from, so only its line is compared here;
      // the next check settles its sign.
      EXPECT_NEAR(std::fabs(glm::dot(hit.normal, normal)), 1, 1e-6);
      EXPECT_LT(glm::dot(hit.normal, target - origin), 0) << "normal must face the ray";
    }
  }
}

TEST_F(RaycastTest, NearestOfSeveralAndAllInOrder) {
  // Middle is added first so that the order of creation cannot pass for the order of distance. Far
  // is shifted to cover x from -0.5 to 1.5, which takes in 0.2 but not -0.9.
  AddCollider("Middle", MakeQuad(), {0, 0, 3});
  AddCollider("Near", MakeQuad(), {0, 0, 1});
  AddCollider("Far", MakeQuad(), {0.5f, 0, 5});
  const Ray forward({0.2f, 0.1f, -10}, {0, 0, 1});
  EXPECT_EQ(HitName(forward), "Near");
  EXPECT_EQ(HitName(Ray({0.2f, 0.1f, 10}, {0, 0, -1})), "Far");
  EXPECT_EQ(HitName(Ray({-0.9f, 0.1f, 10}, {0, 0, -1})), "Middle") << "outside Far's square";
  // Near lies 11 units from the origin at z = -10, so 10.5 falls short, while a limit of exactly
  // 11 still counts as a hit.
  EXPECT_FALSE(Physics::Raycast(forward, 10.5f)) << "nothing within 10.5";
  EXPECT_TRUE(Physics::Raycast(forward, 11.0f));

  auto all = Physics::RaycastAll(forward);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].GetGameObject()->Name(), "Near");
  EXPECT_EQ(all[1].GetGameObject()->Name(), "Middle");
  EXPECT_EQ(all[2].GetGameObject()->Name(), "Far");
  EXPECT_FLOAT_EQ(all[2].distance, 15);
  // The distances are 11, 13 and 15, so a limit of 13.5 keeps the first two.
  EXPECT_EQ(Physics::RaycastAll(forward, 13.5f).size(), 2u);
}

TEST_F(RaycastTest, OnlyEnabledCollidersOnActiveObjectsCount) {
  GameObject* holder = world_.Create("Holder");
  MeshCollider* near = AddCollider("Near", MakeQuad(), {0, 0, 1}, holder->GetTransform());
  AddCollider("Far", MakeQuad(), {0, 0, 2});
  // This one sits in front of Near, so it would win every query below if a missing mesh could be
  // hit.
  MeshCollider* empty = AddCollider("Empty", nullptr, {0, 0, 0.5f});
  const Ray ray({0, 0, -5}, {0, 0, 1});
  EXPECT_EQ(HitName(ray), "Near");

  near->SetEnabled(false);
  EXPECT_EQ(HitName(ray), "Far");
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
  near->SetEnabled(true);
  holder->SetActive(false);
  EXPECT_EQ(HitName(ray), "Far") << "a collider under an inactive parent does not count";
  holder->SetActive(true);
  EXPECT_EQ(HitName(ray), "Near");

  // Destroyed at the end of a frame: afterwards it is gone, and a hit kept from before reads none.
  RaycastHit kept;
  ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, kept));
  Destroy(near->GetGameObject());
  world_.StepFrames(1);
  EXPECT_EQ(HitName(ray), "Far");
  EXPECT_EQ(kept.Collider(), nullptr);
  EXPECT_EQ(kept.GetGameObject(), nullptr);

  // A collider with no mesh, or whose mesh lost its triangles, never hits.
  empty->SetSharedMesh(std::make_shared<Mesh>());
  EXPECT_EQ(HitName(ray), "Far");
}

TEST_F(RaycastTest, ColliderFollowsMovedRotatedScaledParent) {
  GameObject* parent = world_.Create("Parent");
  parent->GetTransform()->SetPosition({3, -2, 7});
  parent->GetTransform()->SetEulerAngles({30, 45, 10});
  parent->GetTransform()->SetLocalScale({2, 0.5f, 3});
  MeshCollider* quad = AddCollider("Quad", MakeQuad(), {0.4f, 1.0f, -0.5f}, parent->GetTransform());
  Transform* t = quad->GetTransform();
  // Turning a child under an unevenly scaled parent shears it in world space. A single position,
  // rotation and scale cannot express that, so the expected points and normals come from the full
  // matrix.
  t->SetLocalEulerAngles({-20, 70, 5});
  t->SetLocalScale({1.5f, 1, 0.7f});

  const Vec2 locals[] = {{0.25f, -0.6f}, {-0.9f, 0.9f}, {0.0f, 0.0f}, {0.7f, 0.1f}};
  for (Vec2 p : locals) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    // Starting from a known local point fixes the answer in advance: (0.25, -0.6) must read back
    // as uv (0.625, 0.2) however the quad is placed.
    const Vec3 target = t->TransformPoint({p.x, p.y, 0});
    const Vec3 origin = target + Vec3{1.5f, 4.0f, -2.5f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(origin, target - origin), Physics::kInfinity, hit));
    EXPECT_NEAR(hit.textureCoord.x, (p.x + 1) / 2, 1e-5);
    EXPECT_NEAR(hit.textureCoord.y, (p.y + 1) / 2, 1e-5);
    EXPECT_NEAR(hit.distance, glm::distance(origin, target), 1e-4);
    EXPECT_NEAR(glm::distance(hit.point, target), 0, 1e-4);
    EXPECT_EQ(hit.GetTransform(), t);
    // Under uneven scale the world normal is the inverse transpose of the local one.
    const Vec3 expected =
        glm::normalize(glm::transpose(glm::inverse(Mat3(t->LocalToWorldMatrix()))) * Vec3{0, 0, 1});
    EXPECT_NEAR(std::fabs(glm::dot(hit.normal, expected)), 1, 1e-5);
  }
  // The same world ray misses once the parent has moved on.
  const Vec3 target = t->TransformPoint({0, 0, 0});
  // The target was taken from the old pose. Raising the parent by 10 moves the quad further than
  // its own extent, so the old ray has nothing left to meet.
  parent->GetTransform()->SetPosition({3, 8, 7});
  EXPECT_FALSE(Physics::Raycast(Ray(target + Vec3{0, 0, -20}, {0, 0, 1})));
}

TEST_F(RaycastTest, TreeAgreesWithBruteForceOnRandomMesh) {
  auto soup = MakeTriangleSoup(2000, 7);
  MeshCollider* collider = AddCollider("Soup", soup, {0.5f, -0.25f, 1});
  collider->GetTransform()->SetLocalEulerAngles({10, 20, 30});
  collider->GetTransform()->SetLocalScale({1, 2, 0.5f});
  // The fixed seed repeats the same rays on each run, so the index in a failure message leads back
  // to the same ray.
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> u(-1, 1);
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 origin = Vec3{u(rng), u(rng), u(rng)} * 3.0f;
    // Half the rays aim into the mesh, half go anywhere.
    const Vec3 dir = i % 2 ? Vec3{u(rng), u(rng), u(rng)} : Vec3{u(rng), u(rng), u(rng)} * 0.5f - origin;
    if (glm::length(dir) < 1e-3f) continue;
    const Ray ray(origin, dir);
    // Every fifth ray is cut off at 2 units so that the limit is compared as well. Five is odd, so
    // both the aimed and the free rays get their share.
    const float maxDistance = i % 5 == 0 ? 2.0f : Physics::kInfinity;
    RaycastHit tree, brute;
    const bool a = Physics::Raycast(ray, maxDistance, tree);
    const bool b = Physics::RaycastBruteForce(ray, maxDistance, brute);
    ASSERT_EQ(a, b) << "ray " << i;
    if (!a) continue;
    ++hits;
    // The tolerance grows with distance beyond 1, as float error does: at distance 4 it is 4e-5.
    ASSERT_NEAR(tree.distance, brute.distance, 1e-5f * std::max(1.0f, brute.distance)) << "ray " << i;
    // Where triangles cross or meet, the two searches may settle on different ones at nearly the
    // same distance. Their texture coordinates are comparable only when the triangle is the same.
    if (tree.triangleIndex == brute.triangleIndex) {
      EXPECT_NEAR(tree.textureCoord.x, brute.textureCoord.x, 1e-6);
      EXPECT_NEAR(tree.textureCoord.y, brute.textureCoord.y, 1e-6);
    }
  }
  EXPECT_GT(hits, 500) << "the test must exercise hits, not only misses";
}

TEST_F(RaycastTest, TakesTheMeshFilterMeshUnlessOneIsSet) {
  GameObject* o = world_.Create("Nail");
  auto* filter = o->AddComponent<MeshFilter>(MakeQuad());
  auto* collider = o->AddComponent<MeshCollider>();
  const Ray ray({0.5f, 0.5f, -5}, {0, 0, 1});
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-5);

  // The filter's mesh swapped for one moved along z: the collider follows it.
  auto moved = MakeQuad();
  for (Vec3& p : moved->positions) p.z = 1;
  moved->Changed();
  filter->SetSharedMesh(moved);
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6, 1e-5);
  // A mesh set on the collider wins over the filter's.
  collider->SetSharedMesh(MakeQuad());
  // The filter's mesh is still at z = 1, which would give 6, so 5 shows that the collider's own
  // mesh at z = 0 was used.
  EXPECT_NEAR(Physics::Raycast(ray)->distance, 5, 1e-5);
  // Both must be cleared, since a collider without its own mesh falls back to the filter's.
  filter->SetSharedMesh(nullptr);
  collider->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(RaycastTest, ChangedMeshIsRebuilt) {
  auto mesh = MakeQuad();
  AddCollider("Quad", mesh);
  const Ray ray({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(Physics::Raycast(ray));
  for (Vec3& p : mesh->positions) p.z += 2;
  mesh->Changed();
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7, 1e-5);
  // Arrays rewritten without Changed() may leave the tree stale but must never be read past.
  mesh->indices[0] = 99;
  mesh->indices[4] = 99;
  EXPECT_FALSE(Physics::Raycast(ray)) << "both triangles now name a vertex that does not exist";
  // Now the arrays are shorter than when the tree was built: one triangle remains, and only one
  // vertex for it to name.
  mesh->indices.resize(3);
  mesh->positions.resize(1);
  EXPECT_FALSE(Physics::Raycast(ray));
}

}  // namespace
}  // namespace engine
