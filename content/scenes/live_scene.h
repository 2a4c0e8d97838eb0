#pragma once
// The live game's scene, set up in code as a scene editor would: objects, components and the
// references between them.

namespace content {

/// Builds the live scene into the active scene. The shared state and the level configuration come
/// first, so that their loads at creation run before any other live part starts.
void BuildLiveScene();

}  // namespace content
