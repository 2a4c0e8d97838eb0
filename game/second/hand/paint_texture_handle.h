#pragma once
// The nail masks: read once at start-up, they cut each layer to the nail's shape before it is
// painted. Mask 0 is the nail's; a pixel whose mask alpha is below 0.01 is not nail.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Texture2D;
}

class PaintTextureHandle : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<PaintTextureHandle> Instance;

  /// Set on the scene before Init.
  std::vector<std::shared_ptr<engine::Texture2D>> MaskTextureArray;
  /// The masks' pixels, in the order of MaskTextureArray (a missing texture reads as no pixels).
  std::vector<std::vector<engine::Color>> _colorList;

  /// Becomes Instance and reads every mask's pixels, logging the time it took ("像素获取：").
  void Init();
  /// Clears the alpha of every pixel of `colorArray` where mask `type` is not nail. Only the
  /// mask's first pixels are visited, so a mask larger than the array is refused (one error line,
  /// nothing changed), as is a mask that does not exist.
  void MaskColor(std::span<engine::Color> colorArray, int type) const;
  /// Mask `type`'s pixels for a layer of `layerPixels` pixels; empty (after the same error line
  /// MaskColor writes) when MaskColor would refuse it.
  std::span<const engine::Color> Mask(int type, size_t layerPixels) const;

  void OnDestroy() override;
  static void ResetClassState();
};
