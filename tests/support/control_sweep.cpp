/*
 * Sweeps a game screen for controls that do nothing: it finds what is drawn, works out which
 * controls a tap can reach, presses each on a newly reached screen and reports those with no
 * observed effect. DrawnGraphics feeds both the list of controls and the snapshots, so both rest
 * on what is really drawn. A snapshot is two maps of strings, what is shown and what is recorded,
 * and an effect is a key that differs between two of them. Keys that change with no press are
 * gathered first, on an untouched visit, and ignored afterwards.
 */
#include "tests/support/control_sweep.h"

#include <sqlite3.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/platform/browser.h"
#include "engine/platform/haptics.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/store/prefs.h"
#include "engine/store/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tests/support/screen_press.h"

namespace engine::testing {

namespace {

using Drawn = DrawnGraphic;

// Rectangles that do not meet give an empty one, never a negative size, because the upper corner
// is held at or above the lower. For 0..10 and 20..30 the lower corner is 20, the upper would be
// 10 and is raised to 20, so the width is 0.
Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.Min(), b.Min());
  return Rect::MinMax(lo, glm::max(lo, glm::min(a.Max(), b.Max())));
}

// The canvas's own walk (engine/ui/canvas.cpp), kept to what decides whether a graphic is drawn.
void Walk(RectTransform* node, float alpha, std::optional<Rect> clip, std::vector<Drawn>& out) {
  GameObject* object = node->GetGameObject();
  // An inactive object ends the walk for everything below it as well.
  if (!object->ActiveInHierarchy()) return;
  // Nested groups multiply: 0.5 inside 0.5 draws at 0.25, unless the inner group ignores its
  // parents and starts again from its own alpha.
  if (const CanvasGroup* group = object->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
    alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
  // Added before the mask below is read, so an object's own mask clips its children but not its
  // own graphic. Parents also come before children in the list, which is the drawing order.
  if (Graphic* g = object->GetComponent<Graphic>(); g && g->IsActiveAndEnabled()) out.push_back({g, alpha, clip});
  // A mask inside a mask can only narrow the clip. Alpha and clip are passed by value, so what one
  // branch sets does not reach its siblings.
  if (const RectMask* mask = object->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
    const Rect own = node->ScreenRect();
    clip = clip ? Overlap(*clip, own) : own;
  }
  for (Transform* child : node->Children())
    if (auto* r = RectTransform::Of(child)) Walk(r, alpha, clip, out);
}

}  // namespace

// Works in two passes: the walk gathers the candidates, then each graphic is asked to draw itself
// into a scratch list and is kept only if it adds vertices.
std::vector<DrawnGraphic> DrawnGraphics() {
  std::vector<Drawn> all;
  auto canvases = Canvas::RootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)  // bottom-most first
    if (RectTransform* rect = (*it)->GetRectTransform()) Walk(rect, 1, std::nullopt, all);
  std::vector<Drawn> drawn;
  UiDrawList list;
  for (const Drawn& d : all) {
    // The list is reused, so without clearing it one graphic's vertices would make each later one
    // count as drawn.
    list.Clear();
    list.SetView(Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    list.SetClip(d.clip.has_value(), d.clip.value_or(Rect{}));
    d.graphic->AppendTo(list, d.alpha);
    if (!list.vertices.empty()) drawn.push_back(d);
  }
  return drawn;
}

namespace {

// The nearest enabled pointer handler on `object` or above it, as the event system finds it.
const Component* HandlerOf(const GameObject* object) {
  // Climbs parent by parent up to the root, so a tap on a button's label finds the button. A
  // disabled handler is passed over and the search goes on, to the object's other components and
  // then above it.
  for (; object; object = object->GetTransform()->Parent() ? object->GetTransform()->Parent()->GetGameObject() : nullptr) {
    for (const auto& c : object->Components()) {
      const auto* b = dynamic_cast<const Behaviour*>(c.get());
      if (dynamic_cast<const PointerHandler*>(c.get()) && b && b->Enabled()) return c.get();
    }
  }
  return nullptr;
}

// Only the front-most hit counts. If neither it nor anything above it has a handler the result is
// null, even with a button right behind it.
const Component* TopHandlerAt(Vec2 point) {
  const auto hits = EventSystem::RaycastAll(point);
  return hits.empty() ? nullptr : HandlerOf(hits.front().gameObject);
}

// An object counts as above itself, which UnderAPanel relies on to stop at once when the tap
// landed on the control itself or on one of its parents.
bool IsAbove(const Transform* t, const Transform* of) {
  for (; of; of = of->Parent())
    if (of == t) return true;
  return false;
}

// Whether what took the tap (`over`) belongs to a panel laid over the whole of `control`: it or
// an object above it, short of what the two have in common (the canvas holds everything), spans
// the control's rectangle `r`.
bool UnderAPanel(const GameObject& over, const GameObject& control, const Rect& r) {
  // Stops at the first object that also holds the control. Without that stop the climb would reach
  // the canvas, which spans everything, and each covering label would pass for a panel.
  for (const Transform* t = over.GetTransform(); t && !IsAbove(t, control.GetTransform()); t = t->Parent()) {
    const RectTransform* rect = RectTransform::Of(t);
    if (!rect) continue;
    const Rect o = rect->ScreenRect();
    // All four edges must reach at least as far as the control's. Over a control at x 100..200,
    // something at 0..1080 can be a panel, while a label at 120..180 cannot.
    if (o.x <= r.x && o.y <= r.y && o.XMax() >= r.XMax() && o.YMax() >= r.YMax()) return true;
  }
  return false;
}

// The far edges are outside: on a screen 1080 wide, x = 1079.5 is on it and x = 1080 is not.
bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < Screen::Width() && p.y < Screen::Height(); }

// This text is all that is compared for a shown graphic. Position, size and alpha are left out, so
// moving or partly fading is no change by itself, and colour is rounded to one decimal so that
// slight drifts mostly vanish.
std::string Describe(const Drawn& d) {
  char colour[48];
  const Color c = d.graphic->GetColor();
  std::snprintf(colour, sizeof colour, "%.1f,%.1f,%.1f", c.r, c.g, c.b);
  std::string what = colour;
  if (const auto* text = dynamic_cast<const Text*>(d.graphic)) what += " text \"" + text->GetText() + "\"";
  if (const auto* image = dynamic_cast<const Image*>(d.graphic)) {
    char sprite[32];
    // The address stands for the picture's identity: it tells one sprite from another within a run
    // and means nothing between runs.
    std::snprintf(sprite, sizeof sprite, " sprite %p", static_cast<const void*>(image->GetSprite().get()));
    what += sprite;
  }
  if (const auto* raw = dynamic_cast<const RawImage*>(d.graphic)) {
    char texture[32];
    std::snprintf(texture, sizeof texture, " texture %p", static_cast<const void*>(raw->GetTexture().get()));
    what += texture;
  }
  return what;
}

// The stored settings' rows, read from the store's file as another reader would.
void StoredRows(std::map<std::string, std::string>& out) {
  const auto& file = Prefs::Store().Path();
  if (file.empty()) return;
  sqlite3* db = nullptr;
  // A separate read-only connection sees only what has been committed to the file, so a setting
  // still held in memory does not count as stored.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    // quote() writes the value as an SQL literal, so the text '1' and the number 1 stay different,
    // and a null arrives as the word NULL instead of a null pointer.
    if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM settings", -1, &rows, nullptr) == SQLITE_OK) {
      while (sqlite3_step(rows) == SQLITE_ROW)
        out["stored " + std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)))] =
            reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    }
    // The statement has to go before the connection, since sqlite3_close refuses to close while
    // one is open. Both calls accept null, and a failed open may still leave a handle to close.
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
}

void Settle(PointerDriver& pointer, double seconds) { pointer.Step(seconds); }

}  // namespace

// Builds the path from the object up to its root, and it serves as the key that finds the same
// object on a later visit. Siblings of one name are told apart by how many come before them: the
// second Button in a Panel ends in Panel/Button#1, the first in Panel/Button. Adding or reordering
// such siblings therefore changes paths.
std::string PathOf(const GameObject& object) {
  std::string path;
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    const std::string& name = t->GetGameObject()->Name();
    int same = 0;
    if (const Transform* parent = t->Parent()) {
      for (const Transform* sibling : parent->Children()) {
        if (sibling == t) break;
        same += sibling->GetGameObject()->Name() == name;
      }
    }
    std::string part = same ? name + "#" + std::to_string(same) : name;
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

std::vector<PressableControl> PressableControls(std::vector<std::string>* covered, const PressPoints& pointsOf) {
  std::vector<PressableControl> out;
  std::set<const Component*> seen;
  for (const Drawn& d : DrawnGraphics()) {
    const Component* handler = HandlerOf(d.graphic->GetGameObject());
    // A button's background and label lead to the same handler, so it is taken up only the first
    // time it is met.
    if (!handler || !seen.insert(handler).second) continue;
    // Handlers that are not Selectable have no such state and are kept.
    if (const auto* s = dynamic_cast<const Selectable*>(handler); s && !s->IsInteractable()) continue;
    const GameObject& object = *handler->GetGameObject();
    const std::string path = PathOf(object);
    // What of it lies on the screen.
    const Rect full = RectTransform::Of(object.GetTransform())->ScreenRect();
    // Cutting to the screen moves the test points onto the part a player can touch: a button at x
    // 1000..1200 on a 1080-wide screen is tried at 1040, not at 1100.
    const Rect r = Overlap(full, Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    if (std::vector<Vec2> own = pointsOf ? pointsOf(object) : std::vector<Vec2>{}; !own.empty()) {
      // The places of the control that do something (the links of a text), one press each.
      for (size_t k = 0; k < own.size(); ++k)
        if (OnScreen(own[k]) && TopHandlerAt(own[k]) == handler)
          out.push_back({own.size() > 1 ? path + "@" + std::to_string(k + 1) : path, own[k], r});
      continue;
    }
    // The middle first, then a grid over the control's rectangle; the first point a tap reaches.
    if (r.width < 1 || r.height < 1) continue;  // drawn only by what stands out of it
    // For a control at x 200..300 the grid columns are 220, 250 and 280, so a control whose middle
    // is covered can still be found near its edges.
    std::vector<Vec2> points{r.Center()};
    for (float fy : {0.2f, 0.5f, 0.8f})
      for (float fx : {0.2f, 0.5f, 0.8f}) points.push_back({r.x + r.width * fx, r.y + r.height * fy});
    std::optional<Vec2> reached;
    // Covered where something drawn over it takes the tap without covering all of it (a label
    // laid over a button); a panel over the whole control hides it instead.
    bool partlyCovered = false;
    for (Vec2 p : points) {
      if (!OnScreen(p)) continue;
      const auto hits = EventSystem::RaycastAll(p);
      if (!hits.empty() && HandlerOf(hits.front().gameObject) == handler) {
        reached = p;
        break;
      }
      // A point where nothing is hit says nothing about covering. One point taken by something
      // smaller than a panel is enough to set the flag.
      if (!hits.empty()) partlyCovered |= !UnderAPanel(*hits.front().gameObject, object, r);
    }
    // Any reachable point makes the control pressable, whatever covers the rest. One hidden wholly
    // by a panel lands in neither list, as a player would not expect to press it.
    if (reached) {
      out.push_back({path, *reached, r});
    } else if (covered && partlyCovered) {
      covered->push_back(path);
    }
  }
  return out;
}

Observation Observe(const RecordsProbe& extra) {
  Observation o;
  for (const Drawn& d : DrawnGraphics()) {
    std::string key = PathOf(*d.graphic->GetGameObject());
    o.shown[key] = Describe(d);
  }
  StoredRows(o.recorded);
  int audible = 0;
  // Only plays with a volume above zero count, so a muted sound is no effect. The totals are kept,
  // so the same sound played again still shows as a change.
  for (const AudioPlay& play : Audio::Played()) audible += play.volume > 0;
  o.recorded["sounds played"] = std::to_string(audible);
  o.recorded["haptic pulses"] =
      std::to_string(Haptics::Count(HapticImpact::Medium) + Haptics::Count(HapticImpact::Heavy));
  o.recorded["links opened"] = std::to_string(Browser::Opened().size());
  // Runs last, so the caller's probe can add its own keys or replace those set above.
  if (extra) extra(o.recorded);
  return o;
}

namespace {

// Calls `each(kind, key, before value or null, after value or null)` for every key that differs.
template <class Each>
void Differences(const Observation& a, const Observation& b, Each each) {
  auto compare = [&](const char* kind, const std::map<std::string, std::string>& x,
                     const std::map<std::string, std::string>& y) {
    // The first loop finds values that changed or went, the second only keys that are new, so no
    // key is reported twice within a map. The pointers handed to `each` point into the two maps.
    for (const auto& [key, value] : x) {
      auto it = y.find(key);
      if (it == y.end() || it->second != value) each(kind, key, &value, it == y.end() ? nullptr : &it->second);
    }
    for (const auto& [key, value] : y)
      if (!x.count(key)) each(kind, key, nullptr, &value);
  };
  compare("shown", a.shown, b.shown);
  compare("recorded", a.recorded, b.recorded);
}

}  // namespace

// Returns an empty string when nothing outside `restless` differs. What is shown is compared
// before what is recorded, and a result reads like "recorded: sounds played 2 -> 3".
std::string FirstDifference(const Observation& before, const Observation& after, const std::set<std::string>& restless) {
  std::string first;
  Differences(before, after, [&](const char* kind, const std::string& key, const std::string* was, const std::string* is) {
    if (!first.empty() || restless.count(key)) return;
    first = std::string(kind) + ": " + key + (!was ? " appeared" : !is ? " went" : " " + *was + " -> " + *is);
  });
  return first;
}

void AddDifferences(const Observation& a, const Observation& b, std::set<std::string>& restless) {
  Differences(a, b, [&](const char*, const std::string& key, const std::string*, const std::string*) {
    // Only the key is kept, not its kind, so it is ignored on both sides of a snapshot.
    restless.insert(key);
  });
}

// Returns one line for each fault, so an empty result means that each listed control had an
// effect. `reach` is called once to study the screen and once more for each control; `pressed`, if
// given, gets the controls actually tapped.
std::vector<std::string> SweepScreen(const std::string& screen, const std::function<ReachedScreen()>& reach,
                                     const SweepOptions& options, std::vector<std::string>* pressed) {
  const RecordsProbe& extra = options.records;
  const SweepTiming& timing = options.timing;
  std::vector<std::string> faults;
  std::vector<PressableControl> controls;
  std::set<std::string> restless;
  auto paths = [&] {
    std::vector<std::string> out;
    for (const PressableControl& c : PressableControls(nullptr, options.pointsOf)) out.push_back(c.path);
    return out;
  };
  // Some controls come in a while after their screen (a collect button after the panel): the
  // screen is watched for `timing.latest` seconds, and every reach waits until the last change
  // of its controls has passed. What changes untouched after that, for as long as a press is
  // watched, is no press's effect.
  double settle = timing.settle;
  {
    ReachedScreen first = reach();
    if (!first.failure.empty()) return {screen + ": not reached: " + first.failure};
    constexpr double kLook = 0.5;
    std::vector<std::string> last = paths();
    std::vector<std::pair<double, Observation>> seen{{0.0, Observe(extra)}};
    // Runs at least as long as settling plus one press's watch, so slow changes have time to show
    // themselves as restless. The tiny addition keeps rounding in the limit from dropping the last
    // look.
    for (double waited = kLook; waited <= std::max(timing.latest, settle + timing.watch) + 1e-9; waited += kLook) {
      first.pointer->Step(kLook);
      if (std::vector<std::string> now = paths(); now != last) {
        last = std::move(now);
        // One extra look is added as a margin: a change first seen at 2.0 s makes later visits
        // wait at least 2.5 s.
        settle = std::max(settle, waited + kLook);
      }
      seen.emplace_back(waited, Observe(extra));
    }
    for (size_t k = 1; k < seen.size(); ++k)
      if (seen[k].first > settle) AddDifferences(seen[k - 1].second, seen[k].second, restless);
    std::vector<std::string> covered;
    // Listed at the end of the watch, so controls that came in late are included.
    controls = PressableControls(&covered, options.pointsOf);
    for (const std::string& path : covered) faults.push_back(screen + ": " + path + ": shown but covered where a tap would press it");
    if (controls.empty()) faults.push_back(screen + ": no control a player can press");
  }
  for (const PressableControl& listed : controls) {
    // A press may close or change the screen, so each control gets its own visit. A visit that
    // fails costs only that control, and the sweep goes on with the next.
    ReachedScreen again = reach();
    if (!again.failure.empty()) {
      faults.push_back(screen + ": not reached again: " + again.failure);
      continue;
    }
    Settle(*again.pointer, settle);
    // Found again by path, because the objects and the point to tap belong to this visit and not
    // to the first one.
    std::optional<PressableControl> control;
    for (const PressableControl& c : PressableControls(nullptr, options.pointsOf))
      if (c.path == listed.path) control = c;
    if (!control) {
      faults.push_back(screen + ": " + listed.path + ": not there when the screen was reached again");
      continue;
    }
    if (pressed) pressed->push_back(screen + ": " + control->path);
    // Taken after settling and right before the tap, so what the arrival itself played or stored
    // is already in it.
    const Observation before = Observe(extra);
    TapScreen(*again.pointer, control->point);
    std::string effect = FirstDifference(before, Observe(extra), restless);
    constexpr double kGlance = 0.2;
    // Looks right after the tap and then every 0.2 s, stopping at the first effect; a watch of 1 s
    // gives up to five further looks.
    for (double waited = 0; effect.empty() && waited < timing.watch; waited += kGlance) {
      again.pointer->Step(kGlance);
      effect = FirstDifference(before, Observe(extra), restless);
    }
    if (effect.empty()) faults.push_back(screen + ": " + control->path + ": nothing a player could see or that was recorded");
  }
  return faults;
}

}  // namespace engine::testing
