#pragma once
// An OpenGL ES 3.0 context: headless through EGL on Mesa's surfaceless platform, or on a window
// that the platform module created. Internal to the GPU renderer.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
 public:
  virtual ~GlContext() = default;
  /// Makes this context current on the calling (main) thread; false when it cannot.
  virtual bool MakeCurrent() = 0;
  /// Shows the frame held by framebuffer `fbo` (width x height pixels). Headless: nothing to do.
  virtual void Present(unsigned fbo, int width, int height) {}
  /// "GL_RENDERER | GL_VERSION" once current, for the log.
  std::string Describe() const;

  /// Null with `error` set when there is no EGL display, no ES 3 config or no context.
  static std::unique_ptr<GlContext> CreateSurfaceless(std::string& error);
  /// Null with `error` set when SDL cannot create or bind an ES 3 context on `window`.
  static std::unique_ptr<GlContext> CreateForWindow(SDL_Window* window, std::string& error);
};

}  // namespace engine
