#include "game/live/painting/tool_rig.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "game/live/state/object_data.h"

namespace {

// The first object named `name` below `node`, at any depth, depth first in child order.
engine::Transform* FirstNamed(engine::Transform* node, std::string_view name) {
  for (engine::Transform* child : node->Children()) {
    if (child->GetGameObject()->Name() == name) return child;
    if (engine::Transform* found = FirstNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

ToolRig ToolRig::Below(engine::Transform* anchor) {
  ToolRig rig;
  if (!anchor) return rig;
  rig.mousePoint = anchor;
  engine::Transform* tool = FirstNamed(anchor, ObjectData::TOOL);
  rig.tool = tool;
  if (!tool) return rig;
  rig.clippers = FirstNamed(tool, ObjectData::CLIPPERS);
  rig.brush = FirstNamed(tool, ObjectData::BRUSH);
  rig.brushSmall = FirstNamed(tool, ObjectData::BRUSHSMALL);
  rig.brushBig = FirstNamed(tool, ObjectData::BRUSHBIG);
  rig.craveBig = FirstNamed(tool, ObjectData::CARVEBIG);
  rig.cravePaint = FirstNamed(tool, ObjectData::CRAVEPAINTING);
  rig.point = FirstNamed(tool, ObjectData::POINT);
  return rig;
}
