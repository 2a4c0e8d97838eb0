#pragma once
// Where the tool works on each finger, and how many levels there are. Play places, scales and
// clamps the tool from this table (the movement limits and the level controller), and the model
// generator builds the hand, the camera poses and the tool around the same numbers, so that a
// nail lies under the tool's start and each clamp rectangle reaches its whole nail and no other.
#include <array>

#include "engine/math/math.h"

/// One finger's tool numbers, in world units. The rectangle is in the horizontal plane (x and z);
/// the tool's height is never clamped.
struct FingerToolField {
  engine::Vec3 start;  // world position of the tool when the finger begins
  engine::Vec3 scale;  // the tool's local scale on this finger
  float minX, maxX, minZ, maxZ;
};

/// Index 0 is finger 1 (the little finger), index 4 finger 5 (the thumb).
inline constexpr std::array<FingerToolField, 5> kFingerToolFields = {{
    {{8.601f, 3.26f, -12.44f}, {0.7f, 0.7f, 0.7f}, 5.82f, 9.57f, -13.8f, -7.54f},
    {{6.21f, 2.08f, -14.21f}, {0.8f, 0.8f, 0.8f}, 3.294f, 7.00257f, -16.0529f, -9.15f},
    {{2.92f, 2.5f, -18.11f}, {0.88f, 0.88f, 0.88f}, -0.6109815f, 3.749123f, -20.50578f, -11.81975f},
    {{-1.59f, 2.0285f, -16.28f}, {0.85f, 0.88f, 0.88f}, -4.85825f, -0.293f, -18.588f, -10.42f},
    {{-5.262f, -0.8f, -4.982f}, {0.8f, 0.8f, 0.8f}, -8.135f, -4.584f, -6.2f, -1.17f},
}};

/// The field of finger `fingerId` (1 to 5). Asserts on any other number.
const FingerToolField& FingerToolFieldOf(int fingerId);

/// The tool's rotation when a finger begins, Euler degrees.
inline constexpr engine::Vec3 kToolStartRotation{0, -20, 0};

/// Hand shapes as the level configuration's `Shape` names them.
inline constexpr std::array<const char*, 3> kHandShapes = {"B", "C", "D"};
/// Finger object names, finger 1 (little) to 5 (thumb).
inline constexpr std::array<const char*, 5> kFingerNames = {"LittleFinger", "RingFinger", "MiddleFinger",
                                                            "IndexFinger", "ThumbFinger"};

/// Level counts: 44 normal levels (season 0, played again from 1 after the last), then four
/// themes (seasons 1 to 4) of six special levels each, numbered on after the normal ones.
inline constexpr int kNormalLevels = 44;
inline constexpr int kThemeCount = 4;
inline constexpr int kThemeLevels = 6;
inline constexpr int kLevelCount = kNormalLevels + kThemeCount * kThemeLevels;
