/*
 * Follows particle bursts from emission to their end: starting velocities, motion, fading, the
 * quads they add to the draw list, and what remains once a system is disabled or destroyed. The
 * tests fill in ParticleSettings, add a system to an object, then read its particles or rebuild
 * the draw list, where a particle takes four vertices. Screen-space particles are placed in
 * pixels, while the world-space test needs a main camera to project through.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ui_draw_list.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The position is set before the component is added, because a system with playOnEnable emits
  // during AddComponent.
  ParticleSystem* AddSystem(ParticleSettings settings, Vec3 position = {0, 0, 0}) {
    GameObject* o = world_.Create("Effect");
    o->GetTransform()->SetPosition(position);
    return o->AddComponent<ParticleSystem>(settings);
  }
  // Starts from an empty list on each call, so vertex counts never carry over from an earlier
  // build.
  static UiDrawList Built() {
    UiDrawList list;
    UiLayers::Build(list);
    return list;
  }

  testing::TestWorld world_;
};

TEST_F(ParticleSystemTest, BurstFliesFallsFadesAndEnds) {
  ParticleSettings s;
  s.burstCount = 20;
  s.minSpeed = 2;
  s.maxSpeed = 4;
  s.spreadDegrees = 30;
  s.lifetime = 1;
  s.gravity = 10;
  s.screenSpace = true;
  s.startSize = 16;
  ParticleSystem* effect = AddSystem(s, {300, 500, 0});
  EXPECT_FALSE(effect->IsPlaying());
  effect->Play();
  ASSERT_EQ(effect->Particles().size(), 20u);
  for (const auto& p : effect->Particles()) {
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2 - 1e-4f);
    EXPECT_LE(speed, 4 + 1e-4f);
    // A direction within 30 degrees of up keeps at least cos 30, about 0.866, of its speed in y:
    // 3.46 for a speed of 4.
    EXPECT_GE(p.velocity.y, speed * std::cos(30 * math::kDeg2Rad) - 1e-4f) << "within the spread of up";
    EXPECT_EQ(p.velocity.z, 0) << "screen-space particles stay in the screen's plane";
  }
  // A copy, since stepping the world moves the system's own particles.
  const std::vector<ParticleSystem::Particle> start = effect->Particles();
  world_.Step(0.5);
  ASSERT_TRUE(effect->IsPlaying());
  for (size_t i = 0; i < start.size(); ++i) {
    // Start plus velocity times t plus half the acceleration times t squared: at t = 0.5 the last
    // factor is 0.125, a fall of 1.25 pixels.
    const Vec3 expected = start[i].position + start[i].velocity * 0.5f + Vec3{0, -10, 0} * 0.125f;
    EXPECT_NEAR(glm::distance(effect->Particles()[i].position, expected), 0, 1e-3f);
  }
  // Half-way through life: half faded, drawn at the particles' own pixels, 16 px across.
  UiDrawList list = Built();
  ASSERT_EQ(list.vertices.size(), 4u * 20u);
  EXPECT_NEAR(list.vertices[0].color.a, 0.5f, 0.02f);
  const Vec2 centre = (list.vertices[0].position + list.vertices[2].position) * 0.5f;
  EXPECT_NEAR(glm::distance(centre, Vec2(effect->Particles()[0].position)), 0, 1e-3f);
  EXPECT_NEAR(list.vertices[2].position.x - list.vertices[0].position.x, 16, 1e-3f);

  // Brings the age to 1.05 s, just past the lifetime of 1 s.
  world_.Step(0.55);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_TRUE(Built().vertices.empty());

  effect->Play();
  effect->Stop();
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldParticlesProjectThroughMainCameraUnderTheInterface) {
  GameObject* cam = world_.Create("MainCamera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  ParticleSettings s;
  s.burstCount = 3;
  // With no speed or gravity the particles stay at the origin, straight ahead of the camera, so
  // their quads centre on the screen.
  s.minSpeed = s.maxSpeed = 0;
  s.gravity = 0;
  s.startSize = 1;
  ParticleSystem* effect = AddSystem(s);
  // An interface layer at order 0 draws after the particles.
  UiLayers::Add(0, [](UiDrawList& list) {
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddQuad(nullptr, corners, Rect{0, 0, 1, 1}, Color::Red());
  });
  effect->Play();
  UiDrawList list = Built();
  ASSERT_EQ(list.vertices.size(), 4u * 4u);
  EXPECT_EQ(list.vertices.back().color, Color::Red());
  const Vec2 centre = (list.vertices[0].position + list.vertices[2].position) * 0.5f;
  EXPECT_NEAR(centre.x, Screen::Width() / 2.0f, 0.5f);
  EXPECT_NEAR(centre.y, Screen::Height() / 2.0f, 0.5f);
  // One unit at ten units away with a 60 degree view: Height / (2 x 10 x tan 30) pixels.
  const float expected = Screen::Height() / (20 * std::tan(30 * math::kDeg2Rad));
  // For a height of 1920 pixels this would be about 166.
  EXPECT_NEAR(list.vertices[2].position.y - list.vertices[0].position.y, expected, 0.5f);

  // Behind the camera nothing is drawn; disabled, the system draws nothing and forgets its particles.
  effect->GetTransform()->SetPosition({0, 0, -20});
  effect->Play();
  // The first burst is still alive at the origin, so its three quads and the red one make 16
  // vertices; the new burst behind the camera adds none.
  EXPECT_EQ(Built().vertices.size(), 4u * 4u);
  effect->SetEnabled(false);
  EXPECT_EQ(Built().vertices.size(), 4u);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnEnableAndDestroyedSystem) {
  ParticleSettings s;
  s.playOnEnable = true;
  s.burstCount = 5;
  s.screenSpace = true;
  ParticleSystem* effect = AddSystem(s);
  EXPECT_EQ(effect->Particles().size(), 5u);
  DestroyImmediate(effect->GetGameObject());
  world_.Step(0.2);
  // The destroyed system must also be gone from the layers, or this build would call into a dead
  // object.
  EXPECT_TRUE(Built().vertices.empty());
}

}  // namespace
}  // namespace engine
