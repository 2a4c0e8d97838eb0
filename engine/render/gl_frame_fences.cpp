#include "engine/render/gl_frame_fences.h"

#include <cstdint>

namespace engine {

void GlFrameFences::WaitForRoom() {
  // Finished fences go first without waiting, so a fast driver never blocks here.
  while (!pending_.empty() && glClientWaitSync(pending_.front(), 0, 0) != GL_TIMEOUT_EXPIRED) {
    glDeleteSync(pending_.front());
    pending_.pop_front();
  }
  while (pending_.size() >= kMaxInFlight) {
    constexpr uint64_t kSliceNs = 100'000'000;
    // A long frame (a huge screen on the software renderer) only takes more slices; a failed
    // wait (a lost context) drops the fence rather than spinning on it.
    GLenum result;
    do {
      result = glClientWaitSync(pending_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kSliceNs);
    } while (result == GL_TIMEOUT_EXPIRED);
    glDeleteSync(pending_.front());
    pending_.pop_front();
  }
}

void GlFrameFences::EndFrame() {
  if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) pending_.push_back(fence);
  glFlush();
}

void GlFrameFences::Release() {
  for (GLsync fence : pending_) glDeleteSync(fence);
  pending_.clear();
}

}  // namespace engine
