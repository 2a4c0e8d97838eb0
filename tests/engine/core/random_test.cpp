/*
 * Checks that reseeding the shared generator replays its sequence and that integer and float
 * ranges keep their bounds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SeedRepeatsTheSequenceAndRangesHold) {
  Random::InitState(42);
  std::vector<uint64_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::Next());
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Next(), first[i]);
  int seen[4] = {};
  for (int i = 0; i < 4000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen[v - 3]++;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // Four values share 4000 draws, about 1000 each, so 800 leaves room for chance yet catches a
  // skewed spread.
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
}  // namespace engine
