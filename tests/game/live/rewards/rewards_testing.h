#pragma once
// The daily control and the reward applier on a bare canvas: both panels, their collect buttons,
// the amount text and the eighteen day marks, wired as the scene wires them, in a test world
// whose clock and store the tests own.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/rewards/ui_daily_control.h"
#include "game/live/state/data.h"
#include "game/shared/stored_settings.h"
#include "tests/support/test_world.h"

namespace rewards_testing {

using engine::DateTime;
using engine::GameObject;

class DailyField : public ::testing::Test {
 protected:
  /// Builds the panels and starts the controls, as a run that loaded `stamp` and `count`, with time
  /// away counting from `awayFrom` (none: from `stamp`, as a store from before that stamp).
  void Start(DateTime stamp, int count = 1, int likes = 0, std::optional<DateTime> awayFrom = std::nullopt) {
    Data::shared.LastOfflineRewardTime = stamp.Format();
    if (awayFrom) {
      StoredSettings::Set(stored::kOfflineAwayFrom, awayFrom->Format());
    } else {
      engine::Prefs::DeleteKey(stored::kOfflineAwayFrom.key);
    }
    Data::shared.DailyCount = count;
    Data::shared.LikeNum = likes;
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto element = [&](const std::string& name, GameObject* parent) {
      return GameObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
    };
    GameObject* holder = element("UIDailyControl", canvas);
    holder->AddComponent<ADRewardControl>();
    daily = holder->AddComponent<UIDailyControl>([&](UIDailyControl& d) {
      d.UI_DailyModel = element("UI_DailyModel", canvas);
      d.UI_OfflineModel = element("UI_OfflineModel", canvas);
      d.UI_DRGetBtn = element("UI_DRGetBtn", d.UI_DailyModel.Get())->AddComponent<engine::Image>();
      d.UI_ORGetBtn = element("UI_ORGetBtn", d.UI_OfflineModel.Get())->AddComponent<engine::Image>();
      d.UI_DRGetBtn->GetGameObject()->SetActive(false);
      d.UI_ORGetBtn->GetGameObject()->SetActive(false);
      d.UIText_ORCanGet = element("UIText_ORCanGet", d.UI_OfflineModel.Get())->AddComponent<engine::Text>();
      for (int n = 0; n < UIDailyControl::kCalendarDays; ++n) {
        d.UI_D_L[n] = element("L", d.UI_DailyModel.Get())->AddComponent<engine::Image>();
        d.UI_D_D[n] = element("D", d.UI_DailyModel.Get())->AddComponent<engine::Image>();
      }
    });
    world.StepFrames(1);
  }

  /// `seconds` away from the game (minimised), then back in front of it.
  void Away(int64_t seconds) {
    engine::Application::NotifyPause(true);
    world.Clock().Advance(seconds);
    engine::Application::NotifyPause(false);
  }

  bool DailyOpen() const { return daily->UI_DailyModel->ActiveSelf(); }
  bool OfflineOpen() const { return daily->UI_OfflineModel->ActiveSelf(); }

  /// The day marks as text: per day '-' none, 'L' lit, 'D' done.
  std::string Marks() const {
    std::string marks;
    for (int n = 0; n < UIDailyControl::kCalendarDays; ++n)
      marks += daily->UI_D_L[n]->Enabled() ? 'L' : daily->UI_D_D[n]->Enabled() ? 'D' : '-';
    return marks;
  }

  engine::testing::TestWorld world;
  engine::Ref<UIDailyControl> daily;
};

}  // namespace rewards_testing
