/*
 * Checks that a blit with a shader that has no CPU pass, or with a name no shader has, returns
 * false, logs an error and leaves the target's pixels and version alone.
 */
#include "engine/render/graphics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

TEST(BlitTest, ShaderWithoutCpuPassOrUnknownLogsAndLeavesTheTarget) {
  RenderTexture target(4, 4, Color::Red());
  const uint64_t version = target.Version();
  Material standard("Standard");
  standard.SetPath("Materials/Skin");
  Material unknown("Nowhere");
  Log::Clear();
  EXPECT_FALSE(Graphics::Blit(standard, target));
  EXPECT_FALSE(Graphics::Blit(unknown, target));
  // The first refusal is found in the log by the path given to SetPath.
  EXPECT_TRUE(Log::Contains("Materials/Skin", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("unknown shader 'Nowhere'", LogLevel::Error));
  EXPECT_EQ(target.GetPixel(1, 1), Color::Red());
  EXPECT_EQ(target.Version(), version);
}

}  // namespace
}  // namespace engine
