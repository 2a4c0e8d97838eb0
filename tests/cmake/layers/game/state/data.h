#pragma once
#include "engine/store/prefs.h"
#include "sdk/ads.h"
#include "game/ui/ui_control.h"
#include "game/tables/counts.h"
#  include "content/scenes/live_scene.h"  // violation
#include "app/game_app.h"  // violation
#include "tests/support/test_world.h"  // violation
