#pragma once
// A material: a shader name and named properties (textures, colours, floats, vectors). Loaded
// materials are shared per resource path, so a texture or colour set through one holder is seen by
// every other; a renderer that needs its own values takes a copy (MeshRenderer::GetMaterial).
// Property names follow the shader convention "_MainTex", "_Color", "_EmissionColor".
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

class Texture2D;

class Material : public Asset {
 public:
  /// A material of `shaderName` with that shader's default properties (none for an unknown name).
  explicit Material(std::string shaderName = "Standard");
  /// A copy holds the same values (and the same texture objects) but changes independently.
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& ShaderName() const { return shader_; }
  /// Switches the shader, adding its defaults for properties not set yet.
  void SetShaderName(std::string shaderName);

  /// The texture is shared, not copied; null clears the slot (the property stays, empty).
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
  /// Null when the property is missing or empty.
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
  void SetColor(std::string_view name, Color color);
  /// `fallback` when the material has no such colour.
  Color GetColor(std::string_view name, Color fallback = Color::Clear()) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  void SetVector(std::string_view name, Vec4 value);
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4{0, 0, 0, 0}) const;
  /// True when any kind of property of that name is set (an emptied texture slot counts).
  bool HasProperty(std::string_view name) const;

  /// "_MainTex" and "_Color", the two every drawing shader reads.
  std::shared_ptr<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
  Color MainColor() const { return GetColor("_Color", Color::White()); }

  /// Alpha-blended after opaque geometry; defaults to what the shader says.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  /// A new independent copy, named "<path> (Instance)".
  std::shared_ptr<Material> Instantiate() const;

  using TextureMap = std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>;
  const TextureMap& Textures() const { return textures_; }

 private:
  std::string shader_;
  bool transparent_ = false;
  TextureMap textures_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
};

}  // namespace engine
