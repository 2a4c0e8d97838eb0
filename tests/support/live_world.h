#pragma once
// The live scene in a test world, played through the pointer as a player's hand would: it looks
// where the tool's working point shows on the screen and steers the touch until the point lies
// over what it wants to cut or paint. Header-only, for the test programs that link the content.
#include <cmath>
#include <optional>
#include <vector>

#include "content/scenes/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/game_manger.h"
#include "game/painting/paint.h"
#include "game/state/data.h"
#include "game/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace engine::testing {

/// A point on a mesh's surface in the world and its texture coordinate there.
struct SurfacePoint {
  Vec3 position;
  Vec2 uv;
};

/// Points spread over every triangle of `object`'s mesh (none without one).
inline std::vector<SurfacePoint> SurfaceOf(const GameObject& object) {
  static const Vec3 kWeights[] = {
      {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0.6f, 0.2f, 0.2f}, {0.2f, 0.6f, 0.2f}, {0.2f, 0.2f, 0.6f}};
  std::vector<SurfacePoint> out;
  const auto* filter = object.GetComponent<MeshFilter>();
  if (!filter || !filter->SharedMesh()) return out;
  const Mesh& mesh = *filter->SharedMesh();
  const Transform* t = object.GetTransform();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    for (const Vec3& w : kWeights) {
      const Vec3 p = mesh.positions[a] * w.x + mesh.positions[b] * w.y + mesh.positions[c] * w.z;
      const Vec2 uv =
          mesh.uvs.empty() ? Vec2{0, 0} : mesh.uvs[a] * w.x + mesh.uvs[b] * w.y + mesh.uvs[c] * w.z;
      out.push_back({t->TransformPoint(p), uv});
    }
  }
  return out;
}

class LiveWorld {
 public:
  LiveWorld() {
    Screen::SetSize(1080, 1920);
    content::RegisterContentKinds();
    scene = content::BuildLiveScene();
    world.StepFrames(1);
  }

  /// Play starts as the start button starts it: the play screen, and the level loaded afresh
  /// with its first finger brought in.
  void StartLevel() {
    UIControl::UIState = UIControl::UIWanna = "InGame";
    GameManger::Instance->LoadNextLevel(Data::LEVEL);
    world.Step(2.0);
  }

  Vec2 ScreenOf(Vec3 p) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  Vec2 WorkingPoint() const { return ScreenOf(Paint::Instance->point->Position()); }

  /// Puts the finger down where the touch anchor shows, so that the tool does not jump.
  void Hold() {
    if (pointer.Held()) return;
    pointer.Press(ScreenOf(Paint::Instance->mousePoint->Position()));
    pointer.StepFrame();
  }

  /// Steers the held touch until the working point shows within half a pixel of `target`'s
  /// place on the screen; false when it does not get there in `maxFrames`.
  bool AimAt(Vec3 target, int maxFrames = 30) {
    Hold();
    bool there = false;
    pointer.Steer(
        [&]() -> std::optional<Vec2> {
          const Vec2 miss = ScreenOf(target) - WorkingPoint();
          if (std::hypot(miss.x, miss.y) < 0.5f) {
            there = true;
            return std::nullopt;
          }
          return pointer.Position() + miss;
        },
        maxFrames);
    return there;
  }

  TestWorld world;
  PointerDriver& pointer = world.Pointer();
  content::LiveScene scene;
};

}  // namespace engine::testing
