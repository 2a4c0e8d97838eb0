#pragma once
// Tweens: a value of an object moved from where it is to a target over a duration along an easing
// curve, advanced by the tween system at its place in the frame (after sequences resume, before
// animators and delayed calls). A Tween is a small handle you chain:
//
//   Tween::AnchorPos(rect, {0, 100}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Conventions, after the usual tweening libraries:
// - The start value is read when the tween first runs (after its delay), not when it is made.
// - The default ease is OutQuad; sequences default to Linear over their own time.
// - Game (scaled) time unless SetUnscaled; a tween made before this frame's tween place
//   advances by this frame's time already.
// - A new tween on a value that is already tweening runs alongside the old one: nothing is
//   killed for you (call KillTweensOf first when that is what you want).
// - A tween whose target object is destroyed stops quietly, without its OnComplete.
// - A finished or killed tween's handle reads as inactive; its calls then do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/fwd.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_fwd.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

enum class LoopType {
  Restart,  // each loop runs from the start value to the end value
  Yoyo,     // loops alternate forwards and backwards
};

enum class RotateMode {
  Shortest,  // each angle turns the short way round, never more than 180 degrees (350 -> 10 is +20)
  Full,      // each angle turns by exactly target - start degrees (may exceed a full turn)
};

class Tween {
 public:
  /// A handle to nothing; every call on it does nothing.
  Tween() = default;

  // ---- making tweens (duration in seconds; targets are not owned) ----
  /// Any value through a getter and a setter. With a `target`, the tween stops when the target is
  /// destroyed and KillTweensOf(target) reaches it; without one, the callables must stay valid.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                  Object* target = nullptr);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                  Object* target = nullptr);
  /// A float from a given start (a counter counting up), written through `setter` at each step.
  static Tween FromTo(float from, float to, float duration, std::function<void(float)> setter,
                      Object* target = nullptr);

  /// World position, local position, world or local rotation (Euler degrees), local scale.
  static Tween Move(Transform* transform, Vec3 end, float duration);
  static Tween LocalMove(Transform* transform, Vec3 end, float duration);
  static Tween Rotate(Transform* transform, Vec3 endDegrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform* transform, Vec3 endDegrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Tween Scale(Transform* transform, Vec3 end, float duration);
  static Tween Scale(Transform* transform, float end, float duration);

  /// Interface elements: anchored position (2D, or with depth), colour and alpha of a graphic
  /// (images, raw images, texts), alpha of a canvas group, fill amount of an image.
  static Tween AnchorPos(RectTransform* rect, Vec2 end, float duration);
  static Tween AnchorPos3D(RectTransform* rect, Vec3 end, float duration);
  static Tween Fade(Graphic* graphic, float endAlpha, float duration);
  static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
  static Tween ColorTo(Graphic* graphic, Color end, float duration);
  static Tween FillAmount(Image* image, float end, float duration);
  /// Types `text` into the label character by character over `duration`, replacing what it
  /// showed. With `richText`, markup tags appear whole and open tags are closed at every step,
  /// so the label never shows a broken tag; characters are whole UTF-8 code points.
  static Tween Type(Text* label, std::string text, float duration, bool richText = true);

  // ---- settings (before the tween starts; each returns this handle) ----
  /// The curve, and the overshoot of the Back curves.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// Seconds to wait before starting; inside a sequence it shifts the tween within it.
  Tween& SetDelay(float seconds);
  /// `count` runs in all (-1: for ever).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Unscaled (real frame) time instead of game time; for top-level tweens only.
  Tween& SetUnscaled(bool unscaled = true);
  /// The object that KillTweensOf finds it by and whose destruction stops it.
  Tween& SetTarget(Object* target);
  /// Called once when it has run to its end (not when killed without completing).
  Tween& OnComplete(std::function<void()> callback);
  /// Called after every step that wrote a value.
  Tween& OnUpdate(std::function<void()> callback);
  /// Called when it first runs, after its delay and before its first value is written.
  Tween& OnStart(std::function<void()> callback);

  // ---- control ----
  /// Stops it now; with `complete`, first jumps to the end (infinite loops end their current
  /// run) and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  /// Not finished, not killed.
  bool IsActive() const;
  /// Active and not paused.
  bool IsPlaying() const;
  /// Seconds of one run, without delay and loops.
  float Duration() const;
  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const Tween&, const Tween&) = default;

  // ---- every tween ----
  /// Kills every top-level tween with this target (those inside sequences run on); returns how
  /// many.
  static int KillTweensOf(const Object* target, bool complete = false);
  /// Kills every tween, without completing them.
  static void KillAll();
  static bool IsTweening(const Object* target);
  /// Top-level tweens and sequences alive.
  static int ActiveCount();
  /// Advances every tween; the frame calls this at the tweens' place with the frame's times.
  static void Update(float deltaTime, float unscaledDeltaTime);

 protected:
  friend class Sequence;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  /// A new top-level tween moving `track`, held by the tween system.
  static Tween Make(std::unique_ptr<TweenTrack> track, float duration, Object* target);

  uint32_t index_ = 0;  // 0: none
  uint32_t generation_ = 0;
};

}  // namespace engine
