#pragma once
// The shell over a nail: it glows while the nail waits for the clippers and falls in pieces.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class NailShellControl : public engine::Behaviour {
 public:
  using RigArray = std::vector<engine::Ref<engine::Rigidbody>>;

  /// The renderer whose shared material glows.
  engine::Ref<engine::MeshRenderer> ShellMr;
  /// Every shell piece's renderer.
  std::vector<engine::Ref<engine::MeshRenderer>> MrArray;
  RigArray ShellRigArrayTop, ShellRigArrayLeft2, ShellRigArrayRight2, ShellRigArrayLeft3, ShellRigArrayRight3;

  static constexpr float _Rate = 0.3137255f;  // 80 / 255: the glow's peak grey

  std::shared_ptr<engine::Material> _mat;
  bool _isUp = true;
  float _changeTime = 0;
  bool _isPainting = false;
  engine::Color _color{0, 0, 0, 1};
  int _dropStatus = 0;

  /// Takes ShellMr's shared material (`mat` is not used) and restarts the glow from dark.
  void Init(const std::shared_ptr<engine::Material>& mat = nullptr);
  /// Painting started: the glow stops for good.
  void StartPaint(const std::shared_ptr<engine::Material>& mat = nullptr);
  /// One frame of the glow, while not painting: "_EmissionColor" pulses between black and _Rate.
  void FrameUpdate();
  /// Drop status 31 or 25.
  bool IsCutAll() const { return _dropStatus == 31 || _dropStatus == 25; }
  /// Always 0: clipping adds nothing to a finger's score.
  int GetStarRate() const { return 0; }

  void OnDropTop();
  void OnDropLeft() {}
  void OnDropRight() {}
  /// Every piece of `rigArray` still there falls as a clipped piece does.
  void DoDrop(const RigArray& rigArray);
  /// Every piece renderer gets `mat`.
  void ChangeMaterial(const std::shared_ptr<engine::Material>& mat);
  /// Every piece still there gets `mat`, its collider off.
  void SetAllMat(const std::shared_ptr<engine::Material>& mat);
  /// Every piece of `rigArray` still there gets `mat`, its collider on.
  void SetArrayMat(const RigArray& rigArray, const std::shared_ptr<engine::Material>& mat);
  /// Shows every piece, then hides a group by nail type: 1 the top, 2 the second sides, any other
  /// the third sides.
  void SetNailShape(int nailType);
  void EndSetVisable(const RigArray& rigArray);
};
