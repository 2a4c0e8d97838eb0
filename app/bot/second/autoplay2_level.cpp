// The second generation's bot in a level: each finger's shell clipped piece by piece, each layer
// painted in rows over the nail, the step wheel's button between steps, the reward box between
// fingers, the photo, and the result and end views back to the home screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/bot/hand_eye.h"
#include "app/bot/second/autoplay2.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/mesh_renderer.h"
#include "game/second/flow/level_flow.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/end_view.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/shared/fingers.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace bot {
namespace {

// Frames the hand may take to bring the tool over one place before it moves on.
constexpr int kAimFrames = 40;
// How near (screen pixels) the working point must come to a place for it to count as brushed.
constexpr float kNear = 4;
// Rows and columns of places a layer is brushed along, and sweeps before the bot gives up.
constexpr int kRows = 9, kCols = 7, kSweeps = 4;
// Tries at one finger's clipping, each with its own time limit, before the bot gives up on it.
constexpr int kTries = 20;
// Frames a person's hand rests with the piece it went for still uncut before aiming again.
constexpr int kRestingFrames = 30;

bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
bool Shown(const engine::Ref<GameObject>& o) { return o && o->ActiveInHierarchy(); }

// The pieces of the shell still on the nail (their colliders go with the cut).
std::vector<GameObject*> ShellLeft(const FingerControl& finger) {
  std::vector<GameObject*> pieces;
  const NailControl* nail = finger._nailControl.Get();
  if (!nail || !nail->NailShellControl) return pieces;
  for (engine::Transform* t : nail->NailShellControl->GetTransform()->Children()) {
    auto* c = t->GetGameObject()->GetComponent<engine::MeshCollider>();
    if (c && c->Enabled()) pieces.push_back(t->GetGameObject());
  }
  return pieces;
}

// Places over the nail in rows from the cuticle to the free edge, each row the other way round,
// at the surface point nearest each spot of a grid over the nail's texture.
std::vector<Vec3> BrushPlaces(const FingerControl& finger) {
  std::vector<Vec3> places;
  const NailControl* nail = finger._nailControl.Get();
  if (!nail || !nail->NailMr) return places;
  const auto surface = SurfaceOf(*nail->NailMr->GetGameObject());
  if (surface.empty()) return places;
  for (int r = 0; r < kRows; ++r) {
    for (int k = 0; k < kCols; ++k) {
      const int c = r % 2 ? kCols - 1 - k : k;
      const Vec2 want{(c + 0.5f) / kCols, (r + 0.5f) / kRows};
      const SurfacePoint* best = &surface.front();
      for (const SurfacePoint& p : surface)
        if (glm::length(p.uv - want) < glm::length(best->uv - want)) best = &p;
      places.push_back(best->position);
    }
  }
  return places;
}

// The clippers' hit points left: none once they ran out (they disarm then), a full set while
// they wait to be armed on the next finger.
int ClipperHealth() {
  const PaintToolControl* tools = PaintToolControl::Instance.Get();
  const Clipper* clipper = tools ? tools->Clipper.Get() : nullptr;
  if (!clipper) return Clipper::kHitPoints;
  return clipper->_isInit || clipper->_hp <= 0 ? clipper->_hp : Clipper::kHitPoints;
}

bool NearOnScreen(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; }

}  // namespace

Script Autoplay2::PlayLevel() {
  LevelFlow* flow = LevelFlow::Instance.Get();
  const double start = Now();
  const int goldAtStart = DataManager::Instance().Gold();
  Script playing = Until([flow] { return flow && flow->CurrentPhase() == LevelFlow::Phase::Playing; },
                         "the level's package opened and the hand started");
  co_await playing;
  const int levelType = flow->LevelType(), level = flow->LevelIndex();
  ClipTally clipping;
  for (int f = 1; f <= kFingerCount; ++f) co_await PlayFinger(f, clipping);
  co_await ResultToHome();
  ++played_;
  clipping.levels = 1;
  TallyLevel();
  LevelReport2 report;
  report.levelType = levelType;
  report.level = level;
  report.stars = flow->LastStars();
  report.gold = DataManager::Instance().Gold() - goldAtStart;
  report.seconds = Now() - start;
  report.clipping = clipping;
  if (report_) report_(report);
  // After the report: a day's reward that comes up on the way home is not the level's gold.
  co_await ClosePanels();
}

Script Autoplay2::PlayFinger(int f, ClipTally& level) {
  Script arrived = Until(
      [f] {
        const HandControl* hand = HandControl::Instance.Get();
        const PaintToolControl* tools = PaintToolControl::Instance.Get();
        const FingerControl* finger = hand ? hand->CurFinger() : nullptr;
        return finger && hand->CurFingerIndex() == f && finger->_texIndex == -1 && tools && tools->Clipper &&
               tools->Clipper->GetGameObject()->ActiveInHierarchy();
      },
      "finger " + std::to_string(f) + " ready for the clippers");
  co_await arrived;
  FingerControl* finger = HandControl::Instance->CurFinger();
  engine::Ref<FingerControl> held = finger;
  HealthWatch watch(ClipperHealth());
  co_await ClipShells(*finger, watch);
  PlayView* view = PlayView::Instance.Get();
  for (int layer = 0; layer < finger->LayerCount(); ++layer) {
    // The step wheel's button: from the clippers to brush 1, or on to the next brush.
    engine::Ref<::PlayToolStep> wheel = view ? view->PlayToolStep : engine::Ref<::PlayToolStep>();
    Script next = Press([wheel] { return wheel ? wheel->NextStepBtnObj.Get() : nullptr; },
                        [held, layer] { return (held && held->_texIndex == layer) || Shown(FailView::Instance.Get()); },
                        "the step wheel's button to layer " + std::to_string(layer + 1));
    co_await next;
    if (Shown(FailView::Instance.Get())) {
      // A press beside the clippers, still armed on the bare nail, pinches too: the finger again.
      Script again = ClipShells(*finger, watch);
      co_await again;
      --layer;
      continue;
    }
    co_await PaintLayer(*finger, layer);
  }
  level.Add(watch);
  TallyFinger(watch);
  co_await ThroughTheBox();
}

Script Autoplay2::ClipShells(FingerControl& finger, HealthWatch& watch) {
  engine::Ref<FingerControl> held = &finger;
  double start = Now();
  int tries = 1;
  const GameObject* lastPiece = nullptr;
  size_t spot = 0;
  while (held && (held->_nailShellDropCount < held->_nailControl->TotalShellCount || Shown(FailView::Instance.Get()))) {
    if (Overdue(start, Now())) Stuck("the shell pieces clipped");
    watch.See(ClipperHealth());
    if (Shown(FailView::Instance.Get())) {
      watch.Failed();
      if (++tries > kTries) {
        TallyFinger(watch);
        Stuck("the shell pieces clipped in " + std::to_string(kTries) + " tries");
      }
      // The clippers touched the skin once too often: the retry puts the shell back.
      Script retry = Press([] { return FindInTree(FailView::Instance->GetTransform(), "RetryBtn"); },
                           [] { return !Shown(FailView::Instance.Get()); }, "the failure view's retry");
      co_await retry;
      start = Now();
      continue;
    }
    std::vector<GameObject*> left = ShellLeft(*held);
    if (left.empty()) {
      co_await NextFrame{};
      continue;
    }
    // The piece nearest the clippers first.
    const Vec2 at = aim_.Point();
    GameObject* piece = *std::min_element(left.begin(), left.end(), [&](GameObject* a, GameObject* b) {
      return glm::length(ScreenOf(MiddleOf(*a)) - at) < glm::length(ScreenOf(MiddleOf(*b)) - at);
    });
    // The same piece again: it was not cut where the bot aimed (the rig's bounds held the point
    // off it, or a person's hand came to rest beside it), so it aims at another place of it.
    spot = piece == lastPiece ? spot + 1 : 0;
    lastPiece = piece;
    engine::Ref<GameObject> target = piece;
    const Vec3 aim = AimSpotOf(*piece, spot);
    co_await Hold();
    int resting = 0;
    for (int frame = 0; frame < 4 * AimFrames(kAimFrames); ++frame) {
      auto* collider = target ? target->GetComponent<engine::MeshCollider>() : nullptr;
      if (!collider || !collider->Enabled() || Shown(FailView::Instance.Get())) break;
      watch.See(ClipperHealth());
      if (auto move = aim_.Step(aim, pointer_.Position())) pointer_.MoveTo(*move);
      // A person whose hand has come to rest with the piece still there aims again.
      resting = pointer_.Human() && pointer_.Idle() ? resting + 1 : 0;
      if (resting > kRestingFrames) break;
      co_await NextFrame{};
    }
  }
  co_await LetGo();
  // The last pinch can outlast the last piece: the retry puts the shell back.
  if (Shown(FailView::Instance.Get())) {
    Script again = ClipShells(finger, watch);
    co_await again;
  }
}

Script Autoplay2::PaintLayer(FingerControl& finger, int layer) {
  engine::Ref<FingerControl> held = &finger;
  const bool last = layer == finger.LayerCount() - 1;
  PlayView* view = PlayView::Instance.Get();
  engine::Ref<PlayView> shown = view;
  auto done = [shown, last] {
    const PlayView* v = shown.Get();
    if (!v) return true;
    if (last) return Shown(v->NextFingerBtnObj) || Shown(v->PhotoBtnObj);
    return v->PlayToolStep && Shown(v->PlayToolStep->NextStepBtnObj);
  };
  co_await Hold();
  for (int sweep = 0; sweep < kSweeps && !done(); ++sweep) {
    for (const Vec3& place : BrushPlaces(finger)) {
      if (done() || !held) break;
      for (int frame = 0; frame < AimFrames(kAimFrames); ++frame) {
        if (done() || NearOnScreen(aim_.Point(), ScreenOf(place))) break;
        if (auto move = aim_.Step(place, pointer_.Position())) pointer_.MoveTo(*move);
        co_await NextFrame{};
      }
    }
  }
  co_await LetGo();
  if (!done()) Stuck("layer " + std::to_string(layer + 1) + " painted past nine tenths");
}

Script Autoplay2::ThroughTheBox() {
  engine::Ref<PlayView> view = PlayView::Instance.Get();
  Script next = Press(
      [view] {
        if (!view) return static_cast<GameObject*>(nullptr);
        return Shown(view->PhotoBtnObj) ? view->PhotoBtnObj.Get() : view->NextFingerBtnObj.Get();
      },
      [] { return Shown(BoxRewardView::Instance.Get()) || !Shown(PlayView::Instance.Get()); },
      "the next-finger or photo button");
  co_await next;
  // The box fills a step each finger; when full it is opened for its gold.
  while (Shown(BoxRewardView::Instance.Get()) || Shown(BoxRewardOpenView::Instance.Get())) {
    Script press = Press(
        [] {
          if (const BoxRewardOpenView* open = BoxRewardOpenView::Instance.Get(); Shown(open))
            return open->OpenBtnObj.Get();
          const BoxRewardView* box = BoxRewardView::Instance.Get();
          if (!box) return static_cast<GameObject*>(nullptr);
          return Shown(box->OpenBtnObj) ? box->OpenBtnObj.Get() : box->NextBtnObj.Get();
        },
        [] { return !Shown(BoxRewardView::Instance.Get()) && !Shown(BoxRewardOpenView::Instance.Get()); },
        "the reward box passed");
    co_await press;
  }
}

Script Autoplay2::ResultToHome() {
  Script result = Until([] { return Shown(ResultView::Instance.Get()); }, "the result view");
  co_await result;
  Script stars = Press([] { return ResultView::Instance->NextStepBtnObj.Get(); },
                       [] { return Shown(ResultView::Instance->GoldParentObj) || !Shown(ResultView::Instance.Get()); },
                       "the result's gold page");
  co_await stars;
  Script gold = Press([] { return ResultView::Instance->BottomBtnObj.Get(); },
                      [] { return Shown(EndView::Instance.Get()); }, "the end view");
  co_await gold;
  Script home = Press([] { return EndView::Instance->NextBtnObj.Get(); },
                      [] { return !Shown(EndView::Instance.Get()); }, "the way home");
  co_await home;
}

}  // namespace bot
