#include "engine/core/frame_systems.h"

#include <array>

#include "engine/core/statics.h"

namespace engine {
namespace {

std::array<FrameSystems::Work, kFrameSystemCount>& Places() {
  static std::array<FrameSystems::Work, kFrameSystemCount> places{};
  return places;
}

size_t Index(FrameSystem system) { return static_cast<size_t>(system); }

// Systems set their work again when next used, so a cleared place costs nothing to restore.
const StaticReset kReset("FrameSystems", [] { Places().fill(nullptr); });

}  // namespace

void FrameSystems::Set(FrameSystem system, Work work) { Places()[Index(system)] = work; }

void FrameSystems::Clear(FrameSystem system) { Places()[Index(system)] = nullptr; }

FrameSystems::Work FrameSystems::Get(FrameSystem system) { return Places()[Index(system)]; }

void FrameSystems::Run(FrameSystem system) {
  if (Work work = Places()[Index(system)]) work();
}

}  // namespace engine
