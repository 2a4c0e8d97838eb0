// Every control of the live game does something a player sees or that is kept: on each screen,
// reached afresh for every press, each visible control that takes a press is tapped through the
// pointer (tests/support/control_sweep.h). The controls come from the scene, so one added later is
// swept too. No advertisement ever loads here: a rewarded button must say so on the screen rather
// than do nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/store/prefs.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "sdk/services.h"
#include "tests/support/control_sweep.h"
#include "tests/support/layout_check.h"
#include "tests/support/live_world.h"
#include "tests/support/game_sweep.h"

namespace {

using engine::GameObject;
using engine::testing::LiveWorld;
using engine::testing::ReachedScreen;
using engine::testing::StepUntilGame;
using engine::testing::TapControl;
using Screen = UIControl::Screen;

// How the store and the services stand before the scene is built.
struct Start {
  bool consent = false;       // consent applies: the dialog opens on the first menu
  bool firstDay = false;      // a fresh store: the daily panel opens
  bool hoursAway = false;     // the last offline stamp five hours back: the offline panel opens
};

bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

bool MenuAtRest() {
  return UIControl::shared.UIState == Screen::MainMenu && UIControl::shared.UIWanna == Screen::MainMenu &&
         Data::shared.isMenu == 1 && !Shown("GDPRView") && !Shown("UI_DailyModel") && !Shown("UI_OfflineModel");
}

// A live world built from `start`, stepped until `ready` holds.
ReachedScreen Build(Start start, bool (*ready)()) {
  auto live = std::make_shared<LiveWorld>([&] {
    engine::Screen::SetSize(engine::testing::ReachSize().width, engine::testing::ReachSize().height);
    sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
    s.consentRegion = start.consent ? sdk::ConsentRegion::Applies : sdk::ConsentRegion::DoesNotApply;
    s.adLoadFailShare = 1;  // no advertisement is ever ready
    sdk::Services::Start(s);
    if (start.firstDay) engine::Prefs::DeleteKey("DailyCount");
    if (start.hoursAway) engine::Prefs::SetString("LastOfflineRewardTime", "2026-06-01 07:00:00");
  });
  ReachedScreen r{live, &live->pointer, ""};
  if (!StepUntilGame(live->pointer, ready)) r.failure = "it did not come";
  return r;
}

// Then taps the controls called `names` one after another, and waits for `ready`.
ReachedScreen Then(ReachedScreen r, std::vector<std::string> names, bool (*ready)() = [] { return true; }) {
  for (const std::string& name : names) {
    if (!r.failure.empty()) break;
    if (!TapControl(*r.pointer, name)) r.failure = "no " + name + " to press";
  }
  if (r.failure.empty() && !StepUntilGame(*r.pointer, ready, 20)) r.failure = "it did not come";
  return r;
}

// Whether a control called `name` takes a press now.
bool Offered(const char* name) {
  for (const auto& c : engine::testing::PressableControls())
    if (c.path.ends_with(std::string("/") + name)) return true;
  return false;
}

bool Playing() {
  return UIControl::shared.UIState == Screen::InGame && UIControl::shared.UIWanna == Screen::InGame &&
         Data::shared.isMenu == 0;
}


const std::vector<engine::testing::SweepRow> kScreens = {
    {"menu", [] { return Build({}, MenuAtRest); }},
    {"menu, where consent applies",
     [] {
       return Then(Build({.consent = true}, [] { return Shown("GDPRView"); }), {"GDPR_AcceptBtn"}, MenuAtRest);
     }},
    {"settings", [] { return Then(Build({}, MenuAtRest), {"UI_Setting"}); }},
    {"book, levels", [] { return Then(Build({}, MenuAtRest), {"UI_BookBtn"}); }},
    {"book, themes", [] { return Then(Build({}, MenuAtRest), {"UI_BookBtn", "SpecialTab"}); }},
    // The first theme's title opens its page.
    {"book, a theme's page", [] { return Then(Build({}, MenuAtRest), {"UI_BookBtn", "SpecialTab", "1"}); }},
    {"daily panel", [] { return Build({.firstDay = true}, [] { return Shown("UI_DailyModel"); }); }},
    {"offline panel", [] { return Build({.hoursAway = true}, [] { return Shown("UI_OfflineModel"); }); }},
    {"consent, first page", [] { return Build({.consent = true}, [] { return Shown("GDPRView"); }); }},
    {"consent, how data is used",
     [] { return Then(Build({.consent = true}, [] { return Shown("GDPRView"); }), {"GDPR_MoreBtn1"}); }},
    {"consent, choices",
     [] { return Then(Build({.consent = true}, [] { return Shown("GDPRView"); }), {"GDPR_ManageBtn"}); }},
    {"play", [] { return Then(Build({}, MenuAtRest), {"UIText_StartBtn"}, Playing); }},
    // What the level controller calls once a finger's last step is done, and after the thumb.
    {"play, the finger done",
     [] {
       ReachedScreen r = Then(Build({}, MenuAtRest), {"UIText_StartBtn"}, Playing);
       if (r.failure.empty()) UIControl::Instance->CanBeNextFinger();
       return r;
     }},
    {"play, the hand done",
     [] {
       ReachedScreen r = Then(Build({}, MenuAtRest), {"UIText_StartBtn"}, Playing);
       if (r.failure.empty()) UIControl::Instance->CanBeShot();
       return r;
     }},
    {"finish",
     [] {
       ReachedScreen r = Then(Build({}, MenuAtRest), {"UIText_StartBtn"}, Playing);
       if (r.failure.empty()) UIControl::Instance->CanBeShot();
       return Then(std::move(r), {"UI_ShotBtn"}, [] { return Offered("UI_NextLevelBtn"); });
     }},
    {"failure",
     [] {
       ReachedScreen r = Then(Build({}, MenuAtRest), {"UIText_StartBtn"}, Playing);
       if (r.failure.empty()) UIControl::Instance->LevelFailed();  // the hand's health ran out
       return Then(std::move(r), {}, [] { return Offered("UI_TryAgainBtn"); });
     }},
};

// One test a screen, so that the screens are swept side by side.
class LiveControlSweep : public ::testing::TestWithParam<engine::testing::SweepRow> {};

TEST_P(LiveControlSweep, EveryControlHasAnEffect) { engine::testing::ExpectEveryControlDoesSomething(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryLiveScreen, LiveControlSweep, ::testing::ValuesIn(kScreens), engine::testing::SweepRowName);

// The layout check of every live screen at every size (tests/support/layout_check.h). What it
// still finds, screen by screen, until the screens are mended:
const std::vector<engine::testing::KnownFault> kKnownLayoutFaults = {};

class LiveLayoutCheck : public ::testing::TestWithParam<engine::testing::SweepRow> {};

TEST_P(LiveLayoutCheck, EveryScreenIsTidyAndReadable) {
  engine::testing::ExpectTidyLayout("live", GetParam().screen, GetParam().reach, kKnownLayoutFaults);
}

INSTANTIATE_TEST_SUITE_P(EveryLiveScreen, LiveLayoutCheck, ::testing::ValuesIn(kScreens), engine::testing::SweepRowName);

}  // namespace
