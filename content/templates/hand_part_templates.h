#pragma once
// The second hand's parts as asset packages hold them (kind "handpart"): a node of a generated
// layout built with the components play needs, set from the entry,
//   {"name": "Finger1_3", "layout": "Layouts/Hand2", "node": "Finger3", "part": "finger",
//    "cameraOffset": [0, 11.26, -8.5]}
//   {"name": "Nail1", "layout": "Layouts/Hand2", "node": "Nail1", "part": "nail",
//    "pieces": [{"name": "ShellSideLeft", "needCount": 1, "related": ["ShellCuticle"]}, ...]}
//   {"name": "Hand1", "layout": "Layouts/Hand2", "node": "Palm2", "part": "hand"}
// A finger carries its FingerControl (the camera at the nail's place plus the offset, the pose it
// has in the layout, the nail's parent "NailParent") and the tag "Hand"; a nail its NailControl,
// the shell's NailShellControl and, per piece, a kinematic body and a NailShellDrop, with the tags
// "Nail" and "NailShell"; a piece some other piece lists starts without its collider. The entry
// is checked when the package opens; the layout is read when the part is first built.
namespace content {

/// Registers the "handpart" package kind. Idempotent; RegisterContentKinds calls it.
void RegisterHandPartTemplates();

}  // namespace content
