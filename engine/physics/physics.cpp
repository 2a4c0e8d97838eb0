/*
 * Keeps the colliders and bodies taking part, answers ray casts over the colliders and steps the
 * bodies. Components join and leave through physics_detail; the lists and gravity sit in one state
 * reached through State(). A cast walks the colliders in joining order, drops those whose world
 * box the ray misses and lets the rest search their own triangles, while the brute force variant
 * skips the box test. Bodies move through StepBodies, which AddBody hands to the frame systems.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/frame_systems.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

struct PhysicsState {
  std::vector<Ref<MeshCollider>> colliders;
  std::vector<Ref<Rigidbody>> bodies;
  Vec3 gravity = kDefaultGravity;
};

PhysicsState& State() {
  static PhysicsState state;
  return state;
}

const StaticReset kReset("Physics", [] { State() = PhysicsState{}; });

void StepBodies() {
  const float dt = Time::DeltaTime();
  // Step clears a body's gathered forces however little time passes, so a frame without time is
  // skipped whole and the forces wait for the next one.
  if (dt <= 0) return;
  // A copy: nothing a step does may change the list, but a body destroyed earlier this frame
  // reads as none through its handle.
  const std::vector<Ref<Rigidbody>> bodies = State().bodies;
  for (const Ref<Rigidbody>& ref : bodies) {
    if (Rigidbody* body = ref.Get()) body->Step(dt);
  }
}

// A ray that misses a collider's world box cannot hit it; nor can one whose box starts beyond the
// best hit so far.
bool MayHit(const MeshCollider& collider, const Ray& ray, Vec3 inverseDirection, float within) {
  Vec3 min, max;
  // WorldBounds brings the tree up to date first, so a changed mesh is rebuilt here, before its
  // box is tested.
  if (!collider.WorldBounds(min, max)) return false;
  return RayBoxEntry(ray.origin, inverseDirection, min, max, within) >= 0;
}

}  // namespace

namespace physics_detail {

void AddCollider(MeshCollider* collider) {
  auto& list = State().colliders;
  Ref<MeshCollider> ref(collider);
  // Joining twice keeps the first place in the list, which decides ties between equal distances.
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void RemoveCollider(MeshCollider* collider) {
  Ref<MeshCollider> ref(collider);
  // Dead handles go too, so that the list does not grow with colliders that never left.
  std::erase_if(State().colliders, [&](const Ref<MeshCollider>& c) { return c == ref || !c; });
}

const std::vector<Ref<MeshCollider>>& Colliders() { return State().colliders; }

void AddBody(Rigidbody* body) {
  auto& s = State();
  FrameSystems::Set(FrameSystem::Bodies, StepBodies);
  Ref<Rigidbody> ref(body);
  if (std::find(s.bodies.begin(), s.bodies.end(), ref) == s.bodies.end()) s.bodies.push_back(ref);
}

void RemoveBody(Rigidbody* body) {
  Ref<Rigidbody> ref(body);
  std::erase_if(State().bodies, [&](const Ref<Rigidbody>& b) { return b == ref || !b; });
}

}  // namespace physics_detail

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
  const Vec3 inv = InverseDirection(ray.direction);
  float best = maxDistance;
  bool found = false;
  RaycastHit candidate;
  for (const Ref<MeshCollider>& ref : State().colliders) {
    const MeshCollider* collider = ref.Get();
    if (!collider || !MayHit(*collider, ray, inv, best)) continue;
    // The first hit may lie exactly at maxDistance, hence !found; after that only a strictly
    // nearer one replaces it. With two hits at 5 the earlier collider stays, and boxes entered
    // beyond 5 are skipped from then on.
    if (collider->Raycast(ray, best, candidate) && (!found || candidate.distance < best)) {
      best = candidate.distance;
      hit = candidate;
      found = true;
    }
  }
  return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  RaycastHit hit;
  if (!Raycast(ray, maxDistance, hit)) return std::nullopt;
  return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  const Vec3 inv = InverseDirection(ray.direction);
  std::vector<RaycastHit> hits;
  for (const Ref<MeshCollider>& ref : State().colliders) {
    const MeshCollider* collider = ref.Get();
    RaycastHit hit;
    // Each collider gets the full maxDistance, since a nearer hit must not hide those behind it.
    if (collider && MayHit(*collider, ray, inv, maxDistance) && collider->Raycast(ray, maxDistance, hit)) {
      hits.push_back(hit);
    }
  }
  // Stable, so equal distances stay in joining order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::RaycastBruteForce(const Ray& ray, float maxDistance, RaycastHit& hit) {
  bool found = false;
  RaycastHit candidate;
  for (const Ref<MeshCollider>& ref : State().colliders) {
    const MeshCollider* collider = ref.Get();
    // hit.distance is compared only once found is true; until then hit holds whatever the caller
    // passed.
    if (collider && collider->RaycastBruteForce(ray, maxDistance, candidate) &&
        (!found || candidate.distance < hit.distance)) {
      hit = candidate;
      found = true;
    }
  }
  return found;
}

Vec3 Physics::Gravity() { return State().gravity; }
void Physics::SetGravity(Vec3 acceleration) { State().gravity = acceleration; }

}  // namespace engine
