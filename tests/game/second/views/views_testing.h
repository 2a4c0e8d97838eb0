#pragma once
// Every view made as the game makes them: the progress store started, the view canvas set up,
// the start-up packages opened, then UIManager::LoadUIComplete. The advertising stand-in answers
// on a fixed schedule (loads take 0.5 s, an advertisement runs 5 s and pays at its end); a
// button is pressed as a player taps it, on the screen.
#include <gtest/gtest.h>

#include <string_view>

#include "content/second/view_canvas.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/ui_manager.h"
#include "game/services/adjust_screen_control.h"
#include "game/services/adsdk.h"
#include "sdk/services.h"
#include "sdk/simulated_mediation.h"
#include "tests/support/scheduled_ads.h"
#include "tests/support/screen_press.h"
#include "tests/support/test_world.h"

namespace views_testing {

class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterContentKinds();
    engine::testing::StartScheduledAds();
    Prepare();
    DataManager::Instance().Init();
    // As the start-up does: the screen fit before the views' adjusters act on it.
    world.Create("AdjustScreenControl")->AddComponent<AdjustScreenControl>()->Init();
    canvas = content::views2::SetUpViewCanvas();
    bundles = world.Create("AssetBundle")->AddComponent<AssetBundleManager>();
    bundles->Init();
    ASSERT_TRUE(world.StepUntil([&] { return bundles->_spriteAb != nullptr; })) << "the packages did not open";
    canvas.manager->LoadUIComplete();
    Layout();
  }
  /// Runs before the progress store starts: stored progress a test begins with.
  virtual void Prepare() {}

  void Layout() {
    if (engine::Canvas* c = canvas.canvas.Get()) c->UpdateLayout();
  }
  /// The advertising front, started; steps until an advertisement is ready.
  void StartAds() {
    ads = world.Create("ADSDK")->AddComponent<ADSDK>();
    ASSERT_TRUE(world.StepUntil([&] {
      return sdk::Services::GetMediation().IsRewardedAdReady(ADSDK::shared.rewardedAdUnitId);
    })) << "no advertisement became ready";
  }
  sdk::SimulatedMediation& Mediation() {
    return dynamic_cast<sdk::SimulatedMediation&>(sdk::Services::GetMediation());
  }
  /// The object `name` under the view canvas.
  engine::GameObject* Find(std::string_view name) const { return FindIn(canvas.root.Get(), name); }
  static engine::GameObject* FindIn(engine::Transform* t, std::string_view name) {
    if (!t) return nullptr;
    if (t->GetGameObject()->Name() == name) return t->GetGameObject();
    for (int i = 0; i < t->ChildCount(); ++i)
      if (engine::GameObject* o = FindIn(t->GetChild(i), name)) return o;
    return nullptr;
  }
  /// Taps the element `name` where it shows on the screen.
  void Tap(std::string_view name) {
    Layout();
    engine::GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine::testing::TapScreen(world, engine::testing::ScreenCentreOf(*o));
  }
  void Tap(engine::GameObject* o) {
    Layout();
    ASSERT_NE(o, nullptr);
    engine::testing::TapScreen(world, engine::testing::ScreenCentreOf(*o));
  }
  static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
  static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }


 public:
  engine::testing::TestWorld world;
  content::views2::ViewCanvas canvas;
  AssetBundleManager* bundles = nullptr;
  ADSDK* ads = nullptr;
};

}  // namespace views_testing
