#pragma once
#include "game/live/state/data.h"
#include "game/shared/seams.h"
#include "game/services/adsdk.h"
#include "game/second/flow/level_flow.h"  // violation
