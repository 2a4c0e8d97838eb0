#pragma once
// The tool rig (clippers, polish brush, carving brush and the working point under the touch
// anchor) and the photo sets (a polish bottle beside a display copy of the hand, one per shape).
#include <vector>

#include "content/models/hand_model.h"
#include "content/models/layout_node.h"
#include "content/models/view_fit.h"

namespace modelgen {

struct PropModel {
  LayoutNode root;
  std::vector<NamedMesh> meshes;
};

/// "mousePosiont" holding "Tool" with its tools and "point".
PropModel BuildToolRig();

/// "NailOil_" + shape: placed in front of `photoView` inside the square the photo copies, hidden
/// until the photo shows it.
PropModel BuildPhotoSet(const HandShape& shape, const LayoutNode& hand, const View& photoView);

}  // namespace modelgen
