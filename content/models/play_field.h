#pragma once
// The numbers the models are built around. Play places and clamps the tool with the table below
// (the movement limits), so the nails, the camera poses and the tool's working point are all
// derived from it: a nail lies where the camera's ray through the working point meets it when the
// tool stands at its start, and each finger's clamp rectangle reaches its whole nail and none of
// the others.
#include <array>
#include <string>

#include "engine/math/math.h"

namespace modelgen {

using engine::Vec3;

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;
inline constexpr float kAspect = static_cast<float>(kScreenWidth) / kScreenHeight;
inline constexpr float kFieldOfView = 35.0f;

struct FingerSpec {
  const char* name;
  Vec3 toolStart;  // world position of the tool when the finger begins
  Vec3 toolScale;
  float minX, maxX, minZ, maxZ;  // where the tool may go
  float cameraPitch;             // degrees below the horizon of this finger's view
  float nailTop;                 // world height of the nail's centre
  float nailWidth;               // across the nail, for the medium shape
  Vec3 nailShift;                // from where the start ray meets the nail to the nail's centre
  Vec3 knuckle;                  // where the finger leaves the palm
};

// The little finger's view looks flatter than the ring finger's: the little finger's tool starts
// higher, so its clamp rectangle meets the ring finger's surface further back and clear of its nail.
inline const std::array<FingerSpec, 5> kFingers = {{
    {"LittleFinger",
     {8.601f, 3.26f, -12.44f},
     {0.7f, 0.7f, 0.7f},
     5.82f,
     9.57f,
     -13.8f,
     -7.54f,
     50.0f,
     1.75f,
     0.84f,
     {0.0f, 0.0f, -0.15f},
     {6.9f, 0.15f, -7.3f}},
    {"RingFinger",
     {6.21f, 2.08f, -14.21f},
     {0.8f, 0.8f, 0.8f},
     3.294f,
     7.00257f,
     -16.0529f,
     -9.15f,
     68.0f,
     1.05f,
     0.96f,
     {0.0f, 0.0f, -0.3f},
     {4.55f, 0.25f, -7.9f}},
    {"MiddleFinger",
     {2.92f, 2.5f, -18.11f},
     {0.88f, 0.88f, 0.88f},
     -0.6109815f,
     3.749123f,
     -20.50578f,
     -11.81975f,
     62.0f,
     1.35f,
     1.02f,
     {0.0f, 0.0f, -0.15f},
     {1.95f, 0.25f, -8.3f}},
    {"IndexFinger",
     {-1.59f, 2.0285f, -16.28f},
     {0.85f, 0.88f, 0.88f},
     -4.85825f,
     -0.293f,
     -18.588f,
     -10.42f,
     62.0f,
     1.0f,
     0.98f,
     {-0.25f, 0.0f, -0.15f},
     {-0.75f, 0.15f, -8.0f}},
    {"ThumbFinger",
     {-5.262f, -0.8f, -4.982f},
     {0.8f, 0.8f, 0.8f},
     -8.135f,
     -4.584f,
     -6.2f,
     -1.17f,
     60.0f,
     -1.35f,
     1.16f,
     {-0.3f, 0.0f, -0.15f},
     {-3.4f, -1.0f, -1.8f}},
}};

/// The tool's rotation when a finger begins, Euler degrees.
inline constexpr Vec3 kToolStartRotation{0, -20, 0};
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
