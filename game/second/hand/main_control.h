#pragma once
// The home screen's hand: shown with the chosen skin, and the camera's move into a game.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class MeshRenderer;
}

class MainControl : public engine::Behaviour {
 public:
  /// Set by Init.
  static inline engine::Ref<MainControl> Instance;

  engine::Vec3 MainCameraPos{0, 0, 0};
  engine::Vec3 StartCameraPos{0, 0, 0};
  engine::Ref<engine::GameObject> MainObj;
  engine::Ref<engine::MeshRenderer> HandMr;

  /// Becomes Instance and puts the chosen skin on.
  void Init();
  /// "Textrue/Skin" + DataManager's HandSkinSelect as "_MainTex" of HandMr's shared material; a
  /// missing texture logs one error line and leaves the skin as it was.
  void ConfirmHandColor();
  /// Shows MainObj with the camera at MainCameraPos.
  void Show();
  /// Moves the camera to StartCameraPos (1 s, ease in-back), then calls `callBack` and Hide().
  void StartGame(std::function<void()> callBack);
  void Hide();

  void OnDestroy() override;
  static void ResetClassState();
};

/// Puts skin `skin` ("Textrue/Skin" + skin) on `renderer`'s shared material; false (after one
/// error line naming the path) when the texture or the renderer is missing.
bool PutHandSkin(engine::MeshRenderer* renderer, int skin);
