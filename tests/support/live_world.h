#pragma once
// The live scene in a test world, played through the pointer as a player's hand would: it looks
// where the tool's working point shows on the screen and steers the touch until the point lies
// over what it wants to cut or paint, with the bot's eye and aim (app/bot/hand_eye.h). Header-only,
// for the test programs that link the bot.
#include <functional>
#include <optional>
#include <vector>

#include "app/bot/hand_eye.h"
#include "content/live/live_scene.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/ui/ui_control.h"
#include "tests/support/test_world.h"

namespace engine::testing {

using bot::MiddleOf;
using bot::SurfaceOf;
using bot::SurfacePoint;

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
    UIControl::shared.UIState = UIControl::shared.UIWanna = UIControl::Screen::InGame;
    GameManger::Instance->LoadNextLevel(Data::shared.LEVEL);
    world.Step(2.0);
  }

  Vec2 ScreenOf(Vec3 p) const { return bot::ScreenOf(p); }
  Vec2 WorkingPoint() const { return bot::WorkingPoint(); }

  /// Puts the finger down on the tool's working point, as a player takes hold of the tool where it
  /// shows. The touch anchor may lie anywhere (a tap on a button leaves it there), and a press far
  /// from the tool would leave it that far behind the touch, out past the screen's edge.
  void Hold() {
    if (pointer.Held()) return;
    aim.Reset();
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
          const auto next = aim.Step(target, pointer.Position());
          there = !next;
          return next;
        },
        maxFrames);
    return there;
  }

  /// The pieces of the current finger's shell set still to cut (active, not yet under
  /// "NailParent"), free edge first.
  std::vector<GameObject*> PiecesToCut() const { return bot::PiecesToCut(); }

  /// Cuts up to `count` of the current finger's pieces by aiming at each one's middle; false when
  /// an aim did not get there.
  bool Clip(int count = 99) {
    bool all = true;
    for (GameObject* piece : PiecesToCut()) {
      if (count-- == 0) break;
      if (bot::IsCut(*piece)) continue;  // cut in passing
      all = AimAt(MiddleOf(*piece)) && all;
    }
    return all;
  }

  /// Brushes `cells` cells of the coverage grid, one touch near the middle of each; false when the
  /// nail has too few such places or an aim did not get there.
  bool PaintCells(int cells) {
    const std::vector<Vec3> places = bot::PaintPlaces();
    if (static_cast<int>(places.size()) < cells) return false;
    bool all = true;
    for (const Vec3& position : places) {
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
    for (int frames = 0; Data::shared.HP >= 1; ++frames) {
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
  bot::Aim aim;
};

}  // namespace engine::testing
