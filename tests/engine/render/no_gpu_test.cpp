#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::TestWorld;

// Pointing EGL's vendor loader at nothing is what a machine without a GPU driver looks like. This
// program touches EGL nowhere else, so the setting holds from its first EGL call.
TEST(NoGpuTest, OneErrorLineAndGameplayGoesOnWithoutPixels) {
  setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json", 1);
  TestWorld world;
  Log::Clear();
  EXPECT_FALSE(InstallHeadlessRenderer());
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("Renderer: no GPU, drawing is off", LogLevel::Error));
  EXPECT_FALSE(Renderer::Current().DrawsPixels());
  world.StepFrames(3);
  EXPECT_EQ(Renderer::Current().FramesDrawn(), 3);
  EXPECT_FALSE(SaveScreenshot(world.DataDir() / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "shot.png"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);  // the screenshot says why it wrote nothing
}

}  // namespace
}  // namespace engine
