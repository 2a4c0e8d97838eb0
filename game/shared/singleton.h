#pragma once
// The base of the plain-object managers: the one object of T is made on first use and lives until
// the process ends. The first use may come from any thread, so it is made under a lock with a
// second check inside it; later uses take no lock.
#include <atomic>
#include <memory>
#include <mutex>

template <class T>
class Singleton {
 public:
  /// The one T, made with its parameterless constructor on first use. An exception from the
  /// constructor passes to the caller, the lock released, and the next use tries again.
  static T& Instance() {
    T* instance = _instance.load(std::memory_order_acquire);
    if (!instance) {
      std::lock_guard<std::mutex> lock(syslock);
      instance = _instance.load(std::memory_order_relaxed);
      if (!instance) {
        owner_ = std::make_unique<T>();
        instance = owner_.get();
        _instance.store(instance, std::memory_order_release);
      }
    }
    return *instance;
  }

  /// Drops the object, so that the next use makes a fresh one (tests, through a StaticReset).
  static void ResetInstance() {
    std::lock_guard<std::mutex> lock(syslock);
    _instance.store(nullptr, std::memory_order_release);
    owner_.reset();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::unique_ptr<T> owner_;
  static inline std::mutex syslock;
};
