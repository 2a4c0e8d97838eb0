#pragma once
// Triangle meshes: positions, normals and texture coordinates per vertex, three indices per
// triangle (clockwise seen from the front, as a left-handed engine draws them).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

class Mesh final : public Asset {
 public:
  Mesh();
  /// A copy has its own identity (the renderer uploads it separately).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  /// Unique for the life of the process; the renderer keys its uploads by it (never by address).
  uint64_t InstanceId() const { return instanceId_; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // empty or one per position
  std::vector<Vec2> uvs;      // empty or one per position
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  const Bounds& GetBounds() const { return bounds_; }
  /// Call after changing the arrays: refreshes the bounds and the version the renderer and the
  /// colliders compare against.
  void Changed();
  /// Smooth normals from the triangles (area-weighted), then Changed().
  void RecalculateNormals();
  uint64_t Version() const { return version_; }

  /// Reads a Wavefront OBJ file (v, vt, vn, f with polygons fanned into triangles); null (after
  /// logging the path and the reason) when it is missing or malformed, or an index is out of range.
  /// The file is taken in engine space as it stands (our content writes left-handed, y up,
  /// clockwise front faces); nothing is mirrored. Missing normals are recalculated.
  static std::shared_ptr<Mesh> LoadObj(const std::filesystem::path& file);
  /// The same from OBJ text; `name` appears in the log lines.
  static std::shared_ptr<Mesh> ParseObj(std::string_view text, std::string_view name);

 private:
  uint64_t instanceId_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace engine
