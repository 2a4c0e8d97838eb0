#pragma once
// Marks the tool rig in the scene; the painting switches the tools (Paint::B2C, C2B, B2P).
#include "engine/core/behaviour.h"

class ToolSwitch : public engine::Behaviour {};
