#pragma once
#include "content/models/layout_node.h"
#include "game/tables/counts.h"
#include "game/tables.h"  // violation
#include "app/scene_table.h"  // violation
