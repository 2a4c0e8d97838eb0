#pragma once
// Object templates as asset packages hold them (kind "template"): a small JSON entry that picks
// parts of a generated layout and gathers them under one new root,
//   {"name": "Finger1_1", "layout": "Layouts/HandB", "nodes": ["LittleFinger"]}
// so that a package names the content it instantiates while meshes and materials stay in the
// resource store. The entry is checked when the package opens; the layout is read when the
// template is first built (on the main thread), and a missing layout or node is logged then.
namespace content {

/// Registers the "template" package kind. Idempotent; RegisterContentKinds calls it.
void RegisterPackageTemplates();

}  // namespace content
