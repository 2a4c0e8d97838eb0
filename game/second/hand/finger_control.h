#pragma once
// One finger: its colour layers from the current level package, its progress through clipping
// and the layers, its score, and its nail and the tool rig while it is worked on.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine
class NailControl;

class FingerControl : public engine::Behaviour {
 public:
  /// Camera position while this finger is worked on.
  engine::Vec3 CameraPos{0, 0, 0};
  /// The finger's local Euler angles while it is painted.
  engine::Vec3 PaintRotate{0, 0, 0};
  /// Where the nail sits.
  engine::Ref<engine::Transform> NailParentTrans;

  std::vector<std::shared_ptr<engine::Texture2D>> _texList;
  std::map<int, std::vector<engine::Color>> _texColorDic;
  engine::Ref<NailControl> _nailControl;
  int _nailShellDropCount = 0;
  int _texIndex = -1;  // -1 while clipping
  int _index = 0;      // finger number, 1 to 5
  float _brushProgressTotal = 0;
  float _brushProgress = 0;
  static constexpr int _TexSize = 512;
  /// A layer painted to this fraction counts in full.
  static constexpr float kFullLayer = 0.88f;
  /// Above this fraction a layer is done.
  static constexpr float kLayerDone = 0.9f;

  void Init(int index) { _index = index; }
  /// Destroys the nail, if any, and creates a fresh one from the template "Nail" + the current
  /// level's nail type (1 to 3; anything else is 1) at NailParentTrans. Without the template
  /// (packages not open) one error line, and no nail.
  void ChangeNail();
  /// Reads layers "nail" + index + "_" + k (k = 1 up to the first missing, at most 3) and tells
  /// the play view the steps (layers + 1).
  void LoadPaintTexture();
  /// Starts this finger: layers, camera, pose, a fresh nail of the level's type with a fresh
  /// canvas, the rig armed for clipping.
  /// Without layer 1 one error line and the finger stays idle.
  void StartPaint();
  /// Starts this finger's work again (the layers and camera stay).
  void ResetProgress();
  void EndPaint();
  /// One more shell piece clipped; from TotalShellCount on, each shows the next-step button.
  void NailShellDrop();
  /// Ends clipping: brush 1 on layer 1, no hint.
  void StartBrush();
  /// The next layer with the next brush, the hint on; the layer just left adds to the score.
  void BrushNextTex();
  void SetShowBlend(bool isShowBlend);
  /// A stroke at `hitUv`; above 0.9 the next-step button (or, on the last layer, the view's
  /// next-finger or photo button) on every stroke.
  void BrushTex(engine::Vec2 hitUv);
  bool IsCurStepComplete() const;
  /// 0 to 10.
  int GetStarRate() const;
  /// The finished design on a fresh nail, its shell put away.
  void EndGameCreateOriginNail();
  void FrameUpdate();

  /// Layers read for this finger.
  int LayerCount() const { return static_cast<int>(_texList.size()); }

  /// A copy of `texture` (size, pixels), uploaded.
  static std::shared_ptr<engine::Texture2D> CloneTexture2D(const engine::Texture2D& texture);
  /// Composites layers 2 and 3 (either may be null) over layer 1 into `color1Array` and `tex1`;
  /// without layer 2 nothing is written.
  static void BlendTexture(engine::Texture2D& tex1, std::vector<engine::Color>& color1Array,
                           const std::vector<engine::Color>* color2Array,
                           const std::vector<engine::Color>* color3Array);

 private:
  /// The nail's Init with layer 1's width and the rig armed: what a start and a restart share.
  void ArmForClipping();
};

/// The nail type of the current level package (1 to 3); 1 while none is open, or for any other
/// value (after one warning line).
int CurrentNailType();
