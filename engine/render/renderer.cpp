/*
 * Holds the one current renderer and passes the Draw phase on to it. Current falls back to a null
 * renderer when there is none, and both Current and Install set the frame hook, so whichever runs
 * first connects drawing to the frame loop. Screenshots read back through the same current
 * renderer.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/frame_systems.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

struct RendererState {
  std::unique_ptr<Renderer> current;
};

RendererState& State() {
  static RendererState state;
  return state;
}

// The static reset destroys the renderer, so references from Current dangle; the next Current call
// starts again with a null renderer.
const StaticReset kReset("Renderer", [] { State().current.reset(); });

void EnsureHook() {
  // Looks the renderer up on each call instead of capturing it, so the hook still works after
  // Install replaces it.
  FrameSystems::Set(FrameSystem::Renderer, [] { Renderer::Current().DrawPhase(); });
}

}  // namespace

void Renderer::DrawPhase() {
  ++framesAsked_;
  if (onDemand_) {
    // Several phases in a row leave just one frame due, so steps nobody looks at cost no drawing.
    frameDue_ = true;
  } else {
    RenderFrame();
  }
}

Renderer& Renderer::Current() {
  auto& s = State();
  if (!s.current) {
    s.current = std::make_unique<NullRenderer>();
    EnsureHook();
  }
  return *s.current;
}

Renderer& Renderer::Install(std::unique_ptr<Renderer> renderer) {
  auto& s = State();
  // The old renderer goes first: a GPU renderer releases its context before the next one makes
  // its own current.
  s.current.reset();
  s.current = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
  EnsureHook();
  return *s.current;
}

int NullRenderer::FrameWidth() const { return Screen::Width(); }
int NullRenderer::FrameHeight() const { return Screen::Height(); }

bool NullRenderer::ReadFramePixels(int x, int y, int w, int h, std::vector<uint8_t>& out) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > FrameWidth() || y + h > FrameHeight()) return false;
  out.assign(static_cast<size_t>(w) * h * 4, 0);
  // Alpha is every fourth byte, at 3, 7, 11 and so on; the colour bytes stay 0, which makes opaque
  // black.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return true;
}

bool SaveScreenshot(const std::filesystem::path& file) {
  Renderer& renderer = Renderer::Current();
  if (!renderer.DrawsPixels()) {
    Log::Error("Screenshot: drawing is off, nothing to write to {}", file.string());
    return false;
  }
  const int w = renderer.FrameWidth(), h = renderer.FrameHeight();
  std::vector<uint8_t> pixels;
  if (w <= 0 || h <= 0 || !renderer.ReadFramePixels(0, 0, w, h, pixels)) {
    Log::Error("Screenshot: no frame has been drawn yet, nothing to write to {}", file.string());
    return false;
  }
  Texture2D shot(w, h);
  std::copy(pixels.begin(), pixels.end(), shot.Data().begin());
  return shot.WritePng(file);
}

}  // namespace engine
