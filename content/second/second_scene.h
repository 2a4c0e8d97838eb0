#pragma once
// The second generation as a scene (the scene table's "frontend2", --frontend 2): the play
// field, the loading screen and the start-up that brings everything else up in order.

namespace content {

/// Builds the objects that exist before the start-up runs: the camera and the play field
/// (BuildHandScene), the level packages' loader, the loading screen and "StartUp2" with its
/// SecondStartUp. Resource kinds registered and the resource root set.
void BuildSecondScene();

}  // namespace content
