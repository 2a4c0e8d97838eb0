/*
 * Links the two shader programs and keeps CPU textures and meshes mirrored as GL objects in two
 * caches keyed by instance id. Init has to succeed before anything can be drawn. Texture and Mesh
 * then return a cached entry, or upload again when its stored version differs from the object's,
 * and stamp it with the current frame. Collect compares that stamp with the frame counter, so
 * nothing is freed unless the counter advances. Release empties the caches through Collect and
 * deletes the rest. GlTarget separately manages one framebuffer and its two renderbuffers.
 */
#include "engine/render/gl_state.h"

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// Uploads unused for this many frames are freed: about ten seconds at 60 frames per second.
constexpr int64_t kKeepFrames = 600;

// Lit per vertex: the diffuse term changes slowly over the game's smooth, finely divided meshes,
// so interpolating it gives the per-pixel picture (within a few levels at silhouettes) for a
// fraction of the software renderer's fragment work. Both sides' terms go down, and the
// fragment picks the one facing the camera (lighting is two-sided). Unlit gives a factor of 1.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform float uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
out vec3 vFrontLight;
out vec3 vBackLight;
void main() {
  float facing = dot(normalize(uNormalMatrix * aNormal), -uLightDir);
  vFrontLight = mix(vec3(1.0), uAmbient + uLightColor * max(facing, 0.0), uLit);
  vBackLight = mix(vec3(1.0), uAmbient + uLightColor * max(-facing, 0.0), uLit);
  vUv = aUv;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Emission is added after the light factor, so it shows at full strength in the dark. Alpha comes
// from texture and colour alone; light and the emission's alpha never change it.
const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec3 vFrontLight;
in vec3 vBackLight;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec4 uEmission;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTex, vUv) * uColor;
  fragColor = vec4(base.rgb * (gl_FrontFacing ? vFrontLight : vBackLight) + uEmission.rgb, base.a);
}
)";

// Positions arrive in pixels and are mapped to clip space: with uScreen.x = 800, x = 0 becomes -1,
// 400 becomes 0 and 800 becomes 1. Y is not flipped, so y = 0 is the bottom edge.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Returns 0 on failure, which GL never hands out as a shader name, so callers can test the result
// directly. The failed shader is deleted here and its log, cut to fit the buffer, goes into
// `error`.
GLuint Compile(GLenum type, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    // The vertex shader already exists at this point and no program owns it yet, so it must be
    // deleted by hand.
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it together with the program. Doing this
  // before the link check covers both the success and the failure path.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("program does not link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace

bool GlState::Init(std::string& error) {
  mesh.id = Link(kMeshVertex, kMeshFragment, error);
  ui.id = Link(kUiVertex, kUiFragment, error);
  // A program that did link keeps its id here, so Release can still delete it after a failed Init.
  if (!mesh.id || !ui.id) return false;
  const GLuint m = mesh.id;
  // Locations belong to one linked program, so they must be fetched again if it is ever relinked.
  // A name the linker dropped gives -1, which glUniform calls silently ignore.
  mesh.mvp = glGetUniformLocation(m, "uMvp");
  mesh.normalMatrix = glGetUniformLocation(m, "uNormalMatrix");
  mesh.tex = glGetUniformLocation(m, "uTex");
  mesh.color = glGetUniformLocation(m, "uColor");
  mesh.emission = glGetUniformLocation(m, "uEmission");
  mesh.lit = glGetUniformLocation(m, "uLit");
  mesh.lightDir = glGetUniformLocation(m, "uLightDir");
  mesh.lightColor = glGetUniformLocation(m, "uLightColor");
  mesh.ambient = glGetUniformLocation(m, "uAmbient");
  ui.screen = glGetUniformLocation(ui.id, "uScreen");
  ui.tex = glGetUniformLocation(ui.id, "uTex");

  const uint8_t whitePixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
  // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would be
  // incomplete and sample as black, so a filter without mipmaps must be set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glGenVertexArrays(1, &uiVao);
  glGenBuffers(1, &uiVbo);
  glGenBuffers(1, &uiIbo);
  // One check at the end suffices because GL keeps an error flag raised until it is queried.
  if (glGetError() != GL_NO_ERROR) {
    error = "GL error while setting up";
    return false;
  }
  return true;
}

// When the size already matches, this returns without binding anything, while a fresh build leaves
// the new framebuffer bound. Callers should therefore bind `fbo` themselves rather than rely on
// the binding afterwards.
bool GlTarget::Ensure(int w, int h, std::string& error) {
  if (fbo && w == width && h == height) return true;
  Release();
  width = w;
  height = h;
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(1, &color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the " + std::to_string(w) + "x" + std::to_string(h) + " framebuffer is incomplete";
    // Dropping the half-built target resets `fbo` to 0, so the next Ensure tries again instead of
    // taking the early return with a broken framebuffer.
    Release();
    return false;
  }
  return true;
}

void GlTarget::Release() {
  // `fbo` stands for all three objects, which are created and deleted together, so a second call
  // does nothing.
  if (!fbo) return;
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &color);
  glDeleteRenderbuffers(1, &depth);
  fbo = color = depth = 0;
  width = height = 0;
}

// On a cache hit the texture is returned without being bound; only an upload binds it. Filter and
// wrap are also set only during an upload, so a change to them reaches the GPU only along with a
// new Version().
GLuint GlState::Texture(const Texture2D& texture, bool* opaque) {
  TextureEntry& e = textures_[texture.InstanceId()];
  // Stamped before the version check, so a texture that never changes still counts as used and
  // survives Collect.
  e.lastUsed = frame;
  if (e.id && e.version == texture.Version()) {
    if (opaque) *opaque = e.opaque;
    return e.id;
  }
  if (!e.id) glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows run bottom up on both sides: texture coordinate (0, 0) is the first pixel.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Data().data());
  const GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  e.version = texture.Version();
  const std::span<const uint8_t> bytes = texture.Data();
  e.opaque = true;
  // Alpha is every fourth byte starting at 3, so a 2 x 1 texture is checked at bytes 3 and 7. The
  // loop stops at the first value below 255, and the result is cached so that hits skip the scan.
  for (size_t a = 3; a < bytes.size() && e.opaque; a += 4) e.opaque = bytes[a] == 255;
  if (opaque) *opaque = e.opaque;
  ++textureUploads;
  return e.id;
}

// The returned pointer stays valid while other meshes are added, since unordered_map does not move
// its elements, but it dangles once Collect erases the entry. An empty mesh returns before the
// cache is touched, so any earlier upload of it simply ages out.
const GpuMesh* GlState::Mesh(const engine::Mesh& m) {
  if (m.positions.empty() || m.indices.empty()) return nullptr;
  MeshEntry& e = meshes_[m.InstanceId()];
  e.lastUsed = frame;
  if (e.gpu.vao && e.version == m.Version()) return &e.gpu;
  if (!e.gpu.vao) {
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(1, &e.gpu.vbo);
    glGenBuffers(1, &e.gpu.ibo);
  }
  // Interleaved position, normal, uv; missing arrays read as an up normal and uv (0, 0).
  const size_t n = m.positions.size();
  std::vector<float> vertices;
  vertices.reserve(n * 8);
  for (size_t i = 0; i < n; ++i) {
    const Vec3 p = m.positions[i];
    const Vec3 nrm = i < m.normals.size() ? m.normals[i] : Vec3{0, 1, 0};
    const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2{0, 0};
    vertices.insert(vertices.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y});
  }
  // Indices past the vertices would read outside the buffer on some drivers: drop such triangles.
  std::vector<uint32_t> indices;
  indices.reserve(m.indices.size());
  // Writing the test as t + 2 < size avoids unsigned wrap-around on short arrays and skips an
  // incomplete last triangle: 7 indices give t = 0 and 3, and the seventh is ignored.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    if (m.indices[t] < n && m.indices[t + 1] < n && m.indices[t + 2] < n) {
      indices.insert(indices.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
    }
  }
  // The vertex array must be bound first, because it records the index buffer binding and the
  // attribute pointers set below.
  glBindVertexArray(e.gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  // Eight floats make 32 bytes per vertex, with the position at byte 0, the normal at 12 and the
  // uv at 24. The offsets must follow the order of the insert above and the shader's locations.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbinding keeps a later index buffer bind from replacing the one recorded in this mesh's
  // vertex array.
  glBindVertexArray(0);
  // Counts the kept indices, not the mesh's own, so a draw never runs past the uploaded buffer. It
  // can be 0 when every triangle was dropped.
  e.gpu.indexCount = static_cast<GLsizei>(indices.size());
  e.version = m.Version();
  return &e.gpu;
}

void GlState::Collect() {
  lastCollect = frame;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The comparison is strict: an entry last used in frame 100 is kept at frame 700 and freed at
    // 701.
    if (frame - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame - it->second.lastUsed > kKeepFrames) {
      glDeleteVertexArrays(1, &it->second.gpu.vao);
      glDeleteBuffers(1, &it->second.gpu.vbo);
      glDeleteBuffers(1, &it->second.gpu.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlState::Release() {
  fences.Release();
  // Pushes the counter 601 frames on, so even an entry used in the current frame is older than the
  // limit and Collect deletes everything.
  frame += kKeepFrames + 1;
  Collect();
  frameTarget.Release();
  if (white) glDeleteTextures(1, &white);
  if (uiVao) glDeleteVertexArrays(1, &uiVao);
  if (uiVbo) glDeleteBuffers(1, &uiVbo);
  if (uiIbo) glDeleteBuffers(1, &uiIbo);
  if (mesh.id) glDeleteProgram(mesh.id);
  if (ui.id) glDeleteProgram(ui.id);
  // Zeroed names make a second Release skip these deletes.
  white = uiVao = uiVbo = uiIbo = mesh.id = ui.id = 0;
}

}  // namespace engine
