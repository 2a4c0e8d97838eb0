#pragma once
// The second generation's hand ("Layouts/Hand2"): its own pose, wider spread than the live hand's
// so that the tool's bounds around one nail (3.4 across) reach no other finger, built from the
// live hand's fingertip, nail and shell meshes (shared art) and a palm of its own.
//
//   Hand2
//     Palm2                      the palm and the fingers' bases (mesh Meshes/Hand2/Palm)
//     Finger1 .. Finger5         a fingertip's skin, pointing -z, with "NailParent" on its nail
//     Nail1 .. Nail3             a nail of each shape (B, C, D), its root on the nail's top centre:
//                                "NailSurface", "NailShell" (the six pieces), "ClipperTarget"
#include <vector>

#include "content/models/hand_model.h"

namespace modelgen {

/// The second hand, from the live hands (shapes B, C, D in that order) whose meshes it shares.
HandModel BuildSecondHand(const std::vector<HandModel>& liveHands);

}  // namespace modelgen
