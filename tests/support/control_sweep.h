#pragma once
// The sweep of every control a player can press: on a screen reached afresh, each visible control
// that takes a press is tapped through the pointer, and what a player could see or the game
// recorded is compared before and after. The controls are found in the scene (every enabled,
// interactable pointer handler with a graphic drawn on the screen and a point where a tap reaches
// it), never listed by hand, so a control added later is swept as well.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/rect.h"

namespace engine {
class GameObject;
class Graphic;
class PointerDriver;
}  // namespace engine

namespace engine::testing {

/// A control that takes a press: its object's path from the root ("Canvas/Menu/UI_BookBtn", a
/// "#k" after a name that k earlier siblings share), a point where a tap reaches it and what of
/// its rectangle lies on the screen.
struct PressableControl {
  std::string path;
  Vec2 point{0, 0};
  Rect area{};
};

/// One graphic as the canvas draws it: the alpha of the groups above it and the masks' clip.
struct DrawnGraphic {
  Graphic* graphic;
  float alpha;
  std::optional<Rect> clip;
};

/// Every graphic that puts a pixel on the screen now, in drawing order.
std::vector<DrawnGraphic> DrawnGraphics();

/// The path of `object` as PressableControl names it.
std::string PathOf(const GameObject& object);

/// Where a control that is no button or toggle does something when tapped (the links of a text);
/// none: anywhere on it.
using PressPoints = std::function<std::vector<Vec2>(const GameObject& control)>;

/// Every visible control that takes a press now, in the scene's drawing order. A control drawn on
/// the screen whose every point tried lies under something else that takes the tap, and not all
/// of it under a panel, lands in `covered` (when given): a player sees it and cannot press it.
std::vector<PressableControl> PressableControls(std::vector<std::string>* covered = nullptr,
                                                const PressPoints& pointsOf = {});

/// What a player could see or the game recorded at one moment. `shown`: each graphic drawn on
/// the screen by path (its text, sprite or texture and colour); `recorded`: the stored settings'
/// rows, and the sounds, haptic pulses and links opened so far, plus what the caller adds (the
/// services' event lines).
struct Observation {
  std::map<std::string, std::string> shown;
  std::map<std::string, std::string> recorded;
};

/// Adds the caller's own records (name to value) to an observation.
using RecordsProbe = std::function<void(std::map<std::string, std::string>&)>;

Observation Observe(const RecordsProbe& extra = {});

/// The first thing that differs between `before` and `after` ("shown: Canvas/GDPRView appeared"),
/// leaving out the keys in `restless`; empty when nothing does.
std::string FirstDifference(const Observation& before, const Observation& after, const std::set<std::string>& restless);
/// Adds to `restless` every key that differs between `a` and `b`.
void AddDifferences(const Observation& a, const Observation& b, std::set<std::string>& restless);

/// One screen reached in a fresh world: `hold` keeps the world alive (dropping it ends it), and
/// `pointer` plays it. `failure` says why the screen was not reached (empty when it was).
struct ReachedScreen {
  std::shared_ptr<void> hold;
  PointerDriver* pointer = nullptr;
  std::string failure;
};

struct SweepTiming {
  /// Game seconds the screen is watched untouched before its controls are listed, and before
  /// each press: long enough for panels to come to rest.
  double settle = 1.0;
  /// Game seconds a screen is watched for controls that come in late; a screen whose controls
  /// changed later than `settle` is then reached and watched that much longer every time.
  double latest = 8;
  /// Game seconds a press has to show its effect.
  double watch = 2.0;
};

struct SweepOptions {
  RecordsProbe records;
  PressPoints pointsOf;
  SweepTiming timing;
};

/// Sweeps one screen: reaches it, lists its controls and what changes there untouched, then for
/// each control reaches it again, taps it and watches. Returns one line per control with no
/// effect ("<screen>: <path>: nothing a player could see or that was recorded"), per covered
/// control, and when the screen was not reached; `pressed` (when given) gets every path tapped.
std::vector<std::string> SweepScreen(const std::string& screen, const std::function<ReachedScreen()>& reach,
                                     const SweepOptions& options = {}, std::vector<std::string>* pressed = nullptr);

}  // namespace engine::testing
