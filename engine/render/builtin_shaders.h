#pragma once
// The engine's own shaders (listed in shader.h). Shaders::Find registers them on first use.

namespace engine {

class Material;
class Texture2D;

/// The "Brush" blit written plainly, sampling the stamp and the design per pixel: the reference
/// that the registered (faster) blit must match byte for byte, in tests and the benchmark.
void BrushBlitStraightforward(const Material& material, Texture2D& target);

/// Registers "Standard", "Standard/Transparent", "Unlit", "Unlit/Transparent", "Reset", "Brush".
void RegisterBuiltinShaders();

}  // namespace engine
