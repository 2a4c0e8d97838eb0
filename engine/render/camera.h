#pragma once
// A perspective camera. Screen points are pixels from the lower-left corner of the screen
// (Screen::Width x Screen::Height) with z the distance in world units in front of the camera,
// measured along its forward axis; the world is left-handed, y up, z forward.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine {

class Camera final : public Behaviour {
 public:
  /// Vertical field of view, degrees (clamped to 1..179).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = math::Clamp(degrees, 1.0f, 179.0f); }
  /// Clip planes, world units in front of the camera (near > 0, far > near).
  float NearClipPlane() const { return near_; }
  float FarClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  /// Colour the frame is cleared to before this camera draws.
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  /// Cameras draw in ascending depth; a later one draws over an earlier one.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  /// Width over height of the screen.
  float Aspect() const;

  /// World to the camera's own space (x right, y up, z forward); scale of the object is ignored.
  Mat4 WorldToCameraMatrix() const;
  /// Camera space to clip space (OpenGL's -1..1 depth).
  Mat4 ProjectionMatrix() const;

  /// (x, y) pixels and z = depth in front of the camera, for a world position.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// The world position at pixel (x, y) and `depth` world units in front of the camera.
  Vec3 ScreenToWorldPoint(float x, float y, float depth) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ScreenToWorldPoint(screen.x, screen.y, screen.z); }
  /// The ray from the near plane through pixel (x, y), away from the camera.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ScreenPointToRay(Vec3 screen) const { return ScreenPointToRay(Vec2{screen.x, screen.y}); }

  /// The enabled camera on an active object tagged "MainCamera" (the first one enabled), else
  /// the first enabled camera; null when there is none.
  static Camera* Main();
  /// Enabled cameras on active objects, by ascending depth (stable in enabling order).
  static std::vector<Camera*> AllCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
  int depth_ = 0;
};

}  // namespace engine
