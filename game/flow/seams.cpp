/*
 * Keeps one slot per collaborator interface, and each getter picks the live object or, while none
 * is set, the slot's own do-nothing fallback. Callers therefore get a usable reference without a
 * null test. The reset drops the live objects only, since the fallbacks live as long as the slots.
 */
#include "game/flow/seams.h"

#include "engine/core/statics.h"

namespace {

template <class T>
struct Slot {
  std::shared_ptr<T> live;
  T fallback;
  // Fetch this again for each use: setting or resetting the slot may destroy the object behind an
  // earlier reference.
  T& Get() { return live ? *live : fallback; }
};

Slot<UIControlCalls> ui;
Slot<ADSDKCalls> adsdk;
Slot<BookCalls> book;
Slot<ServiceCalls> services;

const engine::StaticReset kReset("Seams", [] { Seams::ResetClassState(); });

}  // namespace

UIControlCalls& Seams::UI() { return ui.Get(); }
ADSDKCalls& Seams::ADSDK() { return adsdk.Get(); }
BookCalls& Seams::Book() { return book.Get(); }
ServiceCalls& Seams::Services() { return services.Get(); }

void Seams::SetUI(std::shared_ptr<UIControlCalls> calls) { ui.live = std::move(calls); }
void Seams::SetADSDK(std::shared_ptr<ADSDKCalls> calls) { adsdk.live = std::move(calls); }
void Seams::SetBook(std::shared_ptr<BookCalls> calls) { book.live = std::move(calls); }
void Seams::SetServices(std::shared_ptr<ServiceCalls> calls) { services.live = std::move(calls); }

void Seams::ResetClassState() {
  ui.live = nullptr;
  adsdk.live = nullptr;
  book.live = nullptr;
  services.live = nullptr;
}
