#pragma once
// The second generation's settings panel, built into the home screen's layout (the home screen
// opens and closes it).
namespace engine {
class Image;
class Transform;
}  // namespace engine
class SetView;

namespace content::views2 {

struct SettingsPanel {
  SetView* panel = nullptr;      // on the panel's root, which starts hidden
  engine::Image* close = nullptr;  // the close button, for the opener to bind
};
/// The panel, filling `parent`, drawn over what `parent` holds so far.
SettingsPanel BuildSettingsPanel(engine::Transform* parent);

}  // namespace content::views2
