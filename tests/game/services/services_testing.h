#pragma once
// A small scene with the advertising front and the consent dialog, the services started from
// settings whose stand-ins answer on a fixed schedule (loads take 0.5 s and succeed, an
// advertisement runs 5 s).
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "game/services/adsdk.h"
#include "game/services/gdpr_view.h"
#include "game/shared/seams.h"
#include "sdk/event_log.h"
#include "sdk/services.h"
#include "sdk/simulated_mediation.h"
#include "tests/support/test_world.h"

namespace services_testing {

inline sdk::ServiceSettings QuickSettings(sdk::ConsentRegion region) {
  sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
  s.consentRegion = region;
  s.adLoadDelayMin = s.adLoadDelayMax = 0.5f;
  s.adLoadFailShare = 0;
  s.adSeconds = 5;
  return s;
}

// Counts the level controller's music pauses and resumes.
class MusicCount : public MusicCalls {
 public:
  MusicCount(int& pauses, int& resumes) : pauses_(pauses), resumes_(resumes) {}
  void PauseMusic() override { ++pauses_; }
  void ResumeMusic() override { ++resumes_; }

 private:
  int& pauses_;
  int& resumes_;
};

class ServicesTest : public ::testing::Test {
 protected:
  std::optional<engine::testing::TestWorld> world_{std::in_place};
  engine::testing::TestWorld& world = *world_;  // the same storage after NewWorld
  engine::Ref<GDPRView> dialog;
  engine::Ref<ADSDK> front;
  engine::Ref<engine::GameObject> tip, entry;
  int pauses = 0, resumes = 0;

  /// A fresh world (a new run with an empty store), one at a time.
  void NewWorld() {
    world_.reset();
    world_.emplace();
  }

  /// The scene as the game wires it, with `region`; frames are not stepped yet.
  void Build(sdk::ConsentRegion region, sdk::ServiceSettings settings = {}) {
    if (settings.rewardedAdUnitId.empty()) settings = QuickSettings(region);
    settings.consentRegion = region;
    sdk::Services::Start(settings);
    Seams::SetMusic(std::make_shared<MusicCount>(pauses, resumes));
    engine::GameObject* root = world.Create("GDPRView");
    dialog = root->AddComponent<GDPRView>([&](GDPRView& v) {
      v.View1 = world.Create("View1", root->GetTransform());
      v.View2 = world.Create("View2", root->GetTransform());
      v.View3 = world.Create("View3", root->GetTransform());
      v.View4 = world.Create("View4", root->GetTransform());
      v.BtnSdkObj = world.Create("BtnSdkObj", root->GetTransform());
      v.BtnSdkUnObj = world.Create("BtnSdkUnObj", root->GetTransform());
      v.BtnAdsObj = world.Create("BtnAdsObj", root->GetTransform());
      v.BtnAdsUnObj = world.Create("BtnAdsUnObj", root->GetTransform());
    });
    tip = world.Create("GDPRTipObj");
    tip->SetActive(false);
    entry = world.Create("GDPRBtnObj");
    front = world.Create("ADSDK")->AddComponent<ADSDK>([&](ADSDK& a) {
      a.GdprView = dialog;
      a.GDPRTipObj = tip;
      a.GDPRBtnObj = entry;
    });
  }

  sdk::SimulatedMediation& Mediation() {
    return dynamic_cast<sdk::SimulatedMediation&>(sdk::Services::GetMediation());
  }
  static size_t Count(std::string_view service, std::string_view event) {
    return sdk::EventLog::Find(service, event).size();
  }
  /// Index in the event log of the first event of that name, or -1.
  static int FirstIndex(std::string_view service, std::string_view event) {
    const auto& events = sdk::EventLog::Events();
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i].service == service && events[i].event == event) return static_cast<int>(i);
    }
    return -1;
  }
  /// The page of the dialog that shows (1 to 4), 0 when none or several.
  int Page() const {
    int shown = 0, page = 0;
    const engine::Ref<engine::GameObject>* views[] = {&dialog->View1, &dialog->View2, &dialog->View3,
                                                      &dialog->View4};
    for (int i = 0; i < 4; ++i) {
      if ((*views[i])->ActiveSelf()) {
        ++shown;
        page = i + 1;
      }
    }
    return shown == 1 ? page : 0;
  }
};

}  // namespace services_testing
