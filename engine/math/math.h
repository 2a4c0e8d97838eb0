#pragma once
// Vectors, quaternions and matrices with the engine's conventions: left-handed, y up, z forward,
// x right; angles in degrees; Euler angles applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
/// Unclamped linear interpolation.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Linear interpolation with t clamped to 0..1.
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Moves current towards target by at most maxDelta, never overshooting.
float MoveTowards(float current, float target, float maxDelta);
/// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// Wraps an angle into [0, 360).
float WrapAngle(float degrees);
/// Interpolates between two angles along the shorter arc.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b, float epsilon = 1e-5f);

/// Rotation of `degrees` about `axis` (left-handed: positive turns z towards x about y).
Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Euler angles (degrees, each in [0, 360)) that Euler() turns back into q.
Vec3 EulerAngles(Quat q);
/// Rotation whose forward (z) is `forward` and whose up lies in the plane of forward and `up`.
/// Returns identity for a zero forward; an up parallel to forward picks another up.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Interpolates rotations along the shortest arc, t clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
/// Angle in degrees between two rotations.
float Angle(Quat a, Quat b);

/// Translation, then rotation, then scale, as one matrix (column vectors).
Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& m, Vec3 p);
Vec3 TransformVector(const Mat4& m, Vec3 v);

}  // namespace math

/// An RGBA colour, each channel 0 to 1. Default: opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  /// From 8-bit channels.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  static Color Lerp(Color x, Color y, float t) {
    t = math::Clamp01(t);
    return x + (y - x) * t;
  }
};

}  // namespace engine
