#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <cstdio>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tests/support/control_sweep.h"

namespace engine::testing {

Color Frame::At(int x, int y) const {
  const size_t k = (static_cast<size_t>(y) * width + x) * 4;
  return Color::FromBytes(rgba[k], rgba[k + 1], rgba[k + 2], rgba[k + 3]);
}

double RelativeLuminance(Color c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double ContrastRatio(Color a, Color b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

GlyphContrast MeasureGlyphs(const Frame& behind, const std::vector<Glyph>& glyphs, const Frame* shown) {
  // Apart by more than a rounding of the eight-bit channels.
  auto apart = [](Color p, Color q, float by) {
    return std::abs(p.r - q.r) > by || std::abs(p.g - q.g) > by || std::abs(p.b - q.b) > by;
  };
  struct Seen {
    double ratio;
    Color ink, behind;
  };
  std::vector<Seen> seen;
  for (const Glyph& g : glyphs) {
    const int x0 = std::max(0, static_cast<int>(std::floor(g.area.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(g.area.y)));
    const int x1 = std::min(behind.width, static_cast<int>(std::ceil(g.area.XMax())));
    const int y1 = std::min(behind.height, static_cast<int>(std::ceil(g.area.YMax())));
    const float a = std::clamp(g.ink.a, 0.0f, 1.0f);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color b = behind.At(x, y);
        const Color ink{g.ink.r * a + b.r * (1 - a), g.ink.g * a + b.g * (1 - a), g.ink.b * a + b.b * (1 - a), 1};
        if (shown && apart(ink, b, 0.08f) && !apart(shown->At(x, y), b, 0.02f)) continue;
        seen.push_back({ContrastRatio(ink, b), ink, b});
      }
  }
  if (seen.empty()) return {};
  const size_t tenth = seen.size() / 10;
  std::nth_element(seen.begin(), seen.begin() + tenth, seen.end(),
                   [](const Seen& p, const Seen& q) { return p.ratio < q.ratio; });
  const Seen& at = seen[tenth];
  return {at.ratio, at.ink, at.behind, static_cast<int>(seen.size())};
}

double RequiredContrast(int fontSize) { return fontSize >= 24 ? 3.0 : 4.5; }

bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
         inner.YMax() <= outer.YMax() + slack;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.Min(), b.Min());
  return Rect::MinMax(lo, glm::max(lo, glm::min(a.Max(), b.Max())));
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
  const Rect o = Intersection(a, b);
  return o.width > slack && o.height > slack;
}

namespace {

// What a graphic puts on the screen: its triangles' boxes with their ink, and the box of them all
// (each cut to the masks' clip).
struct Drawing {
  std::vector<Glyph> parts;
  // Per part, its texture (null: plain colour) and the texture coordinates at its box's lower-left
  // and upper-right corners (a quad's two triangles each hold that diagonal).
  std::vector<const Texture2D*> textures;
  std::vector<std::pair<Vec2, Vec2>> uvs;
  Rect extent;
};

Drawing DrawingOf(const DrawnGraphic& d) {
  UiDrawList list;
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  list.SetView(screen);
  list.SetClip(d.clip.has_value(), d.clip.value_or(Rect{}));
  d.graphic->AppendTo(list, d.alpha);
  Drawing out;
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  auto textureAt = [&list](size_t index) -> const Texture2D* {
    for (const UiBatch& batch : list.batches)
      if (index >= batch.firstIndex && index < batch.firstIndex + batch.indexCount) return batch.texture;
    return nullptr;
  };
  for (size_t k = 0; k + 2 < list.indices.size(); k += 3) {
    Vec2 a{1e9f, 1e9f}, b{-1e9f, -1e9f};
    std::pair<Vec2, Vec2> uv;
    for (size_t v = k; v < k + 3; ++v) {
      const UiVertex& vertex = list.vertices[list.indices[v]];
      if (vertex.position.x <= a.x && vertex.position.y <= a.y) uv.first = vertex.uv;
      if (vertex.position.x >= b.x && vertex.position.y >= b.y) uv.second = vertex.uv;
      a = glm::min(a, vertex.position);
      b = glm::max(b, vertex.position);
    }
    const Rect full = Rect::MinMax(a, b);
    Rect box = d.clip ? Intersection(full, *d.clip) : full;
    if (box.width <= 0 || box.height <= 0) continue;
    // What the clip cut off moves the corners' coordinates along with it.
    auto uvAt = [&](Vec2 p) {
      const Vec2 f = (p - full.Min()) / glm::max(full.Max() - full.Min(), Vec2{1e-6f, 1e-6f});
      return uv.first + (uv.second - uv.first) * f;
    };
    out.textures.push_back(textureAt(k));
    out.uvs.emplace_back(uvAt(box.Min()), uvAt(box.Max()));
    out.parts.push_back({box, list.vertices[list.indices[k]].color});
    lo = glm::min(lo, box.Min());
    hi = glm::max(hi, box.Max());
  }
  out.extent = out.parts.empty() ? Rect{} : Rect::MinMax(lo, hi);
  return out;
}

std::string Hex(Color c) {
  char s[8];
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  std::snprintf(s, sizeof s, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return s;
}

std::string Figure(double v) {
  char s[16];
  std::snprintf(s, sizeof s, "%.2f", v);
  return s;
}

std::string Box(const Rect& r) {
  char s[64];
  std::snprintf(s, sizeof s, "(%.0f,%.0f)-(%.0f,%.0f)", r.x, r.y, r.XMax(), r.YMax());
  return s;
}

std::string Named(const Text& text) {
  std::string words = text.GetText();
  if (words.size() > 40) words = words.substr(0, 37) + "...";
  std::replace(words.begin(), words.end(), '\n', ' ');
  return PathOf(*text.GetGameObject()) + " \"" + words + "\"";
}

// Whether the text belongs to a control switched off (a rewarded button while no advertisement is
// ready): drawn faded on purpose, and by the same rule of contrast needing none.
bool SwitchedOff(const Text& text) {
  for (const Transform* t = text.GetGameObject()->GetTransform(); t; t = t->Parent())
    if (const auto* s = t->GetGameObject()->GetComponent<Selectable>()) return !s->IsInteractable();
  return false;
}

// A dim: a dark veil drawn translucent over a large part of the screen.
bool IsDim(const DrawnGraphic& d, const Drawing& drawing) {
  if (!dynamic_cast<const Image*>(d.graphic) || drawing.parts.empty()) return false;
  const Color ink = drawing.parts.front().ink;
  const float area = drawing.extent.width * drawing.extent.height;
  return ink.a > 0.15f && ink.a < 0.95f && RelativeLuminance(ink) < 0.1 &&
         area >= 0.25f * static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
}

// The alpha a drawing puts down at `p`: its tint's times its texture's there (0 off it).
float AlphaAt(const Drawing& drawing, Vec2 p) {
  float alpha = 0;
  for (size_t k = 0; k < drawing.parts.size(); ++k) {
    const Rect& box = drawing.parts[k].area;
    if (!box.Contains(p)) continue;
    float a = drawing.parts[k].ink.a;
    if (const Texture2D* texture = drawing.textures[k]) {
      const auto& [lo, hi] = drawing.uvs[k];
      const Vec2 uv = lo + (hi - lo) * ((p - box.Min()) / glm::max(box.Max() - box.Min(), Vec2{1e-6f, 1e-6f}));
      a *= texture->GetPixelBilinear(uv.x, uv.y).a;
    }
    alpha = alpha + a * (1 - alpha);
  }
  return alpha;
}

// Whether a picture drawn later hides `text` whole: (nearly) opaque at its middle and at the
// middles of its two ends.
bool HidesWhole(const DrawnGraphic& d, const Drawing& drawing, const Rect& text) {
  if (!dynamic_cast<const Image*>(d.graphic) && !dynamic_cast<const RawImage*>(d.graphic)) return false;
  const Vec2 c = text.Center();
  for (const Vec2 p : {c, Vec2{text.x + text.width * 0.15f, c.y}, Vec2{text.x + text.width * 0.85f, c.y}})
    if (AlphaAt(drawing, p) < 0.9f) return false;
  return true;
}

}  // namespace

LayoutFaults CheckLayout(const std::string& screen) {
  const int width = Screen::Width(), height = Screen::Height();
  const std::string at = screen + " at " + std::to_string(width) + "x" + std::to_string(height) + ": ";
  const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  const float slack = 2.0f * static_cast<float>(width) / 1080.0f;
  LayoutFaults faults;

  const std::vector<DrawnGraphic> drawn = DrawnGraphics();
  std::vector<Drawing> drawings;
  std::map<const GameObject*, size_t> pictureOf;  // the drawn image or raw image of an object
  for (size_t k = 0; k < drawn.size(); ++k) {
    drawings.push_back(DrawingOf(drawn[k]));
    if (dynamic_cast<const Image*>(drawn[k].graphic) || dynamic_cast<const RawImage*>(drawn[k].graphic))
      pictureOf[drawn[k].graphic->GetGameObject()] = k;
  }

  // The texts a player reads: all but a shadow copy drawn under a later text of the same words.
  std::vector<size_t> read;
  for (size_t k = 0; k < drawn.size(); ++k) {
    const auto* text = dynamic_cast<const Text*>(drawn[k].graphic);
    if (!text || drawings[k].parts.empty()) continue;
    bool under = false;
    for (size_t j = k + 1; j < drawn.size() && !under; ++j) {
      const auto* over = dynamic_cast<const Text*>(drawn[j].graphic);
      const Rect shared = Intersection(drawings[k].extent, drawings[j].extent);
      under = over && over->GetText() == text->GetText() &&
              shared.width * shared.height >= 0.5f * drawings[k].extent.width * drawings[k].extent.height;
    }
    // Nor one a dialog's dim is drawn over, or a picture drawn later hides whole (another screen
    // laid over it): the player is not meant to read it now.
    for (size_t j = k + 1; j < drawn.size() && !under; ++j)
      under = (IsDim(drawn[j], drawings[j]) && Inside(drawings[k].extent, drawings[j].extent, 0)) ||
              HidesWhole(drawn[j], drawings[j], drawings[k].extent);
    if (!under) read.push_back(k);
  }

  for (size_t k : read) {
    const auto& text = static_cast<const Text&>(*drawn[k].graphic);
    const Rect& extent = drawings[k].extent;
    if (!Inside(extent, whole, slack)) faults.push_back(at + Named(text) + ": drawn at " + Box(extent) + ", off the screen");
    // Its panel: the nearest picture drawn by an object above it that its box was laid in (a
    // caption set under a round button belongs to what holds the button).
    const Vec2 box = RectTransform::Of(text.GetGameObject()->GetTransform())->ScreenRect().Center();
    for (const Transform* t = text.GetGameObject()->GetTransform()->Parent(); t; t = t->Parent()) {
      auto it = pictureOf.find(t->GetGameObject());
      if (it == pictureOf.end() || !drawings[it->second].extent.Contains(box)) continue;
      const Rect& panel = drawings[it->second].extent;
      if (!Inside(extent, panel, slack))
        faults.push_back(at + Named(text) + ": drawn at " + Box(extent) + ", out of its panel " +
                         PathOf(*t->GetGameObject()) + " at " + Box(panel));
      break;
    }
  }

  // Controls that take presses, side by side: one laid over a part of another is a fault; one
  // wholly inside another (a button on a card that closes the dialog when tapped) is a layer.
  const std::vector<PressableControl> controls = PressableControls();
  for (size_t a = 0; a < controls.size(); ++a)
    for (size_t b = a + 1; b < controls.size(); ++b) {
      const Rect &ra = controls[a].area, &rb = controls[b].area;
      const std::string pa = controls[a].path.substr(0, controls[a].path.find('@'));
      const std::string pb = controls[b].path.substr(0, controls[b].path.find('@'));
      if (pa == pb || !Overlap(ra, rb, slack) || Inside(ra, rb, slack) || Inside(rb, ra, slack)) continue;
      const Rect o = Intersection(ra, rb);
      faults.push_back(at + controls[a].path + " and " + controls[b].path + ": overlap by " + Figure(o.width) +
                       " x " + Figure(o.height) + " pixels");
    }

  // A dim parked wholly off the screen (a panel slid out of view) is not seen, so it dims nothing.
  for (size_t k = 0; k < drawn.size(); ++k)
    if (IsDim(drawn[k], drawings[k]) && Overlap(drawings[k].extent, whole, 0) && !Inside(whole, drawings[k].extent, 1))
      faults.push_back(at + PathOf(*drawn[k].graphic->GetGameObject()) + ": a dim over " + Box(drawings[k].extent) +
                       ", not the whole screen");

  // What lies behind the texts: the frame drawn with every read text switched off.
  Renderer& renderer = Renderer::Current();
  if (!renderer.DrawsPixels()) {
    faults.push_back(at + "nothing drawn: no renderer that draws pixels");
    return faults;
  }
  auto draw = [&renderer](Frame& frame) {
    renderer.RenderFrame();
    frame = {renderer.FrameWidth(), renderer.FrameHeight(), {}};
    return renderer.ReadFramePixels(0, 0, frame.width, frame.height, frame.rgba);
  };
  Frame shown, behind;
  bool readBack = draw(shown);
  for (size_t k : read) drawn[k].graphic->SetEnabled(false);
  readBack = draw(behind) && readBack;
  for (size_t k : read) drawn[k].graphic->SetEnabled(true);
  if (!readBack) {
    faults.push_back(at + "the frame could not be read back");
    return faults;
  }
  for (size_t k : read) {
    const auto& text = static_cast<const Text&>(*drawn[k].graphic);
    if (SwitchedOff(text)) continue;
    const GlyphContrast c = MeasureGlyphs(behind, drawings[k].parts, &shown);
    const double needed = RequiredContrast(text.FontSize());
    if (c.pixels > 0 && c.ratio < needed)
      faults.push_back(at + Named(text) + ": contrast " + Figure(c.ratio) + ":1, " + Hex(c.ink) + " on " +
                       Hex(c.behind) + " (size " + std::to_string(text.FontSize()) + " needs " + Figure(needed) +
                       ":1)");
  }
  return faults;
}

ScreenSize& ReachSize() {
  static ScreenSize size{1080, 1920};
  return size;
}

LayoutFaults CheckAtEverySize(const std::string& frontEnd, const std::string& screen,
                              const std::function<ReachedScreen()>& reach, double settle) {
  LayoutFaults faults;
  const ScreenSize design = ReachSize();
  std::vector<bool> done(std::size(kLayoutSizes), false);
  for (size_t first = 0; first < std::size(kLayoutSizes); ++first) {
    if (done[first]) continue;
    // A front end lays itself out for the shape of the screen it starts on; a size of the same
    // shape is the same screen scaled, checked again from the same visit.
    ReachSize() = kLayoutSizes[first];
    ReachedScreen reached = reach();
    const bool drawn = reached.failure.empty() && InstallHeadlessRenderer();
    if (drawn) {
      Renderer::Current().SetDrawOnDemand(true);  // only the frames the check reads are drawn
      reached.pointer->Step(settle);
    }
    for (size_t k = first; k < std::size(kLayoutSizes); ++k) {
      const ScreenSize size = kLayoutSizes[k];
      if (size.width * kLayoutSizes[first].height != size.height * kLayoutSizes[first].width) continue;
      done[k] = true;
      const std::string at = screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
      if (!reached.failure.empty()) {
        faults.push_back(at + "not reached: " + reached.failure);
        continue;
      }
      if (!drawn) {
        faults.push_back(at + "not drawn: no GPU");
        continue;
      }
      if (k != first) {
        Screen::SetSize(size.width, size.height);
        reached.pointer->Step(0.1);  // the canvas takes the new size at its next update
      }
      for (std::string& f : CheckLayout(screen)) faults.push_back(std::move(f));
      // For people to look at: the screen as checked, into $NAIL_LAYOUT_SHOTS when set.
      if (const char* folder = std::getenv("NAIL_LAYOUT_SHOTS"); folder && *folder) {
        std::string file = frontEnd + "_" + screen + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        std::replace_if(file.begin(), file.end(), [](char c) { return c == ' ' || c == ',' || c == '\''; }, '_');
        Renderer::Current().RenderFrame();
        SaveScreenshot(std::filesystem::path(folder) / file);
      }
    }
    reached = {};  // the world goes before the next one is made
  }
  ReachSize() = design;
  return faults;
}

void ExpectTidyLayout(const std::string& frontEnd, const std::string& screen,
                      const std::function<ReachedScreen()>& reach, const std::vector<KnownFault>& known) {
  const auto began = std::chrono::steady_clock::now();
  const LayoutFaults faults = CheckAtEverySize(frontEnd, screen, reach);
  std::vector<bool> met(known.size(), false);
  std::string unknown, tolerated;
  for (const std::string& f : faults) {
    bool isKnown = false;
    for (size_t k = 0; k < known.size(); ++k)
      if (screen == known[k].screen && f.find(known[k].element) != std::string::npos) isKnown = met[k] = true;
    (isKnown ? tolerated : unknown) += "\n  " + f;
  }
  for (size_t k = 0; k < known.size(); ++k)
    if (screen == known[k].screen && !met[k])
      unknown += "\n  " + screen + ": " + known[k].element + ": listed as a known fault but no longer found";
  EXPECT_TRUE(unknown.empty()) << unknown;
  std::cout << "Checked " << screen << " at " << std::size(kLayoutSizes) << " sizes in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s"
            << (tolerated.empty() ? "" : "; known faults:" + tolerated) << "\n";
}

}  // namespace engine::testing
