#pragma once
// The plates the interface shows sliced: drawn once by the generator as small sprites under
// "Sprites/UI/Plates/<name>" with their borders in the sidecar, and stretched by the interface's
// sliced images to each element's width. Pills and badges are round at their ends, so their
// corners are as tall as the plate: each height they come in is a plate of its own.
#include <string>
#include <string_view>
#include <vector>

#include "content/draw/plate.h"

namespace content::draw {

struct PlateSprite {
  std::string name;
  PlateLook look;
  Vec2 size;                        // pixels of the picture
  engine::Vec4 border{0, 0, 0, 0};  // left, bottom, right, top: kept at their size when sliced
};

/// "Sprites/UI/Plates/<name>".
std::string PlatePath(std::string_view name);

/// A pill button's plate of `height` (the caption is laid over it).
PlateSprite PillPlate(Color face, Color deep, float height);
/// A white badge plate of `height`: the rows, counters and tags on cream.
PlateSprite BadgePlate(float height);
/// A white badge plate with corners of fixed size, of any size: the collection's cards, and (tinted)
/// the shade over a locked one, which so has the card's very outline.
PlateSprite TilePlate();
/// The cream card of panels and dialogs, of any size.
PlateSprite CardPlate();
/// The paper of the finished photo, of any size.
PlateSprite PolaroidPlate();

/// Draws the plate's picture.
ArtCanvas DrawPlateSprite(const PlateSprite& plate);

/// Every plate the interface asks for.
std::vector<PlateSprite> InterfacePlates();

}  // namespace content::draw
