#pragma once
// The settings panel's pieces both front ends build their panel with: a switch row (a symbol, a
// caption and an on/off toggle) for sound, vibration and the relaxed tools, and the publisher's four social pages as
// round buttons in their brand colours. Sizes and positions are canvas units.
#include "content/interface/interface_elements.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace content::settings {

using engine::Vec2;

/// The symbol at a switch row's left.
enum class RowSymbol { Sound, Vibration, Relaxed };

/// A white row 780 by 140 units centred at `position` from the centre of `parent`: `symbol`,
/// `caption` and the switch named `toggleName` at its right. The switch is on, without telling
/// its listeners: the panel sets it from the setting.
engine::Toggle* SwitchRow(const char* rowName, const char* toggleName, const char* caption,
                          engine::Transform* parent, Vec2 position, RowSymbol symbol);

struct SocialButtons {
  engine::Button* facebook = nullptr;
  engine::Button* youtube = nullptr;
  engine::Button* instagram = nullptr;
  engine::Button* twitter = nullptr;
};
/// "FacebookButton", "YutoButton", "InsButton" and "TwitterButton", 130 units each, in a row
/// centred at `position` from the centre of `parent`, their centres `spacing` apart.
SocialButtons SocialRow(engine::Transform* parent, Vec2 position, float spacing);

}  // namespace content::settings
