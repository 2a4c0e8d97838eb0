#pragma once
#include "engine/ui/canvas.h"
#include "sdk/events.h"
#include "game/state/data.h"  // violation
