/*
 * Looks up a finger's tool numbers, turning finger 1 to 5 into index 0 to 4.
 */
#include "game/tables/play_field.h"

#include <cassert>

const FingerToolField& FingerToolFieldOf(int fingerId) {
  assert(fingerId >= 1 && fingerId <= 5 && "finger numbers run 1 (little) to 5 (thumb)");
  return kFingerToolFields[static_cast<size_t>(fingerId - 1)];
}
