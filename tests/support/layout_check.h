#pragma once
// The layout check of a drawn screen: every text inside the screen and inside its own panel, no
// two controls that take presses overlapping, every text readable against what is drawn behind
// its glyphs (the contrast ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), at least 4.5
// to 1, or 3 to 1 for text of 24 design units and larger), and every dim over the whole screen.
// The measures work on plain frames and rectangles, so they are tried on small made-up ones; the
// check of the current scene leaves out what a player is not meant to read now: a text under a
// dialog's dim, and the caption of a control switched off (drawn faded on purpose, which the
// contrast rule exempts). It draws the scene as it is and once with the texts it reads switched
// off (what lies under a text, its shadow copy included, stays), takes each glyph's ink from what
// the text itself draws, and measures where the text shows or should.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/rect.h"
#include "tests/support/control_sweep.h"

namespace engine::testing {

/// A drawn picture: RGBA8, bottom row first, as the renderer reads it back.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const;
};

/// The relative luminance of an sRGB colour (its alpha left out), 0 for black to 1 for white.
double RelativeLuminance(Color c);
/// (lighter + 0.05) / (darker + 0.05): 1 for the same colour, 21 for black on white.
double ContrastRatio(Color a, Color b);

/// One glyph as a text draws it: the quad its picture fills (pixels from the lower-left) and its
/// ink, the colour and alpha its picture is tinted with.
struct Glyph {
  Rect area;
  Color ink;
};

/// How a text reads: the ratio a tenth of the pixels under its glyphs stay below (a text over a
/// busy picture is as readable as its worst part), with the ink as drawn there and what lies
/// behind it at that pixel.
struct GlyphContrast {
  double ratio = 1;
  Color ink;
  Color behind;
  int pixels = 0;  // pixels measured
};

/// The contrast of `glyphs` over `behind`, the frame drawn without them: at each pixel of a glyph's
/// quad the ink laid over what `behind` shows there, against that. With `shown`, the same frame
/// drawn with them, a pixel where the ink would show but `shown` is unchanged is left out: a bare
/// corner of the quad, or a place where something drawn later covers the text (a text covered
/// whole measures no pixel). An ink of alpha 0 reads 1 to 1.
GlyphContrast MeasureGlyphs(const Frame& behind, const std::vector<Glyph>& glyphs, const Frame* shown = nullptr);

/// The least contrast a text of `fontSize` design units needs.
double RequiredContrast(int fontSize);

/// Whether `inner` lies inside `outer`, give or take `slack` pixels.
bool Inside(const Rect& inner, const Rect& outer, float slack = 1);
/// The overlap of two rectangles (empty, width or height 0, when they do not meet).
Rect Intersection(const Rect& a, const Rect& b);
/// Whether `a` and `b` share more than a sliver: an overlap over `slack` pixels both ways.
bool Overlap(const Rect& a, const Rect& b, float slack = 1);

/// One fault, "<screen> at <width>x<height>: <element>: <what, with the figure>".
using LayoutFaults = std::vector<std::string>;

/// Checks the current scene at the current screen size; `screen` names it in the faults. The
/// current renderer must draw pixels; each text is switched off for one drawing and back on.
LayoutFaults CheckLayout(const std::string& screen);

struct ScreenSize {
  int width;
  int height;
};
/// The sizes every screen is checked at: the design's, a small phone of its shape, and a tall one.
inline constexpr ScreenSize kLayoutSizes[] = {{1080, 1920}, {540, 960}, {1080, 2340}};

/// The size the sweeps' reach functions build their worlds at: the design's 1080 x 1920, but
/// while the layout check reaches a screen at another. It outlives the worlds' resets.
ScreenSize& ReachSize();

/// Reaches the screen afresh for each shape of kLayoutSizes (a front end lays itself out for the
/// shape of the screen it starts on), lets it come to rest for `settle` game seconds (long enough
/// for the buttons a panel brings in late, such as a plain claim two seconds after the reward),
/// draws it headless on the GPU at each size of that shape and checks it. With $NAIL_LAYOUT_SHOTS
/// set, each size is also written there as a PNG for people to look at, its name begun with
/// `frontEnd`.
LayoutFaults CheckAtEverySize(const std::string& frontEnd, const std::string& screen,
                              const std::function<ReachedScreen()>& reach, double settle = 3.0);

/// A fault still to be mended: the screen's name and a part of the fault's line (the element).
struct KnownFault {
  const char* screen;
  const char* element;
};

/// Checks the screen at every size and expects no fault but the `known` ones of it; a known fault
/// that no longer occurs is named too, so the list only shrinks. Prints the known faults met and
/// the time taken.
void ExpectTidyLayout(const std::string& frontEnd, const std::string& screen,
                      const std::function<ReachedScreen()>& reach, const std::vector<KnownFault>& known);

}  // namespace engine::testing
