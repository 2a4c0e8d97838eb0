/*
 * Pushes hand-made SDL events into SDL's queue, lets the loop take them, and then reads the result
 * from the engine's static classes such as Input, Application and AppFocus. The fixture opens a
 * 400 by 300 window before each of its tests and shuts the platform down afterwards. A pushed
 * event has no effect until the test steps a frame or calls WaitEvents, so each check comes after
 * one of those. The last test works without the fixture, because it needs the opening of the
 * window to fail.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/app_focus.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/system_info.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A real SDL window on SDL's dummy video driver: no display needed, and events pushed into SDL's
// queue travel the same path as a player's.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before InitWindow, since SDL picks its video driver when video starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowDesc desc;
    desc.width = 400;
    desc.height = 300;
    desc.opengl = false;
    // The dummy driver shows nothing, and InitWindow turns such drivers down unless told to accept
    // them, as the last test checks.
    desc.acceptHiddenDriver = true;
    // A failure here skips the test's body, but TearDown still runs.
    ASSERT_TRUE(Platform::InitWindow(desc));
  }
  // The world is a member, so it is built before SetUp opens the window and outlives this
  // shutdown.
  void TearDown() override { Platform::Shutdown(); }

  // SDL returns 0 for an event that a filter dropped and a negative number for an error, so only 1
  // means the event is queued.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // Takes SDL's coordinates, with y counted down from the top edge.
  static void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  static void PushWindow(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    Push(e);
  }

  testing::TestWorld world;
};

TEST_F(WindowTest, TheScreenTakesTheWindowsPixelSize) {
  EXPECT_EQ(Platform::Kind(), PlatformKind::Window);
  EXPECT_NE(Platform::GetSdlWindow(), nullptr);
  EXPECT_EQ(Screen::Width(), Platform::GetWindow()->PixelWidth());
  EXPECT_EQ(Screen::Height(), Platform::GetWindow()->PixelHeight());
  EXPECT_EQ(Screen::Width(), 400);
}

TEST_F(WindowTest, TheMouseIsTheFingerWithYFromTheBottom) {
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Row 20 from the top of a 300 pixel window is row 279 from the bottom.
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 300 - 1 - 20));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 30;
  move.motion.y = 0;
  Push(move);
  // The move and the release are taken in the same frame, so the release must report the new
  // position.
  PushButton(SDL_MOUSEBUTTONUP, 30, 0);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 299));
  // The mouse went from x 10 to x 30; 20 pixels read as 2.0, a tenth per pixel.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
}

TEST_F(WindowTest, KeysArriveWithoutRepeats) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_z;
  Push(key);
  // SDL reports a held key as further key-down events with this flag set.
  key.key.repeat = 1;
  Push(key);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Z));
  key.type = SDL_KEYUP;
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_z;
  Push(key);
  world.StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Z));
}

TEST_F(WindowTest, MinimisingPausesAndRestoringResumes) {
  std::vector<bool> pauses;
  Application::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  world.StepFrames(1);
  EXPECT_TRUE(Application::IsPaused());
  // A paused loop does not step frames; it waits for the window instead.
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  // Takes the queued restore without stepping a frame.
  Platform::WaitEvents(0);
  EXPECT_FALSE(Application::IsPaused());
  PushWindow(SDL_WINDOWEVENT_RESTORED);  // un-maximising is no resume
  world.StepFrames(1);
  // The second restore finds the application running already, so it adds no third entry.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, FocusChangesReachListeners) {
  std::vector<bool> changes;
  AppFocus::AddListener([&](bool focused) { changes.push_back(focused); });
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  world.StepFrames(1);
  EXPECT_FALSE(AppFocus::HasFocus());
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  world.StepFrames(1);
  EXPECT_TRUE(AppFocus::HasFocus());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  world.StepFrames(1);
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowTest, APulseShakesThePictureBriefly) {
  world.StepFrames(1);
  Haptics::Impact(HapticImpact::Heavy);
  world.StepFrames(1);
  const Vec2 shake = Haptics::ShakeOffset();
  // Adding both axes lets a shake along just one of them count.
  EXPECT_GT(std::abs(shake.x) + std::abs(shake.y), 0.5f);
  EXPECT_LE(std::max(std::abs(shake.x), std::abs(shake.y)), 8.0f);
  world.Step(0.5);
  // The picture must come back to exactly zero, or it would stay slightly displaced.
  EXPECT_EQ(Haptics::ShakeOffset(), Vec2(0, 0));
  EXPECT_EQ(Haptics::Count(HapticImpact::Heavy), 1);
}

TEST_F(WindowTest, KeepScreenOnTurnsTheScreenSaverOff) {
  SystemInfo::SetKeepScreenOn(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  SystemInfo::SetKeepScreenOn(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

// Without a display SDL falls back to a driver that shows nothing; the game must not play on it
// as though it had a window.
TEST(WindowDriverTest, ADriverThatShowsNoWindowOpensNone) {
  testing::TestWorld world;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowDesc desc;
  desc.opengl = false;
  // Emptied so that the message found below can only come from this attempt.
  Log::Clear();
  EXPECT_FALSE(Platform::InitWindow(desc));
  // Done before the checks so that later tests in this process do not inherit the driver.
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_TRUE(Log::Contains("no display to open a window on", LogLevel::Error));
  EXPECT_NE(Platform::Kind(), PlatformKind::Window);
}

}  // namespace
}  // namespace engine
