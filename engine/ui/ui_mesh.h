#pragma once
// What a graphic draws: triangles grouped by texture, in the graphic's local units (or, once
// transformed, in screen pixels). Buffers are reused between rebuilds.
#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

class Texture2D;

struct UiMeshPart {
  const Texture2D* texture = nullptr;  // null draws plain colour
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;  // into this part's vertices
};

struct UiMesh {
  /// Empties the mesh, keeping its buffers.
  void Clear();
  /// The part that takes triangles of `texture` next: the last one when its texture matches.
  UiMeshPart& PartFor(const Texture2D* texture);
  /// A quad with corners lower-left, upper-left, upper-right, lower-right and their texture rect.
  void AddQuad(const Texture2D* texture, const Vec2 (&corners)[4], const Rect& uv, Color color);

  size_t PartCount() const { return used; }
  const UiMeshPart& Part(size_t i) const { return parts[i]; }
  UiMeshPart& Part(size_t i) { return parts[i]; }
  size_t VertexCount() const;

  std::vector<UiMeshPart> parts;  // the first `used` are live
  size_t used = 0;
};

}  // namespace engine
