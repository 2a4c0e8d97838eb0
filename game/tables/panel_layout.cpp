/*
 * Picks the tall-screen offset from the screen's shape and moves the shown places by it, one row
 * of the motion table at a time. Parked places are left alone.
 */
#include "game/tables/panel_layout.h"

float UIPosOffsetOf(int width, int height) {
  // 1080 x 1920 gives 0.5625 and no offset; 1080 x 2160 gives exactly 0.5 and 90.
  return static_cast<float>(width) / static_cast<float>(height) <= 0.5f ? 90.0f : 0.0f;
}

engine::Vec3 TallShifted(engine::Vec3 in, TallRule rule, float offset) {
  switch (rule) {
    case TallRule::Up:
      return in - engine::Vec3{0, offset, 0};
    case TallRule::Down:
      return in + engine::Vec3{0, offset, 0};
    case TallRule::DownStart:
      return in + engine::Vec3{0, 1.4f * offset, 0};
    case TallRule::None:
      break;
  }
  return in;
}

void PanelLayout::ApplyTallOffset(float offset) {
  for (const PanelMotion& m : kPanelMotions) this->*m.in = TallShifted(this->*m.in, m.rule, offset);
}

const PanelMotion* PanelMotionOf(std::string_view element) {
  for (const PanelMotion& m : kPanelMotions)
    if (m.element == element) return &m;
  return nullptr;
}
