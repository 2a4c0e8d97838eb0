#pragma once
// The outside services for tests that play with advertisements: no consent question, and the
// advertising stand-in on a fixed schedule (loads take 0.5 s and never fail, an advertisement
// runs 5 s and pays at its end). Header-only: only programs that link the sdk include it.
#include "sdk/services.h"

namespace engine::testing {

/// The service settings of that schedule.
inline sdk::ServiceSettings ScheduledAdSettings() {
  sdk::ServiceSettings s = sdk::ServiceSettings::Placeholders();
  s.consentRegion = sdk::ConsentRegion::DoesNotApply;
  s.adLoadDelayMin = s.adLoadDelayMax = 0.5f;
  s.adLoadFailShare = 0;
  s.adSeconds = 5;
  return s;
}

/// Starts sdk::Services on that schedule.
inline void StartScheduledAds() { sdk::Services::Start(ScheduledAdSettings()); }

}  // namespace engine::testing
