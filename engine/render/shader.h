#pragma once
// Shaders by name. The CPU owns the pixels gameplay reads, so a shader here is first of all a C++
// function that a blit runs over a target's pixels; the GPU renderer draws every mesh with one
// shading model and takes from the shader only whether light applies and whether it blends.
//
// Built in (registered on first use):
//   "Standard"              lit, opaque: _MainTex x _Color x light + _EmissionColor
//   "Standard/Transparent"  the same, alpha-blended after opaque geometry
//   "Unlit"                 _MainTex x _Color + _EmissionColor, no light
//   "Unlit/Transparent"     the same, alpha-blended (overlays such as the nail hint)
//   "Reset"                 blit: every pixel := _MainTex (sampled at the pixel) x _Color
//   "Brush"                 blit: stamps _BGTex x _Color through the stamp _BrushTex at _UV
// The blit shaders are described beside their code (builtin_shaders.cpp) and in Graphics::Blit.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Material;
class Texture2D;

/// Runs a material over `target`'s pixels, changing only those the shader draws. It must not
/// call Apply (the blit does).
using BlitFunction = std::function<void(const Material& material, Texture2D& target)>;

struct ShaderDesc {
  BlitFunction blit;         // empty: the shader cannot be blitted
  bool lit = true;           // the GPU adds the directional light's diffuse term
  bool transparent = false;  // default of its materials: alpha-blended after opaque geometry
  // Values new materials of the shader start with.
  std::vector<std::pair<std::string, Color>> colors;
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Vec4>> vectors;
};

class Shaders {
 public:
  /// Adds or replaces the shader `name`. Registrations last for the process.
  static void Register(std::string name, ShaderDesc desc);
  /// The shader, or null for an unknown name. The pointer stays valid until `name` is replaced.
  static const ShaderDesc* Find(std::string_view name);
};

}  // namespace engine
