#pragma once
// The numbers the models are built around. Play places and clamps the tool with its tool table
// (game/tables/play_field.h), so the nails, the camera poses and the tool's working point are all
// derived from that: a nail lies where the camera's ray through the working point meets it when the
// tool stands at its start, and each finger's clamp rectangle reaches its whole nail and none of
// the others.
#include <array>
#include <string>

#include "engine/math/math.h"
#include "game/tables/panel_layout.h"
#include "game/tables/play_field.h"

namespace modelgen {

using engine::Vec3;

/// The views are framed for the interface's design screen.
inline constexpr float kAspect = static_cast<float>(kDesignWidth) / kDesignHeight;
inline constexpr float kFieldOfView = 35.0f;

/// The models' own numbers for a finger; its tool start, scale and clamp rectangle are play's
/// (kFingerToolFields, same index).
struct FingerSpec {
  const char* name;
  float cameraPitch;  // degrees below the horizon of this finger's view
  float nailTop;      // world height of the nail's centre
  float nailWidth;    // across the nail, for the medium shape
  Vec3 nailShift;     // from where the start ray meets the nail to the nail's centre
  Vec3 knuckle;       // where the finger leaves the palm
};

// The little finger's view looks flatter than the ring finger's: the little finger's tool starts
// higher, so its clamp rectangle meets the ring finger's surface further back and clear of its nail.
inline const std::array<FingerSpec, 5> kFingers = {{
    {"LittleFinger", 50.0f, 1.75f, 0.84f, {0.0f, 0.0f, -0.15f}, {6.9f, 0.15f, -7.3f}},
    {"RingFinger", 68.0f, 1.05f, 0.96f, {0.0f, 0.0f, -0.3f}, {4.55f, 0.25f, -7.9f}},
    {"MiddleFinger", 62.0f, 1.35f, 1.02f, {0.0f, 0.0f, -0.15f}, {1.95f, 0.25f, -8.3f}},
    {"IndexFinger", 62.0f, 1.0f, 0.98f, {-0.25f, 0.0f, -0.15f}, {-0.75f, 0.15f, -8.0f}},
    {"ThumbFinger", 60.0f, -1.35f, 1.16f, {-0.3f, 0.0f, -0.15f}, {-3.4f, -1.0f, -1.8f}},
}};

/// The working point in the tool's own space: where the clipper jaws meet and the brushes' tips
/// are. While it works the tool looks at the nail, so its local z points at the nail; only that
/// axis keeps its direction however the tool is turned (its roll is set to zero), so the point
/// lies on it, a little ahead of the tool's origin.
inline constexpr Vec3 kToolPoint{0.0f, 0.0f, 0.5f};

/// The hand model's root while the menu shows it; in play it is at the origin, unturned.
inline constexpr Vec3 kHandMenuPosition{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kHandMenuRotation{8.0f, 0.0f, 0.0f};
inline constexpr float kMenuPitch = 52.0f;

/// Seconds the animators take: coming into a finger, the first finger of a level, resuming a
/// finger from the menu (play waits 2 s, 2 s and 1.2 s before it takes the finger over), and going
/// back to the menu.
inline constexpr float kFingerBlend = 1.3f;
inline constexpr float kQuickBlend = 0.9f;
inline constexpr float kComePlayBlend = 1.0f;
inline constexpr float kMenuBlend = 1.0f;

}  // namespace modelgen
