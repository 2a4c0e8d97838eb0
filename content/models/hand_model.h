#pragma once
// The hand models: a palm (with the bases of the fingers and the forearm) and, per finger, the
// fingertip's skin, the nail, its six shell pieces and the hint overlay, placed where the play
// field's numbers put them (play_field.h).
#include <array>
#include <string>
#include <vector>

#include "content/models/layout_node.h"
#include "content/models/model_mesh.h"
#include "content/models/view_fit.h"

namespace modelgen {

struct HandShape {
  char letter;
  const char* look;
  float widthScale;  // nail and finger width against the medium hand
  float aspect;      // nail width over length
  // The free edge: where along the nail (0 cuticle, 1 free edge) it starts to round, and its
  // superellipse power (higher is squarer). Both keep the outline within 0.05 of the side at
  // v = 0.92, so that the corner coverage cells hold nail to paint.
  float tipStart;
  float tipPower;
  Vec3 palmScale;
};

inline const std::array<HandShape, 3> kShapes = {{
    {'B', "slender, squoval nails", 0.92f, 0.68f, 0.7f, 4.0f, {0.97f, 0.95f, 1.0f}},
    {'C', "medium, oval nails", 1.0f, 0.75f, 0.78f, 3.0f, {1.0f, 1.0f, 1.0f}},
    {'D', "round, short nails", 1.07f, 0.86f, 0.81f, 2.6f, {1.04f, 1.14f, 1.0f}},
}};

struct NamedMesh {
  std::string path;  // resource path without extension
  ModelMesh mesh;
};

struct HandModel {
  LayoutNode root;  // at the menu pose
  std::vector<NamedMesh> meshes;
  /// World points (hand at the origin, as in play) around the palm and fingers, for framing.
  std::vector<Vec3> extent;
};

/// The hand of `shape`, its nails placed by the finger views `views` (little finger first).
HandModel BuildHand(const HandShape& shape, const std::array<View, 5>& views);

/// The names the shell pieces of every finger carry, in the order the set holds them: the free
/// edge first, so that a level asking for fewer pieces can keep the first ones.
inline const std::array<const char*, 6> kShellNames = {"ShellTip",      "ShellTipLeft",   "ShellTipRight",
                                                       "ShellSideLeft", "ShellSideRight", "ShellCuticle"};

/// A copy of a hand layout for showing off (the photo): no colliders, no shells and no hint
/// overlays, every name prefixed, so that play's lookups by name never find it.
LayoutNode DisplayCopy(const LayoutNode& node, const std::string& prefix);

}  // namespace modelgen
