#include "sdk/main_thread_calls.h"

#include <map>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace sdk {
namespace {

/// Holds the delayed calls: every post is one engine delayed call of "Deliver", and each run of it
/// delivers the earliest waiting call, so calls come out in the order they fall due.
class SdkCallHost : public engine::Behaviour {
 public:
  void Awake() override {
    RegisterInvoke("Deliver", [] { DeliverNext(); });
  }
  static void DeliverNext();
};

struct State {
  engine::Ref<SdkCallHost> host;
  // (due game time, post order) -> call
  std::map<std::pair<double, uint64_t>, std::function<void()>> calls;
  uint64_t posted = 0;
};

State& S() {
  static State state;
  return state;
}

const engine::StaticReset kReset("sdk::MainThreadCalls", [] { S() = State{}; });

void SdkCallHost::DeliverNext() {
  State& s = S();
  if (s.calls.empty()) return;
  auto node = s.calls.extract(s.calls.begin());
  node.mapped()();  // may post further calls
}

}  // namespace

void MainThreadCalls::Post(float delaySeconds, std::function<void()> call) {
  State& s = S();
  if (!s.host) {
    s.calls.clear();  // their scene is gone
    engine::GameObject* holder = engine::GameObject::Create("SdkCallbacks");
    s.host = holder->AddComponent<SdkCallHost>();
  }
  if (delaySeconds < 0) delaySeconds = 0;
  s.calls.emplace(std::pair{engine::Time::TimeSinceStart() + delaySeconds, s.posted++}, std::move(call));
  s.host->Invoke("Deliver", delaySeconds);
}

size_t MainThreadCalls::Pending() { return S().calls.size(); }

void MainThreadCalls::Clear() {
  S().calls.clear();
  if (SdkCallHost* host = S().host.Get()) host->CancelInvoke();
}

}  // namespace sdk
