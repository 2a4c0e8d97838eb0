/*
 * Records what a sequence waits for and decides when that wait is over. Each co_await goes through
 * an await_transform, which stores the wait's data in the promise, then lets Begin note its kind
 * and frame and suspends. Whoever holds the handle polls Ready and resumes the sequence.
 */
#include "engine/core/coroutine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    // The old frame is destroyed before its handle is overwritten, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

void Coroutine::promise_type::unhandled_exception() {
  // A sequence that throws ends there; the game goes on.
  try {
    // Rethrows the current exception to learn its type. Returning normally then takes the sequence
    // to its final suspend point.
    throw;
  } catch (const std::exception& e) {
    Log::Error("Coroutine: sequence ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Coroutine: sequence ended by an unknown exception");
  }
}

std::suspend_always Coroutine::promise_type::Begin(Wait w) {
  wait = w;
  frame = Time::FrameCount();
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
  until = Time::TimeSinceStart() + w.seconds;
  return Begin(Wait::Seconds);
}

std::suspend_always Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  until = Time::UnscaledTime() + w.seconds;
  return Begin(Wait::RealSeconds);
}

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) { return Begin(Wait::NextFrame); }

std::suspend_always Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
  return Begin(Wait::EndOfFrame);
}

std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
  condition = std::move(w.condition);
  return Begin(Wait::Until);
}

std::suspend_always Coroutine::promise_type::await_transform(const AsyncRequest& r) {
  // Only the address is kept, so the request must outlive the wait.
  request = &r;
  return Begin(Wait::Request);
}

std::suspend_always Coroutine::promise_type::await_transform(Coroutine&& c) {
  // The promise does not destroy child, so that duty passes to whoever runs the sequence.
  child = c.Release();
  return Begin(Wait::Child);
}

bool Coroutine::promise_type::Ready() const {
  // A wait begun in frame 10 is ready in frame 11 at the earliest, even for zero seconds.
  if (Time::FrameCount() <= frame) return false;
  switch (wait) {
    case Wait::None:
    case Wait::NextFrame: return true;
    case Wait::Seconds: return Time::TimeSinceStart() + Time::kEpsilon >= until;
    case Wait::RealSeconds: return Time::UnscaledTime() + Time::kEpsilon >= until;
    case Wait::Until: return condition && condition();
    case Wait::Request: return request == nullptr || request->IsDone();
    case Wait::EndOfFrame:
    case Wait::Child: return false;
  }
  return false;
}

}  // namespace engine
