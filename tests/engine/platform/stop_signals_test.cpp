#include "engine/platform/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class StopSignalsTest : public ::testing::TestWithParam<int> {};

const char* Name(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

// The signal only marks the run; the next frame's input phase asks the loop to end, as closing the
// window does, so the quit that follows is the clean one.
TEST_P(StopSignalsTest, ASignalQuitsAtTheNextFrame) {
  testing::TestWorld world;
  StopSignals::Install();
  ASSERT_EQ(std::raise(GetParam()), 0);
  EXPECT_FALSE(Application::QuitRequested()) << "nothing happens inside the handler";
  world.StepFrames(1);
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_TRUE(Log::Contains(std::string("stopped by ") + Name(GetParam()), LogLevel::Info));
}

// A quit that hangs must still yield to a second signal.
TEST_P(StopSignalsTest, ASecondSignalEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StopSignals::Install();
        std::raise(GetParam());
        std::raise(GetParam());
        std::_Exit(0);
      },
      ::testing::KilledBySignal(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace engine
