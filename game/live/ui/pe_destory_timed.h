#pragma once
// A marker the scene puts on particle effects; it does nothing at start or per frame.
#include "engine/core/behaviour.h"

class PEDestoryTimed : public engine::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};
