/*
 * Holds the tool inside a rectangle per finger and hands out its start pose. Limit corrects a
 * position already written, so it has to run after the move, as Paint::PlacePointAt does through
 * the Instance that Start sets. ToolStartOf needs no instance, since it reads the play field's
 * table directly.
 */
#include "game/live/painting/move_limit.h"

#include <array>

#include "engine/core/statics.h"

namespace {

const engine::StaticReset kReset("MoveLimit", [] { MoveLimit::ResetClassState(); });

}  // namespace

void MoveLimit::Start() {
  if (engine::Transform* t = tool.Get()) t->SetLocalScale(MiddleScale);
  Instance = this;
}

void MoveLimit::Limit(int fingerId) {
  struct Fields {
    float MoveLimit::*minX;
    float MoveLimit::*maxX;
    float MoveLimit::*minZ;
    float MoveLimit::*maxZ;
  };
  // Pointers to members rather than values, so Limit reads the bounds the instance holds at the
  // call. Finger n is entry n - 1: 1 gives the Little row, 5 the Thumb row.
  static constexpr std::array<Fields, 5> kRectangles = {{
      {&MoveLimit::Little_MinX, &MoveLimit::Little_MaxX, &MoveLimit::Little_MinZ, &MoveLimit::Little_MaxZ},
      {&MoveLimit::Ring_Minx, &MoveLimit::Ring_MaxX, &MoveLimit::Ring_Minz, &MoveLimit::Ring_MaxZ},
      {&MoveLimit::Middle_MinX, &MoveLimit::Middle_MaxX, &MoveLimit::Middle_MinZ, &MoveLimit::Middle_MaxZ},
      {&MoveLimit::Index_MinX, &MoveLimit::Index_MaxX, &MoveLimit::Index_MinZ, &MoveLimit::Index_MaxZ},
      {&MoveLimit::Thumb_MinX, &MoveLimit::Thumb_MaxX, &MoveLimit::Thumb_MinZ, &MoveLimit::Thumb_MaxZ},
  }};
  if (fingerId < 1 || fingerId > 5) return;
  const Fields& r = kRectangles[fingerId - 1];
  const float minX = this->*r.minX, maxX = this->*r.maxX, minZ = this->*r.minZ, maxZ = this->*r.maxZ;
  engine::Transform* t = tool.Get();
  if (!t) return;
  // Only a coordinate that is out is written, so a tool inside its rectangle is left untouched.
  engine::Vec3 p = t->Position();
  // With bounds 1 to 3, an x of 5 becomes 3 and an x of 0 becomes 1. The minimum is tested last,
  // so it would win if the two were ever swapped.
  if (p.x > maxX) p.x = maxX;
  if (p.x < minX) p.x = minX;
  if (p.z > maxZ) p.z = maxZ;
  if (p.z < minZ) p.z = minZ;
  if (p != t->Position()) t->SetPosition(p);
}

std::optional<ToolStart> MoveLimit::ToolStartOf(int fingerId) {
  if (fingerId < 1 || fingerId > 5) return std::nullopt;
  const FingerToolField& field = FingerToolFieldOf(fingerId);
  return ToolStart{field.start, field.scale};
}

void MoveLimit::ResetClassState() { Instance = {}; }
