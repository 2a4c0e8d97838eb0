#pragma once
// The interface's own pictures: the generated plates, shown sliced; raised shapes at fixed
// proportions, rings, glows, sun rays, gradients and word art, drawn once per build and shared
// through the resource store under "Interface/<key>". The generated art ("Sprites/UI/...", the bubbles, the
// headers) is loaded through Icon, which says in the log when a picture is missing and draws a disc instead.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/draw/interface_plates.h"
#include "content/draw/plate.h"
#include "content/interface/interface_art_canvas.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace content::art {

using draw::BadgeLook;
using draw::CardLook;
using draw::DrawPlate;
using draw::PillLook;
using draw::PlateLook;

/// The sprite at "Interface/<key>", made by `make` on first use in this resource store.
std::shared_ptr<engine::Sprite> Cached(std::string_view key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& make);

/// A plate of `size` pixels.
std::shared_ptr<engine::Sprite> Plate(std::string_view key, Vec2 size, const PlateLook& look);
/// The generated plate `plate`, to be shown sliced (ui::AddSlicedImage); when it is missing from
/// the content, one warning and the same plate drawn here.
std::shared_ptr<engine::Sprite> Plate(const draw::PlateSprite& plate);

/// A raised disc of `diameter` pixels.
std::shared_ptr<engine::Sprite> Disc(std::string_view key, float diameter, const PlateLook& look);
/// A ring; `thickness` pixels wide.
std::shared_ptr<engine::Sprite> Ring(std::string_view key, float diameter, float thickness, Color colour);
/// A soft round glow, `colour` at the centre fading to nothing at the rim.
std::shared_ptr<engine::Sprite> Glow(std::string_view key, float diameter, Color colour);
/// Sun rays from the centre, fading outwards, to turn slowly behind a reward.
std::shared_ptr<engine::Sprite> Rays(std::string_view key, float diameter, int count, Color colour);
/// A big glossy heart of `size` pixels (the generated like picture is small; this one stays
/// crisp at the size of the finish's big like and the logo).
std::shared_ptr<engine::Sprite> BigHeart(std::string_view key, float size);
/// Draws the same heart filling `area`.
void DrawHeart(ArtCanvas& canvas, Rect area);
/// A vertical gradient, small and stretched (bilinear filtering keeps it smooth).
std::shared_ptr<engine::Sprite> Gradient(std::string_view key, Color top, Color bottom);
/// A word (or short line) lettered in a box of `size` pixels.
std::shared_ptr<engine::Sprite> Word(std::string_view key, std::string_view text, const WordLook& look,
                                     Vec2 size);

/// A small plain texture of `colour`: the placeholder a raw image shows until its picture comes.
std::shared_ptr<engine::Texture2D> Swatch(std::string_view key, Color colour);

/// The generated picture at `path`; when it is missing, one warning and a plain disc of `fallback`.
std::shared_ptr<engine::Sprite> Icon(std::string_view path, Color fallback);

/// Word looks used across the screens.
WordLook BannerWord(int fontSize);                            // white, plum outline: on any background
WordLook ButtonWord(int fontSize, Color deep);                // white with a darker outline, on a pill
WordLook StickerWord(int fontSize, Color top, Color bottom);  // bright fill, white rim, plum shadow

}  // namespace content::art
