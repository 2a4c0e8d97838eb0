#pragma once
// The second generation brought to painting as a player gets there: the start-up to the home
// screen, then the bot, through the pointer, closes what stands over the home screen, presses
// start, clips finger 1's shell and takes brush 1 from the step wheel. StrokeFrame then moves
// the held touch to and fro across the nail, one frame per call, as the live game's benchmark
// does (bench/live_playing.h), so painting, the nail's compose and the views all work as in play.
#include "app/bot/second/autoplay2.h"
#include "bench/live_playing.h"
#include "content/second/second_scene.h"
#include "content/second/second_start_up.h"
#include "content/templates/models.h"
#include "engine/core/game_object.h"
#include "engine/platform/pointer_driver.h"
#include "engine/render/camera.h"
#include "game/second/hand/brush.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/paint_tool_control.h"

namespace bench {

class SecondPlaying {
 public:
  /// Builds the second generation in the world `pointer` drives; `painting` false stops on the
  /// home screen (the frame a player sees before the start), true brings it to painting.
  SecondPlaying(engine::PointerDriver& pointer, bool painting) : pointer_(pointer) {
    content::RegisterContentKinds();
    content::BuildSecondScene();
    bot::Autoplay2 player(pointer_, {.levels = 1}, {});
    auto there = [painting] { return painting ? Brush1InHand() : AtHome(); };
    while (!there() && player.Tick()) pointer_.StepFrame();
    reached_ = there();
    if (!painting || !reached_) return;
    if (pointer_.Held()) pointer_.Release();
    pointer_.StepFrame();
    // Held where the brush works, so that it does not jump.
    anchor_ = BrushPoint();
    pointer_.Press(anchor_);
    pointer_.StepFrame();
  }

  /// Whether the scene got where it was asked to (a missing package or a stuck bot does not).
  bool Reached() const { return reached_; }

  /// One frame of a short stroke to and fro across the nail.
  void StrokeFrame() {
    pointer_.MoveTo(NextStroke(anchor_, x_, dx_));
    pointer_.StepFrame();
  }

 private:
  static bool AtHome() {
    const content::SecondStartUp* start = content::SecondStartUp::Instance.Get();
    return start && start->Ready();
  }
  static const Brush* BrushShown() {
    const PaintToolControl* tools = PaintToolControl::Instance.Get();
    if (!tools) return nullptr;
    for (const auto& brush : tools->BrushArray)
      if (brush && brush->GetGameObject()->ActiveInHierarchy() && brush->TriggerPosTrans) return brush.Get();
    return nullptr;
  }
  static bool Brush1InHand() {
    const HandControl* hand = HandControl::Instance.Get();
    const FingerControl* finger = hand ? hand->CurFinger() : nullptr;
    return finger && finger->_texIndex == 0 && BrushShown();
  }
  static engine::Vec2 BrushPoint() {
    const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(BrushShown()->TriggerPosTrans->Position());
    return {p.x, p.y};
  }

  engine::PointerDriver& pointer_;
  bool reached_ = false;
  engine::Vec2 anchor_{0, 0};
  float x_ = 0, dx_ = 2;
};

}  // namespace bench
