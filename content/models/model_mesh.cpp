/*
 * Builds triangle meshes from mathematical shapes and writes them as OBJ text. Grid samples a
 * surface function, and Superellipsoid and RoundedBox go through it; Tube and Lathe describe a
 * stack of cross-sections that Rings joins. Both routes add vertices, then triangles turned by an
 * outward hint, and call SmoothNormals last, since it needs the finished triangles. Positions,
 * normals and uvs stay the same length, so one index serves all three.
 */
#include "content/models/model_mesh.h"

#include <cmath>
#include <cstdio>

namespace modelgen {
namespace {

// sign(cos w) |cos w|^m and sign(sin w) |sin w|^m: the superellipse's squared-off trigonometry.
float SignedPow(float v, float m) { return std::copysign(std::pow(std::abs(v), m), v); }

// An elliptical cross-section with half-widths rx along x and ry along y. Zero radii shrink it to
// a point, which still gets its full count of vertices.
struct Ring {
  Vec3 centre, x, y;
  float rx, ry;
  Vec3 forward;  // the direction the rings advance in
};

// Joins consecutive rings into quads, closing each ring on itself.
ModelMesh Rings(const std::vector<Ring>& rings, int sides, const std::function<Vec2(Vec3)>& uvOf) {
  ModelMesh mesh;
  std::vector<std::vector<uint32_t>> ids(rings.size());
  for (size_t i = 0; i < rings.size(); ++i) {
    for (int k = 0; k < sides; ++k) {
      const float a = 2.0f * engine::math::kPi * k / sides;
      const Ring& r = rings[i];
      const Vec3 p = r.centre + r.x * (r.rx * std::cos(a)) + r.y * (r.ry * std::sin(a));
      ids[i].push_back(mesh.AddVertex(p, uvOf(p)));
    }
  }
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Vec3 mid = (rings[i].centre + rings[i + 1].centre) * 0.5f;
    const Vec3 forward = glm::normalize(rings[i].forward + rings[i + 1].forward);
    // The section's outline turned a quarter: out of the side where the rings advance, and along
    // the axis where they shrink or grow (the caps).
    const float advance = glm::dot(rings[i + 1].centre - rings[i].centre, forward);
    // The mean change in radius. For a flat disc, advance is 0: radii going from 0 to 2 give grow
    // 2 and a hint against forward, while 2 to 0 gives a hint along forward.
    const float grow = 0.5f * (rings[i + 1].rx + rings[i + 1].ry - rings[i].rx - rings[i].ry);
    for (int k = 0; k < sides; ++k) {
      const int k1 = (k + 1) % sides;
      const uint32_t a = ids[i][k], b = ids[i][k1], c = ids[i + 1][k1], d = ids[i + 1][k];
      const Vec3 face =
          (mesh.positions[a] + mesh.positions[b] + mesh.positions[c] + mesh.positions[d]) * 0.25f;
      // Only the part square to the axis counts as radial. If nothing is left, the hint rests on
      // grow alone.
      Vec3 radial = face - mid;
      radial -= forward * glm::dot(radial, forward);
      radial = glm::length(radial) > 1e-9f ? glm::normalize(radial) : Vec3{0, 0, 0};
      // Advance keeps its sign: a profile that climbs 2 and then comes back down 2 on the inside
      // gets 2 and -2, so the inner wall faces the axis. Beside a ring shrunk to a point, one
      // triangle of the quad has no area and adds nothing to the normals.
      mesh.AddTriangle(a, b, c, radial * advance - forward * grow);
      mesh.AddTriangle(a, c, d, radial * advance - forward * grow);
    }
  }
  mesh.SmoothNormals();
  return mesh;
}

}  // namespace

uint32_t ModelMesh::AddVertex(Vec3 position, Vec2 uv) {
  positions.push_back(position);
  // A placeholder that keeps the arrays the same length until SmoothNormals replaces it.
  normals.push_back(Vec3{0, 1, 0});
  uvs.push_back(uv);
  return static_cast<uint32_t>(positions.size() - 1);
}

// The three vertices must already be added, as their positions decide the winding. For (0,0,0),
// (1,0,0), (0,1,0) the cross product is (0,0,1); an outward of (0,0,-1) gives -1, so b and c are
// swapped. Only the sign matters, so the hint needs no unit length.
void ModelMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void ModelMesh::Append(const ModelMesh& other) {
  // Read before the inserts, because the other mesh's indices must shift by the old vertex count.
  // Nothing is welded, and both parts keep their own normals. The other mesh must not be this one,
  // whose arrays grow here.
  const auto base = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

void ModelMesh::Transform(const Mat4& m) {
  // The inverse transpose keeps normals square to the surface under uneven scaling: doubling x
  // turns (1,1,0) into (0.5,1,0) before normalizing. The matrix must therefore be invertible.
  const engine::Mat3 rot = glm::transpose(glm::inverse(engine::Mat3(m)));
  for (Vec3& p : positions) p = engine::math::TransformPoint(m, p);
  for (Vec3& n : normals) {
    const Vec3 t = rot * n;
    n = glm::length(t) > 1e-12f ? glm::normalize(t) : Vec3{0, 1, 0};
  }
}

void ModelMesh::SmoothNormals() {
  normals.assign(positions.size(), Vec3{0, 0, 0});
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Left unnormalized, its length is twice the triangle's area, so larger triangles weigh more.
    // Vertices at the same place but with different indices do not blend.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3{0, 1, 0};
}

void ModelMesh::Bounds(Vec3& min, Vec3& max) const {
  min = max = Vec3{0, 0, 0};
  if (positions.empty()) return;
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  min = max = positions.front();
  for (const Vec3& p : positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

std::string ModelMesh::ToObj(const std::string& comment) const {
  std::string out = "# " + comment + "\n";
  // Room for the longest line: three floats of at most 46 characters each, plus separators.
  char line[160];
  for (const Vec3& p : positions) {
    std::snprintf(line, sizeof line, "v %.5f %.5f %.5f\n", p.x, p.y, p.z);
    out += line;
  }
  for (const Vec2& t : uvs) {
    std::snprintf(line, sizeof line, "vt %.5f %.5f\n", t.x, t.y);
    out += line;
  }
  for (const Vec3& n : normals) {
    std::snprintf(line, sizeof line, "vn %.4f %.4f %.4f\n", n.x, n.y, n.z);
    out += line;
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    // OBJ counts from 1, so triangle 0, 1, 2 becomes "f 1/1/1 2/2/2 3/3/3".
    const uint32_t a = indices[i] + 1, b = indices[i + 1] + 1, c = indices[i + 2] + 1;
    std::snprintf(line, sizeof line, "f %u/%u/%u %u/%u/%u %u/%u/%u\n", a, a, a, b, b, b, c, c, c);
    out += line;
  }
  return out;
}

ModelMesh Grid(int rows, int cols, bool wrapT, const std::function<SurfacePoint(float s, float t)>& surface) {
  ModelMesh mesh;
  // A wrapped row stores no column at t = 1, because its last quad reuses column 0: with 40
  // columns, id(0, 40) is 0. An open row of 16 columns stores 17 vertices.
  const int stored = wrapT ? cols : cols + 1;
  std::vector<Vec3> hints;
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j < stored; ++j) {
      const SurfacePoint p = surface(static_cast<float>(i) / rows, static_cast<float>(j) / cols);
      mesh.AddVertex(p.position, p.uv);
      hints.push_back(p.outward);
    }
  }
  auto id = [&](int i, int j) { return static_cast<uint32_t>(i * stored + (wrapT ? j % cols : j)); };
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const uint32_t a = id(i, j), b = id(i, j + 1), c = id(i + 1, j + 1), d = id(i + 1, j);
      const Vec3 out = hints[a] + hints[b] + hints[c] + hints[d];
      mesh.AddTriangle(a, b, c, out);
      mesh.AddTriangle(a, c, d, out);
    }
  }
  mesh.SmoothNormals();
  return mesh;
}

ModelMesh Superellipsoid(Vec3 centre, Vec3 radii, float vertical, float around, int rows, int cols,
                         const std::function<Vec2(Vec3)>& uvOf) {
  const float pi = engine::math::kPi;
  return Grid(rows, cols, true, [&](float s, float t) {
    // Eta climbs from the bottom pole to the top and omega goes once around. Exponents of 1 give
    // an ellipsoid and smaller ones a boxier body: at 45 degrees 0.707 becomes 0.841 with exponent
    // 0.5, pushing the surface towards the corner.
    const float eta = -pi / 2 + pi * s, omega = -pi + 2 * pi * t;
    const float ce = SignedPow(std::cos(eta), vertical), se = SignedPow(std::sin(eta), vertical);
    const Vec3 p = centre + Vec3{radii.x * ce * SignedPow(std::cos(omega), around), radii.y * se,
                                 radii.z * ce * SignedPow(std::sin(omega), around)};
    return SurfacePoint{p, p - centre, uvOf(p)};
  });
}

ModelMesh Tube(const std::vector<Vec3>& path, const std::vector<Vec2>& radii, int segments, int sides,
               bool capStart, bool capEnd, const std::function<Vec2(Vec3)>& uvOf) {
  // Resample the path as a Catmull-Rom curve so that bends are smooth.
  std::vector<Vec3> centres;
  std::vector<Vec2> sizes;
  // Path and radii must be equally long and not empty. Three points with 8 segments give 17
  // centres: each span leaves out its end, which the next span or the final push supplies.
  const int n = static_cast<int>(path.size());
  for (int i = 0; i + 1 < n; ++i) {
    // The end spans have no outer neighbour, so the end point stands in for it.
    const Vec3 p0 = path[std::max(i - 1, 0)], p1 = path[i], p2 = path[i + 1],
               p3 = path[std::min(i + 2, n - 1)];
    for (int k = 0; k < segments; ++k) {
      const float t = static_cast<float>(k) / segments, t2 = t * t, t3 = t2 * t;
      centres.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
      sizes.push_back(glm::mix(radii[i], radii[i + 1], t));
    }
  }
  centres.push_back(path.back());
  sizes.push_back(radii.back());

  auto frame = [&](size_t i, Vec3& x, Vec3& y, Vec3& forward) {
    const Vec3 a = centres[i == 0 ? 0 : i - 1], b = centres[std::min(i + 1, centres.size() - 1)];
    forward = glm::normalize(b - a);
    // A horizontal side gives neighbouring rings a matching start, so that vertex k joins vertex k
    // without twisting. A path along -z gets x = (-1,0,0) and y = (0,1,0), making radii.x the
    // half-width and radii.y the half-height. A vertical path has no such side and takes +x.
    Vec3 side = glm::cross(Vec3{0, 1, 0}, forward);
    if (glm::length(side) < 1e-4f) side = Vec3{1, 0, 0};
    x = glm::normalize(side);
    y = glm::normalize(glm::cross(forward, x));
    if (y.y < 0) y = -y;
  };

  std::vector<Ring> rings;
  const int capRows = 5;
  auto cap = [&](size_t i, float direction, bool reverse) {
    Vec3 x, y, f;
    frame(i, x, y, f);
    const float length = 0.5f * (sizes[i].x + sizes[i].y);
    std::vector<Ring> cap;
    // Step 0 would repeat the tube's own end ring. With radii 1 and 0.8 the cap is 0.9 long, and
    // its first ring lies 0.278 out at 0.951 of the size.
    for (int k = 1; k <= capRows; ++k) {
      const float beta = 0.5f * engine::math::kPi * k / capRows;
      // The cosine of a float's quarter turn is not exactly 0, so the tip is closed by hand.
      const float shrink = k == capRows ? 0.0f : std::cos(beta);
      cap.push_back({centres[i] + f * (direction * length * std::sin(beta)), x, y, sizes[i].x * shrink,
                     sizes[i].y * shrink, f});
    }
    // A start cap is built outwards from the tube, but the rings must run tip first to keep
    // advancing along forward.
    if (reverse) std::reverse(cap.begin(), cap.end());
    return cap;
  };
  if (capStart) {
    auto c = cap(0, -1.0f, true);
    rings.insert(rings.end(), c.begin(), c.end());
  }
  for (size_t i = 0; i < centres.size(); ++i) {
    Vec3 x, y, f;
    frame(i, x, y, f);
    rings.push_back({centres[i], x, y, sizes[i].x, sizes[i].y, f});
  }
  if (capEnd) {
    auto c = cap(centres.size() - 1, 1.0f, false);
    rings.insert(rings.end(), c.begin(), c.end());
  }
  return Rings(rings, sides, uvOf);
}

ModelMesh Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  // Profile points are (radius, height), at least one of them. Their order decides which way the
  // wall faces, rising ones facing away from the axis.
  float lo = profile.front().y, hi = profile.front().y;
  for (const Vec2& p : profile) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  for (const Vec2& p : profile) {
    rings.push_back({Vec3{0, p.y, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}, p.x, p.x, Vec3{0, 1, 0}});
  }
  return Rings(rings, sides, [&](Vec3 p) {
    // The angle sets u, so +x gives 0.5 and +z 0.75. The floor on the height keeps a flat profile
    // from dividing by zero.
    return Vec2{0.5f + std::atan2(p.z, p.x) / (2 * engine::math::kPi), (p.y - lo) / std::max(hi - lo, 1e-6f)};
  });
}

ModelMesh RoundedBox(Vec3 min, Vec3 max, float roundness) {
  const Vec3 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  return Superellipsoid(centre, half, roundness, roundness, 10, 16, [&](Vec3 p) {
    // Texture coordinates are laid flat from above: in a box from x = 2 to 6, x = 3 gives 0.25.
    return Vec2{(p.x - min.x) / std::max(max.x - min.x, 1e-6f),
                (p.z - min.z) / std::max(max.z - min.z, 1e-6f)};
  });
}

}  // namespace modelgen
