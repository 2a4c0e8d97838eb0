/*
 * Paints one nail by passing data between a NailCanvas, which holds the working pixels, and the
 * texture on the nail's material, which shows them. Init makes the texture and seeds the canvas
 * from it, StartPaint gives the canvas a layer, a mask and a footprint, BrushTex adds strokes, and
 * FrameUpdate composes the canvas into the texture. A stroke changes the canvas alone and reaches
 * the texture at the next compose. Init has to succeed first, because a _size of 0 makes
 * StartPaint refuse the layer.
 */
#include "game/second/hand/nail_control.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/paint_texture_handle.h"

using engine::Color;

std::shared_ptr<engine::Texture2D> NailControl::CreateTexture2D(int size, Color color) {
  auto tex = std::make_shared<engine::Texture2D>(size, size);
  tex->Fill(color);
  tex->Apply();
  return tex;
}

void NailControl::Init(int size) {
  // A refused size leaves texture, canvas and _size as they were.
  if (size < 1) {
    engine::Log::Error("Hand: a nail canvas of {} pixels cannot be made", size);
    return;
  }
  _size = size;
  _tex = CreateTexture2D(size, _defaultColor);
  if (NailMr) {
    _mat = NailMr->GetMaterial();
    _mat->SetTexture("_MainTex", _tex);
    _mat->SetColor("_Color", Color::White());
  }
  _canvas.Reset(size, _tex->GetPixels());
  if (NailShellControl) NailShellControl->Init();
}

void NailControl::StartPaint(std::span<Color> targetColorArray, const std::shared_ptr<engine::Texture2D>& brushTex,
                             bool isShowBlend) {
  // The cast comes before the product, so it is computed in size_t and not in int.
  const size_t n = static_cast<size_t>(_size) * _size;
  // The zero test is needed by itself: an empty layer would equal n = 0 and pass the size check.
  if (_size == 0 || targetColorArray.size() != n) {
    engine::Log::Error("Hand: a layer of {} pixels does not fit the {} x {} canvas; it is not painted",
                       targetColorArray.size(), _size, _size);
    return;
  }
  if (!brushTex) {
    engine::Log::Error("Hand: the brush has no footprint; the layer is not painted");
    return;
  }
  _isShowBlend = isShowBlend;
  // A hint switched off by SetShowBlend during an earlier layer is allowed again for this one.
  _isShowBlend2 = true;
  _isCanPaint = true;
  const PaintTextureHandle* masks = PaintTextureHandle::Instance.Get();
  const std::span<const Color> mask = masks ? masks->Mask(0, targetColorArray.size()) : std::span<const Color>{};
  const std::vector<Color> footprint = brushTex->GetPixels();
  _canvas.BeginLayer(targetColorArray, mask, {footprint, brushTex->Width()});
  if (NailShellControl) NailShellControl->_isPainting = true;
}

float NailControl::BrushTex(engine::Vec2 hitUv) {
  if (!_isCanPaint || !_canvas.HasLayer()) return 0;
  _canvas.Stroke(hitUv);
  return _canvas.Coverage();
}

void NailControl::BlendTextureChange() {
  if (!_tex) return;
  // The upload is skipped when Compose returns false, yet the pulse below still advances, so the
  // hint's phase follows time and not uploads. The hint needs both flags: one set per layer, one
  // switched by SetShowBlend.
  if (_canvas.Compose(_tex->Data(), _isShowBlend && _isShowBlend2)) _tex->Apply();
  _canvas.AdvancePulse(engine::Time::DeltaTime());
}

void NailControl::BlendTextureChangeWhole() {
  if (!_tex) return;
  _canvas.ComposeWhole(_isShowBlend && _isShowBlend2);
  _tex->SetPixels(_canvas.Shown());
  _tex->Apply();
  _canvas.AdvancePulse(engine::Time::DeltaTime());
}

void NailControl::FrameUpdate() {
  if (NailShellControl) NailShellControl->FrameUpdate();
  if (_isCanPaint) BlendTextureChange();
}

void NailControl::SetShowBlend(bool isShowBlend) { _isShowBlend2 = isShowBlend; }

void NailControl::EndPaint() {
  if (!_isCanPaint && NailShellControl) NailShellControl->_isPainting = true;
}
