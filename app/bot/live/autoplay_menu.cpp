// The bot in the menu: the logo and the menu's entry, the panels that cover the menu (the
// consent dialog, the daily and offline rewards), the start and home buttons, advertisements.
#include "app/bot/live/autoplay.h"
#include "engine/core/game_object.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"

using engine::GameObject;

namespace bot {

namespace {

constexpr const char* kConsentButtons[] = {"GDPR_AcceptBtn", "GDPR_SaveBtn", "GDPR_ConfirmBtn"};

bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

bool PanelOpen() { return Shown("GDPRView") || Shown("UI_DailyModel") || Shown("UI_OfflineModel"); }

bool MenuReady() {
  return UIControl::shared.UIState == UIControl::Screen::MainMenu && UIControl::shared.UIWanna == UIControl::Screen::MainMenu && Data::shared.isMenu == 1 &&
         !PanelOpen();
}

}  // namespace

Script Autoplay::ReachMenu() {
  const double start = Now();
  while (!MenuReady()) {
    if (Overdue(start, Now())) Stuck("the main menu");
    if (PanelOpen()) {
      co_await ClosePanels();
      continue;
    }
    co_await NextFrame{};
  }
}

Script Autoplay::ClosePanels() {
  co_await LetGo();
  if (Shown("GDPRView")) {
    // Accept on the first page, save on the choices, confirm on the last.
    {
      Script step = Press(
          [] {
            for (const char* name : kConsentButtons)
              if (GameObject* b = GameObject::Find(name)) return b;
            return static_cast<GameObject*>(nullptr);
          },
          [] { return !Shown("GDPRView"); }, "the consent dialog closed");
      co_await step;
    }
  } else if (Shown("UI_DailyModel")) {
    // The plain collect button shows a few seconds after the panel.
    {
      Script step = PressNamed(
          "UI_DRGetBtn", [] { return !Shown("UI_DailyModel"); }, "the daily reward collected");
      co_await step;
    }
  } else if (Shown("UI_OfflineModel")) {
    {
      Script step = PressNamed(
          "UI_ORGetBtn", [] { return !Shown("UI_OfflineModel"); }, "the offline reward collected");
      co_await step;
    }
  }
}

Script Autoplay::StartFromMenu() {
  co_await ReachMenu();
  {
    Script step = PressNamed(
        "UIText_StartBtn", [] { return UIControl::shared.UIWanna == UIControl::Screen::InGame; }, "the start button");
    co_await step;
  }
}

Script Autoplay::BackToMenu() {
  co_await LetGo();
  {
    Script step = PressNamed(
        "UI_HomeBtn",
        [] { return UIControl::shared.UIWanna == UIControl::Screen::MainMenu || Shown("LeaveDialog"); },
        "the home button");
    co_await step;
  }
  // A level worked on asks first.
  if (Shown("LeaveDialog")) {
    Script step = PressNamed(
        "LeaveConfirmBtn", [] { return UIControl::shared.UIWanna == UIControl::Screen::MainMenu; },
        "the leave answer");
    co_await step;
  }
  co_await ReachMenu();
}

}  // namespace bot
