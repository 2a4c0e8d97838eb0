/*
 * Draws the scene and the interface with OpenGL ES into an offscreen target that is then presented
 * or read back as pixels. RenderFrame drives it: it makes the context current, waits for queued
 * frames, runs DrawCamera for the cameras by ascending depth, then DrawInterface on top.
 * DrawCamera sorts visible mesh slots into opaque and transparent lists, and the first camera may
 * take part of its opaque list from a still layer instead of drawing it again. GlState is shared
 * by these steps and holds the programs, uploads, frame target and fences. The helpers rely on GL
 * state set by their callers, so their order matters.
 */
#include "engine/render/gl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_state.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/still_layer.h"
#include "engine/render/texture2d.h"
#include "engine/render/ui_draw_list.h"
#include "engine/render/view_volume.h"

namespace engine {
namespace {

// One material slot of one mesh, gathered and drawn within a single DrawCamera call. The pointers
// own nothing: the mesh upload and the material must stay alive until the lists have been drawn.
struct DrawItem {
  const GpuMesh* mesh;
  const Material* material;
  Mat4 model;
  float distance;  // from the camera to the mesh's centre, for sorting transparent items
  bool lit;
};

// Sets the texture and uniforms that vary by material, and needs the mesh program in use. It sets
// them afresh for each item, so nothing carries over from the item before; an untextured material
// gets the white texture for the same reason.
void SetMaterial(GlState& gl, const Material& material, bool lit) {
  const MeshProgram& p = gl.mesh;
  glActiveTexture(GL_TEXTURE0);
  auto main = material.MainTexture();
  glBindTexture(GL_TEXTURE_2D, main ? gl.Texture(*main) : gl.white);
  const Color c = material.MainColor();
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  const Color e = material.GetColor("_EmissionColor", Color::Clear());
  glUniform4f(p.emission, e.r, e.g, e.b, 0.0f);
  glUniform1f(p.lit, lit ? 1.0f : 0.0f);
}

// The faces a material leaves out, by its "_Cull" (0 none, 1 front, 2 back, as Unity's CullMode):
// a closed mesh whose fronts face outwards hides its back faces behind its front ones anyway, so
// culling them leaves the picture as it was and halves the fragments the mesh costs.
int CullOf(const Material& material) { return static_cast<int>(material.GetFloat("_Cull", 0.0f)); }

// A missing "_Cull" reads as 0 and draws both sides, as does a value other than 1 or 2. Which side
// counts as front comes from the winding RenderFrame sets.
void SetCulling(const Material& material) {
  const int cull = CullOf(material);
  if (cull == 1 || cull == 2) {
    glEnable(GL_CULL_FACE);
    glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

// Everything SetMaterial, SetCulling and DrawItems take from an opaque draw.
StillKey KeyOf(const Mesh& mesh, const Material& material, bool lit, const Mat4& model) {
  StillKey key;
  // Ids are paired with versions so that a mesh or texture edited in place gives a new key
  // although it is still the same object.
  key.mesh = mesh.InstanceId();
  key.meshVersion = mesh.Version();
  if (auto texture = material.MainTexture()) {
    key.texture = texture->InstanceId();
    key.textureVersion = texture->Version();
  }
  key.color = material.MainColor();
  key.emission = material.GetColor("_EmissionColor", Color::Clear());
  // SetMaterial sends 0 for this component, so two emissions that differ only in alpha draw alike
  // and must give equal keys.
  key.emission.a = 0;
  key.cull = CullOf(material);
  key.lit = lit;
  key.model = model;
  return key;
}

// Draws in list order with the depth and blend state the caller has set, and leaves culling off
// for whatever draws next.
void DrawItems(GlState& gl, const std::vector<DrawItem>& items, const Mat4& viewProjection) {
  for (const DrawItem& item : items) {
    SetMaterial(gl, *item.material, item.lit);
    SetCulling(*item.material);
    const Mat4 mvp = viewProjection * item.model;
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale. With a
    // scale of (2, 1, 1) positions stretch by 2 along x while normals are scaled by 0.5 there.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(item.model)));
    glUniformMatrix4fv(gl.mesh.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniformMatrix3fv(gl.mesh.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

// Only the first camera clears colour. A later one clears depth alone, so its items cover the
// earlier picture without being hidden by the earlier camera's depths.
void ClearFor(const Camera& camera, bool first) {
  const Color bg = camera.BackgroundColor();
  glClearColor(bg.r, bg.g, bg.b, bg.a);
  glClear(first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

// The first camera's opaque items, drawn from the still layer where it holds (see still_layer.h),
// into the frame's target; false when the layer is not used this frame.
bool DrawOpaqueFromStillLayer(GlState& gl, StillLayer& still, const Camera& camera, const StillView& view,
                              const std::vector<DrawItem>& opaque, const std::vector<StillLayer::Group>& groups,
                              const std::vector<StillKey>& keys) {
  // The three lists describe the same draws: keys has one entry per opaque item, and a group names
  // a run of items belonging to one renderer.
  const StillLayer::Plan plan = still.Decide(view, groups, keys);
  if (!plan.fromLayer) return false;
  std::vector<DrawItem> kept, rest;
  // A renderer's items go to one side together and in order, so an overlay slot still follows its
  // base. A group with first 4 and count 2 copies items 4 and 5.
  for (size_t g = 0; g < groups.size(); ++g) {
    auto& into = plan.kept[g] ? kept : rest;
    into.insert(into.end(), opaque.begin() + static_cast<std::ptrdiff_t>(groups[g].first),
                opaque.begin() + static_cast<std::ptrdiff_t>(groups[g].first + groups[g].count));
  }
  if (plan.redraw) {
    std::string error;
    if (!still.BindForRedraw(view.width, view.height, error)) {
      Log::Error("Renderer: still layer off: {}", error);
      still.SetEnabled(false);
      // The failed bind may have left another framebuffer bound. Returning false makes DrawCamera
      // clear and draw the whole opaque list, so the frame target must be bound again first.
      glBindFramebuffer(GL_FRAMEBUFFER, gl.frameTarget.fbo);
      return false;
    }
    ClearFor(camera, true);
    DrawItems(gl, kept, view.viewProjection);
  }
  // This takes the place of clearing the frame. The remaining items are depth tested against the
  // kept ones, so the copy has to bring depth as well as colour and leave the frame target bound.
  still.CopyTo(gl.frameTarget);
  DrawItems(gl, rest, view.viewProjection);
  return true;
}

// Gathers first and draws afterwards, since transparent items must wait until the opaque ones have
// filled the depth buffer. `still` is null when no layer is kept, and then groups and keys stay
// empty.
void DrawCamera(GlState& gl, StillLayer* still, const Camera& camera, bool first) {
  const Mat4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
  const Vec3 eye = camera.GetTransform()->Position();
  const Light* light = Light::Main();

  std::vector<DrawItem> opaque, transparent;
  std::vector<StillLayer::Group> groups;  // the opaque items by renderer, for the still layer
  std::vector<StillKey> keys;
  for (MeshRenderer* renderer : MeshRenderer::ActiveRenderers()) {
    const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) continue;
    const Mesh& mesh = *filter->SharedMesh();
    const GpuMesh* gpu = gl.Mesh(mesh);
    if (!gpu) continue;
    const Mat4& model = renderer->GetTransform()->LocalToWorldMatrix();
    const Bounds& bounds = mesh.GetBounds();
    // The box is tested with the combined matrix, so the mesh's local bounds serve without being
    // transformed to world space first.
    if (OutsideViewVolume(viewProjection * model, bounds)) continue;
    const Vec3 centre = math::TransformPoint(model, bounds.Center());
    const size_t firstOpaque = opaque.size();
    for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot) {
      auto material = renderer->DrawnMaterial(slot);
      if (!material) continue;
      // Blended with an alpha of 0 (colour times texture), a transparent material changes no pixel.
      if (material->Transparent() && material->MainColor().a <= 0) continue;
      const ShaderDesc* shader = Shaders::Find(material->ShaderName());
      // Without a main light, or with an unknown shader, the item is drawn unlit.
      const bool lit = light && shader && shader->lit;
      DrawItem item{gpu, material.get(), model, glm::length(centre - eye), lit};
      if (material->Transparent()) {
        transparent.push_back(item);
      } else {
        opaque.push_back(item);
        if (still) keys.push_back(KeyOf(mesh, *material, lit, model));
      }
    }
    // With 4 opaque items already listed, a renderer adding 2 records first 4 and count 2. One
    // that added only transparent slots records no group.
    if (still && opaque.size() > firstOpaque) groups.push_back({renderer, firstOpaque, opaque.size() - firstOpaque});
  }
  // Far to near, so nearer overlays blend over farther ones; equal distances keep slot order.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  StillView view;
  view.viewProjection = viewProjection;
  view.background = camera.BackgroundColor();
  view.ambient = Light::Ambient();
  glUseProgram(gl.mesh.id);
  glUniform1i(gl.mesh.tex, 0);
  glUniform3f(gl.mesh.ambient, view.ambient.r, view.ambient.g, view.ambient.b);
  // With no light these uniforms keep old values, which is harmless because no item was marked
  // lit. The view keeps its defaults for the same case.
  if (light) {
    view.lightDirection = glm::normalize(light->Direction());
    view.lightColor = light->GetColor() * light->Intensity();
    glUniform3f(gl.mesh.lightDir, view.lightDirection.x, view.lightDirection.y, view.lightDirection.z);
    glUniform3f(gl.mesh.lightColor, view.lightColor.r, view.lightColor.g, view.lightColor.b);
  }
  view.width = gl.frameTarget.width;
  view.height = gl.frameTarget.height;
  glEnable(GL_DEPTH_TEST);
  // A second material on the same mesh (an overlay) lies at the same depth and must pass.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // `view` must be complete by now, as the layer is judged by it. When the layer is used, the
  // clear and the opaque draws here are skipped.
  if (!(first && still && DrawOpaqueFromStillLayer(gl, *still, camera, view, opaque, groups, keys))) {
    ClearFor(camera, first);
    DrawItems(gl, opaque, viewProjection);
  }
  // Transparent items are still tested against opaque depth but write none, so one cannot hide
  // another that is drawn after it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage survives. Alpha 0.5 over 1 gives 0.5 +
  // 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawItems(gl, transparent, viewProjection);
  // glClear leaves depth untouched while depth writes are off, so they are turned on again for the
  // next clear.
  glDepthMask(GL_TRUE);
}

// Rebuilds the interface geometry on each call and draws its batches in list order without a depth
// test, so later ones cover earlier ones.
void DrawInterface(GlState& gl, int width, int height) {
  UiDrawList list;
  list.SetView({0, 0, static_cast<float>(width), static_cast<float>(height)});
  UiLayers::Build(list);
  if (list.batches.empty() || list.vertices.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(gl.ui.id);
  glUniform2f(gl.ui.screen, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(gl.ui.tex, 0);
  // The vertex array comes first because it records the index buffer binding and the attribute
  // pointers set below.
  glBindVertexArray(gl.uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.uiVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.uiIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glActiveTexture(GL_TEXTURE0);
  const uint32_t indexCount = static_cast<uint32_t>(list.indices.size());
  bool blending = true;
  for (const UiBatch& batch : list.batches) {
    // A batch reaching past the index buffer is skipped. With 12 indices, first 6 and count 6 is
    // drawn, while first 6 and count 9 is not.
    if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > indexCount) continue;
    bool opaqueTexture = true;  // the white texture
    glBindTexture(GL_TEXTURE_2D, batch.texture ? gl.Texture(*batch.texture, &opaqueTexture) : gl.white);
    // An opaque part replaces what lies below it: blending would read the frame for nothing.
    if (const bool blend = !(batch.opaqueColours && opaqueTexture); blend != blending) {
      blending = blend;
      blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }
    if (batch.clip) {
      glEnable(GL_SCISSOR_TEST);
      const Rect& r = batch.clipRect;
      // GL rejects a negative scissor size, so it is raised to 0, which lets no pixel through.
      glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), std::max(0, static_cast<GLsizei>(r.width)),
                std::max(0, static_cast<GLsizei>(r.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // The last argument is a byte offset into the bound index buffer: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
  }
  // A scissor left on would also clip the next frame's clear.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context)
    : context_(std::move(context)), gl_(std::make_unique<GlState>()), still_(std::make_unique<StillLayer>()) {}

// GL objects can only be deleted with their context current, so this happens before the members,
// the context among them, are destroyed. If it cannot be made current, the deletions are skipped.
GlRenderer::~GlRenderer() {
  if (context_ && context_->MakeCurrent()) {
    still_->Release();
    gl_->Release();
  }
}

// Does not make the context current itself, so the creating function must hand over one that
// already is.
bool GlRenderer::Init() {
  std::string error;
  if (!gl_->Init(error)) {
    Log::Error("Renderer: cannot set up OpenGL ES ({}): {}", context_->Describe(), error);
    return false;
  }
  Log::Info("Renderer: OpenGL ES on {}", context_->Describe());
  return true;
}

std::unique_ptr<GlRenderer> GlRenderer::CreateHeadless() {
  std::string error;
  auto context = GlContext::CreateSurfaceless(error);
  if (!context) {
    Log::Error("Renderer: no GPU, drawing is off: {}", error);
    return nullptr;
  }
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(context)));
  return renderer->Init() ? std::move(renderer) : nullptr;
}

std::unique_ptr<GlRenderer> GlRenderer::CreateForWindow(SDL_Window* window) {
  std::string error;
  auto context = GlContext::CreateForWindow(window, error);
  if (!context) {
    Log::Error("Renderer: no GPU, drawing is off: {}", error);
    return nullptr;
  }
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(std::move(context)));
  return renderer->Init() ? std::move(renderer) : nullptr;
}

// SDL applies these attributes when it creates the window, so this must be called before that.
void GlRenderer::ConfigureSdlGlAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The due flag is cleared before anything can fail, so a skipped frame is not tried again by the
// next read.
void GlRenderer::RenderFrame() {
  frameDue_ = false;
  if (!context_->MakeCurrent()) {
    Log::Error("Renderer: cannot make the GL context current; frame skipped");
    return;
  }
  const int w = Screen::Width(), h = Screen::Height();
  std::string error;
  if (!gl_->frameTarget.Ensure(w, h, error)) {
    Log::Error("Renderer: {}; frame skipped", error);
    return;
  }
  // Waiting comes after MakeCurrent, as fences need the context, and before this frame issues its
  // draws and uploads.
  gl_->fences.WaitForRoom();
  // Uploads age by the game's frames, not by the frames drawn: on demand a level draws only its
  // photo, and each level's fresh nail canvases would otherwise stay on the GPU for 600 levels.
  gl_->frame = std::max(gl_->frame + 1, FramesAsked());
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->frameTarget.fbo);
  glViewport(0, 0, w, h);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // our front faces run clockwise
  glDepthMask(GL_TRUE);
  const std::vector<Camera*> cameras = Camera::AllCameras();
  // Otherwise the first camera does the clearing; without one, the interface would be drawn over
  // the previous frame.
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // On demand frames are far apart: the still layer would rarely hold and would keep a second
  // screen of pixels for nothing.
  const bool keepStill = still_->Enabled() && !DrawsOnDemand();
  // Runs on each frame without a layer, so releasing one that holds nothing must be allowed.
  if (!keepStill) still_->Release();
  for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*gl_, keepStill ? still_.get() : nullptr, *cameras[i], i == 0);
  DrawInterface(*gl_, w, h);
  if (gl_->frame - gl_->lastCollect >= 60) gl_->Collect();
  if (GLenum err = glGetError(); err != GL_NO_ERROR) Log::Error("Renderer: GL error 0x{:04x} in frame", err);
  // Recorded only once the frame is drawn, so ReadFramePixels checks its bounds against the size
  // of the picture really there.
  gl_->frameWidth = w;
  gl_->frameHeight = h;
  context_->Present(gl_->frameTarget.fbo, w, h);
  // The fence follows Present so that it covers the commands issued there too.
  gl_->fences.EndFrame();
  ++framesDrawn_;
}

// A frame that is due on demand will be drawn at the screen's size when it is read.
int GlRenderer::FrameWidth() const { return FrameDue() ? Screen::Width() : gl_->frameWidth; }
int GlRenderer::FrameHeight() const { return FrameDue() ? Screen::Height() : gl_->frameHeight; }
int64_t GlRenderer::TextureUploads() const { return gl_->textureUploads; }
// Takes effect at the next RenderFrame, which releases a disabled layer while the context is
// current.
void GlRenderer::SetKeepsStillLayer(bool keep) { still_->SetEnabled(keep); }
int64_t GlRenderer::FramesFromStillLayer() const { return still_->FramesFromLayer(); }
int64_t GlRenderer::StillLayerRedraws() const { return still_->Redraws(); }
size_t GlRenderer::StillLayerRenderers() const { return still_->Held(); }
size_t GlRenderer::KeptTextures() const { return gl_->KeptTextures(); }

// Draws a due frame first. A rectangle outside the frame, or a read before any frame was drawn,
// returns false with `out` untouched; an empty rectangle inside it succeeds with no bytes.
bool GlRenderer::ReadFramePixels(int x, int y, int w, int h, std::vector<uint8_t>& out) {
  if (FrameDue()) RenderFrame();
  if (gl_->frameWidth <= 0 || x < 0 || y < 0 || w < 0 || h < 0 || x + w > gl_->frameWidth ||
      y + h > gl_->frameHeight || !context_->MakeCurrent()) {
    return false;
  }
  out.resize(static_cast<size_t>(w) * h * 4);
  if (out.empty()) return true;
  glBindFramebuffer(GL_FRAMEBUFFER, gl_->frameTarget.fbo);
  // Rows must be packed tightly to fit `out`. At width 3 a row is 12 bytes, and an alignment of 8
  // would pad it to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's rows start at the bottom too: the bytes come out in our order.
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return glGetError() == GL_NO_ERROR;
}

bool InstallHeadlessRenderer() {
  auto renderer = GlRenderer::CreateHeadless();
  // Taken before the move empties the pointer. Install is called even with null, so a failed
  // creation still replaces the installed renderer.
  const bool gpu = renderer != nullptr;
  Renderer::Install(std::move(renderer));
  return gpu;
}

bool InstallWindowRenderer(SDL_Window* window) {
  auto renderer = GlRenderer::CreateForWindow(window);
  const bool gpu = renderer != nullptr;
  Renderer::Install(std::move(renderer));
  return gpu;
}

}  // namespace engine
