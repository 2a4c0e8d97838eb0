#pragma once
#include "content/scenes/live_scene.h"
#include "app/game_app.h"
#include "bench/ratio_reporter.h"  // violation
