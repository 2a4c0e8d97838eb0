#pragma once
// What the control sweep needs of the game's own parts, for both front ends: what the outside
// services were sent, one count per service and event name (so that a timed event, a load
// retried or the play time, stays apart from the one a press sends), the links of a text as
// places to press, and taps on controls by name to reach a screen. Header-only: only programs
// that link the game include it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/rect_transform.h"
#include "game/services/text_link_handler.h"
#include "sdk/event_log.h"
#include "tests/support/control_sweep.h"
#include "tests/support/screen_press.h"

namespace engine::testing {

inline void CountServiceEvents(std::map<std::string, std::string>& out) {
  std::map<std::string, int> counts;
  for (const sdk::LoggedEvent& e : sdk::EventLog::Events()) ++counts["event " + e.service + "/" + e.event];
  for (const auto& [key, n] : counts) out[key] = std::to_string(n);
}

/// The middle of each link of a text that takes link taps, in the links' order, found by trying
/// the text's rectangle every few pixels; none for any other control.
inline std::vector<Vec2> LinkPoints(const GameObject& control) {
  auto* links = control.GetComponent<TextLinkHandler>();
  if (!links) return {};
  const RectTransform* rect = RectTransform::Of(control.GetTransform());
  const Rect r = rect->ScreenRect();
  std::map<int, std::vector<Vec2>> found;
  constexpr float kStep = 6;
  for (float y = r.y + kStep / 2; y < r.YMax(); y += kStep)
    for (float x = r.x + kStep / 2; x < r.XMax(); x += kStep) {
      Vec2 local;
      if (!rect->ScreenPointToLocal({x, y}, &local)) continue;
      if (const int k = links->LinkAt(local); k >= 0) found[k].push_back({x, y});
    }
  std::vector<Vec2> out;
  for (const auto& [k, points] : found) out.push_back(points[points.size() / 2]);
  return out;
}

/// The sweep's options for the game: its services' events and its links.
inline SweepOptions GameSweepOptions() {
  SweepOptions options;
  options.records = CountServiceEvents;
  options.pointsOf = LinkPoints;
  return options;
}

/// Waits up to `seconds` of game time for a control whose object is called `name` to take a
/// press, taps the first such through the pointer and lets half a second pass; false when none
/// came.
inline bool TapControl(PointerDriver& pointer, const std::string& name, double seconds = 5) {
  for (double waited = 0; waited <= seconds; waited += 0.1) {
    for (const PressableControl& c : PressableControls()) {
      // The last part of its path, without the "#k" of a name its siblings share.
      const auto slash = c.path.rfind('/');
      std::string own = c.path.substr(slash == std::string::npos ? 0 : slash + 1);
      own = own.substr(0, own.find('#'));
      if (own == name) {
        TapScreen(pointer, c.point);
        pointer.Step(0.5);  // what the tap opens comes in before the next look
        return true;
      }
    }
    pointer.Step(0.1);
  }
  return false;
}

/// Steps up to `seconds` of game time until `done`; whether it holds.
template <class Done>
bool StepUntilGame(PointerDriver& pointer, Done done, double seconds = 10) {
  for (double waited = 0; !done(); waited += 0.1) {
    if (waited > seconds) return false;
    pointer.Step(0.1);
  }
  return true;
}

/// One screen of a front end and how a fresh world reaches it.
struct SweepRow {
  const char* screen;
  ReachedScreen (*reach)();
};

/// Sweeps `row`'s screen and expects no fault; prints what it pressed and how long it took.
inline void ExpectEveryControlDoesSomething(const SweepRow& row) {
  const auto began = std::chrono::steady_clock::now();
  std::vector<std::string> pressed;
  const std::vector<std::string> faults = SweepScreen(row.screen, row.reach, GameSweepOptions(), &pressed);
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, " << pressed.size() << " presses:" << all;
  std::string swept;
  for (const std::string& p : pressed) swept += "\n  " + p;
  std::cout << "Swept " << pressed.size() << " presses in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << " s:" << swept
            << "\n";
}

/// A test's name for a row: its screen's name, each run of other characters than letters and
/// digits made one underscore.
inline std::string SweepRowName(const ::testing::TestParamInfo<SweepRow>& info) {
  std::string name;
  for (const char* c = info.param.screen; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

inline void PrintTo(const SweepRow& row, std::ostream* out) { *out << row.screen; }

}  // namespace engine::testing
