#pragma once
// Timed sequences as C++20 coroutines. A behaviour starts one with StartCoroutine; inside it,
//   co_await WaitForSeconds(2);     // game (scaled) time
//   co_await WaitForSecondsRealtime(1);
//   co_await NextFrame();
//   co_await WaitForEndOfFrame();   // after this frame is drawn
//   co_await WaitUntil([&] { return ready; });
//   co_await request;               // any AsyncRequest, until IsDone()
//   co_await OtherSequence();       // a nested sequence, to its end
// Apart from WaitForEndOfFrame (which ends after the current frame is drawn), a wait never ends in
// the frame it began, so a loop of waits always yields.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// Something that finishes later (loading a package, a network call); awaitable in a sequence.
class AsyncRequest {
 public:
  virtual ~AsyncRequest() = default;
  virtual bool IsDone() const = 0;
};

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

/// Names a running sequence so that it can be stopped; 0 is none.
using CoroutineId = uint64_t;

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Request, Child };

  struct promise_type {
    Wait wait = Wait::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    const AsyncRequest* request = nullptr;
    Handle child;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(const AsyncRequest& r);
    std::suspend_always await_transform(Coroutine&& child);

    /// Whether the wait set by the last await is over (EndOfFrame waits are checked apart).
    bool Ready() const;

   private:
    std::suspend_always Begin(Wait w);
  };

  Coroutine(Coroutine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  /// Hands the frame over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine
