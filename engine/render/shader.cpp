/*
 * Keeps shaders by name in one process-wide map, which the first Register or Find fills with the
 * built-in ones.
 */
#include "engine/render/shader.h"

#include <map>
#include <memory>

#include "engine/render/builtin_shaders.h"

namespace engine {
namespace {

struct Registry {
  // Nodes keep their address, so Find's pointers survive other registrations.
  std::map<std::string, std::unique_ptr<ShaderDesc>, std::less<>> shaders;
  bool builtIns = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void EnsureBuiltIns() {
  auto& r = TheRegistry();
  if (r.builtIns) return;
  // Set before the call, because a Register made during it comes back here and would recurse
  // without end.
  r.builtIns = true;
  RegisterBuiltinShaders();
}

}  // namespace

void Shaders::Register(std::string name, ShaderDesc desc) {
  // Built-ins go in first, so they cannot later overwrite a caller's replacement of the same name.
  EnsureBuiltIns();
  TheRegistry().shaders[std::move(name)] = std::make_unique<ShaderDesc>(std::move(desc));
}

const ShaderDesc* Shaders::Find(std::string_view name) {
  EnsureBuiltIns();
  auto& shaders = TheRegistry().shaders;
  auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : it->second.get();
}

}  // namespace engine
