#include "app/bot/second/autoplay2.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "content/second/second_start_up.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/pointer_driver.h"
#include "engine/ui/canvas.h"
#include "game/second/flow/level_flow.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/clipper.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/daily_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/adsdk.h"
#include "game/services/gdpr_view.h"
#include "game/shared/player_settings.h"
#include "sdk/mediation.h"
#include "sdk/services.h"

using engine::GameObject;
using engine::Vec2;

namespace bot {
namespace {

// Where the tool in hand works: the clippers' middle jaw, or the tip of the brush shown.
Vec2 ToolPoint() {
  const PaintToolControl* tools = PaintToolControl::Instance.Get();
  if (!tools) return {0, 0};
  if (tools->Clipper && tools->Clipper->GetGameObject()->ActiveInHierarchy() &&
      !tools->Clipper->TriggerPosTransArray.empty() && tools->Clipper->TriggerPosTransArray[0])
    return ScreenOf(tools->Clipper->TriggerPosTransArray[0]->Position());
  for (const auto& brush : tools->BrushArray) {
    if (brush && brush->GetGameObject()->ActiveInHierarchy() && brush->TriggerPosTrans)
      return ScreenOf(brush->TriggerPosTrans->Position());
  }
  return {0, 0};
}

bool Shown(const engine::Component* view) { return view && view->GetGameObject()->ActiveInHierarchy(); }

// The element `name` under `view`'s object; null when either is missing.
GameObject* Under(const engine::Component* view, const std::string& name) {
  return view ? FindInTree(view->GetTransform(), name) : nullptr;
}

const char* TypeName(int levelType) { return levelType == 1 ? "normal" : "special"; }

// The first of `names` under `view` that shows: the page of a dialog decides which one it offers.
GameObject* ShownUnder(const engine::Component* view, const std::vector<const char*>& names) {
  for (const char* name : names) {
    GameObject* element = Under(view, name);
    if (element && element->ActiveInHierarchy()) return element;
  }
  return nullptr;
}

// What stands over the home screen and the button that answers it, the consent dialog first: it
// opens over anything else once the ad service has started. The dialog is answered as the live
// bot answers it: accept on its first page, save on the choices, confirm on the last.
struct Panel {
  engine::Component* view = nullptr;
  std::vector<const char*> buttons;
};

Panel TopPanel() {
  if (Shown(GDPRView::Instance.Get())) return {GDPRView::Instance.Get(), {"AcceptBtn", "SaveBtn", "ConfirmBtn"}};
  if (Shown(ConfirmView::Instance.Get())) return {ConfirmView::Instance.Get(), {"NoBtn"}};
  // The offline page is drawn above every other view, the day's reward too.
  if (Shown(OfflineView::Instance.Get())) return {OfflineView::Instance.Get(), {"GetBtn"}};
  if (Shown(DailyRewardView::Instance.Get())) return {DailyRewardView::Instance.Get(), {"GetBtn"}};
  return {};
}

}  // namespace

GameObject* FindInTree(engine::Transform* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->GetGameObject()->Name() == name) return root->GetGameObject();
  for (engine::Transform* child : root->Children())
    if (GameObject* found = FindInTree(child, name)) return found;
  return nullptr;
}

std::string FormatReport(const LevelReport2& report) {
  return fmt::format("{} level {} stars {} gold {} seconds {:.1f}", TypeName(report.levelType), report.level,
                     report.stars, report.gold, report.seconds) +
         FormatClipping(report.clipping);
}

Autoplay2::Autoplay2(engine::PointerDriver& pointer, Plan plan, Reporter report)
    : PointerBot(pointer, ToolPoint, plan.human, plan.seed), plan_(plan), report_(std::move(report)) {
  Begin(Run());
}

std::string Autoplay2::Describe(const std::string& step) const {
  const LevelFlow* flow = LevelFlow::Instance.Get();
  const HandControl* hand = HandControl::Instance.Get();
  // Between levels the flow still names the last one played; the line says where the bot is.
  std::string where;
  if (!flow || flow->CurrentPhase() == LevelFlow::Phase::Home) {
    where = Shown(BookPicView::Instance.Get()) ? "in the collection" : "on the home screen";
  } else {
    where = fmt::format("at {} level {}, finger {}", TypeName(flow->LevelType()), flow->LevelIndex(),
                        hand ? hand->CurFingerIndex() : 0);
  }
  return fmt::format("Bot: stuck {}: \"{}\" did not happen within {:.0f} s of game time", where, step, kStepLimit);
}

void Autoplay2::Look() {
  for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) canvas->UpdateLayout();
}

Script Autoplay2::Run() {
  // The switch a player finds in the settings, stored as the panel stores it, before any level.
  if (plan_.relaxedTools) player_settings::SetRelaxedTools(true);
  co_await ReachHome();
  if (!plan_.all) {
    for (int i = 0; i < plan_.levels; ++i) co_await PlayFromHome();
  } else {
    // Every normal level the collection holds and has not played, then every special level,
    // bought with the gold earned so far.
    for (int level = 1; level <= DataManager::TotalNormalLevel; ++level) {
      if (!BookPicManager::Instance().IsNormalHasPlay(level)) co_await PlayFromBook(1, level);
    }
    for (int level = 1; level <= DataManager::TotalSpecialLevel; ++level) {
      if (!BookPicManager::Instance().IsSpecialHasPlay(level)) co_await PlayFromBook(2, level);
    }
  }
  co_await LetGo();
}

Script Autoplay2::ReachHome() {
  Script up = Until(
      [] {
        const content::SecondStartUp* start = content::SecondStartUp::Instance.Get();
        return start && start->Ready();
      },
      "the home screen after the start-up");
  co_await up;
  co_await ClosePanels();
}

Script Autoplay2::ClosePanels() {
  // Whatever stands over the home screen, until nothing does for a few frames.
  int quiet = 0;
  const double start = Now();
  while (quiet < 10) {
    if (Overdue(start, Now())) Stuck("the home screen clear of panels");
    co_await LetGo();
    const Panel top = TopPanel();
    if (!top.view) {
      ++quiet;
      co_await NextFrame{};
      continue;
    }
    quiet = 0;
    // Done when the panel closes, or when another opens over it (the consent dialog over the
    // day's reward): the loop then answers that one first.
    engine::Ref<engine::Component> panel = top.view;
    const std::vector<const char*> buttons = top.buttons;
    Script press = Press([panel, buttons] { return ShownUnder(panel.Get(), buttons); },
                         [panel] { return !Shown(panel.Get()) || TopPanel().view != panel.Get(); },
                         fmt::format("the panel's {} pressed", fmt::join(buttons, " or ")));
    co_await press;
  }
}

Script Autoplay2::PlayFromHome() {
  co_await ClosePanels();
  auto started = [] {
    const LevelFlow* flow = LevelFlow::Instance.Get();
    return flow && flow->CurrentPhase() != LevelFlow::Phase::Home;
  };
  auto offered = [] {
    const StartView* home = StartView::Instance.Get();
    return home && home->UnlockOfferObj && home->UnlockOfferObj->ActiveInHierarchy();
  };
  Script press = Press([] { return Under(StartView::Instance.Get(), "StartBtn"); },
                       [started, offered] { return started() || offered(); }, "the home screen's start pressed");
  co_await press;
  if (offered()) {
    // The next level opens only by an advertisement: watched when one is ready, as a player
    // would; otherwise the last open level is played.
    const std::string what = "level " + std::to_string(StartView::Instance->_offerUnlockIndex);
    if (sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId)) {
      Script ask = Press([] { return Under(StartView::Instance.Get(), "UnlockBtn"); },
                         [] { return GameObject::Find("SimulatedAd") != nullptr; }, "the advertisement for " + what);
      co_await ask;
      co_await WatchAd();
      Script opened = Until(started, what + " started after its advertisement");
      co_await opened;
    } else {
      Script other = Press([] { return Under(StartView::Instance.Get(), "PlayLastBtn"); }, started,
                           "the offer's other choice pressed");
      co_await other;
    }
  }
  co_await PlayLevel();
}

}  // namespace bot
