#pragma once
#include <array>

#include "engine/math/math.h"
#include "game/tables/names.h"
#include "game/state/data.h"  // violation
#include "sdk/ads.h"  // violation
#include "content/generator/levels.h"  // violation
