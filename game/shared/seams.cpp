/*
 * Holds one program-wide slot per collaborator and passes each getter and setter of Seams on to
 * its slot, so callers need no null check.
 */
#include "game/shared/seams.h"

#include "engine/core/statics.h"
#include "game/shared/seam_slot.h"

namespace {

// Defined ahead of kReset, so that the slots are constructed before it and destroyed after it.
SeamSlot<UIControlCalls> ui;
SeamSlot<ADSDKCalls> adsdk;
SeamSlot<BookCalls> book;
SeamSlot<ServiceCalls> services;
SeamSlot<MusicCalls> music;
SeamSlot<DebugCalls> debug;

const engine::StaticReset kReset("Seams", [] { Seams::ResetClassState(); });

}  // namespace

UIControlCalls& Seams::UI() { return ui.Get(); }
ADSDKCalls& Seams::ADSDK() { return adsdk.Get(); }
BookCalls& Seams::Book() { return book.Get(); }
ServiceCalls& Seams::Services() { return services.Get(); }
MusicCalls& Seams::Music() { return music.Get(); }
DebugCalls& Seams::Debug() { return debug.Get(); }

void Seams::SetUI(std::shared_ptr<UIControlCalls> calls) { ui.Set(std::move(calls)); }
void Seams::SetADSDK(std::shared_ptr<ADSDKCalls> calls) { adsdk.Set(std::move(calls)); }
void Seams::SetBook(std::shared_ptr<BookCalls> calls) { book.Set(std::move(calls)); }
void Seams::SetServices(std::shared_ptr<ServiceCalls> calls) { services.Set(std::move(calls)); }
void Seams::SetMusic(std::shared_ptr<MusicCalls> calls) { music.Set(std::move(calls)); }
void Seams::SetDebug(std::shared_ptr<DebugCalls> calls) { debug.Set(std::move(calls)); }

// A slot added above needs its line here too, or its live collaborator would outlast the reset.
void Seams::ResetClassState() {
  ui.Reset();
  adsdk.Reset();
  book.Reset();
  services.Reset();
  music.Reset();
  debug.Reset();
}
