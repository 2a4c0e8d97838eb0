/*
 * Copies the nail masks' pixels into memory at Init and hands them out by index;
 * NailControl::StartPaint fetches mask 0 through Instance. Mask makes the checks and MaskColor
 * cuts with whatever it returns, so both refuse the same cases.
 */
#include "game/second/hand/paint_texture_handle.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/nail_canvas.h"
#include "game/second/hand/time_watch.h"

namespace {
const engine::StaticReset kReset("PaintTextureHandle", [] { PaintTextureHandle::ResetClassState(); });
}  // namespace

void PaintTextureHandle::ResetClassState() { Instance = nullptr; }

void PaintTextureHandle::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void PaintTextureHandle::Init() {
  Instance = this;
  TimeWatch::Instance().StartTime();
  // Without this a second Init would append, and the old masks would keep the low indices.
  _colorList.clear();
  for (const auto& mask : MaskTextureArray) {
    if (!mask) engine::Log::Error("Hand: mask {} is missing; nothing will be masked with it", _colorList.size());
    // A missing mask still takes a slot: if entry 1 is missing, entry 2 keeps index 2.
    _colorList.push_back(mask ? mask->GetPixels() : std::vector<engine::Color>{});
  }
  TimeWatch::Instance().EndTime("像素获取");
}

void PaintTextureHandle::MaskColor(std::span<engine::Color> colorArray, int type) const {
  NailCanvas::CutToMask(colorArray, Mask(type, colorArray.size()));
}

std::span<const engine::Color> PaintTextureHandle::Mask(int type, size_t layerPixels) const {
  if (type < 0 || type >= static_cast<int>(_colorList.size()) || _colorList[type].empty()) {
    engine::Log::Error("Hand: no mask {}; the layer is painted unmasked", type);
    return {};
  }
  const std::vector<engine::Color>& mask = _colorList[type];
  // Only a mask larger than the layer is refused; a smaller one is returned as it is.
  if (mask.size() > layerPixels) {
    engine::Log::Error("Hand: mask {} has {} pixels, the layer only {}; the layer is painted unmasked", type,
                       mask.size(), layerPixels);
    return {};
  }
  // This is a view into _colorList, so it must not be held across another Init.
  return mask;
}
