#include "engine/math/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float WrapAngle(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

float DeltaAngle(float a, float b) {
  float d = WrapAngle(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

bool Approximately(float a, float b, float epsilon) { return std::fabs(a - b) <= epsilon; }

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat Euler(Vec3 degrees) {
  // Extrinsic z, then x, then y: the product reads right to left.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat q) {
  // For R = Ry * Rx * Rz: m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x,
  // m10 = cos x sin z, m11 = cos x cos z (row, column). glm indexes [column][row].
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  float m12 = m[2][1];
  float x = std::asin(Clamp(-m12, -1.0f, 1.0f));
  float y, z;
  if (std::fabs(m12) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: only y + z or y - z is defined; put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapAngle(x * kRad2Deg), WrapAngle(y * kRad2Deg), WrapAngle(z * kRad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-9f) return Quat{1, 0, 0, 0};
  Vec3 z = forward / len;
  Vec3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Up parallel to forward: any perpendicular up will do.
    x = glm::cross(std::fabs(z.y) < 0.9f ? kUp : kRight, z);
  }
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  Mat3 m{x, y, z};
  return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(Quat a, Quat b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(translation, 1.0f);
  return m;
}

Vec3 TransformPoint(const Mat4& m, Vec3 p) { return Vec3(m * Vec4(p, 1.0f)); }
Vec3 TransformVector(const Mat4& m, Vec3 v) { return Vec3(m * Vec4(v, 0.0f)); }

}  // namespace engine::math
