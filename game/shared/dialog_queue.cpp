/*
 * Holds back requests to open a dialog while a registered one is showing, and serves them in the
 * order they came. Open queues a request and tries the line at once; Update tries it again each
 * frame, which is how the next dialog gets in after one closes, since nothing reports the closing.
 * Whether one is open is read from the registered objects, so a dialog never given to Add holds
 * nobody back.
 */
#include "game/shared/dialog_queue.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace {
const engine::StaticReset kReset("DialogQueue", [] { DialogQueue::ResetClassState(); });
}  // namespace

void DialogQueue::ResetClassState() { Instance = nullptr; }

void DialogQueue::Awake() { Instance = this; }

void DialogQueue::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void DialogQueue::Add(engine::GameObject* dialog) {
  DialogQueue* queue = Instance.Get();
  if (!queue || !dialog) return;
  const bool known = std::any_of(queue->dialogs_.begin(), queue->dialogs_.end(),
                                 [&](const engine::Ref<engine::GameObject>& d) { return d.Get() == dialog; });
  if (!known) queue->dialogs_.emplace_back(dialog);
}

bool DialogQueue::IsOpen() const {
  return std::any_of(dialogs_.begin(), dialogs_.end(), [](const engine::Ref<engine::GameObject>& d) {
    const engine::GameObject* dialog = d.Get();
    return dialog && dialog->ActiveInHierarchy();
  });
}

bool DialogQueue::AnyOpen() {
  const DialogQueue* queue = Instance.Get();
  return queue && queue->IsOpen();
}

bool DialogQueue::MustWait() {
  const DialogQueue* queue = Instance.Get();
  // While the line is being served its remaining entries do not count, so the dialog being opened
  // is not told to wait for those behind it.
  return queue && (queue->IsOpen() || (!queue->opening_ && !queue->line_.empty()));
}

std::vector<std::string> DialogQueue::Waiting() {
  std::vector<std::string> out;
  if (const DialogQueue* queue = Instance.Get())
    for (const Entry& e : queue->line_) out.push_back(e.what);
  return out;
}

void DialogQueue::Open(std::string what, std::function<void()> open) {
  if (!open) return;
  DialogQueue* queue = Instance.Get();
  if (!queue) {
    // With no queue in the scene the dialog opens directly instead of being lost.
    open();
    return;
  }
  queue->line_.push_back({std::move(what), std::move(open)});
  if (queue->IsOpen() || queue->opening_) {
    engine::Log::Info("Dialogs: \"{}\" waits for the dialog open now", queue->line_.back().what);
  }
  queue->OpenWaiting();
}

void DialogQueue::OpenWaiting() {
  // An opener may itself call Open; its request then stays in line for the loop already running.
  if (opening_) return;
  opening_ = true;
  // One that opens nothing (no longer due) lets the next one in at once.
  while (!line_.empty() && !IsOpen()) {
    // Taken off the line before it runs, because the opener may add to the line.
    Entry next = std::move(line_.front());
    line_.pop_front();
    next.open();
  }
  opening_ = false;
}

void DialogQueue::Update() { OpenWaiting(); }
