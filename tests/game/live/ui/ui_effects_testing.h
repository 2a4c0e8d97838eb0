#pragma once
// A test world for the interface's small effects, with rect-transform elements to put them on.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

class UiEffectsTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
  engine::GameObject* Element(const char* name) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name);
  }
  static float Dt() { return engine::Time::FixedDeltaTime(); }
};
