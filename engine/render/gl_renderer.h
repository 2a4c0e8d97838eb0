#pragma once
// The GPU renderer on OpenGL ES 3.0. Each frame it draws, into a framebuffer of the screen's size:
// every camera by depth, every enabled MeshRenderer with each of its materials (opaque first,
// then transparent ones far to near, alpha-blended), then the interface (UiLayers) on top. A mesh
// whose bounds lie wholly outside the camera's view, and a transparent material whose colour has
// an alpha of 0, are left out: they would change no pixel. The
// framebuffer keeps the frame, so ReadPixels and screenshots read what was last drawn; in a window
// it is also shown. CPU textures and meshes are uploaded only when their Version() changed.
// What stays still of the first camera's opaque geometry is kept drawn between frames (the still
// layer, see still_layer.h): a frame in which the camera rests shades only what moved or changed.
// At most GlFrameFences::kMaxInFlight frames are queued in the driver at once, so memory stays
// flat however fast frames are asked for; on demand (Renderer::SetDrawOnDemand) a frame is drawn
// only when it is read.
//
// Shading, the same for every mesh material: colour = _MainTex x _Color, times (ambient + the
// first directional light's diffuse term, worked out at the vertices) when the shader is lit and
// a light exists, plus _EmissionColor. Faces are culled only where the material's "_Cull" asks
// (thin shells such as nail pieces show from both sides; the hand's closed skin culls its backs).
//
// Start-up:
//   headless:  InstallHeadlessRenderer();           // GPU through EGL, else the null renderer
//   windowed:  WindowDesc desc; desc.beforeCreate = GlRenderer::ConfigureSdlGlAttributes;
//              Platform::InitWindow(desc); InstallWindowRenderer(Platform::GetSdlWindow());
#include <memory>

#include "engine/render/renderer.h"

struct SDL_Window;

namespace engine {

class GlContext;
struct GlState;
class StillLayer;

class GlRenderer final : public Renderer {
 public:
  /// Headless through EGL on Mesa's surfaceless platform. Null, after one error line saying why,
  /// when there is no GPU (no EGL display, no ES 3 context).
  static std::unique_ptr<GlRenderer> CreateHeadless();
  /// On a window someone else created (its GL attributes set before creation, see
  /// ConfigureSdlGlAttributes); the window must outlive the renderer. Null after one error line.
  static std::unique_ptr<GlRenderer> CreateForWindow(SDL_Window* window);
  /// Asks SDL for an OpenGL ES 3.0 context with 8-bit RGBA; call after SDL's video starts and
  /// before the window is created.
  static void ConfigureSdlGlAttributes();

  ~GlRenderer() override;

  void RenderFrame() override;
  int FrameWidth() const override;
  int FrameHeight() const override;
  bool ReadFramePixels(int x, int y, int w, int h, std::vector<uint8_t>& out) override;
  bool DrawsPixels() const override { return true; }

  /// Texture uploads since creation (how often CPU pixels went to the GPU).
  int64_t TextureUploads() const;
  /// The still layer (see still_layer.h): on by default; off, every frame is drawn in full. Frames
  /// drawn on demand never use it.
  void SetKeepsStillLayer(bool keep);
  /// Frames that started from the still layer, and how many of them drew it again first.
  int64_t FramesFromStillLayer() const;
  int64_t StillLayerRedraws() const;
  /// Renderers the still layer holds now.
  size_t StillLayerRenderers() const;
  /// Textures whose pixels the GPU holds now (each freed once unused for 600 of the game's frames).
  size_t KeptTextures() const;

 private:
  explicit GlRenderer(std::unique_ptr<GlContext> context);
  bool Init();

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<GlState> gl_;
  std::unique_ptr<StillLayer> still_;
};

/// Installs the headless GPU renderer, or, when there is no GPU, the null renderer (after one
/// error line: drawing is off, gameplay goes on). True when the GPU renderer is installed.
bool InstallHeadlessRenderer();
/// The same on a window.
bool InstallWindowRenderer(SDL_Window* window);

}  // namespace engine
