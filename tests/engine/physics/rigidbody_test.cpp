/*
 * Checks how rigid bodies move under gravity, set velocities, forces and impulses, and which
 * bodies physics leaves alone. Most tests add a body to a test world, advance it in fixed steps
 * and compare the transform with the closed formula; the force test steps its body directly to
 * control the interval. The last test follows a piece through detaching, falling and destruction.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/test_meshes.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  Rigidbody* AddBody(const std::string& name, Vec3 position) {
    GameObject* o = world_.Create(name);
    o->GetTransform()->SetPosition(position);
    return o->AddComponent<Rigidbody>();
  }
  testing::TestWorld world_;
};

TEST_F(RigidbodyTest, FallsByHalfGTSquaredAtAnyFixedStep) {
  for (float step : {1 / 60.0f, 1 / 30.0f, 1 / 144.0f}) {
    SCOPED_TRACE(step);
    Time::SetFixedDeltaTime(step);
    Rigidbody* body = AddBody("Piece", {1, 10, 2});
    world_.Step(1.0);
    // A float step does not divide a second exactly, so the steps are rounded to a whole count and
    // t is the time they really cover.
    const double t = std::llround(1.0 / step) * static_cast<double>(step);
    const Vec3 p = body->GetTransform()->Position();
    // After one second y is about 10 - 4.905 = 5.095. Moving each step by its final velocity would
    // be off by 4.905 / 60, about 0.08, at 60 steps, far beyond this tolerance.
    EXPECT_NEAR(p.y, 10 - 9.81 * t * t / 2, 2e-4);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.z, 2, 1e-6);
    EXPECT_NEAR(body->velocity.y, -9.81 * t, 1e-4);
    Destroy(body->GetGameObject());
    world_.StepFrames(1);
  }
}

TEST_F(RigidbodyTest, KinematicDisabledAndGravityFreeBodies) {
  Rigidbody* kinematic = AddBody("Kinematic", {0, 5, 0});
  kinematic->isKinematic = true;
  kinematic->velocity = {1, 0, 0};
  Rigidbody* disabled = AddBody("Disabled", {0, 5, 0});
  disabled->SetEnabled(false);
  Rigidbody* drifting = AddBody("Drifting", {0, 5, 0});
  drifting->useGravity = false;
  drifting->velocity = {2, 0, -1};
  // Angular velocity is in degrees per second, so one second gives the quarter turn checked below.
  drifting->angularVelocity = {0, 90, 0};
  world_.Step(1.0);
  EXPECT_EQ(kinematic->GetTransform()->Position(), Vec3(0, 5, 0));
  EXPECT_EQ(disabled->GetTransform()->Position(), Vec3(0, 5, 0));
  const Vec3 p = drifting->GetTransform()->Position();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, 5, 1e-6);
  EXPECT_NEAR(p.z, -1, 1e-4);
  EXPECT_NEAR(math::Angle(drifting->GetTransform()->Rotation(), math::Euler(0, 90, 0)), 0, 0.05f);

  // Releasing a kinematic body hands it to physics from the next frame on.
  kinematic->isKinematic = false;
  world_.StepFrames(1);
  EXPECT_LT(kinematic->GetTransform()->Position().y, 5);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesScaleWithMass) {
  Rigidbody* body = AddBody("Body", {0, 0, 0});
  body->useGravity = false;
  body->mass = 2;
  // An impulse changes the velocity at once, without a step: 4 / 2 = 2.
  body->AddForce({0, 0, 4}, ForceMode::Impulse);
  EXPECT_NEAR(body->velocity.z, 2, 1e-6);
  body->AddForce({6, 0, 0});
  // The force gives 6 / 2 = 3 units of acceleration, so half a second adds 1.5; the second step
  // must add nothing.
  body->Step(0.5f);
  EXPECT_NEAR(body->velocity.x, 1.5f, 1e-6) << "a force acts for one step only";
  body->Step(0.5f);
  EXPECT_NEAR(body->velocity.x, 1.5f, 1e-6);
}

// A clipped shell piece: detached, given a body, its collider removed; it falls away while play
// keeps casting rays, and is destroyed later without anyone touching it afterwards.
TEST_F(RigidbodyTest, DetachedPieceFallsAndCanBeDestroyedMidFlight) {
  GameObject* nail = world_.Create("Nail");
  nail->GetTransform()->SetPosition({0, 1, 0});
  GameObject* piece = world_.Create("Piece", nail->GetTransform());
  auto* collider = piece->AddComponent<MeshCollider>();
  collider->SetSharedMesh(testing::MakeQuad());
  const Ray ray({0, 1, -5}, {0, 0, 1});
  ASSERT_TRUE(Physics::Raycast(ray));

  piece->GetTransform()->SetParent(nullptr);
  piece->AddComponent<Rigidbody>();
  // Half a second of falling covers about 9.81 * 0.25 / 2 = 1.23, enough to take the centre from y
  // = 1 to below 0 and the quad's top edge below the ray.
  world_.Step(0.5);
  EXPECT_LT(piece->GetTransform()->Position().y, 0);
  EXPECT_FALSE(Physics::Raycast(ray)) << "the falling piece took its collider along";
  Destroy(collider);
  world_.StepFrames(1);
  EXPECT_EQ(piece->GetComponent<MeshCollider>(), nullptr);
  Destroy(piece);
  world_.Step(0.5);
  // A body added and destroyed within one frame, too.
  GameObject* brief = world_.Create("Brief");
  brief->AddComponent<Rigidbody>();
  // This body is gone before a single frame has run, so the frames after it must not find it still
  // registered.
  DestroyImmediate(brief);
  world_.StepFrames(2);
}

}  // namespace
}  // namespace engine
