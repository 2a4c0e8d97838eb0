#pragma once
// The second generation's start-up: the one place where the order its parts need is written.
// It runs as a timed sequence on the scene's "StartUp2" object from its first frame, showing the
// loading screen while the start-up packages open, and ends on the home screen. A start-up
// package that is missing or damaged leaves one message on the loading screen and quits the run
// with the fault's status, rather than a scene without views.
#include <string>

#include "content/second/hand_scene.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"

namespace engine {
class GameObject;
}

namespace content {

class SecondStartUp : public engine::Behaviour {
 public:
  /// The play field, built with the scene; started once the templates are open.
  HandScene hand;
  /// The loading screen: its root, the bar's fill (stretched to the progress) and its message.
  engine::Ref<engine::GameObject> LoadingObj;
  engine::Ref<engine::RectTransform> BarFill;
  engine::Ref<engine::Text> MessageTxt;

  /// Seconds the message of a failed start-up stays up before the quit (a window shows it).
  static constexpr float kFailureSeconds = 3;
  /// Seconds the day's reward waits at most for the mediation's start, which decides whether the
  /// consent question comes first.
  static constexpr float kConsentWaitSeconds = 2;
  /// The message a missing or damaged start-up package leaves on the loading screen.
  static std::string FailureMessage(const std::string& file);

  /// The home screen is up.
  bool Ready() const { return ready_; }
  /// The start-up stopped on a package it could not open.
  bool Failed() const { return failed_; }

  static inline engine::Ref<SecondStartUp> Instance;

  void Awake() override;
  void Start() override { StartCoroutine(Run()); }
  void OnDestroy() override;
  static void ResetClassState();

 private:
  engine::Coroutine Run();
  /// The loading bar at `share` (0 to 1).
  void SetBar(float share);
  bool ready_ = false, failed_ = false;
};

}  // namespace content
