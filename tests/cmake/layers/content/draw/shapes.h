#pragma once
#include "content/scenes/interface_art.h"
#include "game/state/data.h"
#include "game/tables/counts.h"
#include "sdk/ads.h"
#include "engine/tween/tween.h"
#include "app/scene_table.h"  // violation
