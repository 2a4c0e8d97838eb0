// Per-frame cost of 1,000 running tweens, beside the same work written as plain loops: eased
// lerps of floats, and eased moves of transforms (where the transform's own bookkeeping is the
// larger part of both).
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace {

constexpr int kCount = 1000;
// Sixty steps make up one second, the length of each tween below and the period at which the plain
// loops wrap.
constexpr float kStep = 1.0f / 60.0f;

void BM_PlainFloatLerps(benchmark::State& state) {
  std::vector<float> values(kCount, 0), starts(kCount, 0), ends(kCount);
  for (int i = 0; i < kCount; ++i) ends[i] = static_cast<float>(i);
  double elapsed = 0;
  for (auto _ : state) {
    elapsed += kStep;
    // The wrap keeps t in [0, 1), so this loop jumps back to the start each second, where the Yoyo
    // tweens run backwards.
    const float t = static_cast<float>(std::fmod(elapsed, 1.0));
    for (int i = 0; i < kCount; ++i) {
      // Eased once per element although t is shared, unlike BM_PlainTransformMoves, which eases
      // once per frame.
      const float e = engine::Evaluate(engine::Ease::OutQuad, t);
      values[i] = starts[i] + (ends[i] - starts[i]) * e;
    }
    benchmark::DoNotOptimize(values.data());
  }
  // Counts single values rather than frames, so the reported rate is comparable across the four
  // benchmarks.
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainFloatLerps);

void BM_FloatTweens(benchmark::State& state) {
  engine::StaticReset::ResetAll();
  std::vector<float> values(kCount, 0);
  for (int i = 0; i < kCount; ++i) {
    // The getter and setter keep this raw pointer, so values must not be resized, and must outlive
    // the last Update that runs these tweens.
    float* v = &values[i];
    engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    engine::Tween::Update(kStep, kStep);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  engine::StaticReset::ResetAll();
}
BENCHMARK(BM_FloatTweens);

// The world argument is not read; it makes the caller have a world before objects are created.
std::vector<engine::Transform*> MakeTransforms(engine::World&) {
  std::vector<engine::Transform*> out;
  for (int i = 0; i < kCount; ++i) out.push_back(engine::GameObject::Create("t")->GetTransform());
  return out;
}

void BM_PlainTransformMoves(benchmark::State& state) {
  engine::StaticReset::ResetAll();
  auto world = std::make_unique<engine::World>();
  auto transforms = MakeTransforms(*world);
  double elapsed = 0;
  for (auto _ : state) {
    elapsed += kStep;
    const float e = engine::Evaluate(engine::Ease::OutQuad, static_cast<float>(std::fmod(elapsed, 1.0)));
    // After 90 steps elapsed is about 1.5, t is 0.5 and OutQuad gives 0.75, so transform 500 is
    // set to x = 375.
    for (int i = 0; i < kCount; ++i) transforms[i]->SetLocalPosition(engine::Vec3(i, 0, 0) * e);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  world.reset();
  engine::StaticReset::ResetAll();
}
BENCHMARK(BM_PlainTransformMoves);

void BM_TransformTweens(benchmark::State& state) {
  engine::StaticReset::ResetAll();
  auto world = std::make_unique<engine::World>();
  auto transforms = MakeTransforms(*world);
  for (int i = 0; i < kCount; ++i) {
    engine::Tween::LocalMove(transforms[i], engine::Vec3(i, 0, 0), 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) engine::Tween::Update(kStep, kStep);
  state.SetItemsProcessed(state.iterations() * kCount);
  // No Update runs between this and the reset, so no tween is stepped once the world is gone.
  world.reset();
  engine::StaticReset::ResetAll();
}
BENCHMARK(BM_TransformTweens);

}  // namespace

BENCHMARK_MAIN();
