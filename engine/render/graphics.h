#pragma once
// Drawing into render targets on the CPU. A blit runs the material's CPU shader (shader.h) over the
// target's pixels; pixels the shader does not draw keep their exact bytes. The target is applied
// afterwards, so the renderer uploads it with the next frame.
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace engine {

class Graphics {
 public:
  /// Runs `material`'s CPU shader over `target` (no source texture: the material's properties
  /// are all the shader reads). False, after one log line naming the material and shader, when
  /// the shader is unknown or has no CPU pass; the target is then untouched.
  static bool Blit(const Material& material, RenderTexture& target);
  /// The same into any texture with pixels.
  static bool Blit(const Material& material, Texture2D& target);
};

}  // namespace engine
