/*
 * Copies a finger's tool start and scale from its field, checking the number before the lookup.
 */
#include "game/painting/tool_start.h"

#include "game/state/play_field.h"

std::optional<ToolStart> ToolStartOf(int fingerId) {
  if (fingerId < 1 || fingerId > 5) return std::nullopt;
  const FingerToolField& field = FingerToolFieldOf(fingerId);
  return ToolStart{field.start, field.scale};
}
