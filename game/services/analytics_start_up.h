#pragma once
// What both front ends start of the analytics and attribution, in the same order: the retention
// judged once per run and every rewarded payout counted (AppsFlyerLogManager), and the attribution
// start-up components on the advertising front's object (AppsFlyerManager, AdjustManager). The
// progress must be read first: the retention check and the count read stored keys.
//
// The second generation adds its own reporters (OnlineTimeClock for StatsManager, FacebookManager
// for its social events); the live game reports play time and levels through the advertising
// front instead.
namespace engine {
class GameObject;
}

/// Starts the above; `holder` is the object the advertising front goes on.
void StartAnalytics(engine::GameObject& holder);
