#pragma once
// The second generation's view templates as "prefabs.u3d" holds them (kind "view"): a small JSON
// entry naming the template and the view it lays out,
//   {"name": "StartView", "view": "StartView", "design": [1080, 1920]}
// The layout itself is the view's set-up code (content/scenes2), which builds the view's tree on
// the 1080 x 1920 design from the generated art, puts the view's component on its root with its
// references set, and binds its buttons, as a scene editor's prefab would hold them. The entry is
// checked when the package opens: an unknown view or another design size refuses it.
namespace content {

/// Registers the "view" package kind. Idempotent; RegisterContentKinds calls it.
void RegisterViewTemplates();

}  // namespace content
