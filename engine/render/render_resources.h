#pragma once
// The render module's resource kinds. Content files, by extension:
//   texture        .png   (RGBA8; also any render target, so Load<Texture2D> reaches those too)
//   sprite         .png   the whole texture (the same shared Texture2D), or the part that an
//                         optional sidecar "<name>.sprite.json" gives:
//                         {"rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t]}
//                         (pixels from the lower-left; pivot 0 to 1, default centre; border: the
//                         sides a sliced image keeps at their size, in pixels, default none)
//   material       .json  {"shader": "Standard", "transparent": false,
//                          "textures": {"_MainTex": "Textrue/Skin1"},
//                          "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Size": 3.5},
//                          "vectors": {"_UV": [0.5, 0.5, 0, 0]}}; colours take 3 or 4 numbers,
//                         vectors 2 to 4; textures name resource paths (null leaves a slot empty)
//   render target  .json  {"width": 512, "height": 512, "clearColor": [1, 1, 1, 0]}
//   mesh           .obj   Wavefront OBJ (see Mesh::LoadObj)
// A damaged file (bad PNG, invalid JSON, unknown shader, OBJ index out of range) logs one error
// naming the file and loads as none.
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Material;
class RenderTexture;

/// Registers every kind above with Resources. Call once at start-up (idempotent).
void RegisterRenderResourceKinds();

/// Parses material JSON; null after logging `name` and the reason.
std::shared_ptr<Material> ParseMaterialJson(std::string_view text, std::string_view name);
/// Parses render-target JSON; null after logging `name` and the reason.
std::shared_ptr<RenderTexture> ParseRenderTextureJson(std::string_view text, std::string_view name);

}  // namespace engine
