#pragma once
// The live scene in a test world, played through the pointer as a player's hand would: it looks
// where the tool's working point shows on the screen and steers the touch until the point lies
// over what it wants to cut or paint. Header-only, for the test programs that link the content.
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "content/scenes/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/store/prefs.h"
#include "engine/physics/physics.h"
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

/// The surface point of `object` nearest its middle: where a player aims to cut a piece.
inline Vec3 MiddleOf(const GameObject& object) {
  const auto surface = SurfaceOf(object);
  Vec3 mean{0, 0, 0};
  for (const auto& p : surface) mean += p.position / static_cast<float>(surface.size());
  Vec3 best = surface.front().position;
  for (const auto& p : surface) {
    if (glm::length(p.position - mean) < glm::length(best - mean)) best = p.position;
  }
  return best;
}

class LiveWorld {
 public:
  LiveWorld() : LiveWorld([] {}) {}
  /// Runs `beforeBuild` in the fresh world just before the scene is built (a session to record
  /// or replay begins there, before the scene's set-up draws its first random number).
  explicit LiveWorld(const std::function<void()>& beforeBuild) {
    Screen::SetSize(1080, 1920);
    // A player past the first day, back on the same day: no reward panel covers the menu.
    engine::Prefs::SetInt("DailyCount", 2);
    beforeBuild();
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

  /// Puts the finger down on the tool's working point, as a player takes hold of the tool where it
  /// shows. The touch anchor may lie anywhere (a tap on a button leaves it there), and a press far
  /// from the tool would leave it that far behind the touch, out past the screen's edge.
  void Hold() {
    if (pointer.Held()) return;
    pointer.Press(WorkingPoint());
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

  /// The pieces of the current finger's shell set still to cut (active, not yet under
  /// "NailParent"), free edge first.
  std::vector<GameObject*> PiecesToCut() const {
    std::vector<GameObject*> pieces;
    GameObject* shells = GameObject::Find("NailShell" + std::to_string(Data::FingerId));
    if (!shells) return pieces;
    for (Transform* t : shells->GetTransform()->Children()) {
      if (t->GetGameObject()->ActiveSelf()) pieces.push_back(t->GetGameObject());
    }
    return pieces;
  }

  /// Cuts up to `count` of the current finger's pieces by aiming at each one's middle; false when
  /// an aim did not get there.
  bool Clip(int count = 99) {
    bool all = true;
    for (GameObject* piece : PiecesToCut()) {
      if (count-- == 0) break;
      if (piece->GetTransform()->Parent()->GetGameObject()->Name() == "NailParent")
        continue;  // cut in passing
      all = AimAt(MiddleOf(*piece)) && all;
    }
    return all;
  }

  /// Brushes `cells` cells of the coverage grid, one touch near the middle of each; false when the
  /// nail has too few such places or an aim did not get there.
  bool PaintCells(int cells) {
    std::map<std::pair<int, int>, Vec3> places;
    for (const auto& p : SurfaceOf(*GameObject::FindWithTag("Nail"))) {
      const int i = Paint::CellOf(p.uv.x), j = Paint::CellOf(p.uv.y);
      const float off = std::hypot(5 * p.uv.x - i, 5 * p.uv.y - j);
      if (i < 0 || j < 0 || off > 0.3f) continue;
      places.emplace(std::pair{i, j}, p.position);
    }
    if (static_cast<int>(places.size()) < cells) return false;
    bool all = true;
    for (const auto& [cell, position] : places) {
      if (cells-- == 0) break;
      all = AimAt(position) && all;
    }
    return all;
  }

  /// Presses the clippers on the current finger's bare skin until the hand's health runs out,
  /// following the skin as the clippers push the finger away; false when no bare skin shows or
  /// it takes more than `maxFrames`.
  bool HurtUntilFailed(int maxFrames = 600) {
    GameObject* skin = GameObject::FindWithTag("Hand");
    const Vec3 eye = Camera::Main()->GetTransform()->Position();
    const auto surface = SurfaceOf(*skin);
    size_t bare = surface.size();
    for (size_t k = 0; k < surface.size() && bare == surface.size(); ++k) {
      const auto hit = Physics::Raycast(Ray(eye, surface[k].position - eye));
      if (hit && hit->GetGameObject() == skin) bare = k;
    }
    if (bare == surface.size()) return false;
    for (int frames = 0; Data::HP >= 1; ++frames) {
      if (frames > maxFrames) return false;
      if (AimAt(SurfaceOf(*skin)[bare].position, 1)) pointer.StepFrame();
    }
    return true;
  }

  /// Lifts the touch and runs a frame.
  void Lift() {
    pointer.Release();
    pointer.StepFrame();
  }

  TestWorld world;
  PointerDriver& pointer = world.Pointer();
  content::LiveScene scene;
};

}  // namespace engine::testing
