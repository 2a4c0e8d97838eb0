#pragma once
// The engine's own shaders (listed in shader.h). Shaders::Find registers them on first use.

namespace engine {

/// Registers "Standard", "Standard/Transparent", "Unlit", "Unlit/Transparent", "Reset", "Brush".
void RegisterBuiltinShaders();

}  // namespace engine
