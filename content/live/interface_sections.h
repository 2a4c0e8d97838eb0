#pragma once
// The parts of the live interface, each built onto the canvas in drawing order by
// BuildLiveInterface (content/live/interface_live.cpp): what is built later is drawn on top.
#include <string_view>

#include "content/live/interface_live.h"
#include "engine/math/math.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace content::sections {

/// The centre of the design bubble and of the step wheel around it, from the canvas's top-left
/// corner (under the home button). Tall screens move both down by the tall offset at start-up.
inline constexpr engine::Vec2 kBubbleCentre{200, -400};

/// The shown place of the moving element `element` on a 9:16 screen, where it is built (the scene
/// is left with every moving element shown). Asserts that the element is one.
engine::Vec2 InPlace(std::string_view element);

/// Play screen: contact marker, design bubble and step wheel, level plate with finger tags, home,
/// reset and skip buttons, treasure, next-step tip, next-finger and shot buttons, emoji burst.
void BuildPlayHud(LiveInterface& ui, engine::Transform* canvas);
/// Failure screen: dim layer, broken nail, "Ouch!", try-again button.
void BuildFailure(LiveInterface& ui, engine::Transform* canvas);
/// Finish screen: background with the photo and its caption, likes counter, end word, big like,
/// double and next-level buttons, flower bursts.
void BuildFinish(LiveInterface& ui, engine::Transform* canvas);
/// Main menu: title, start button, skin buttons, settings button with the consent tip, like badge
/// and the book strip (its panel built by BuildBook).
void BuildMenu(LiveInterface& ui, engine::Transform* canvas, float canvasWidth);
/// The collection book's panel inside the book strip.
void BuildBook(LiveInterface& ui, engine::RectTransform* bookPanel);
/// The daily and offline reward panels (hidden).
void BuildRewardPanels(LiveInterface& ui, engine::Transform* canvas);
/// The settings panel at the right edge.
void BuildSettingsPanel(LiveInterface& ui, engine::Transform* canvas);
/// The consent dialog with its four pages (hidden).
void BuildConsentDialog(LiveInterface& ui, engine::Transform* canvas);
/// The white flash, the debug label and the logo page on top of everything.
void BuildOverlays(LiveInterface& ui, engine::Transform* canvas);

}  // namespace content::sections
