/*
 * Builds an OpenGL ES 3 context by one of two routes, through EGL with no surface at all or on an
 * SDL window, and hands it back behind GlContext. Each factory goes step by step, and the first
 * step that fails fills `error` and returns null. Once the context is wrapped in its class that
 * object owns it, so a later failure destroys it on return. Both classes skip the bind when their
 * context is already current, so callers can ask for it before any GL work at little cost.
 */
#include "engine/render/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Matches `name` only as a whole word of the space-separated list, because one extension's name
// can begin another's. Looking for "EGL_KHR_image" in "EGL_KHR_image_base EGL_KHR_image", the hit
// at 0 is followed by '_' and passed over; the one at 19 ends the list and counts. A null list,
// which a failed query gives, holds nothing.
bool HasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  std::string_view all(list);
  for (size_t pos = 0; (pos = all.find(name, pos)) != std::string_view::npos; pos += name.size()) {
    const bool startOk = pos == 0 || all[pos - 1] == ' ';
    const bool endOk = pos + name.size() == all.size() || all[pos + name.size()] == ' ';
    if (startOk && endOk) return true;
  }
  return false;
}

// eglGetError also resets the stored error, so call this once, straight after the EGL call that
// failed.
std::string EglErrorText() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "EGL error 0x%04x", eglGetError());
  return buf;
}

class SurfacelessContext final : public GlContext {
 public:
  SurfacelessContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
  // The display stays initialised: EGL hands every caller the same display, and terminating it
  // would take a newer renderer's context down with this one.
  ~SurfacelessContext() override {
    // Another context that is current stays bound. Ours is unbound first because EGL puts off
    // destroying a context while it is current.
    if (eglGetCurrentContext() == context_)
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  bool MakeCurrent() override {
    if (eglGetCurrentContext() == context_) return true;
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
  }

 private:
  EGLDisplay display_;
  EGLContext context_;
};

class WindowContext final : public GlContext {
 public:
  WindowContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~WindowContext() override {
    // The window is borrowed: it must still exist here, and it is not destroyed.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
  }
  bool MakeCurrent() override {
    if (SDL_GL_GetCurrentContext() == context_) return true;
    // SDL reports success as 0, unlike EGL's EGL_TRUE.
    return SDL_GL_MakeCurrent(window_, context_) == 0;
  }
  void Present(unsigned fbo, int width, int height) override {
    int dw = 0, dh = 0;
    // The drawable can have more pixels than the frame, as on a high-density display; the blit
    // then stretches it, 1280x720 to 2560x1440 for instance.
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The blit left the window as the draw target; later draws and reads must reach the kept frame
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    SDL_GL_SwapWindow(window_);
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

std::string GlContext::Describe() const {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + " | " + (version ? version : "?");
}

std::unique_ptr<GlContext> GlContext::CreateSurfaceless(std::string& error) {
  // Client extensions belong to no display, so they can be asked for before one exists.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    return nullptr;
  }
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    error = "eglGetPlatformDisplayEXT is missing";
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error = "no EGL display (" + EglErrorText() + ")";
    return nullptr;
  }
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") ||
      !eglBindAPI(EGL_OPENGL_ES_API)) {
    error = "EGL cannot make an OpenGL ES context current without a surface";
    return nullptr;
  }
  // The surface type is named because EGL's default asks for window support, which a headless
  // display need not offer. The colour sizes are minimums.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // Finding no match is still a success to eglChooseConfig, so the count is tested too.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    error = "no EGL config for OpenGL ES 3";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = "cannot create an OpenGL ES 3.0 context (" + EglErrorText() + ")";
    return nullptr;
  }
  auto result = std::make_unique<SurfacelessContext>(display, context);
  if (!result->MakeCurrent()) {
    error = "cannot make the OpenGL ES context current (" + EglErrorText() + ")";
    return nullptr;
  }
  return result;
}

std::unique_ptr<GlContext> GlContext::CreateForWindow(SDL_Window* window, std::string& error) {
  if (!window) {
    error = "no window";
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("SDL cannot create an OpenGL ES context: ") + SDL_GetError();
    return nullptr;
  }
  auto result = std::make_unique<WindowContext>(window, context);
  if (!result->MakeCurrent()) {
    error = std::string("SDL cannot make the OpenGL ES context current: ") + SDL_GetError();
    return nullptr;
  }
  int major = 0;
  // An ES 2 context does not know this query and leaves `major` at 0, so it is refused as well.
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    error = "the window's context is not OpenGL ES 3 (" + result->Describe() + ")";
    return nullptr;
  }
  return result;
}

}  // namespace engine
