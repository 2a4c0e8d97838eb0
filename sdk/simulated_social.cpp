/*
 * Simulates the social service: Init answers after a short random delay, and activations and
 * events go straight to the event log. Init calls made while an answer is pending share it through
 * waiting_.
 */
#include "sdk/simulated_social.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/random.h"
#include "sdk/event_log.h"
#include "sdk/main_thread_calls.h"

namespace sdk {
namespace {
constexpr const char* kService = "Facebook";
}

void SimulatedSocial::Init(std::function<void()> onInitDone, std::function<void(bool)> onHideUnity) {
  // Several starters may ask (the advertising front and the social start-up component): each
  // hears the one answer.
  if (onHideUnity) onHideUnity_.push_back(std::move(onHideUnity));
  waiting_.push_back(std::move(onInitDone));
  // Once an answer has been given, another Init starts a new round.
  if (initializing_) return;
  initializing_ = true;
  EventLog::Append(kService, "init");
  std::weak_ptr<bool> alive = alive_;
  MainThreadCalls::Post(engine::Random::Range(0.05f, 0.3f), [this, alive] {
    if (alive.expired()) return;
    // Read when the answer is due, so a SetInitSucceeds during the delay still decides it.
    initialized_ = initSucceeds_;
    initializing_ = false;
    EventLog::Append(kService, initialized_ ? "init_done" : "init_failed");
    // The list is emptied before the calls, so a handler that calls Init again joins a new round
    // without altering the list being walked. Handlers run after a failure too and must check
    // IsInitialized.
    for (auto& done : std::exchange(waiting_, {})) {
      if (done) done();
    }
  });
}

void SimulatedSocial::ActivateApp() { EventLog::Append(kService, "activate_app"); }

void SimulatedSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                  const Params& params) {
  Params logged = params;
  // Replaces a parameter of the same name; 1.5 is logged as "1.5".
  if (valueToSum) logged["_valueToSum"] = fmt::format("{}", *valueToSum);
  EventLog::Append(kService, name, logged);
}

void SimulatedSocial::SimulateHideUnity(bool gameShown) {
  for (const auto& hide : onHideUnity_) hide(gameShown);
}

}  // namespace sdk
