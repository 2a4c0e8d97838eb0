#pragma once
// The still layer: the part of the first camera's opaque geometry that did not change since the
// previous frame, kept drawn (colour and depth) in a framebuffer of its own. While it holds, a
// frame starts from a copy of it and shades only what moved or changed, then the transparent
// items and the interface as always. In play the camera rests while the brush strokes: the hand,
// the palm and the other fingers, most of the screen's fragments, are shaded once, and each frame
// redraws only the painted nail and the tool. On a software renderer that is most of the frame.
//
// The picture is the one a full draw makes. A renderer's draws are kept only while every value
// their pixels depend on is what it was when the layer was drawn: the mesh and texture with their
// versions, the colours, culling and lighting, the transform, and the view (camera, background,
// lights, screen size). The depth they left is copied with their colours, so whatever is drawn
// afterwards is hidden or shown exactly as in a full draw. A renderer's opaque materials stay
// together (all kept or none), so an overlay material on the same mesh is still drawn after the
// one below it. Only a tie in depth between two different renderers (coplanar surfaces, which
// fight anyway) may come out the other way round.
//
// A renderer joins the layer once it has stood unchanged for kJoinAfter frames (the layer is drawn
// again to take it in), so a tool that pauses for a frame or two under a hesitating hand does not
// make the layer be drawn twice for nothing. When one that the layer holds changes, moves or goes,
// the layer is drawn again, at that frame, from what has stood still that long.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl_state.h"

namespace engine {

/// What one opaque draw's pixels depend on besides the view: equal keys draw equal pixels.
struct StillKey {
  uint64_t mesh = 0, meshVersion = 0;
  uint64_t texture = 0, textureVersion = 0;  // 0: the white texture
  Color color, emission;
  int cull = 0;
  bool lit = false;
  Mat4 model{1.0f};
  friend bool operator==(const StillKey&, const StillKey&) = default;
};

/// What every draw of a camera depends on.
struct StillView {
  Mat4 viewProjection{1.0f};
  Color background;
  Vec3 lightDirection{0, 0, 0};
  Color lightColor, ambient;
  int width = 0, height = 0;
  friend bool operator==(const StillView&, const StillView&) = default;
};

class StillLayer {
 public:
  /// Frames a renderer must stand unchanged before the layer takes it in.
  static constexpr int kJoinAfter = 8;

  /// One renderer's opaque draws in this frame: keys [first, first + count) of the frame's keys.
  struct Group {
    const void* owner;
    size_t first, count;
  };
  /// How this frame is drawn: from the layer (after drawing it again when `redraw`), with the
  /// groups whose `kept` is true left out; or, when `fromLayer` is false, in full.
  struct Plan {
    bool fromLayer = false;
    bool redraw = false;
    std::vector<bool> kept;  // per group
  };

  /// Off: every frame is drawn in full and the layer's framebuffer is freed. On by default.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  /// Decides how to draw this frame's opaque `groups` (with their `keys`) in `view`, and notes
  /// them as the previous frame's for the next call.
  Plan Decide(const StillView& view, const std::vector<Group>& groups, const std::vector<StillKey>& keys);
  /// Forgets what it holds: the next frame is drawn in full (after a frame that was not drawn by
  /// Decide's plan, for instance).
  void Forget();

  /// Binds the layer's framebuffer at the view's size for redrawing; false (the frame is then
  /// drawn in full) when it cannot be made.
  bool BindForRedraw(int width, int height, std::string& error);
  /// Copies the layer's colour and depth into `target`, which is left bound.
  void CopyTo(const GlTarget& target) const;
  void Release();

  /// Frames that started from the layer, and how many of them drew it again first.
  int64_t FramesFromLayer() const { return framesFromLayer_; }
  int64_t Redraws() const { return redraws_; }
  /// Renderers the layer holds now.
  size_t Held() const { return layer_.valid ? layer_.groups.size() : 0; }

 private:
  struct Entry {
    size_t first, count;  // in the snapshot's keys
    int stillFrames;      // frames it had stood unchanged by then
  };
  // A frame's groups by owner, with their keys.
  struct Snapshot {
    bool valid = false;
    StillView view;
    std::vector<StillKey> keys;
    std::unordered_map<const void*, Entry> groups;

    /// The entry of `owner` when it holds exactly these keys; null otherwise.
    const Entry* Find(const void* owner, const StillKey* first, size_t count) const;
  };

  bool enabled_ = true;
  Snapshot previous_, layer_;
  std::vector<int> stillFrames_;  // per group of the frame being decided
  GlTarget target_;
  int64_t framesFromLayer_ = 0, redraws_ = 0;
};

}  // namespace engine
