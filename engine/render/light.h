#pragma once
// A directional light: parallel rays along the object's forward axis. The renderer lights "lit"
// materials with the first enabled one plus the ambient colour; with no light at all they show
// unlit.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"

namespace engine {

class Light final : public Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = std::max(intensity, 0.0f); }
  /// World direction the light travels (the object's forward).
  Vec3 Direction() const;

  /// The first enabled light on an active object, or null.
  static Light* Main();
  /// Light that reaches every surface regardless of direction (default 0.35 grey).
  static Color Ambient();
  static void SetAmbient(Color c);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  float intensity_ = 1.0f;
};

}  // namespace engine
