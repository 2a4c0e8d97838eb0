/*
 * Emits bursts of particles, moves them and turns them into quads. An enabled component is in a
 * shared registry, which SimulateAll walks to advance the particles, and has an interface layer
 * whose callback runs Draw. Play appends particles, Simulate moves and expires them, and Draw only
 * reads them. Registry and callback both hold Ref handles and check them before use, so a
 * component that no longer exists is skipped.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/ui_draw_list.h"

namespace engine {
namespace {

// Far more than any effect needs; it keeps a mistyped count from stalling a frame.
constexpr int kMaxBurst = 5000;

struct ParticleRegistry {
  std::vector<Ref<ParticleSystem>> systems;
};

ParticleRegistry& Registry() {
  static ParticleRegistry registry;
  return registry;
}

const StaticReset kReset("ParticleSystem", [] { Registry() = ParticleRegistry{}; });

void SimulateAll() {
  const float dt = Time::DeltaTime();
  for (const Ref<ParticleSystem>& ref : Registry().systems) {
    if (ParticleSystem* p = ref.Get()) p->Simulate(dt);
  }
}

// Any unit vector perpendicular to `v`.
Vec3 Perpendicular(Vec3 v) {
  // A cross product vanishes for parallel vectors, so the helper axis changes to y once `v` lies
  // close to x: (1, 0, 0) is crossed with (0, 1, 0) and gives (0, 0, 1).
  const Vec3 other = std::fabs(v.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  return glm::normalize(glm::cross(v, other));
}

// A direction uniformly spread over the cap of `spreadDegrees` around `axis` (unit).
Vec3 InCone(Vec3 axis, float spreadDegrees) {
  const float cosMax = std::cos(math::Clamp(spreadDegrees, 0.0f, 180.0f) * math::kDeg2Rad);
  // Equal steps of the cosine cover equal areas of a sphere; drawing the angle evenly would crowd
  // the axis. At 60 degrees cosMax is 0.5, so a random 0.5 gives 0.75, about 41 degrees off axis.
  const float cosTheta = 1.0f - Random::Value() * (1.0f - cosMax);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = Random::Value() * 2.0f * math::kPi;
  const Vec3 u = Perpendicular(axis);
  const Vec3 w = glm::cross(axis, u);
  return axis * cosTheta + (u * std::cos(phi) + w * std::sin(phi)) * sinTheta;
}

// In screen space the spread is an angle within the screen's plane.
Vec3 InArc(Vec3 axis, float spreadDegrees) {
  Vec2 a{axis.x, axis.y};
  // An axis pointing straight along z has no length in the plane and could not be normalised, so
  // it falls back to +y.
  if (glm::length(a) < 1e-6f) a = {0, 1};
  a = glm::normalize(a);
  const float angle =
      (Random::Value() * 2.0f - 1.0f) * math::Clamp(spreadDegrees, 0.0f, 180.0f) * math::kDeg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c, 0};
}

struct Quad {
  Vec2 centre;
  float half;
  float depth;
  Color color;
};

}  // namespace

void ParticleSystem::OnEnable() {
  auto& r = Registry();
  FrameSystems::Set(FrameSystem::Particles, SimulateAll);
  Ref<ParticleSystem> self(this);
  // A second entry for the same component would age its particles twice per pass.
  if (std::find(r.systems.begin(), r.systems.end(), self) == r.systems.end()) r.systems.push_back(self);
  layer_ = UiLayers::Add(settings_.drawOrder, [self](UiDrawList& list) {
    if (ParticleSystem* p = self.Get()) p->Draw(list);
  });
  if (settings_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Ref<ParticleSystem> self(this);
  std::erase_if(Registry().systems, [&](const Ref<ParticleSystem>& p) { return p == self || !p; });
  if (layer_) UiLayers::Remove(layer_);
  layer_ = 0;
  particles_.clear();
}

void ParticleSystem::Play() {
  const ParticleSettings& s = settings_;
  Transform* t = GetTransform();
  Vec3 origin = t->Position();
  if (s.screenSpace) origin.z = 0;
  Vec3 axis = t->Rotation() * s.direction;
  axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : math::kUp;
  const int count = std::clamp(s.burstCount, 0, kMaxBurst);
  // Negative speeds are raised to 0, and reversed limits collapse to the smaller one: a minimum of
  // 5 with a maximum of 2 gives 2 for both.
  const float lo = std::max(0.0f, std::min(s.minSpeed, s.maxSpeed));
  const float hi = std::max(lo, s.maxSpeed);
  particles_.reserve(particles_.size() + count);
  for (int i = 0; i < count; ++i) {
    const Vec3 dir = s.screenSpace ? InArc(axis, s.spreadDegrees) : InCone(axis, s.spreadDegrees);
    // Lifetime is fixed here per particle, while gravity, size and colours are read live later.
    // Its floor keeps Draw from dividing by zero.
    particles_.push_back({origin, dir * Random::Range(lo, hi), 0.0f, std::max(s.lifetime, 1e-3f)});
  }
}

void ParticleSystem::Stop() { particles_.clear(); }

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0 || particles_.empty()) return;
  const Vec3 pull{0, -settings_.gravity, 0};
  for (Particle& p : particles_) {
    p.age += seconds;
    // Uses the velocity from before this step, which makes the path exact for constant gravity
    // whatever the frame rate: from rest at gravity 10, one step of 1 s or two of 0.5 s both fall
    // 5 units.
    p.position += p.velocity * seconds + pull * (0.5f * seconds * seconds);
    p.velocity += pull * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(UiDrawList& list) const {
  if (particles_.empty()) return;
  const ParticleSettings& s = settings_;
  std::vector<Quad> quads;
  quads.reserve(particles_.size());
  auto colourAt = [&](const Particle& p) {
    return Color::Lerp(s.startColor, s.endColor, p.age / p.lifetime);
  };
  if (s.screenSpace) {
    for (const Particle& p : particles_)
      quads.push_back({{p.position.x, p.position.y}, s.startSize * 0.5f, 0, colourAt(p)});
  } else {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 right = camera->GetTransform()->Right();
    for (const Particle& p : particles_) {
      const Vec3 centre = camera->WorldToScreenPoint(p.position);
      // Dropped before the edge point is projected, since a centre at or before the near plane
      // gives no usable size.
      if (centre.z <= camera->NearClipPlane()) continue;
      // The projected length of an edge along the camera's right gives the on-screen size.
      const Vec3 edge = camera->WorldToScreenPoint(p.position + right * s.startSize);
      const float half = glm::length(Vec2{edge.x - centre.x, edge.y - centre.y}) * 0.5f;
      quads.push_back({{centre.x, centre.y}, half, centre.z, colourAt(p)});
    }
    // Blending needs far quads first; the stable sort keeps emission order at equal depth, so such
    // quads don't swap places between frames.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const Quad& a, const Quad& b) { return a.depth > b.depth; });
  }
  const Texture2D* texture = s.sprite ? s.sprite->Texture().get() : nullptr;
  const Rect uv = s.sprite ? s.sprite->UvRect() : Rect{0, 0, 1, 1};
  for (const Quad& q : quads) {
    const Vec2 c = q.centre;
    const float h = q.half;
    const Vec2 corners[4] = {{c.x - h, c.y - h}, {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}};
    list.AddQuad(texture, corners, uv, q.color);
  }
}

}  // namespace engine
