#pragma once
#include "content/draw/shapes.h"
#include "content/generator/canvas.h"
#include "engine/render/texture2d.h"
#include "game/tables/counts.h"
#include "game/state/data.h"  // violation
#include "game/frontend2/level_assets.h"  // violation
#include "sdk/ads.h"  // violation
