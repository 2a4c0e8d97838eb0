#pragma once
// A burst of sprite particles: Play() throws N of them from the object's position, each flying with
// a start speed, pulled by gravity and fading over its life. Simulated at the particles' place in the frame
// with the frame's scaled time; drawn as screen-facing sprites into an interface layer under the interface (a
// negative order), projected through the main camera. Under a screen-space canvas set `screenSpace`:
// positions, sizes and speeds are then screen pixels and no camera is needed.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"

namespace engine {

class Sprite;
class UiDrawList;

/// The look and motion of a burst; every default is usable as it stands.
struct ParticleSettings {
  std::shared_ptr<Sprite> sprite;  // null draws plain squares in the colour
  int burstCount = 12;
  /// Edge length: world units, or pixels in screen space.
  float startSize = 0.5f;
  /// Speed range drawn per particle: units (or pixels) per second.
  float minSpeed = 1.0f;
  float maxSpeed = 3.0f;
  /// Seconds each particle lives.
  float lifetime = 1.0f;
  /// Downward acceleration, units (or pixels) per second squared, along the world's (or screen's) -y.
  float gravity = 9.81f;
  /// Particles leave within `spreadDegrees` of `direction` (in the object's space); 180 is every way.
  Vec3 direction{0, 1, 0};
  float spreadDegrees = 45.0f;
  /// The colour runs from start to end over each particle's life; by default it fades out.
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool screenSpace = false;
  /// Play when the component becomes enabled on an active object.
  bool playOnEnable = false;
  /// Interface layer order while enabled; negative draws under the interface.
  int drawOrder = -100;
};

class ParticleSystem final : public Behaviour {
 public:
  struct Particle {
    Vec3 position;  // world, or screen pixels (z unused)
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
  };

  explicit ParticleSystem(ParticleSettings settings = {}) : settings_(std::move(settings)) {}

  /// Read at each Play(); drawOrder is read when the component is enabled.
  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  /// Emits one burst from the object's current position (added to any particles still flying).
  void Play();
  /// Removes every particle at once.
  void Stop();
  /// True while any particle lives.
  bool IsPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  /// Ages and moves the particles by `seconds` (the frame passes the frame's scaled time).
  void Simulate(float seconds);
  /// Adds the living particles to `list` as quads, farthest first; in world space nothing is drawn
  /// without a main camera, and particles behind it are skipped.
  void Draw(UiDrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  ParticleSettings settings_;
  std::vector<Particle> particles_;
  int layer_ = 0;  // UiLayers id while enabled
};

}  // namespace engine
