#pragma once
// Marks the decal step's treasure button in the scene; the decal step (Decal) does the work.
#include "engine/core/behaviour.h"

class Treasure : public engine::Behaviour {};
