/*
 * Paints one level's pictures from its plan and writes them to the season's folder. Each finger's
 * parts are flattened into layers, and the layers are stacked in order into a finished nail. The
 * previews and the book card are built from the five finished nails, so they can be drawn only
 * after the finger loop. Small copies are collected along the way and returned.
 */
#include "content/generator/level_art.h"

#include "content/generator/nail_layout.h"
#include "content/generator/nail_painter.h"

namespace contentgen {

using namespace sdf;

namespace {

Canvas Swatch(Color c) {
  Canvas s(kSwatchSize, kSwatchSize);
  s.Fill(WithAlpha(c, 1));
  return s;
}

Canvas PreviewBackground(const Look& look, int size) {
  Canvas c(size, size);
  const Color light = Shade(look.pal.base2, 0.72f), lighter = Shade(look.pal.base, 0.85f);
  // The lighter colour sits just above the middle and fades outwards. The farthest corner is about
  // 0.74 away, short of 1.1, so the darker tone is never fully reached.
  c.Paint([&](Vec2 p) {
    return Mix(lighter, light, Smoothstep(0.1f, 1.1f, glm::length(p - Vec2{0.5f, 0.55f})));
  });
  return c;
}

}  // namespace

Canvas Thumb(const Canvas& src, bool nailOutline) {
  Canvas t(kThumbSize, kThumbSize);
  t.Paint([](Vec2 p) {
    // Truncating the scaled point gives 8 by 8 squares, each 8 pixels wide in a 64-pixel copy.
    const bool dark = (static_cast<int>(p.x * 8) + static_cast<int>(p.y * 8)) % 2 == 0;
    return dark ? Hex("#E4E4EA") : Hex("#F7F7FA");
  });
  t.Blit(src, 0, 0, kThumbSize, kThumbSize);
  if (nailOutline) {
    // Nail designs cover a frame kNailLength high, so the outline needs that frame to line up with
    // the copy. The switch comes after the checkerboard, which counts its squares in the unit
    // square.
    t.SetFrameRect({0, 0}, {1, kNailLength});
    t.FillShape([](Vec2 p) { return std::abs(NailOutline(p)) - 0.006f; }, Hex("#5A4A6A70"));
  }
  return t;
}

Canvas PreviewPicture(const Look& look, const std::array<Canvas, 5>& finished, int size) {
  Canvas c = PreviewBackground(look, size);
  DrawFiveNails(c, finished);
  return c;
}

Canvas FingerPreview(const Look& look, const Canvas& finished, int size) {
  Canvas c = PreviewBackground(look, size);
  DrawNail(c, finished, {0.5f, 0.5f}, 0.42f, 0);
  return c;
}

Canvas BookPicture(const LevelPlan& level, const std::array<Canvas, 5>& finished, int size) {
  const Look& look = *level.look;
  Canvas c(size, size);
  // Shared by the fill and both borders, so they follow the same edge.
  auto card = [](Vec2 p) { return Box(p, {0.5f, 0.5f}, {0.48f, 0.48f}, 0.09f); };
  const Color top = Shade(look.pal.base, 0.55f), bottom = Shade(look.pal.base2, 0.35f);
  c.FillShapeWith(card, [&](Vec2 p) { return Mix(bottom, top, p.y); });
  // The look's motif, faint, as the card's wallpaper.
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      // Odd rows move right by half a step: row 0 starts at x 0.14 and row 1 at 0.26.
      const Vec2 at{0.14f + 0.24f * i + (j % 2) * 0.12f, 0.12f + 0.26f * j};
      const Color faint = WithAlpha(Shade(look.pal.base2, 0.8f), 0.35f);
      const Motif m(look.motif, at, 0.12f, {faint, faint});
      // Fills the motif's silhouette in one flat colour instead of drawing its details, and the
      // extent limits the pixels visited.
      c.FillShape([&](Vec2 p) { return m.Silhouette(p); }, faint, m.Extent());
    }
  }
  Canvas nails(size, size);
  // A separate canvas, so this frame does not affect the card. The frame is 1.04 wide and starts
  // at -0.1, which shrinks the nails by about 4 percent and lifts them by nearly a tenth, leaving
  // room below for the bottle.
  nails.SetFrameRect({-0.02f, -0.1f}, {1.02f, 0.94f});
  DrawFiveNails(nails, finished);
  c.Composite(nails);
  DrawBottle(c, {0.16f, 0.07f}, 0.26f, PolishColor(look));
  // Adding 0.012 moves the line inwards: it lies 0.004 to 0.02 inside the card's edge. The white
  // line on the edge itself follows and covers the slight overlap.
  c.FillShape([&](Vec2 p) { return std::abs(card(p) + 0.012f) - 0.008f; }, WithAlpha(look.pal.motif, 0.9f));
  c.FillShape([&](Vec2 p) { return std::abs(card(p)) - 0.005f; }, Hex("#FFFFFFE0"));
  return c;
}

std::vector<Canvas> FingerLayers(const LevelPlan& level, const FingerPlan& f) {
  const NailPainter painter(*level.look, level.level, f.finger);
  // The top part is painted only if some layer uses it; otherwise a blank canvas fills its slot.
  bool usesTop = false;
  for (const auto& group : f.layers) {
    for (Element e : group) usesTop |= e == kTop;
  }
  // Indexed by Element below, so the order must match the values of kBase, kPattern and kTop.
  const Canvas parts[3] = {painter.Base(), painter.Pattern(), usesTop ? painter.Top() : NailCanvas()};
  std::vector<Canvas> layers;
  for (const auto& group : f.layers) {
    Canvas layer = NailCanvas();
    // Later elements cover earlier ones. A group of base, pattern and top becomes one picture,
    // while three groups of one element give three.
    for (Element e : group) layer.Composite(parts[e]);
    layers.push_back(std::move(layer));
  }
  return layers;
}

Color LayerColor(const Look& look, const std::vector<Element>& group) {
  // In Element order, like the parts in FingerLayers. The group must not be empty, since its first
  // element picks the colour.
  const Color colors[3] = {look.pal.base, look.pal.pattern, look.pal.motif};
  return colors[group.front()];
}

std::string SeasonFolder(int season) { return "Icon/" + std::to_string(season); }

Color PolishColor(const Look& look) { return Luma(look.pal.base) > 0.9f ? look.pal.pattern : look.pal.base; }

LevelThumbs DrawLevel(const LevelPlan& level, OutputFolder& out) {
  const std::string folder = SeasonFolder(level.season) + "/";
  const Look& look = *level.look;
  LevelThumbs thumbs;

  std::vector<Canvas> decal;
  if (level.HasDecal()) {
    // Drawn once, for finger 0 rather than a real finger, and shared by the fingers that carry it.
    decal.push_back(NailPainter(look, level.level, 0).Decal());
    out.WritePicture(folder + level.decal, decal.front());
    thumbs.decal.push_back(Thumb(decal.front(), true));
  }

  std::array<Canvas, 5> finished = {NailCanvas(), NailCanvas(), NailCanvas(), NailCanvas(), NailCanvas()};
  for (const FingerPlan& f : level.fingers) {
    // Fingers are numbered from 1 and the arrays from 0.
    Canvas& done = finished[f.finger - 1];
    const std::vector<Canvas> layers = FingerLayers(level, f);
    for (size_t k = 0; k < layers.size(); ++k) {
      const Canvas& layer = layers[k];
      // Relies on the plan naming one texture per layer, which PlanLevel does.
      out.WritePicture(folder + f.textures[k], layer);
      done.Composite(layer);
      thumbs.layers[f.finger - 1].push_back(Thumb(layer, true));
    }
    // The decal goes on after the last layer. A finger with a decal makes HasDecal true, so the
    // list is not empty here.
    if (f.decal) done.Composite(decal.front());
  }

  for (int k = 0; k < 3; ++k) {
    // Swatch k takes the colour of Element k, the same mapping by which the plan points a layer at
    // its swatch. The three are written even if no layer starts with one of them.
    out.WritePicture(folder + level.swatches[k], Swatch(LayerColor(look, {static_cast<Element>(k)})));
  }

  Canvas oil(kSwatchSize, kSwatchSize);
  const Color polish = PolishColor(look);
  oil.Paint([&](Vec2 p) { return Mix(Shade(polish, -0.1f), Shade(polish, 0.1f), p.y); });
  out.WritePicture(folder + level.oil, oil);

  const Canvas preview = PreviewPicture(look, finished);
  out.WritePicture(folder + level.icon, preview);
  thumbs.preview.push_back(Thumb(preview, false));

  const Canvas book = BookPicture(level, finished);
  out.WritePicture(folder + level.book, book);
  thumbs.book.push_back(Thumb(book, false));
  return thumbs;
}

}  // namespace contentgen
