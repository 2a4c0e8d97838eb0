#pragma once
// The bot's steps as C++20 coroutines run one frame at a time: a step waits for the next frame
// with `co_await NextFrame{}`, runs a sub-step with `co_await Sub()`, and ends by returning. A
// `ScriptRunner` resumes the innermost step once per frame; an exception thrown in any step ends
// every step above it and comes out of `Tick`.
//
// A step that takes arguments with destructors (functions, texts) is made first and awaited by
// name (`Script step = Press(...); co_await step;`): GCC 12 destroys the temporaries of a
// co_await's operand a second time when the awaited step ends.
#include <coroutine>
#include <exception>
#include <utility>

namespace bot {

class Script {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What runs a tree of steps: the innermost one, resumed at each frame.
  struct Runner {
    std::coroutine_handle<> leaf;
  };

  struct promise_type {
    Runner* runner = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Script get_return_object() { return Script(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        promise_type& p = h.promise();
        if (p.runner) p.runner->leaf = p.parent;
        return p.parent ? p.parent : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Script() = default;
  explicit Script(Handle h) : handle_(h) {}
  Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Script& operator=(Script&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a step starts it at once, in the same frame; the awaiting step goes on when it ends.
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.parent = parent;
    child.runner = parent.promise().runner;
    if (child.runner) child.runner->leaf = handle_;
    return handle_;
  }
  void await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

  Handle GetHandle() const { return handle_; }

 private:
  Handle handle_;
};

/// Ends the frame's work: the step goes on in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

/// Runs one top step, one frame at a time.
class ScriptRunner {
 public:
  /// Takes `script` as the step to run; nothing of it runs before the first Tick.
  void Start(Script script) {
    root_ = std::move(script);
    root_.GetHandle().promise().runner = &runner_;
    runner_.leaf = root_.GetHandle();
  }
  /// Runs the frame's share of the step; false once it has ended. A step's exception comes out
  /// here once, and the step has then ended.
  bool Tick() {
    Script::Handle root = root_.GetHandle();
    if (!root || root.done()) return false;
    runner_.leaf.resume();
    if (root.done() && root.promise().error) {
      std::exception_ptr error = std::exchange(root.promise().error, nullptr);
      std::rethrow_exception(error);
    }
    return !root.done();
  }
  bool Done() const { return !root_.GetHandle() || root_.GetHandle().done(); }

 private:
  Script root_;
  Script::Runner runner_;
};

}  // namespace bot
