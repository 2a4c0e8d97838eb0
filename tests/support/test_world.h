#pragma once
// A world for tests: every class-wide state reset, a manual clock, a seeded random source, a store
// in a fresh temporary folder, the headless platform at 1080 x 1920 (no GPU: the null renderer),
// every resource kind registered, and frames stepped at the fixed step.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/pointer_driver.h"

namespace engine::testing {

struct TestWorldOptions {
  DateTime now = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
  uint64_t seed = 1;
  /// Open the stored settings in the temporary folder (otherwise they stay in memory).
  bool openStore = true;
};

/// A fresh temporary folder, removed with everything in it when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();

  World& GetWorld() { return *world_; }
  Scene& GetScene() { return world_->GetScene(); }
  ManualClock& Clock() { return *clock_; }
  /// The pointer, played from code through Input as a mouse would; its steps run this world.
  PointerDriver& Pointer() { return *pointer_; }
  const std::filesystem::path& DataDir() const { return dir_.Path(); }

  /// Runs frames at the fixed step until `seconds` have passed (rounded to whole frames).
  void Step(double seconds);
  void StepFrames(int frames);
  /// Steps frames, about one per millisecond of real time, until `done` holds or `maxSeconds` of
  /// real time passed (work on other threads, such as opening packages, takes real time); whether
  /// it holds.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30);
  GameObject* Create(std::string name, Transform* parent = nullptr) {
    return GameObject::Create(std::move(name), parent);
  }

 private:
  TempDir dir_;
  std::shared_ptr<ManualClock> clock_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PointerDriver> pointer_;
};

}  // namespace engine::testing
