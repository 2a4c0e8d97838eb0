#pragma once
// One dialog at a time. The dialogs a scene may open of its own accord (consent at start-up, the
// day's reward, the time-away reward) take turns: a dialog asked for while another of the scene's
// dialogs is open waits in line and opens once every one of them has closed, in the order they
// were asked for. Both front ends put one queue on their interface at start-up and name their
// dialogs to it. A dialog the player opens by a press (settings, consent from settings) opens
// at once, over what it was opened from, and is not asked through the queue.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class DialogQueue : public engine::Behaviour {
 public:
  static inline engine::Ref<DialogQueue> Instance;

  /// Names `dialog` one of the scene's dialogs: it is open while it is active in the hierarchy.
  /// Null is ignored; a dialog named twice counts once.
  static void Add(engine::GameObject* dialog);
  /// Runs `open` now when no named dialog is open and none waits before it; otherwise keeps it
  /// for its turn. `open` may open nothing (nothing was due by then): the next in line follows.
  /// `what` names it in the log. Without a queue in the scene `open` runs at once.
  static void Open(std::string what, std::function<void()> open);
  /// A named dialog is open.
  static bool AnyOpen();
  /// A dialog opened now would go over an open one or ahead of one waiting; false while the
  /// queue runs a waiting `open` and nothing is open yet (its turn has come). A dialog whose
  /// due-check comes before its opening asks this, and when it must wait, waits with an `open`
  /// that checks again (by its turn it may be due no longer).
  static bool MustWait();
  /// What waits in line, first first.
  static std::vector<std::string> Waiting();

  void Awake() override;
  /// Opens what waits once every named dialog has closed.
  void Update() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  struct Entry {
    std::string what;
    std::function<void()> open;
  };
  bool IsOpen() const;
  void OpenWaiting();

  std::vector<engine::Ref<engine::GameObject>> dialogs_;
  std::deque<Entry> line_;
  bool opening_ = false;  // an `open` runs: one it asks for waits behind it
};
