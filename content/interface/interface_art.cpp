/*
 * Draws interface pictures from distance functions and colour functions, and shares them through
 * the resource store. Most makers hand a drawing lambda to Cached, which runs it when the store
 * has nothing under the key; Swatch does the same for a bare texture. Generated plates and icons
 * are looked up in the content first and drawn here as a fallback under "Missing/". The word looks
 * at the end hold no pictures: they are settings that ArtCanvas::DrawWord reads.
 */
#include "content/interface/interface_art.h"

#include <algorithm>
#include <cmath>

#include "content/draw/palette.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

namespace content::art {

namespace {

// Rounds to the nearest pixel but never below 1, so a size of 0.3 still gives a canvas with a
// pixel in it.
int Pixels(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

}  // namespace

// The key alone identifies a picture: a second call with the same key but another size or colour
// gets the first picture back, so callers must put whatever varies into the key. A null result
// from `make` is not stored, and the next call tries again.
std::shared_ptr<engine::Sprite> Cached(std::string_view key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& make) {
  const std::string path = "Interface/" + std::string(key);
  if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) return sprite;
  auto sprite = make();
  if (sprite) engine::Resources::Add<engine::Sprite>(path, sprite);
  return sprite;
}

// Capturing by reference is fine here, since Cached runs the lambda before it returns and does not
// keep it.
std::shared_ptr<engine::Sprite> Plate(std::string_view key, Vec2 size, const PlateLook& look) {
  return Cached(key, [&] {
    ArtCanvas c(Pixels(size.x), Pixels(size.y));
    DrawPlate(c, c.Bounds(), look);
    return c.ToSprite();
  });
}

// The fallback is stored under its own "Missing/" key, so while it stays in the store the warning
// is not repeated for this plate.
std::shared_ptr<engine::Sprite> Plate(const draw::PlateSprite& plate) {
  const std::string path = draw::PlatePath(plate.name);
  if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) return sprite;
  return Cached("Missing/" + path, [&] {
    engine::Log::Warning(
        "Interface: plate {} is missing from the content; it is drawn while the interface is built", path);
    const ArtCanvas picture(draw::DrawPlateSprite(plate));
    const std::shared_ptr<engine::Sprite> drawn = picture.ToSprite();
    // ToSprite sets no border, so the texture is wrapped in a second sprite that carries the
    // plate's border for slicing.
    return std::make_shared<engine::Sprite>(drawn->Texture(), engine::Rect{}, engine::Vec2{0.5f, 0.5f},
                                            plate.border);
  });
}

// Works on a copy of the look so that the radius can change, then shares Plate's drawing and
// caching.
std::shared_ptr<engine::Sprite> Disc(std::string_view key, float diameter, const PlateLook& look) {
  PlateLook round = look;
  round.radius = diameter;
  return Plate(key, {diameter, diameter}, round);
}

std::shared_ptr<engine::Sprite> Ring(std::string_view key, float diameter, float thickness, Color colour) {
  return Cached(key, [&] {
    ArtCanvas c(Pixels(diameter), Pixels(diameter));
    const Vec2 o = c.Bounds().Center();
    // The radius of the band's middle line, leaving one pixel free at the picture's edge: diameter
    // 100 and thickness 10 give 44, a band from 39 to 49.
    const float r = diameter * 0.5f - thickness * 0.5f - 1;
    // Taking the absolute distance to the middle line turns a filled circle into a band, negative
    // within half the thickness on either side.
    c.Fill(
        c.Bounds(), [&](Vec2 p) { return std::abs(sdf::Circle(p, o, r)) - thickness * 0.5f; }, colour);
    return c.ToSprite();
  });
}

std::shared_ptr<engine::Sprite> Glow(std::string_view key, float diameter, Color colour) {
  return Cached(key, [&] {
    // Soft all over, so a small picture stretched loses nothing.
    const float size = std::min(diameter, 256.0f);
    ArtCanvas c(Pixels(size), Pixels(size));
    const Vec2 o = c.Bounds().Center();
    const float r = size * 0.5f;
    c.FillWith(
        c.Bounds(), [&](Vec2 p) { return sdf::Circle(p, o, r - 1); },
        [&](Vec2 p) {
          // Runs from 0 at the centre to 1 at the rim.
          const float t = std::clamp(glm::length(p - o) / r, 0.0f, 1.0f);
          Color out = colour;
          // The squared falloff leaves a quarter of the alpha halfway out and flattens towards the
          // rim, so no edge shows.
          out.a *= (1 - t) * (1 - t);
          return out;
        });
    return c.ToSprite();
  });
}

std::shared_ptr<engine::Sprite> Rays(std::string_view key, float diameter, int count, Color colour) {
  return Cached(key, [&] {
    // The rays are soft-edged and fade out: a picture of at most 420 pixels is enough stretched.
    const float size = std::min(diameter, 420.0f);
    ArtCanvas c(Pixels(size), Pixels(size));
    const Vec2 o = c.Bounds().Center();
    const float r = size * 0.5f;
    // A count of 0 or less is treated as one ray, which avoids dividing by zero.
    const float sector = 2 * static_cast<float>(M_PI) / std::max(count, 1);
    c.FillWith(
        c.Bounds(),
        [&](Vec2 p) {
          // Distance to the nearest ray's centre line, compared with a width that grows outwards.
          const Vec2 d = p - o;
          const float a = std::atan2(d.y, d.x);
          // Folds the angle onto the nearest ray, so one test serves them all. With 12 rays a
          // sector is 30 degrees, and 50 degrees becomes -10, measured from the ray at 60.
          const float local = std::remainder(a, sector);
          const float len = glm::length(d);
          // Arc length from the ray's middle, less a half-width of 0.22 sector; a ray therefore
          // covers 44% of its sector at any radius.
          return std::abs(local) * len - len * sector * 0.22f;
        },
        [&](Vec2 p) {
          const float t = std::clamp(glm::length(p - o) / r, 0.0f, 1.0f);
          Color out = colour;
          // Besides fading to the rim, the alpha climbs from 0 over the first sixth of the radius,
          // which hides the point where the rays crowd together.
          out.a *= (1 - t) * std::min(1.0f, t * 6);
          return out;
        });
    return c.ToSprite();
  });
}

// Paints back to front: a dark heart, the gradient heart over it, then the shine.
void DrawHeart(ArtCanvas& canvas, Rect area) {
  // The heart is 1.25 of its height wide at its lobes; fit it, standing on its tip.
  const float size = std::min(area.height * 0.84f, area.width / 1.3f);
  const Vec2 tip{area.Center().x, area.Center().y - size * 0.5f};
  canvas.Fill(
      area,
      [&](Vec2 p) {
        // Sampling higher up moves the shape down, as y grows upwards; the dark heart shows below
        // the bright one as its thickness.
        return sdf::HeartOnTip(p + Vec2{0, size * 0.035f}, tip, size);
      },
      palette::kRoseDeep);
  // Adding to the distance shrinks the heart by 1.2% of its size, so a dark rim is left around it.
  canvas.FillWith(
      area, [&](Vec2 p) { return sdf::HeartOnTip(p, tip, size) + size * 0.012f; },
      [&](Vec2 p) { return Color::Lerp(palette::kHeartDeep, palette::kHeartLight, (p.y - tip.y) / size); });
  // The shine on the left lobe.
  canvas.Fill(
      area,
      [&](Vec2 p) {
        const Vec2 c = tip + Vec2{-size * 0.3f, size * 0.78f};
        const Vec2 d = p - c;
        // The sample is turned by 0.6 radians into the tilted ellipse's own axes.
        const float a = 0.6f;
        const Vec2 r{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
        // Scaling by the shorter half-axis brings the unitless ellipse value back to roughly
        // pixels, which the edge softening needs.
        return (glm::length(r / Vec2{size * 0.05f, size * 0.11f}) - 1) * size * 0.05f;
      },
      palette::WhiteAlpha(200));
}

std::shared_ptr<engine::Sprite> BigHeart(std::string_view key, float size) {
  return Cached(key, [&] {
    ArtCanvas c(Pixels(size), Pixels(size));
    DrawHeart(c, c.Bounds());
    return c.ToSprite();
  });
}

std::shared_ptr<engine::Sprite> Gradient(std::string_view key, Color top, Color bottom) {
  return Cached(key, [&] {
    // The constant -1 counts as inside everywhere. Pixel centres run from 0.5 to 255.5, so the
    // colour factor reaches exactly 0 in the bottom row and 1 in the top one.
    ArtCanvas c(4, 256);
    c.FillWith(
        c.Bounds(), [](Vec2) { return -1.0f; },
        [&](Vec2 p) { return Color::Lerp(bottom, top, (p.y - 0.5f) / 255.0f); });
    return c.ToSprite();
  });
}

std::shared_ptr<engine::Sprite> Word(std::string_view key, std::string_view text, const WordLook& look,
                                     Vec2 size) {
  return Cached(key, [&] {
    ArtCanvas c(Pixels(size.x), Pixels(size.y));
    c.DrawWord(text, look, c.Bounds());
    return c.ToSprite();
  });
}

// Shares the "Interface/" prefix with Cached but stores a texture, not a sprite.
std::shared_ptr<engine::Texture2D> Swatch(std::string_view key, Color colour) {
  const std::string path = "Interface/" + std::string(key);
  if (auto texture = engine::Resources::Load<engine::Texture2D>(path)) return texture;
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  texture->Fill(colour);
  texture->Apply();
  engine::Resources::Add<engine::Texture2D>(path, texture);
  return texture;
}

std::shared_ptr<engine::Sprite> Icon(std::string_view path, Color fallback) {
  if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) return sprite;
  engine::Log::Warning("Interface: picture {} is missing from the content; a plain disc stands in for it",
                       path);
  return Disc("Missing/" + std::string(path), 128, PillLook(fallback, draw::Shade(fallback, -0.3f)));
}

WordLook BannerWord(int fontSize) {
  WordLook look;
  look.fontSize = fontSize;
  look.top = palette::kWhite;
  look.bottom = palette::kBannerBottom;
  // Outline and shadow grow with the font, with floors for small text: size 100 gets 9 pixels,
  // sizes up to 44 get 4.
  look.outline = std::max(4.0f, fontSize * 0.09f);
  look.outlineColor = palette::kRoseDeep;
  look.shadow = {0, -std::max(4.0f, fontSize * 0.08f)};
  look.shadowColor = palette::kPlum;
  return look;
}

WordLook ButtonWord(int fontSize, Color deep) {
  WordLook look;
  look.fontSize = fontSize;
  look.top = palette::kWhite;
  look.bottom = palette::kSnow;
  look.outline = std::max(3.0f, fontSize * 0.07f);
  look.outlineColor = deep;
  look.shadow = {0, -std::max(2.0f, fontSize * 0.05f)};
  look.shadowColor = draw::Shade(deep, -0.25f);
  return look;
}

WordLook StickerWord(int fontSize, Color top, Color bottom) {
  WordLook look;
  look.fontSize = fontSize;
  look.top = top;
  look.bottom = bottom;
  look.outline = std::max(5.0f, fontSize * 0.11f);
  look.outlineColor = palette::kWhite;
  // This shadow also moves sideways, which DrawWord subtracts from the width it has for the
  // letters.
  look.shadow = {fontSize * 0.03f, -std::max(5.0f, fontSize * 0.09f)};
  look.shadowColor = palette::kPlum;
  return look;
}

}  // namespace content::art
