#pragma once
// A small scene that exercises the drawing layer: a lit, textured, turning cube and a nail-sized
// panel painted through the brush shader. Shown by `nailgame --scene demo`.

namespace content {

void BuildDemoScene();

}  // namespace content
