#pragma once
// Keeps the tool over the finger being worked on: per finger, where the tool starts and how large
// it is, and a rectangle in the horizontal plane (world x and z) it may not leave. The numbers are
// the play field's (game/tables/play_field.h), which the hand model is built around.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/tables/play_field.h"

/// Where the tool starts on a finger.
struct ToolStart {
  engine::Vec3 position;  // world position
  engine::Vec3 scale;     // the tool's local scale
};

class MoveLimit : public engine::Behaviour {
 public:
  static inline engine::Ref<MoveLimit> Instance;

  static constexpr engine::Vec3 LittlePosition = kFingerToolFields[0].start;
  static constexpr engine::Vec3 RingPosition = kFingerToolFields[1].start;
  static constexpr engine::Vec3 MiddlePositon = kFingerToolFields[2].start;
  static constexpr engine::Vec3 IndexPosition = kFingerToolFields[3].start;
  static constexpr engine::Vec3 ThumbPosition = kFingerToolFields[4].start;
  static constexpr engine::Vec3 LittleScale = kFingerToolFields[0].scale;
  static constexpr engine::Vec3 RingScale = kFingerToolFields[1].scale;
  static constexpr engine::Vec3 MiddleScale = kFingerToolFields[2].scale;
  static constexpr engine::Vec3 IndexScale = kFingerToolFields[3].scale;
  static constexpr engine::Vec3 ThumbScale = kFingerToolFields[4].scale;

  // Clamp rectangles, world units.
  float Little_MinX = kFingerToolFields[0].minX, Little_MaxX = kFingerToolFields[0].maxX;
  float Little_MinZ = kFingerToolFields[0].minZ, Little_MaxZ = kFingerToolFields[0].maxZ;
  float Ring_Minx = kFingerToolFields[1].minX, Ring_MaxX = kFingerToolFields[1].maxX;
  float Ring_Minz = kFingerToolFields[1].minZ, Ring_MaxZ = kFingerToolFields[1].maxZ;
  float Middle_MinX = kFingerToolFields[2].minX, Middle_MaxX = kFingerToolFields[2].maxX;
  float Middle_MinZ = kFingerToolFields[2].minZ, Middle_MaxZ = kFingerToolFields[2].maxZ;
  float Index_MinX = kFingerToolFields[3].minX, Index_MaxX = kFingerToolFields[3].maxX;
  float Index_MinZ = kFingerToolFields[3].minZ, Index_MaxZ = kFingerToolFields[3].maxZ;
  float Thumb_MinX = kFingerToolFields[4].minX, Thumb_MaxX = kFingerToolFields[4].maxX;
  float Thumb_MinZ = kFingerToolFields[4].minZ, Thumb_MaxZ = kFingerToolFields[4].maxZ;

  /// The tool rig's "Tool" (set by the scene).
  engine::Ref<engine::Transform> tool;

  /// Gives the tool the middle finger's scale.
  void Start() override;

  /// Keeps the tool inside finger `fingerId`'s rectangle (1 to 5); any other number does nothing.
  /// The height is never touched.
  void Limit(int fingerId);

  /// Where the tool starts on finger `fingerId` (1 to 5); none for any other number.
  static std::optional<ToolStart> ToolStartOf(int fingerId);

  static void ResetClassState();
};
