#pragma once
// Signed distances of the shapes the content's pictures are made of (the generator's art and the
// interface's pictures alike): negative inside, positive outside, in the units of the drawing. Shapes are
// composed with min/max, so every motif stays a distance field and gets the same one-pixel anti-aliased edge.
// Formulas after Inigo Quilez's 2D distance functions (https://iquilezles.org/articles/distfunctions2d/).
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/math.h"

namespace content::draw {

using engine::Vec2;
using Sdf = std::function<float(Vec2)>;

inline constexpr float kPi = engine::math::kPi;

namespace sdf {

inline float Dot2(Vec2 v) { return glm::dot(v, v); }
inline float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

/// `p` turned by -degrees about `centre`: evaluate a shape turned by +degrees.
inline Vec2 Rotate(Vec2 p, Vec2 centre, float degrees) {
  const float a = -degrees * engine::math::kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  Vec2 d = p - centre;
  return centre + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

inline float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

/// Close to a true distance near the outline, which is all the edge needs.
inline float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
  Vec2 q = p - c;
  const float k0 = glm::length(q / r);
  const float k1 = glm::length(q / (r * r));
  if (k1 < 1e-6f) return -std::min(r.x, r.y);
  return k0 * (k0 - 1.0f) / k1;
}

inline float Box(Vec2 p, Vec2 c, Vec2 half, float radius = 0) {
  Vec2 d = glm::abs(p - c) - half + Vec2{radius, radius};
  return glm::length(glm::max(d, Vec2{0, 0})) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

/// A capsule: the segment a-b thickened by r.
inline float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  Vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

inline float Triangle(Vec2 p, Vec2 p0, Vec2 p1, Vec2 p2) {
  Vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  Vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  Vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
  Vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
  Vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
  const float s = Sign(e0.x * e2.y - e0.y * e2.x);
  Vec2 d = glm::min(glm::min(Vec2{Dot2(pq0), s * (v0.x * e0.y - v0.y * e0.x)},
                             Vec2{Dot2(pq1), s * (v1.x * e1.y - v1.y * e1.x)}),
                    Vec2{Dot2(pq2), s * (v2.x * e2.y - v2.y * e2.x)});
  return -std::sqrt(d.x) * Sign(d.y);
}

/// The unit heart (about 1.05 tall, standing on its tip at the origin) at `q`.
inline float UnitHeart(Vec2 q) {
  q.x = std::abs(q.x);
  if (q.y + q.x > 1.0f) return std::sqrt(Dot2(q - Vec2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4.0f;
  return std::sqrt(
             std::min(Dot2(q - Vec2{0.0f, 1.0f}), Dot2(q - 0.5f * std::max(q.x + q.y, 0.0f) * Vec2{1, 1}))) *
         Sign(q.x - q.y);
}

/// A heart about `size` tall and wide, centred on `c`.
inline float Heart(Vec2 p, Vec2 c, float size) { return UnitHeart((p - c) / size + Vec2{0, 0.5f}) * size; }

/// A heart `size` tall standing on its tip at `tip`.
inline float HeartOnTip(Vec2 p, Vec2 tip, float size) { return UnitHeart((p - tip) / size) * size; }

/// A five-pointed star of outer radius r; `inner` (0 to 1) sets how deep the points are cut.
inline float Star5(Vec2 p, Vec2 c, float r, float inner = 0.45f) {
  const Vec2 k1{0.809016994375f, -0.587785252292f};
  const Vec2 k2{-k1.x, k1.y};
  Vec2 q = p - c;
  q.x = std::abs(q.x);
  q -= 2.0f * std::max(glm::dot(k1, q), 0.0f) * k1;
  q -= 2.0f * std::max(glm::dot(k2, q), 0.0f) * k2;
  q.x = std::abs(q.x);
  q.y -= r;
  Vec2 ba = inner * Vec2{-k1.y, k1.x} - Vec2{0, 1};
  const float h = std::clamp(glm::dot(q, ba) / glm::dot(ba, ba), 0.0f, r);
  return glm::length(q - ba * h) * Sign(q.y * ba.x - q.x * ba.y);
}

/// A four-pointed sparkle of radius r: a star with thin concave points (iq's sdStar, n = 4).
inline float Sparkle(Vec2 p, Vec2 c, float r) {
  const float an = kPi / 4.0f, en = kPi / 3.3f;
  const Vec2 acs{std::cos(an), std::sin(an)}, ecs{std::cos(en), std::sin(en)};
  Vec2 q = p - c;
  const float bn = std::fmod(std::atan2(q.x, q.y) + 2 * kPi, 2.0f * an) - an;
  q = glm::length(q) * Vec2{std::cos(bn), std::abs(std::sin(bn))};
  q -= r * acs;
  q += ecs * std::clamp(-glm::dot(q, ecs), 0.0f, r * acs.y / ecs.y);
  return glm::length(q) * Sign(q.x);
}

/// A regular n-gon of circumradius r, one corner pointing up, with rounded corners.
inline float Polygon(Vec2 p, Vec2 c, float r, int n, float round = 0) {
  Vec2 q = p - c;
  const float an = kPi / static_cast<float>(n);
  float a = std::atan2(q.x, q.y);
  a = std::fmod(a + an + 8 * kPi, 2 * an) - an;
  Vec2 s = glm::length(q) * Vec2{std::cos(a), std::abs(std::sin(a))};
  const float apothem = r * std::cos(an) - round;
  s -= Vec2{apothem, 0};
  s.y -= std::clamp(s.y, -apothem * std::tan(an), apothem * std::tan(an));
  return glm::length(s) * Sign(s.x) - round;
}

/// A ring of mid radius r and half thickness w.
inline float Ring(Vec2 p, Vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w; }

/// An egg: a circle below, narrowing towards the top.
inline float Egg(Vec2 p, Vec2 c, float r) {
  Vec2 q = p - c;
  const float taper = 1.0f + 0.22f * std::clamp(q.y / r, -1.0f, 1.2f);
  return Ellipse(Vec2{q.x * taper, q.y}, Vec2{0, 0}, Vec2{r * 0.82f, r * 1.05f});
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
/// Union with a fillet of size k where the two shapes meet.
inline float SmoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1.0f - h);
}

/// Coverage of a pixel by a shape whose distance is d, for pixels of size px: a one-pixel ramp.
inline float Coverage(float d, float px) { return std::clamp(0.5f - d / px, 0.0f, 1.0f); }

inline float Smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace sdf
}  // namespace content::draw
