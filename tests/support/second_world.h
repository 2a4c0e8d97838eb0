#pragma once
// The second generation's scene in a test world, started as the game starts it and played by its
// bot through the pointer: the advertisements on a fixed schedule, the start-up run to the home
// screen, and the bot's reports of each level with the photos it left. Header-only, for the test
// programs that link the bot.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/second/autoplay2.h"
#include "content/second/second_scene.h"
#include "content/second/second_start_up.h"
#include "content/templates/models.h"
#include "game/shared/photo.h"
#include "tests/support/scheduled_ads.h"
#include "tests/support/test_world.h"

namespace engine::testing {

class SecondWorld {
 public:
  /// What the bot played: its reports, and the line it stopped on (empty when none).
  struct Played {
    std::vector<bot::LevelReport2> reports;
    std::string failure;
    bool finished = false;  // the whole plan was played
  };

  /// Builds the scene and steps to the end of the start-up, with the outside services of
  /// `services` (by default the advertisements on the fixed schedule); whether the home screen came.
  bool StartUp(const sdk::ServiceSettings& services = ScheduledAdSettings()) {
    content::RegisterContentKinds();
    sdk::Services::Start(services);
    content::BuildSecondScene();
    world.StepUntil([] {
      const content::SecondStartUp* s = content::SecondStartUp::Instance.Get();
      return s && (s->Ready() || s->Failed());
    });
    return content::SecondStartUp::Instance && content::SecondStartUp::Instance->Ready();
  }

  /// Lets the bot play `plan`, until it is done or `enough` says so after a level's report.
  Played Play(bot::Plan plan, const std::function<bool(const Played&)>& enough = [](const Played&) { return false; }) {
    Played run;
    bool stop = false;
    bot::Autoplay2 player(world.Pointer(), plan, [&](const bot::LevelReport2& r) {
      run.reports.push_back(r);
      stop = enough(run);
    });
    while (!stop && player.Tick()) world.Pointer().StepFrame();
    run.failure = player.Failure();
    run.finished = player.Finished();
    return run;
  }

  /// The photos in the game's gallery folder.
  static int Photos() {
    int n = 0;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(Photo::GalleryFolder(), none))
      n += entry.path().extension() == ".png";
    return n;
  }

  TestWorld world;
};

}  // namespace engine::testing
