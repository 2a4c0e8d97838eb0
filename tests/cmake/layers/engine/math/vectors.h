#pragma once
#include <glm/glm.hpp>

#include "engine/math/rect.h"
#include "rect.h"
#include "engine/core/log.h"  // violation
