#pragma once
// Forward declarations of the animation module.

namespace engine {
class AnimatorController;
struct AnimatorState;
class Animator;
struct ParticleSettings;
class ParticleSystem;
}  // namespace engine
