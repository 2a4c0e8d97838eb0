// libFuzzer target: any bytes as a Wavefront OBJ mesh. The parser must refuse (with a logged
// reason) or give a mesh whose every index names a vertex, without a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  engine::Log::Clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto mesh = engine::Mesh::ParseObj(text, "fuzz.obj");
  if (!mesh) {
    if (engine::Log::Count(engine::LogLevel::Error) == 0) std::abort();
    return 0;
  }
  if (mesh->indices.empty() || mesh->indices.size() % 3 != 0) std::abort();
  for (uint32_t index : mesh->indices) {
    if (index >= mesh->positions.size()) std::abort();
  }
  if (!mesh->normals.empty() && mesh->normals.size() != mesh->positions.size()) std::abort();
  if (!mesh->uvs.empty() && mesh->uvs.size() != mesh->positions.size()) std::abort();
  return 0;
}
