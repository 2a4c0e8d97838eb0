#pragma once
// The GPU side of the renderer: programs, the frame's framebuffer, and the uploads of CPU
// textures and meshes keyed by their instance ids. Internal to the GPU renderer; every call needs
// the renderer's context current.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/gl_frame_fences.h"

namespace engine {

class Mesh;
class Texture2D;

struct MeshProgram {
  GLuint id = 0;
  GLint mvp = -1, normalMatrix = -1, tex = -1, color = -1, emission = -1, lit = -1, lightDir = -1,
        lightColor = -1, ambient = -1;
};

struct UiProgram {
  GLuint id = 0;
  GLint screen = -1, tex = -1;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

/// A framebuffer with an RGBA8 colour and a 24-bit depth buffer.
struct GlTarget {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;

  /// Makes it width x height (recreated when the size changed); false with `error` set.
  bool Ensure(int w, int h, std::string& error);
  void Release();
};

struct GlState {
  MeshProgram mesh;
  UiProgram ui;
  GLuint white = 0;  // 1 x 1 white texture for materials and batches without one
  GlTarget frameTarget;                 // what each frame is drawn into and read back from
  int frameWidth = 0, frameHeight = 0;  // size of the last drawn frame; 0 before the first
  GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
  int64_t frame = 0;        // the game's frame of the latest draw (see RenderFrame)
  int64_t lastCollect = 0;  // the frame of the last Collect
  int64_t textureUploads = 0;
  GlFrameFences fences;

  /// Compiles the programs and makes the white texture; false with `error` set.
  bool Init(std::string& error);
  /// Frees every GL object (the context must still be current).
  void Release();
  /// The GL texture showing `texture`'s pixels, uploaded when its version changed; `opaque`, when
  /// given, is set to whether every pixel's alpha is 1.
  GLuint Texture(const Texture2D& texture, bool* opaque = nullptr);
  /// The GL buffers of `mesh`, uploaded when its version changed; null for an empty mesh.
  const GpuMesh* Mesh(const engine::Mesh& mesh);
  /// Frees uploads not used for a while (their CPU objects are probably gone).
  void Collect();
  size_t KeptTextures() const { return textures_.size(); }

 private:
  struct TextureEntry {
    GLuint id = 0;
    uint64_t version = 0;
    int64_t lastUsed = 0;
    bool opaque = false;
  };
  struct MeshEntry {
    GpuMesh gpu;
    uint64_t version = 0;
    int64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, TextureEntry> textures_;
  std::unordered_map<uint64_t, MeshEntry> meshes_;
};

}  // namespace engine
