/*
 * Makes one camera reachable through Instance and moves it in world space; on destruction Instance
 * is cleared only while it still names this object.
 */
#include "game/second/hand/camera_control.h"

#include "engine/core/statics.h"
#include "engine/core/transform.h"

namespace {
const engine::StaticReset kReset("CameraControl", [] { CameraControl::ResetClassState(); });
}  // namespace

void CameraControl::ResetClassState() { Instance = nullptr; }
void CameraControl::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}
void CameraControl::Init() { Instance = this; }
void CameraControl::SetPos(engine::Vec3 pos) { GetTransform()->SetPosition(pos); }
