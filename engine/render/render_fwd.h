#pragma once
// Forward declarations of the render module, so that headers can name its types cheaply.

namespace engine {
class Texture2D;
class RenderTexture;
class Sprite;
class Mesh;
class Material;
struct ShaderDesc;
class Shaders;
class Graphics;
class MeshFilter;
class MeshRenderer;
class Camera;
class Light;
class Renderer;
class NullRenderer;
class GlRenderer;
class UiDrawList;
class UiLayers;
}  // namespace engine
