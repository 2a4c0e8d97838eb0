#pragma once
// Clips everything below its element to the element's rectangle on screen: drawing (a scissor on
// the draw list) and hits alike, so a child scrolled out of a viewport can be neither seen nor
// pressed there. Masks inside masks clip to the overlap of their rectangles. The element itself is
// not clipped by its own mask. Axis-aligned: a rotated element clips to its bounding rectangle.
#include "engine/core/behaviour.h"

namespace engine {

class RectTransform;

class RectMask : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* registeredOn_ = nullptr;
};

}  // namespace engine
