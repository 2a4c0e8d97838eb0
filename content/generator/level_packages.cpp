/*
 * Draws each level's nails and packs the pictures, along with the shared sprites and prefabs, into
 * asset files through an output folder. WriteLevelPackage has to run for each level before
 * WriteSpritePackage, which packs the encoded collection pictures it returns and matches them to
 * levels by position. The three writers all end in Finish, which builds the bytes and then either
 * writes them or records a failure. PackageFiles spells out the same names again, so the two must
 * change together.
 */
#include "content/generator/level_packages.h"

#include "content/generator/hand_parts.h"
#include "content/generator/nail_space.h"
#include "content/generator/view_templates.h"
#include "engine/resources/package_writer.h"
#include "game/tables/level_assets.h"
#include "game/tables/play_field.h"

namespace contentgen {
namespace {

const std::string kFolder = "assets/";
const std::string kExtension = ".u3d";

// Empty bytes mean the build failed: the reason goes to `out`, no file is written, and callers get
// no result to test. `name` carries neither folder nor extension, so "sprites" becomes
// assets/sprites.u3d.
void Finish(engine::PackageWriter& writer, const std::string& name, OutputFolder& out) {
  writer.SetPackage(name);
  std::string error;
  const std::vector<uint8_t> bytes = writer.Finish(error);
  if (bytes.empty()) {
    out.Fail("cannot build " + kFolder + name + kExtension + ": " + error);
    return;
  }
  out.WriteFile(kFolder + name, kExtension, bytes);
}

void AddPicture(engine::PackageWriter& w, const std::string& name, const std::string& kind, const Canvas& c) {
  w.Add(name, kind, name + ".png", OutputFolder::EncodePicture(c));
}

Canvas Solid(int size, Color c) {
  Canvas s(size, size);
  s.Fill(WithAlpha(c, 1));
  return s;
}

// The nail's outline as distances per pixel of a design, computed once: masking every layer
// through the outline's own distance function would cost more than drawing some of the layers.
const std::vector<float>& OutlineDistances() {
  // The static is initialised once even if several threads arrive together and is only read
  // afterwards, so levels drawn in parallel share it without a lock.
  static const std::vector<float> distances = [] {
    const Canvas c = NailCanvas();
    std::vector<float> d(static_cast<size_t>(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x)
        d[static_cast<size_t>(y) * c.Width() + x] = NailOutline(c.PointAt(x, y));
    }
    return d;
  }();
  return distances;
}

// Keeps only the nail's own pixels: the rest of the square is not there to paint.
void CutToNail(Canvas& layer) {
  const std::vector<float>& d = OutlineDistances();
  const int w = layer.Width();
  layer.Mask([&](Vec2 p) {
    // Mask asks at pixel centres of the same nail-space frame: back to the pixel it is.
    const int x = static_cast<int>(p.x * w);
    // A pixel centre scales to its index plus a half, and the cast drops the half: in a 256-pixel
    // square, row 10 gives 10.5 and so 10. `w` serves for rows too because the layer is square.
    const int y = static_cast<int>(p.y / kNailLength * w);
    // `w` is also the table's row stride, so a layer must have NailCanvas's default size.
    return d[static_cast<size_t>(std::clamp(y, 0, w - 1)) * w + std::clamp(x, 0, w - 1)];
  });
}

}  // namespace

LevelPackageArt WriteLevelPackage(const SecondLevel& level, OutputFolder& out) {
  const LevelPlan& plan = level.plan;
  const Look& look = *level.look;
  engine::PackageWriter w;
  w.AddText("config", "config.txt", std::to_string(level.nailType));
  LevelPackageArt art;
  std::array<Canvas, 5> finished = {NailCanvas(), NailCanvas(), NailCanvas(), NailCanvas(), NailCanvas()};
  for (const FingerPlan& f : plan.fingers) {
    std::vector<Canvas> layers = FingerLayers(plan, f);
    const std::string finger = std::to_string(f.finger);
    for (size_t k = 0; k < layers.size(); ++k) {
      CutToNail(layers[k]);
      // Names count layers from 1: finger 2's first layer gives nail2_1 and brush2_1.
      const std::string layer = finger + "_" + std::to_string(k + 1);
      AddPicture(w, "nail" + layer, "texture", layers[k]);
      AddPicture(w, "brush" + layer, "texture", Solid(kBrushTextureSize, LayerColor(look, f.layers[k])));
      // Stacked in layer order and after the cut, so the previews and collection pictures below
      // show the nail's outline.
      finished[f.finger - 1].Composite(layers[k]);
      art.thumbs.layers[f.finger - 1].push_back(Thumb(layers[k], true));
    }
  }
  for (int f = 1; f <= 5; ++f) {
    AddPicture(w, "preview" + std::to_string(f), "sprite",
               FingerPreview(look, finished[f - 1], kFingerPreviewSize));
  }
  Finish(w, level.PackageName(), out);

  const Canvas main = PreviewPicture(look, finished, kBookPicSize);
  const Canvas book = BookPicture(plan, finished, kBookPicSize);
  art.mainPng = OutputFolder::EncodePicture(main);
  art.bookPng = OutputFolder::EncodePicture(book);
  art.thumbs.preview.push_back(Thumb(main, false));
  art.thumbs.book.push_back(Thumb(book, false));
  return art;
}

void WriteSpritePackage(const std::vector<SecondLevel>& levels, const std::vector<LevelPackageArt>& art,
                        OutputFolder& out) {
  engine::PackageWriter w;
  for (const char* what : {"_bookpic", "_mainpic"}) {
    for (size_t i = 0; i < levels.size(); ++i) {
      const std::string name = frontend2::CollectionSpriteName(levels[i].type, what, levels[i].index);
      // Making a string of "_bookpic" compares the text, not the pointers. `art` needs an entry
      // for every level.
      w.Add(name, "sprite", name + ".png", what == std::string("_bookpic") ? art[i].bookPng : art[i].mainPng);
    }
  }
  Finish(w, "sprites", out);
}

void WritePrefabPackage(OutputFolder& out) {
  engine::PackageWriter w;
  AddHandParts(w);
  WriteHandArt(out);
  AddViewTemplates(w);
  Finish(w, "prefabs", out);
}

std::vector<std::string> PackageFiles(const std::vector<SecondLevel>& levels) {
  std::vector<std::string> files = {kFolder + "prefabs" + kExtension, kFolder + "sprites" + kExtension};
  for (const SecondLevel& l : levels) files.push_back(kFolder + l.PackageName() + kExtension);
  return files;
}

}  // namespace contentgen
