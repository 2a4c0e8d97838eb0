#pragma once
// The capture tool for card pictures: at the end of the frame it reads the screen's bottom square
// (as wide as the screen, or as tall when the screen is wider than tall) and writes it, with a
// 256 x 256 reduction of it, as "ScreenShot/1.png" and "ScreenShot/2.png" in the data folder. The
// development key C starts it. The reduction takes every (side / 256)th pixel of every such row:
// every fourth of a 1024-pixel capture.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
class Texture2D;
}

class BookPicControl : public engine::Behaviour {
 public:
  static constexpr int kReducedSide = 256;

  /// The capture set-up: where the camera stands and the nails shown for a card.
  engine::Ref<engine::Transform> CameraPos;
  std::vector<engine::Ref<engine::GameObject>> NailControlArray;

  /// Captures at the end of this frame.
  void CaptureScreen();
  /// The key starts a capture.
  void Update() override;

  /// The 256 x 256 reduction of a square capture.
  static std::shared_ptr<engine::Texture2D> Reduce(const engine::Texture2D& capture);
  /// "ScreenShot" in the data folder.
  static std::filesystem::path Folder();
  /// Captures finished this run (for tests).
  int Captures() const { return captures_; }

 private:
  engine::Coroutine Capture();
  int captures_ = 0;
};
