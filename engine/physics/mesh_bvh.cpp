#include "engine/physics/mesh_bvh.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr int kBins = 12;
constexpr uint32_t kLeafSize = 4;
constexpr int kMaxDepth = 48;  // the query's stack holds 64 entries; a tree this deep stays within it

struct Box {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{-std::numeric_limits<float>::max()};
  void Grow(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Grow(const Box& b) {
    min = glm::min(min, b.min);
    max = glm::max(max, b.max);
  }
  float Area() const {
    const Vec3 d = max - min;
    if (d.x < 0) return 0;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
};

}  // namespace

void MeshBvh::Clear() {
  nodes_.clear();
  triangles_.clear();
  corners_.clear();
}

void MeshBvh::Build(const Mesh& mesh) {
  Clear();
  const size_t vertexCount = mesh.positions.size();
  const size_t triangleCount = mesh.indices.size() / 3;
  std::vector<Item> items;
  triangles_.reserve(triangleCount);
  corners_.reserve(triangleCount);
  for (size_t t = 0; t < triangleCount; ++t) {
    const uint32_t* idx = &mesh.indices[t * 3];
    if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount) continue;
    Corners c{mesh.positions[idx[0]], mesh.positions[idx[1]], mesh.positions[idx[2]]};
    triangles_.push_back(static_cast<uint32_t>(t));
    corners_.push_back(c);
    items.push_back(
        {glm::min(glm::min(c.a, c.b), c.c), glm::max(glm::max(c.a, c.b), c.c), (c.a + c.b + c.c) / 3.0f});
  }
  if (triangles_.empty()) return;
  nodes_.reserve(triangles_.size() * 2 / kLeafSize + 1);
  nodes_.push_back(Node{{}, 0, {}, static_cast<uint32_t>(triangles_.size())});
  Split(0, items, 0);
}

// Binned surface-area heuristic: the split plane that minimises the children's summed
// area x count, tried at kBins positions along each axis.
// See https://jacco.ompf2.com/2022/04/18/how-to-build-a-bvh-part-2-faster-rays/
void MeshBvh::Split(uint32_t nodeIndex, std::vector<Item>& items, int depth) {
  const uint32_t first = nodes_[nodeIndex].first;
  const uint32_t count = nodes_[nodeIndex].count;
  Box bounds, centroidBounds;
  for (uint32_t i = first; i < first + count; ++i) {
    bounds.Grow(items[i].min);
    bounds.Grow(items[i].max);
    centroidBounds.Grow(items[i].centroid);
  }
  nodes_[nodeIndex].min = bounds.min;
  nodes_[nodeIndex].max = bounds.max;
  if (count <= kLeafSize || depth >= kMaxDepth) return;

  // The split must beat the cost of staying a leaf; items in bins below bestSplit go left.
  int bestAxis = -1;
  int bestSplit = 0;
  float bestCost = bounds.Area() * static_cast<float>(count);
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = centroidBounds.min[axis];
    const float hi = centroidBounds.max[axis];
    if (!(hi > lo)) continue;
    std::array<Box, kBins> bins;
    std::array<uint32_t, kBins> counts{};
    const float scale = kBins / (hi - lo);
    for (uint32_t i = first; i < first + count; ++i) {
      const int b = std::min(kBins - 1, static_cast<int>((items[i].centroid[axis] - lo) * scale));
      ++counts[b];
      bins[b].Grow(items[i].min);
      bins[b].Grow(items[i].max);
    }
    // Sweep from both ends so that every plane's cost comes from two running totals.
    std::array<float, kBins - 1> leftArea, rightArea;
    std::array<uint32_t, kBins - 1> leftCount, rightCount;
    Box left, right;
    uint32_t nl = 0, nr = 0;
    for (int i = 0; i < kBins - 1; ++i) {
      nl += counts[i];
      left.Grow(bins[i]);
      leftCount[i] = nl;
      leftArea[i] = left.Area();
      nr += counts[kBins - 1 - i];
      right.Grow(bins[kBins - 1 - i]);
      rightCount[kBins - 2 - i] = nr;
      rightArea[kBins - 2 - i] = right.Area();
    }
    for (int i = 0; i < kBins - 1; ++i) {
      if (leftCount[i] == 0 || rightCount[i] == 0) continue;
      const float cost = leftArea[i] * leftCount[i] + rightArea[i] * rightCount[i];
      if (cost < bestCost) {
        bestCost = cost;
        bestAxis = axis;
        bestSplit = i + 1;
      }
    }
  }
  if (bestAxis < 0) return;

  // Partition the slots in place by the same bin computation as above, so that the counts the
  // cost was judged on are the counts that result.
  const float lo = centroidBounds.min[bestAxis];
  const float scale = kBins / (centroidBounds.max[bestAxis] - lo);
  uint32_t i = first;
  uint32_t j = first + count;
  while (i < j) {
    const int b = std::min(kBins - 1, static_cast<int>((items[i].centroid[bestAxis] - lo) * scale));
    if (b < bestSplit) {
      ++i;
    } else {
      --j;
      std::swap(items[i], items[j]);
      std::swap(corners_[i], corners_[j]);
      std::swap(triangles_[i], triangles_[j]);
    }
  }
  const uint32_t leftCount = i - first;
  if (leftCount == 0 || leftCount == count) return;

  const uint32_t leftIndex = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(Node{{}, first, {}, leftCount});
  nodes_.push_back(Node{{}, i, {}, count - leftCount});
  nodes_[nodeIndex].first = leftIndex;
  nodes_[nodeIndex].count = 0;
  Split(leftIndex, items, depth + 1);
  Split(leftIndex + 1, items, depth + 1);
}

bool MeshBvh::Raycast(Vec3 origin, Vec3 direction, float maxDistance, TriangleHit& hit) const {
  if (nodes_.empty()) return false;
  const Vec3 inv = InverseDirection(direction);
  float best = maxDistance;
  bool found = false;
  // Each entry keeps the distance at which the ray enters its box: by the time it is popped a
  // nearer hit may have been found, and then the whole subtree is skipped.
  struct Pending {
    uint32_t node;
    float entry;
  };
  Pending stack[64];
  int top = 0;
  const float rootEntry = RayBoxEntry(origin, inv, nodes_[0].min, nodes_[0].max, best);
  if (rootEntry < 0) return false;
  stack[top++] = {0, rootEntry};
  while (top > 0) {
    const Pending pending = stack[--top];
    if (pending.entry > best) continue;
    const Node& node = nodes_[pending.node];
    if (node.count > 0) {
      for (uint32_t k = node.first; k < node.first + node.count; ++k) {
        const Corners& c = corners_[k];
        float t, u, v;
        if (IntersectTriangle(origin, direction, c.a, c.b, c.c, best, t, u, v)) {
          best = t;
          hit = {t, u, v, triangles_[k]};
          found = true;
        }
      }
      continue;
    }
    const uint32_t l = node.first;
    const uint32_t r = node.first + 1;
    float tl = RayBoxEntry(origin, inv, nodes_[l].min, nodes_[l].max, best);
    float tr = RayBoxEntry(origin, inv, nodes_[r].min, nodes_[r].max, best);
    // Push the farther child first so that the nearer one is visited next and shrinks `best`.
    if (tl >= 0 && tr >= 0) {
      if (tl <= tr) {
        stack[top++] = {r, tr};
        stack[top++] = {l, tl};
      } else {
        stack[top++] = {l, tl};
        stack[top++] = {r, tr};
      }
    } else if (tl >= 0) {
      stack[top++] = {l, tl};
    } else if (tr >= 0) {
      stack[top++] = {r, tr};
    }
  }
  return found;
}

bool MeshBvh::RaycastBruteForce(const Mesh& mesh, Vec3 origin, Vec3 direction, float maxDistance,
                                TriangleHit& hit) {
  const size_t vertexCount = mesh.positions.size();
  const size_t triangleCount = mesh.indices.size() / 3;
  float best = maxDistance;
  bool found = false;
  for (size_t tri = 0; tri < triangleCount; ++tri) {
    const uint32_t* idx = &mesh.indices[tri * 3];
    if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount) continue;
    float t, u, v;
    if (IntersectTriangle(origin, direction, mesh.positions[idx[0]], mesh.positions[idx[1]],
                          mesh.positions[idx[2]], best, t, u, v)) {
      best = t;
      hit = {t, u, v, static_cast<uint32_t>(tri)};
      found = true;
    }
  }
  return found;
}

}  // namespace engine
