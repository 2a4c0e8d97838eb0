#pragma once
#include "game/services/adsdk.h"
#include "game/live/state/data.h"  // violation
#include "game/second/progress/data_manager.h"  // violation
