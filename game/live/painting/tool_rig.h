#pragma once
// The tool rig's parts, handed by the scene's wiring to every component that works the tool. The
// painting hides "Tool" at its start and a search by name sees only active objects, so a part
// looked up at another component's start would be there or not by the order the starts ran in.
#include "engine/core/object.h"
#include "engine/core/transform.h"

struct ToolRig {
  /// "mousePosiont": the rig's root, which holds the tool where the scene set it up.
  engine::Ref<engine::Transform> mousePoint;
  /// "Tool": the holder of every tool model; the painting moves it with the touch.
  engine::Ref<engine::Transform> tool;
  /// The models and the working point below "Tool" (ObjectData's names).
  engine::Ref<engine::Transform> clippers, brush, brushSmall, brushBig, craveBig, cravePaint, point;

  /// The parts of the rig whose anchor is `anchor`, found by their names below it whether active
  /// or not; a part it lacks is none, and so is every part for no anchor.
  static ToolRig Below(engine::Transform* anchor);
};
