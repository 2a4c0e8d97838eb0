#pragma once
#include "engine/core/log.h"  // violation
