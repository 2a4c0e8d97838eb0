// Each engine system takes its own place in the frame the first time it is used, and the places
// (and so the order the frame runs them in) come out the same whichever system was used first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

struct System {
  std::string name;
  FrameSystem place;
  std::function<void(GameObject*)> use;
};

const std::vector<System>& Systems() {
  static const std::vector<System> systems = {
      {"tweens", FrameSystem::Tweens,
       [](GameObject* o) {
         Tween::Move(o->GetTransform(), {1, 0, 0}, 1);
       }},
      {"animators", FrameSystem::Animators, [](GameObject* o) { o->AddComponent<Animator>(); }},
      {"particles", FrameSystem::Particles, [](GameObject* o) { o->AddComponent<ParticleSystem>(); }},
      {"event system", FrameSystem::PointerEvents, [](GameObject* o) { o->AddComponent<EventSystem>(); }},
      {"bodies", FrameSystem::Bodies, [](GameObject* o) { o->AddComponent<Rigidbody>(); }},
  };
  return systems;
}

using Places = std::array<FrameSystems::Work, kFrameSystemCount>;

Places Snapshot() {
  Places places{};
  for (size_t i = 0; i < kFrameSystemCount; ++i) places[i] = FrameSystems::Get(static_cast<FrameSystem>(i));
  return places;
}

// A world whose places are all empty, so that only what the test uses fills them.
struct Fresh {
  testing::TestWorld world{{.openStore = false}};
  Fresh() {
    for (size_t i = 0; i < kFrameSystemCount; ++i) FrameSystems::Clear(static_cast<FrameSystem>(i));
  }
};

TEST(FramePlaces, EachSystemFillsItsOwnPlaceOnly) {
  for (const System& system : Systems()) {
    SCOPED_TRACE(system.name);
    Fresh fresh;
    system.use(fresh.world.Create(system.name));
    const Places places = Snapshot();
    for (size_t i = 0; i < kFrameSystemCount; ++i) {
      EXPECT_EQ(places[i] != nullptr, static_cast<FrameSystem>(i) == system.place) << "place " << i;
    }
  }
}

TEST(FramePlaces, ThePlacesAreTheSameWhicheverSystemIsUsedFirst) {
  std::vector<size_t> order(Systems().size());
  std::iota(order.begin(), order.end(), 0);
  Places first{};
  bool haveFirst = false;
  do {
    Fresh fresh;
    std::string used;
    for (size_t i : order) {
      Systems()[i].use(fresh.world.Create(Systems()[i].name));
      used += Systems()[i].name + ", ";
    }
    SCOPED_TRACE(used);
    const Places places = Snapshot();
    if (!haveFirst) {
      first = places;
      haveFirst = true;
    }
    EXPECT_EQ(places, first);
    fresh.world.StepFrames(2);  // every system's work runs at its place
    EXPECT_EQ(Snapshot(), first) << "running a frame leaves each place with its own system";
  } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
}  // namespace engine
