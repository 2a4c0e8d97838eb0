#pragma once
// The photo of a finished hand: the likes a level earns, the square of the screen the picture is
// read from, and the player's gallery of photos in the data folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/render/texture2d.h"

/// The screen square the photo is taken from, in screen pixels from the lower-left: horizontally
/// centred, its lower edge at 40.29 % of the height, its side 38.96 % of the height.
struct PhotoRect {
  int x = 0, y = 0, side = 0;
};

class Photo {
 public:
  /// The likes level `level` earns, drawn uniformly: 150 to 199 for levels 1 to 5, 200 to 298 for
  /// 6 to 10, 300 to 798 from 11 on (inclusive); `current` for a level below 1.
  static int LikesFor(int level, int current);

  /// The photo's square on a `width` x `height` screen, as play has always computed it (it may
  /// reach past the left and right edges on a screen narrower than 0.3896 of its height).
  static PhotoRect RectOf(int width, int height);

  /// A side x side texture of RectOf(width, height) read from the last drawn frame. Only the part
  /// on the screen is read, each pixel at its place in the square; the rest stays transparent. A
  /// frame that cannot be read leaves the texture transparent (logged by the read).
  static std::shared_ptr<engine::Texture2D> Capture(int width, int height);

  /// The gallery: the "photos" folder of the player's data folder.
  static std::filesystem::path GalleryFolder();
  /// "level007-20260601-120000.png" for level 7 finished at 2026-06-01 12:00:00.
  static std::string GalleryName(int level, engine::DateTime at);
  /// Writes `photo` whole into the gallery under GalleryName (with "-2", "-3", ... before the
  /// extension when that name is taken) and returns its path; empty, after one error line, when it
  /// cannot be written. Play goes on either way.
  static std::filesystem::path SaveToGallery(const engine::Texture2D& photo, int level, engine::DateTime at);
};
