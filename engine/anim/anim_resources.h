#pragma once
// The resource kinds of the animation module.

namespace engine {

/// Registers AnimatorController for ".json" content files (materials are .json too: the store
/// keeps each kind apart, and the controller loader rejects JSON that is not a controller). Call
/// once at start-up, before the first Resources::Load<AnimatorController>; calling again is harmless.
void RegisterAnimResourceKinds();

}  // namespace engine
