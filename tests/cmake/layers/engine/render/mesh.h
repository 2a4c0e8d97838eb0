#pragma once
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/platform/window.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"  // violation
#include <engine/tween/tween.h>  // violation
#include "engine/physics/mesh_collider.h"  // violation
#include "../../game/state/data.h"  // violation
#include "../core/object.h"  // violation
