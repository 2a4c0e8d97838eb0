#pragma once
// A bounding-volume hierarchy over one mesh's triangles, in the mesh's own space. Built once per
// mesh version; a query visits the nearer child first and skips boxes beyond the best hit so far.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/ray_triangle.h"

namespace engine {

class Mesh;

class MeshBvh {
 public:
  /// Builds over `mesh`'s triangles; the mesh may change or go afterwards (the tree keeps copies of
  /// the corners). Triangles with an index past the positions are left out.
  void Build(const Mesh& mesh);
  void Clear();
  bool Empty() const { return nodes_.empty(); }
  size_t NodeCount() const { return nodes_.size(); }
  size_t TriangleCount() const { return triangles_.size(); }
  /// The box around every triangle kept (meaningless while Empty()).
  Vec3 RootMin() const { return nodes_.empty() ? Vec3(0) : nodes_[0].min; }
  Vec3 RootMax() const { return nodes_.empty() ? Vec3(0) : nodes_[0].max; }

  /// The nearest triangle the ray meets at a distance in [0, maxDistance] (any direction length,
  /// see ray_triangle.h); false when none.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, TriangleHit& hit) const;

  /// The same answer by testing every triangle of `mesh` in turn: the reference the tree is checked
  /// and measured against.
  static bool RaycastBruteForce(const Mesh& mesh, Vec3 origin, Vec3 direction, float maxDistance,
                                TriangleHit& hit);

 private:
  struct Node {
    Vec3 min;
    uint32_t first = 0;  // leaf: first slot in triangles_; interior: index of the left child
    Vec3 max;
    uint32_t count = 0;  // triangles in a leaf; 0 for an interior node (its right child is first + 1)
  };
  // The corners of one triangle, stored in leaf order so that a leaf reads one contiguous run.
  struct Corners {
    Vec3 a, b, c;
  };

  // A triangle's box and centre while the tree is built.
  struct Item {
    Vec3 min, max, centroid;
  };
  void Split(uint32_t nodeIndex, std::vector<Item>& items, int depth);

  std::vector<Node> nodes_;
  std::vector<uint32_t> triangles_;  // triangle numbers of the mesh, in leaf order
  std::vector<Corners> corners_;     // parallel to triangles_
};

}  // namespace engine
