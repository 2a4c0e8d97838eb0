#pragma once
// What a tween changes: one value of one object, read once when the tween starts and written at
// every step. The adapters (transforms, interface elements, getter and setter pairs) are tracks.
#include <functional>

namespace engine {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Reads the start value; called once, when the tween first runs (after its delay).
  virtual void Capture() = 0;
  /// Writes the value at eased progress `e` (0 start, 1 end; beyond both for overshooting eases).
  virtual void Apply(float e) = 0;
};

/// A value read and written through a getter and a setter, moved linearly from start to end.
/// T needs +, - and * by a float (float, Vec2, Vec3, Vec4, Color).
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}
  /// From a fixed start instead of the value found when the tween starts.
  ValueTrack(T start, T end, std::function<void(T)> setter)
      : setter_(std::move(setter)), start_(start), end_(end) {}
  void Capture() override {
    if (getter_) start_ = getter_();
  }
  void Apply(float e) override { setter_(start_ + (end_ - start_) * e); }

 private:
  std::function<T()> getter_;  // none: start_ was given
  std::function<void(T)> setter_;
  T start_;
  T end_;
};

}  // namespace engine
