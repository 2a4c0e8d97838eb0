// A session recorded through the pointer (the logo, the menu, the start button, a few shell
// pieces clipped) and replayed into a fresh data folder ends in the same stored settings and the
// same event log, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/session.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/live_world.h"
#include "tests/support/screen_press.h"

namespace {

namespace fs = std::filesystem;
using engine::Session;
using engine::testing::LiveWorld;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::Vec2 ScreenCentre(const engine::Component* element) {
  engine::Vec2 corners[4];
  engine::RectTransform::Of(element->GetGameObject()->GetTransform())->GetScreenCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

struct Outcome {
  std::string settings;  // settings.db once closed
  std::string events;    // events.jsonl
  int cutPieces = 0;
};

// What a run leaves behind: the store is closed (checkpointed) before its file is read.
Outcome Leave(LiveWorld& live) {
  Outcome out;
  out.cutPieces = static_cast<int>(engine::GameObject::Find("NailParent")->GetTransform()->Children().size());
  engine::Prefs::Close();
  out.settings = Bytes(live.world.DataDir() / engine::Prefs::kFileName);
  out.events = Bytes(live.world.DataDir() / "events.jsonl");
  return out;
}

TEST(SessionReplayTest, AReplayIntoAFreshFolderEndsInTheRecordedState) {
  engine::testing::TempDir keep;
  const fs::path file = keep.Path() / "clip.session";
  engine::SessionHeader header;
  header.version = "nailgame test";
  header.scene = "live";
  header.seed = 7;
  header.start = engine::DateTime::FromCivil(2026, 6, 1, 9, 30, 0);
  header.utcOffsetSeconds = 7200;
  header.width = 1080;
  header.height = 1920;

  Outcome recorded;
  {
    LiveWorld live([&] { Session::StartRecording(header); });
    live.world.Step(4.0);  // the logo, then the menu comes in and settles
    engine::testing::TapScreen(live.world, ScreenCentre(live.scene.ui.UIText_StartBtn.Get()));
    live.world.Step(2.0);  // the play screen, finger 1 brought in
    ASSERT_EQ(UIControl::shared.UIState, UIControl::Screen::InGame);
    ASSERT_TRUE(live.Clip(3));
    live.Lift();
    live.world.Step(0.5);
    ASSERT_TRUE(Session::SaveRecording(file));
    recorded = Leave(live);
  }
  ASSERT_GE(recorded.cutPieces, 3);
  ASSERT_FALSE(recorded.settings.empty());
  ASSERT_FALSE(recorded.events.empty());

  auto session = Session::Load(file, header.version);
  ASSERT_TRUE(session);
  EXPECT_GE(session->events.size(), 6u);  // the tap's down and up, and the strokes
  Outcome replayed;
  {
    // Another seed and clock in the world it replays into: the session's own must win.
    LiveWorld live([&] { Session::StartReplay(*session); });
    while (Session::FramesRun() < session->frames) live.world.StepFrames(1);
    EXPECT_EQ(UIControl::shared.UIState, UIControl::Screen::InGame);
    replayed = Leave(live);
  }
  EXPECT_EQ(replayed.cutPieces, recorded.cutPieces);
  EXPECT_TRUE(replayed.settings == recorded.settings) << "the stored settings differ";
  EXPECT_EQ(replayed.events, recorded.events);
}

}  // namespace
