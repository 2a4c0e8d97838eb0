// The bot's level: each finger brought in, its shell clipped, its layers brushed until the judge
// offers the next finger or the shot (the tips and the treasure taken on the way), the finish's
// likes (doubled by the advertisement when the plan needs likes) and the next-level button.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "app/bot/hand_eye.h"
#include "app/bot/live/autoplay.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace bot {

namespace {

// Frames the hand steers towards one spot before it tries another.
constexpr int kAimFrames = 15;
// Tries at one finger's clipping, each with its own time limit, before the bot gives up on it.
constexpr int kTries = 20;
// Game seconds the finish waits for its doubling advertisement to be ready before taking the
// plain likes.
constexpr double kDoublingWait = 20;

// The element called `name` when it stands at its place `in` (its anchored position): a button
// that has come in.
GameObject* StandingAt(const char* name, Vec3 in) {
  GameObject* object = GameObject::Find(name);
  if (!object) return nullptr;
  const engine::RectTransform* rect = engine::RectTransform::Of(object->GetTransform());
  if (!rect) return nullptr;
  const Vec2 at = rect->AnchoredPosition();
  return std::hypot(at.x - in.x, at.y - in.y) < 0.5f ? object : nullptr;
}

const UIControl& Ui() { return *UIControl::Instance.Get(); }

bool ToolShown() {
  const Paint* paint = Paint::Instance.Get();
  return paint && paint->tool && paint->tool->GetGameObject()->ActiveInHierarchy();
}

bool Clipping() { return Paint::Instance && Paint::Instance->state == Data::NAILCLIPPERS; }

// The next-step tips button, once it is offered and shows.
GameObject* OfferedTips() {
  if (!UIControl::shared.InGame_NextStepTips) return nullptr;
  GameObject* tips = GameObject::Find("UI_Tips");
  const auto* image = tips ? tips->GetComponent<engine::Image>() : nullptr;
  return image && image->GetColor().a > 0.9f ? tips : nullptr;
}

// The treasure, while it is out and takes touches.
GameObject* OfferedTreasure() {
  if (!Decal::shared.isShow || GameManger::shared.isDecal) return nullptr;
  return GameObject::Find("Treasure");
}

}  // namespace

Script Autoplay::PlayLevel() {
  const int level = Data::shared.LEVEL;
  levelStart_ = Now();
  likesAtStart_ = Data::shared.LikeNum;
  ClipTally clipping;
  for (int f = 1; f <= 5; ++f) {
    co_await WaitForFinger(f);
    // Where the bot stands, for whoever reads the log: a run killed or stuck is placed by it.
    engine::Log::Info("Bot: level {}, finger {}", level, f);
    HealthWatch finger(Data::shared.HP);
    co_await ClipShells(finger);
    clipping.Add(finger);
    TallyFinger(finger);
    co_await PaintUntilOffered(f == 5);
    if (f < 5) {
      {
        Script step = Press(
            [] { return StandingAt("UI_NextFingerBtn", Ui().v3_NextFingerBtn_In); },
            [f] {
              return Data::shared.FingerId != f || !GameObject::Find("UI_NextFingerBtn") ||
                     !GameObject::Find("UI_NextFingerBtn")->GetComponent<engine::Button>()->IsInteractable();
            },
            "the next-finger button");
        co_await step;
      }
    } else {
      {
        Script step = Press([] { return StandingAt("UI_ShotBtn", Ui().v3_ShotBtn_In); },
                            [] { return UIControl::shared.UIState == UIControl::Screen::FinishGame; }, "the shot button");
        co_await step;
      }
    }
  }
  co_await Finish();
  ++played_;
  clipping.levels = 1;
  TallyLevel();
  if (report_) report_({level, Data::shared.LikeNum - likesAtStart_, Now() - levelStart_, clipping});
}

Script Autoplay::WaitForFinger(int finger) {
  {
    Script step = Until(
        [finger] {
          return Data::shared.FingerId == finger && UIControl::shared.UIState == UIControl::Screen::InGame &&
                 UIControl::shared.UIWanna == UIControl::Screen::InGame && ToolShown() && Clipping() && Ui().UI_HomeBtn &&
                 Ui().UI_HomeBtn->GetGameObject()->GetComponent<engine::Button>()->IsInteractable();
        },
        "finger " + std::to_string(finger) + " brought in");
    co_await step;
  }
}

Script Autoplay::ClipShells(HealthWatch& finger) {
  double start = Now();
  int tries = 1;
  GameObject* piece = nullptr;
  size_t spot = 0;
  int frames = 0;
  while (Clipping()) {
    if (Overdue(start, Now())) Stuck("the shell pieces clipped");
    finger.See(Data::shared.HP);
    if (UIControl::shared.UIState == UIControl::Screen::FailedGame) {
      // The health ran out: the finger again from a fresh shell.
      finger.Failed();
      if (++tries > kTries) {
        TallyFinger(finger);
        Stuck("the shell pieces clipped in " + std::to_string(kTries) + " tries");
      }
      co_await LetGo();
      Script retry = Press([] { return StandingAt("UI_TryAgainBtn", Ui().v3_TryAgainBtn_In); },
                           [] { return UIControl::shared.UIState != UIControl::Screen::FailedGame; },
                           "the try-again button");
      co_await retry;
      co_await WaitForFinger(Data::shared.FingerId);
      finger.See(Data::shared.HP);
      start = Now();
      piece = nullptr;
      continue;
    }
    if (!piece || IsCut(*piece)) {
      // The nearest piece next: a short move lands where it is aimed (the clippers turn towards
      // the nail as they go, which a long move gets wrong), off the skin.
      piece = nullptr;
      float nearest = 0;
      for (GameObject* candidate : PiecesToCut()) {
        const float d = glm::length(ScreenOf(MiddleOf(*candidate)) - WorkingPoint());
        if (!piece || d < nearest) std::tie(piece, nearest) = std::pair{candidate, d};
      }
      spot = 0;
      frames = 0;
    }
    if (!pointer_.Held()) {
      co_await Hold();
      continue;
    }
    if (piece) {
      // The finger moves under the clippers' push and springs back: aim where it shows now. A
      // spot the point rests on without a cut (the nail shows under a neighbour's edge) or does
      // not reach (the tool's limits) gives way to another spot of the piece.
      const auto next = aim_.Step(AimSpotOf(*piece, spot), pointer_.Position());
      if (next && ++frames <= AimFrames(kAimFrames)) {
        pointer_.MoveTo(*next);
      } else {
        ++spot;
        frames = 0;
      }
    }
    co_await NextFrame{};
  }
}

Script Autoplay::PaintUntilOffered(bool thumb) {
  const double start = Now();
  std::vector<Vec3> places = PaintPlaces();
  size_t next = 0;
  int frames = 0;
  while (true) {
    if (Overdue(start, Now())) Stuck(thumb ? "the shot offered" : "the next finger offered");
    const bool offered = thumb ? StandingAt("UI_ShotBtn", Ui().v3_ShotBtn_In) != nullptr
                               : StandingAt("UI_NextFingerBtn", Ui().v3_NextFingerBtn_In) != nullptr;
    if (offered) break;
    if (OfferedTreasure()) {
      {
        Script step = Press(
            OfferedTreasure, [] { return GameManger::shared.isDecal; }, "the treasure");
        co_await step;
      }
      continue;
    }
    if (OfferedTips()) {
      {
        Script step = Press(
            OfferedTips, [] { return !UIControl::shared.InGame_NextStepTips || Decal::shared.isShow; },
            "the next-step tips");
        co_await step;
      }
      continue;
    }
    co_await Hold();
    if (places.empty()) places = PaintPlaces();
    if (!places.empty()) {
      // A place the tool's limits keep it from gives way to the next after a while.
      const auto to = aim_.Step(places[next % places.size()], pointer_.Position());
      if (to && ++frames <= AimFrames(kAimFrames)) {
        pointer_.MoveTo(*to);
      } else {
        ++next;
        frames = 0;
      }
    }
    co_await NextFrame{};
  }
  co_await LetGo();
}

Script Autoplay::Finish() {
  {
    Script step = Until([] { return UIControl::shared.UIState == UIControl::Screen::FinishGame; }, "the finish screen");
    co_await step;
  }
  if (doubling_) {
    const double start = Now();
    {
      Script step =
          Press([] { return StandingAt("UI_LikeNumX2Btn", Ui().V3_LikeNumX2Btn_In); },
                [this, start] { return GameObject::Find("SimulatedAd") || Now() - start > kDoublingWait; },
                "the doubling button");
      co_await step;
    }
    if (GameObject::Find("SimulatedAd")) {
      co_await WatchAd();
      {
        Script step = Until([] { return UIControl::shared.UIState != UIControl::Screen::FinishGame; }, "the doubled likes counted");
        co_await step;
      }
      co_return;
    }
  }
  {
    Script step = Press([] { return StandingAt("UI_NextLevelBtn", Ui().V3_NextLevelBtn_In); },
                        [] { return UIControl::shared.UIState != UIControl::Screen::FinishGame; }, "the next-level button");
    co_await step;
  }
}

}  // namespace bot
