#pragma once
// Marks the object that holds the level flow in the scene; the level controller (GameManger) does
// the work.
#include "engine/core/behaviour.h"

class GameControl : public engine::Behaviour {};
