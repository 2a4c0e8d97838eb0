#include "sdk/simulated_social.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "sdk/event_log.h"
#include "sdk/main_thread_calls.h"

namespace sdk {
namespace {
constexpr const char* kService = "Facebook";
}

void SimulatedSocial::Init(std::function<void()> onInitDone, std::function<void(bool)> onHideUnity) {
  onHideUnity_ = std::move(onHideUnity);
  if (initializing_) return;
  initializing_ = true;
  EventLog::Append(kService, "init");
  std::weak_ptr<bool> alive = alive_;
  MainThreadCalls::Post(engine::Random::Range(0.05f, 0.3f), [this, alive, done = std::move(onInitDone)] {
    if (alive.expired()) return;
    initialized_ = initSucceeds_;
    initializing_ = false;
    EventLog::Append(kService, initialized_ ? "init_done" : "init_failed");
    if (done) done();
  });
}

void SimulatedSocial::ActivateApp() { EventLog::Append(kService, "activate_app"); }

void SimulatedSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const Params& params) {
  Params logged = params;
  if (valueToSum) logged["_valueToSum"] = fmt::format("{}", *valueToSum);
  EventLog::Append(kService, name, logged);
}

void SimulatedSocial::SimulateHideUnity(bool gameShown) {
  if (onHideUnity_) onHideUnity_(gameShown);
}

}  // namespace sdk
