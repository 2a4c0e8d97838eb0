#pragma once
// The player's touch on the current finger. The tool's working point follows the touch one to one
// on the screen, from where it was when the finger landed (a press never makes it jump), inside
// the finger's movement limits; as clippers it cuts the shell pieces off (touching skin or nail
// costs health, unless the player chose relaxed tools; after each cut the blades spring open, so
// resting on the bared spot and the move on to the next piece cost nothing), as a brush it stamps the layer's design
// into the finger's render target and marks the 6 x 6 coverage grid that the level controller
// judges the step by. It also marks the working point, warns with a short red pulse on the
// touched finger, makes the shell pieces glow and starts the outline hint after a release.
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/ui_fwd.h"
#include "game/shared/open_blades.h"
#include "game/live/painting/tool_rig.h"

class Paint : public engine::Behaviour {
 public:
  static constexpr int kGridSide = 6;
  using Grid = std::array<std::array<int, kGridSide>, kGridSide>;

  static inline engine::Ref<Paint> Instance;
  struct Shared {
    /// Coverage: Area[i][j] is 1 once the brush touched the nail where round(5u) = i and
    /// round(5v) = j (halves to even) during the current step.
    Grid Area{};
    /// The shell pieces glow.
    bool canBuling = false;
    /// From the second layer on the carving brush is forced every frame.
    bool canCrave = true;
    /// No outline hint is due.
    bool isFlash = false;
  };
  static Shared shared;

  /// Marked cells, recounted every 0.3 s.
  float Count = 0;
  /// The current finger's render target and the finger itself (set by the level controller).
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Ref<engine::Transform> finger;
  /// Where the finger springs back to after the clippers pushed it.
  engine::Vec3 InitPosition{0, 0, 0};
  /// The interface marker over the tool's working point (set by the scene).
  engine::Ref<engine::Image> contact;

  std::shared_ptr<engine::Material> brushMat, nailShellMat, handMat;
  /// The tool rig's parts (set by the scene, SetRig).
  engine::Ref<engine::Transform> tool, clippers, brush, brushSmall, brushBig, craveBig, cravePaint,
      mousePoint, point;
  /// Data::NAILCLIPPERS or Data::BRUSH.
  std::string state;

  float m_timer = 0;       // clipper contact towards the next health loss, s
  float clipperTimer = 0;  // hand-tint level, s
  float timer = 0;         // since the last coverage count, s
  float bulingTimer = 0;   // shell-glow phase, s
  bool isBuling = true;    // the glow is rising
  float showTimer = 0;     // since the release, towards the outline hint, s
  bool isStartShow = false;
  float lastVibrateTime = 0;
  engine::Vec3 m_vector{0, 0, 0};  // the working point on the screen (its depth is what counts)
  engine::Vec2 pixelUV{0, 0};      // texture coordinate of the last brush touch

  void Awake() override;
  /// Takes the tool rig's parts (the scene's wiring hands them over).
  void SetRig(const ToolRig& rig);
  /// Fetches the materials and hides the tool and the brush: the clippers come first.
  void Start() override;
  void Update() override;

  /// Count and every grid cell to 0.
  void ClearCount();
  /// Paints the whole nail with the layer being left (before the next layer's design loads) and
  /// clears the grid; Count follows at the next recount.
  void BrushAll();
  /// Clipping done: the polish brush.
  void C2B();
  /// The carving brush, with the contact marker while the tool is out.
  void B2P();
  /// Back to the clippers (the level controller's tool reset, which has just put the tool at the
  /// finger's start): the next touch first lifts them clear of the skin and the nail.
  void B2C();
  /// Whether the next touch lifts the clippers clear first.
  bool LiftPending() const { return liftPending_; }
  /// Where the working point shows on the screen, in pixels from the lower-left.
  engine::Vec2 WorkingPointOnScreen() const;
  /// The spot of an uncut piece of the current finger's shell nearest `from` on the screen, if
  /// one is nearer than `within` pixels.
  static std::optional<engine::Vec2> NearestPieceSpot(engine::Vec2 from,
                                                      float within = std::numeric_limits<float>::infinity());

  /// The grid cell index of texture coordinate `t` along one axis: round(5t), halves to even;
  /// -1 outside the grid.
  static int CellOf(float t);
  /// Cells equal to 1.
  static int MarkedCells();
  /// The strength of the touched finger's warning pulse for `contact` seconds of tint level: it
  /// rises quickly and stays a warning, never a burn (0 to kPulseStrength).
  static float PulseOf(float contact);
  /// How far green and blue of the touched finger's skin drop at the pulse's height.
  static constexpr float kPulseStrength = 0.38f;

  static void ResetClassState();
  /// The carving brush is forced from the second layer on (true) or not.
  static void AllowCarving(bool on);
  /// The shell pieces glow (true) or not.
  static void GlowShells(bool on);
  /// No outline hint is due until the brush next touches the nail.
  static void CancelHint();

 private:
  /// The touch while held in play; false when the frame's work ends early (a clipper contact).
  bool Touch();
  /// Moves the tool so that its working point shows at `target` (as near as the finger's limits
  /// let it), the clippers turned towards the nail as they go.
  void PlacePointAt(engine::Vec2 target);
  void FaceNail();
  /// The clippers at their start touch skin or nail: moved to the nearest place clear of both
  /// (and of the shell) by a margin, so the first press and a small move cost nothing.
  void LiftClear();
  /// Relaxed tools: `target` drawn towards the nearest uncut shell piece within a small radius.
  engine::Vec2 DrawnTowardsPiece(engine::Vec2 target) const;
  /// The marker over the working point while the clippers are out, red while they hurt.
  void ShowClipMarker();
  /// The warning pulse on the current finger's skin, on its own copy of the skin material,
  /// given back once the pulse has gone.
  void ApplyFingerPulse();
  bool Clip(const engine::RaycastHit& hit);
  void PaintAt(const engine::RaycastHit& hit);
  void TipsReset();
  void PlaceContact();
  void ApplyHandTint();
  void ShellGlow(float dt);
  void SetEmission(float e);

  bool liftPending_ = false;
  /// The touch and the working point on the screen when the finger landed (or last came back
  /// from the top edge); none while no touch is being followed.
  bool anchored_ = false;
  engine::Vec2 anchorPointer_{0, 0}, anchorPoint_{0, 0};
  /// Open after a cut: skin and nail under them do not count for a while.
  OpenBlades openBlades_;
  /// The clippers touched skin or nail this frame.
  bool hurting_ = false;
  /// The skin renderer wearing the pulse's copy of the skin material.
  engine::Ref<engine::MeshRenderer> pulsed_;
};

inline Paint::Shared Paint::shared;
