/*
 * Blocks on the package loader in headless, recorded or replayed runs; any one condition is
 * enough.
 */
#include "game/second/flow/package_pace.h"

#include "engine/platform/platform.h"
#include "engine/platform/session.h"
#include "engine/resources/package_request.h"

void SettlePackageOpens() {
  if (engine::Platform::IsHeadless() || engine::Session::IsRecording() || engine::Session::IsReplaying())
    engine::PackageLoader::WaitIdle();
}
