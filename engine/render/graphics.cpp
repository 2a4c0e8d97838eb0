/*
 * Finds a material's shader by name and runs its CPU pass directly on a texture, logging and
 * returning false when there is none to run.
 */
#include "engine/render/graphics.h"

#include "engine/core/log.h"
#include "engine/render/shader.h"

namespace engine {

bool Graphics::Blit(const Material& material, RenderTexture& target) {
  // The cast selects the Texture2D overload; without it this function would call itself forever.
  return Blit(material, static_cast<Texture2D&>(target));
}

bool Graphics::Blit(const Material& material, Texture2D& target) {
  const ShaderDesc* shader = Shaders::Find(material.ShaderName());
  if (!shader) {
    Log::Error("Graphics: cannot blit material '{}': unknown shader '{}'", material.Path(),
               material.ShaderName());
    return false;
  }
  if (!shader->blit) {
    Log::Error("Graphics: cannot blit material '{}': shader '{}' has no CPU pass", material.Path(),
               material.ShaderName());
    return false;
  }
  shader->blit(material, target);
  target.Apply();
  return true;
}

}  // namespace engine
