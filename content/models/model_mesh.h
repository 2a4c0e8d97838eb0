#pragma once
// Triangle meshes as the generator builds them: vertices with normals and texture coordinates,
// triangles turned so that their front (clockwise in our left-handed space) faces outwards, and
// the Wavefront OBJ text the engine's loader reads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace modelgen {

using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

/// One sample of a parametric surface: where it is, which way is out, its texture coordinate.
struct SurfacePoint {
  Vec3 position{0, 0, 0};
  Vec3 outward{0, 1, 0};  // a hint only: any vector on the outer side of the surface
  Vec2 uv{0, 0};
};

class ModelMesh {
 public:
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;

  /// Adds a vertex (its normal is filled in by SmoothNormals) and returns its index.
  uint32_t AddVertex(Vec3 position, Vec2 uv);
  /// Adds a triangle whose front faces the side `outward` points to.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);
  /// Appends another mesh's vertices and triangles.
  void Append(const ModelMesh& other);
  /// Moves every vertex by `m` (normals by its rotation part).
  void Transform(const Mat4& m);
  /// Area-weighted vertex normals from the triangles, as the engine computes them.
  void SmoothNormals();
  /// Smallest and largest vertex coordinates; (0, 0, 0) twice when empty.
  void Bounds(Vec3& min, Vec3& max) const;

  /// The mesh as OBJ text (v, vt, vn, f), with `comment` on the first line.
  std::string ToObj(const std::string& comment) const;
};

/// A grid of (rows + 1) x (cols + 1) samples of `surface(s, t)` with s and t from 0 to 1, two
/// triangles per cell. With `wrapT` the last column is the first one (closed tubes).
ModelMesh Grid(int rows, int cols, bool wrapT, const std::function<SurfacePoint(float s, float t)>& surface);

/// A superellipsoid around `centre` with half-extents `radii`; exponents below 1 square it off
/// (`vertical` along y, `around` in the horizontal plane). Texture coordinates by `uvOf`.
ModelMesh Superellipsoid(Vec3 centre, Vec3 radii, float vertical, float around, int rows, int cols,
                         const std::function<Vec2(Vec3)>& uvOf);

/// A tube through `path` with elliptical sections (half-width, half-height per path point), closed
/// by round caps at both ends; the section's "up" is world up, tilted with the path.
ModelMesh Tube(const std::vector<Vec3>& path, const std::vector<Vec2>& radii, int segments, int sides,
               bool capStart, bool capEnd, const std::function<Vec2(Vec3)>& uvOf);

/// A body of revolution about the local y axis: `profile` holds (radius, height) pairs from the
/// bottom up; a zero radius closes an end.
ModelMesh Lathe(const std::vector<Vec2>& profile, int sides);

/// A box with rounded edges between `min` and `max` (a squarish superellipsoid).
ModelMesh RoundedBox(Vec3 min, Vec3 max, float roundness);

}  // namespace modelgen
