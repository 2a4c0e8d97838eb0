#pragma once
#include "content/interface/interface_art.h"
#include "game/second/hand/hand.h"
#include "game/shared/photo.h"
#include "content/live/live_scene.h"  // violation
#include "game/live/state/data.h"  // violation
