// Every control of the second generation does something a player sees or that is kept: on each
// view, reached afresh for every press, each visible control that takes a press is tapped through
// the pointer (tests/support/control_sweep.h). The controls come from the scene, so one added
// later is swept too. No advertisement ever loads here: a rewarded button must say so on the
// screen rather than do nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/second/flow/level_flow.h"
#include "game/second/hand/hand_seams.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/services/gdpr_view.h"
#include "sdk/services.h"
#include "tests/support/control_sweep.h"
#include "tests/support/second_world.h"
#include "tests/support/game_sweep.h"

namespace {

using engine::testing::ReachedScreen;
using engine::testing::SecondWorld;
using engine::testing::StepUntilGame;
using engine::testing::TapControl;

template <class View>
bool Shown() {
  const View* view = View::Instance.Get();
  return view && view->GetGameObject()->ActiveInHierarchy();
}

bool HomeAtRest() {
  return LevelFlow::Instance && LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Home &&
         !Shown<DailyRewardView>() && !Shown<GDPRView>() && !Shown<OfflineView>() && !Shown<ConfirmView>();
}

bool Playing() { return LevelFlow::Instance && LevelFlow::Instance->CurrentPhase() == LevelFlow::Phase::Playing; }

// The start-up with no advertisement ever ready (and consent asked for when `consent`), stepped
// until `ready` holds.
ReachedScreen StartUp(bool (*ready)(), bool consent = false) {
  auto second = std::make_shared<SecondWorld>();
  sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
  s.consentRegion = consent ? sdk::ConsentRegion::Applies : sdk::ConsentRegion::DoesNotApply;
  s.adLoadFailShare = 1;
  ReachedScreen r{second, &second->world.Pointer(), ""};
  if (!second->StartUp(s)) r.failure = "the start-up stopped";
  else if (!StepUntilGame(*r.pointer, ready)) r.failure = "it did not come";
  return r;
}

// Then taps the controls called `names` one after another and waits for `ready` (in real time
// too: a level's package opens on a worker).
ReachedScreen Then(ReachedScreen r, std::vector<std::string> names, bool (*ready)() = [] { return true; }) {
  for (const std::string& name : names) {
    if (!r.failure.empty()) break;
    if (!TapControl(*r.pointer, name)) r.failure = "no " + name + " to press";
  }
  auto* second = static_cast<SecondWorld*>(r.hold.get());
  if (r.failure.empty() && !second->world.StepUntil(ready)) r.failure = "it did not come";
  return r;
}

// Home, the first day's reward collected.
ReachedScreen Home() { return Then(StartUp(Shown<DailyRewardView>), {"GetBtn"}, HomeAtRest); }

// Then runs `what` (the game's own call that opens the view) and waits for `ready`.
ReachedScreen Opened(ReachedScreen r, void (*what)(), bool (*ready)()) {
  if (r.failure.empty()) what();
  return Then(std::move(r), {}, ready);
}

ReachedScreen Result() {
  return Opened(Then(Home(), {"StartBtn"}, Playing), [] { LevelFlow::Instance->FinishLevel(); }, Shown<ResultView>);
}


const std::vector<engine::testing::SweepRow> kScreens = {
    {"home, the daily reward", [] { return StartUp(Shown<DailyRewardView>); }},
    {"home", Home},
    {"home, where consent applies",
     [] { return Then(StartUp(Shown<GDPRView>, true), {"AcceptBtn", "GetBtn"}, HomeAtRest); }},
    {"consent, first page", [] { return StartUp(Shown<GDPRView>, true); }},
    {"consent, more", [] { return Then(StartUp(Shown<GDPRView>, true), {"MoreBtn"}); }},
    {"consent, choices", [] { return Then(StartUp(Shown<GDPRView>, true), {"ChooseBtn"}); }},
    {"collection, normal levels", [] { return Then(Home(), {"BookBtn"}, Shown<BookPicView>); }},
    {"collection, normal levels, page 2",
     [] { return Then(Home(), {"BookBtn", "RightBtn"}, Shown<BookPicView>); }},
    {"collection, special levels", [] { return Then(Home(), {"BookBtn", "SpecialTab"}, Shown<BookPicView>); }},
    {"play",
     [] {
       // A step done offers the step wheel's button: before that the play screen takes no press
       // (the collection and settings wait for the home screen, the skip for an advertisement).
       return Opened(Then(Home(), {"StartBtn"}, Playing), [] { HandSeams::PlayView().ShowNextStepBtn(); }, Playing);
     }},
    {"fail",
     [] {
       // What the clippers report when their hit points are gone.
       return Opened(Then(Home(), {"StartBtn"}, Playing), [] { HandSeams::PlayView().ShowClipperFailed(); },
                     Shown<FailView>);
     }},
    {"result, stars", Result},
    {"result, gold", [] { return Then(Result(), {"NextStepBtn"}); }},
    {"end", [] { return Then(Result(), {"NextStepBtn", "BottomBtn"}, Shown<EndView>); }},
    {"confirm", [] { return Opened(Home(), [] { ConfirmView::Instance->Show([](bool) {}); }, Shown<ConfirmView>); }},
    {"box reward", [] { return Opened(Home(), [] { BoxRewardView::Instance->Show(); }, Shown<BoxRewardView>); }},
    {"offline reward", [] { return Opened(Home(), [] { OfflineView::Instance->Show(300); }, Shown<OfflineView>); }},
};

// One test a screen, so that the screens are swept side by side.
class SecondControlSweep : public ::testing::TestWithParam<engine::testing::SweepRow> {};

TEST_P(SecondControlSweep, EveryControlHasAnEffect) { engine::testing::ExpectEveryControlDoesSomething(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EverySecondView, SecondControlSweep, ::testing::ValuesIn(kScreens), engine::testing::SweepRowName);

}  // namespace
