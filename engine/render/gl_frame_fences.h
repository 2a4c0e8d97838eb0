#pragma once
// Bounds the frames the GL driver holds queued. A driver that draws on worker threads (Mesa's
// software renderer) accepts a frame's commands at once and draws them later; each queued frame
// keeps its own copies of the textures uploaded for it, so a producer faster than the drawing
// grows memory by hundreds of megabytes a second. A fence after each frame, and a wait on the
// oldest before a frame starts once the limit is reached, keep at most kMaxInFlight frames in
// the driver. Internal to the GPU renderer; every call needs its context current.
#include <GLES3/gl3.h>

#include <cstddef>
#include <deque>

namespace engine {

class GlFrameFences {
 public:
  static constexpr size_t kMaxInFlight = 2;

  /// Waits until fewer than kMaxInFlight frames are still being drawn (call before a frame).
  void WaitForRoom();
  /// Marks the end of the frame just issued and hands its commands to the driver.
  void EndFrame();
  /// Frames issued and not yet known to be drawn.
  size_t InFlight() const { return pending_.size(); }
  /// Deletes every fence without waiting (the context goes away).
  void Release();

 private:
  std::deque<GLsync> pending_;
};

}  // namespace engine
