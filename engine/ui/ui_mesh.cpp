/*
 * Gathers quads into parts, one for each run of quads with the same texture, keeping the order in
 * which they were added. Clearing resets only the count of live parts, so their vectors can be
 * refilled without allocating again.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::Clear() {
  for (size_t i = 0; i < used; ++i) {
    parts[i].vertices.clear();
    parts[i].indices.clear();
  }
  used = 0;
}

UiMeshPart& UiMesh::PartFor(const Texture2D* texture) {
  // Only the last part is matched: textures A, B, A make three parts, as merging both A runs would
  // change the drawing order.
  if (used > 0 && parts[used - 1].texture == texture) return parts[used - 1];
  if (used == parts.size()) parts.emplace_back();
  UiMeshPart& part = parts[used++];
  part.texture = texture;
  part.vertices.clear();
  part.indices.clear();
  return part;
}

void UiMesh::AddQuad(const Texture2D* texture, const Vec2 (&c)[4], const Rect& uv, Color color) {
  UiMeshPart& part = PartFor(texture);
  const auto base = static_cast<uint32_t>(part.vertices.size());
  part.vertices.push_back({c[0], {uv.x, uv.y}, color});
  part.vertices.push_back({c[1], {uv.x, uv.YMax()}, color});
  part.vertices.push_back({c[2], {uv.XMax(), uv.YMax()}, color});
  part.vertices.push_back({c[3], {uv.XMax(), uv.y}, color});
  // Indices count from the part's first vertex; a second quad has base 4 and adds 4, 5, 6, 4, 6,
  // 7.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + i);
}

size_t UiMesh::VertexCount() const {
  size_t n = 0;
  for (size_t i = 0; i < used; ++i) n += parts[i].vertices.size();
  return n;
}

}  // namespace engine
