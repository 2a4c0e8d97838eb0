/*
 * Keeps a material's properties in four maps, one per kind, filled from the shader's defaults and
 * then by the setters. Lookups in one map do not see the others, so the same name may hold both a
 * colour and a float. The getters answer a missing name with null or the caller's fallback.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace engine {

Material::Material(std::string shaderName) { SetShaderName(std::move(shaderName)); }

void Material::SetShaderName(std::string shaderName) {
  shader_ = std::move(shaderName);
  const ShaderDesc* desc = Shaders::Find(shader_);
  // An unknown shader name is still stored, but the properties and the transparent flag stay as
  // they were.
  if (!desc) return;
  // This overwrites an earlier SetTransparent, so call that after switching shaders.
  transparent_ = desc->transparent;
  // try_emplace leaves existing values alone: a "_Color" set to red stays red under the new
  // shader.
  for (const auto& [name, value] : desc->colors) colors_.try_emplace(name, value);
  for (const auto& [name, value] : desc->floats) floats_.try_emplace(name, value);
  for (const auto& [name, value] : desc->vectors) vectors_.try_emplace(name, value);
}

// Searches by string_view first, so a std::string key is built only for a new name.
template <class Map, class Value>
static void Put(Map& map, std::string_view name, Value value) {
  if (auto it = map.find(name); it != map.end()) {
    it->second = std::move(value);
  } else {
    map.emplace(std::string(name), std::move(value));
  }
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  Put(textures_, name, std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  // A cleared slot and a missing one both give null; HasProperty tells them apart.
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetColor(std::string_view name, Color color) { Put(colors_, name, color); }

Color Material::GetColor(std::string_view name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetVector(std::string_view name, Vec4 value) { Put(vectors_, name, value); }

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view name) const {
  return textures_.contains(name) || colors_.contains(name) || floats_.contains(name) ||
         vectors_.contains(name);
}

std::shared_ptr<Material> Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  // The suffix is added each time, so a copy of a copy ends in "(Instance) (Instance)".
  copy->SetPath(Path() + " (Instance)");
  return copy;
}

}  // namespace engine
