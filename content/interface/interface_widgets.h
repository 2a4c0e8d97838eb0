#pragma once
// The interface's recurring pieces in the game's style: round icon buttons, pill buttons with a
// caption, cream cards, ribbons, dimmed backdrops and on/off switches. Each returns the element's
// main graphic; sizes and positions are canvas units, and the objects belong to the scene.
#include <string>
#include <string_view>

#include "content/interface/interface_elements.h"

class NoticeLine;

namespace content::widgets {

using engine::Color;
using engine::Vec2;

/// A round button showing the generated picture `icon` (a disc of `fallback` when it is missing).
engine::Image* IconButton(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position,
                          float size, std::string_view icon, Color fallback);

/// A caption of `size` in `colour` in a `box` centred `below` units under the centre of `button`:
/// the word under a round button.
void Caption(std::string name, engine::Transform* button, std::string_view text, int size, Color colour,
             float below, Vec2 box);

struct PillStyle {
  Color face;
  Color deep;
  std::string label;
  int fontSize = 52;
  std::string icon;          // a generated picture drawn at the left end; empty for none
  bool iconBacking = false;  // a white coin behind an icon that is not round itself
};
/// A raised pill button with its caption as a label (and a shadow under it).
engine::Image* PillButton(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position,
                          Vec2 size, const PillStyle& pill);

/// A cream card with a rose border: the body of every panel and dialog. It takes touches, so
/// that presses on its empty parts do not reach what lies behind.
engine::Image* Card(std::string name, engine::Transform* parent, Vec2 anchorPoint, Vec2 position, Vec2 size);

/// A rose ribbon lettered with `text`, for the top of a card; a decoration.
engine::Image* Ribbon(std::string name, engine::Transform* parent, Vec2 position, Vec2 size,
                      std::string_view text);

/// A label with a soft shadow copy under it (for fixed captions only: the shadow does not follow
/// later changes of the text).
engine::Text* ShadowLabel(std::string name, engine::Transform* parent, std::string text,
                          const ui::TextStyle& style, Color shadow, Vec2 insetMin = {0, 0},
                          Vec2 insetMax = {0, 0});

/// A full-size dim layer over everything behind it, taking the touches it covers.
engine::Image* Backdrop(std::string name, engine::Transform* parent);

/// The on look of a switch (rose track, knob to the right, "ON") or the off look (grey, knob to
/// the left, "OFF"), `size` units.
engine::Image* SwitchLook(std::string name, engine::Transform* parent, Vec2 size, bool on, bool raycast);

/// The notice line (NoticeLine) of a front end: a plum pill with a white line, high on `canvas`,
/// drawn over what `canvas` holds when made last; hidden until a line is said, and never a touch
/// target.
NoticeLine* Notice(engine::Transform* canvas);

/// A hex key part for cached pictures: "RRGGBB".
std::string HexKey(Color c);

}  // namespace content::widgets
