/*
 * Loads the render module's assets from content files. RegisterRenderResourceKinds pairs each
 * asset type and file extension with a loader, and the JSON loaders run in steps: ReadFile fetches
 * the text, ParseJson turns it into an object, and the parser for the kind checks the values and
 * builds the asset. A step that fails logs the reason and returns null or nullopt, which its
 * callers pass on without logging again. Sprites, materials and render targets asked for as
 * textures call Resources::Load in turn, so one load can set off others.
 */
#include "engine/render/render_resources.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/package_kinds.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resources.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Longest side accepted for a target. At four bytes a pixel, 8192 x 8192 already takes 256 MiB.
constexpr int kMaxTargetSide = 8192;

std::optional<std::string> ReadFile(const fs::path& file, std::string_view kind) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{}: cannot read {}", kind, file.string());
    return std::nullopt;
  }
  // The stream-buffer iterators copy every byte, whitespace included. An empty file gives an empty
  // string, not nullopt, so it is left to the parser to judge.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<json> ParseJson(std::string_view text, std::string_view kind, std::string_view name) {
  std::string error;
  auto doc = ParseJsonText(text, error);
  if (!doc) {
    Log::Error("{}: cannot load {}: invalid JSON: {}", kind, name, error);
  } else if (!doc->is_object()) {
    Log::Error("{}: cannot load {}: the file is not a JSON object", kind, name);
    // Dropping a valid document that is an array or a plain value leaves callers one null check,
    // after which they can look up keys; nlohmann's operator[] with a key throws on an array.
    doc.reset();
  }
  return doc;
}

// 2 to 4 numbers into a vector; `minCount` numbers at least. The rest keep `fill`.
std::optional<Vec4> Numbers(const json& value, size_t minCount, Vec4 fill) {
  // The upper limit of 4 keeps the index below inside the Vec4. With a fill of ones, [0.2, 0.4,
  // 0.6] becomes (0.2, 0.4, 0.6, 1).
  if (!value.is_array() || value.size() < minCount || value.size() > 4) return std::nullopt;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return std::nullopt;
    fill[static_cast<int>(i)] = value[i].get<float>();
  }
  return fill;
}

std::shared_ptr<Asset> LoadTexture(const fs::path& file, const std::string&) {
  return Texture2D::LoadPng(file);
}

// A render target is a texture as well; the same object is handed out under both kinds.
std::shared_ptr<Asset> LoadTargetAsTexture(const fs::path&, const std::string& path) {
  return Resources::Load<RenderTexture>(path);
}

std::shared_ptr<Asset> LoadSprite(const fs::path& file, const std::string& path) {
  // Asking Resources for the same path under the texture kind, instead of decoding the file here,
  // lets the sprite share that texture.
  auto texture = Resources::Load<Texture2D>(path);
  if (!texture) return nullptr;
  fs::path sidecar = file;
  // Only the last extension is swapped: "hero.png" looks for "hero.sprite.json" in the same
  // folder.
  sidecar.replace_extension(".sprite.json");
  std::error_code ec;
  // With an error code, exists returns false instead of throwing, so a path that cannot be queried
  // counts as having no sidecar.
  if (!fs::exists(sidecar, ec)) return std::make_shared<Sprite>(texture);
  auto text = ReadFile(sidecar, "Sprite");
  if (!text) return nullptr;
  auto doc = ParseJson(*text, "Sprite", sidecar.string());
  if (!doc) return nullptr;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  if (doc->contains("rect")) {
    // A rect may touch the far edge: in a texture 128 wide, x 64 with width 64 passes (128), while
    // x 65 fails (129).
    auto r = Numbers((*doc)["rect"], 4, Vec4{0});
    if (!r || r->z <= 0 || r->w <= 0 || r->x < 0 || r->y < 0 || r->x + r->z > texture->Width() ||
        r->y + r->w > texture->Height()) {
      Log::Error("Sprite: cannot load {}: \"rect\" must be [x, y, w, h] inside the {}x{} texture",
                 sidecar.string(), texture->Width(), texture->Height());
      return nullptr;
    }
    rect = {r->x, r->y, r->z, r->w};
  }
  if (doc->contains("pivot")) {
    auto p = Numbers((*doc)["pivot"], 2, Vec4{0});
    // Numbers accepts up to four entries, so a third or fourth one that is not zero is refused
    // here.
    if (!p || p->z != 0 || p->w != 0) {
      Log::Error("Sprite: cannot load {}: \"pivot\" must be [x, y]", sidecar.string());
      return nullptr;
    }
    pivot = {p->x, p->y};
  }
  Vec4 border{0, 0, 0, 0};
  if (doc->contains("border")) {
    // Borders are measured against the part shown. A positive width means a rect was read above,
    // where zero and negative sizes are refused; otherwise the whole texture counts.
    const Vec2 size = rect.width > 0 ? rect.Size() : Vec2{texture->Width(), texture->Height()};
    auto b = Numbers((*doc)["border"], 4, Vec4{0});
    // x and z are left and right, y and w bottom and top. On a sprite 32 wide, left 10 with right
    // 22 just fits; left 11 does not.
    if (!b || glm::any(glm::lessThan(*b, Vec4{0})) || b->x + b->z > size.x || b->y + b->w > size.y) {
      Log::Error(
          "Sprite: cannot load {}: \"border\" must be [left, bottom, right, top], each at least 0, "
          "opposite sides together within the {}x{} sprite",
          sidecar.string(), size.x, size.y);
      return nullptr;
    }
    border = *b;
  }
  return std::make_shared<Sprite>(texture, rect, pivot, border);
}

std::shared_ptr<Asset> LoadMaterial(const fs::path& file, const std::string&) {
  auto text = ReadFile(file, "Material");
  return text ? ParseMaterialJson(*text, file.string()) : nullptr;
}

std::shared_ptr<Asset> LoadRenderTexture(const fs::path& file, const std::string&) {
  auto text = ReadFile(file, "RenderTexture");
  return text ? ParseRenderTextureJson(*text, file.string()) : nullptr;
}

std::shared_ptr<Asset> LoadMesh(const fs::path& file, const std::string&) { return Mesh::LoadObj(file); }

}  // namespace

std::shared_ptr<Material> ParseMaterialJson(std::string_view text, std::string_view name) {
  auto doc = ParseJson(text, "Material", name);
  if (!doc) return nullptr;
  auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
    Log::Error("Material: cannot load {}: {}", name, why);
    return nullptr;
  };
  if (!doc->contains("shader") || !(*doc)["shader"].is_string())
    return fail("\"shader\" (a name) is missing");
  const std::string shader = (*doc)["shader"].get<std::string>();
  // Checked before the material is built, so a misspelt shader name fails the load.
  if (!Shaders::Find(shader)) return fail("unknown shader '" + shader + "'");
  auto material = std::make_shared<Material>(shader);
  // Without this key the material keeps the setting it was created with.
  if (doc->contains("transparent")) {
    if (!(*doc)["transparent"].is_boolean()) return fail("\"transparent\" must be true or false");
    material->SetTransparent((*doc)["transparent"].get<bool>());
  }
  // The pointer refers into `doc`, so it is valid only while `doc` lives unchanged. Null means the
  // key is absent; a JSON null is still returned, and fails the object check below.
  auto section = [&](const char* key) -> const json* {
    if (!doc->contains(key)) return nullptr;
    return &(*doc)[key];
  };
  // All four are checked before any is applied. items() also walks arrays, with the indices as
  // keys, so [1, 2] under "floats" would otherwise set properties named "0" and "1".
  for (const char* key : {"textures", "colors", "floats", "vectors"}) {
    const json* s = section(key);
    if (s && !s->is_object()) return fail(std::string("\"") + key + "\" must be an object of properties");
  }
  if (const json* s = section("colors")) {
    for (const auto& [prop, value] : s->items()) {
      // Three numbers give an opaque colour, as alpha keeps the 1 from the fill.
      auto c = Numbers(value, 3, Vec4{1, 1, 1, 1});
      if (!c) return fail("colour " + prop + " must be 3 or 4 numbers");
      material->SetColor(prop, Color::FromVec4(*c));
    }
  }
  if (const json* s = section("floats")) {
    for (const auto& [prop, value] : s->items()) {
      if (!value.is_number()) return fail("float " + prop + " must be a number");
      material->SetFloat(prop, value.get<float>());
    }
  }
  if (const json* s = section("vectors")) {
    for (const auto& [prop, value] : s->items()) {
      auto v = Numbers(value, 2, Vec4{0, 0, 0, 0});
      if (!v) return fail("vector " + prop + " must be 2 to 4 numbers");
      material->SetVector(prop, *v);
    }
  }
  // Textures come last, so a bad colour, float or vector ends the parse before any texture is
  // loaded.
  if (const json* s = section("textures")) {
    for (const auto& [prop, value] : s->items()) {
      // An explicit null empties the slot without the warning that a path which fails to load
      // gets.
      if (value.is_null()) {
        material->SetTexture(prop, nullptr);
        continue;
      }
      if (!value.is_string()) return fail("texture " + prop + " must be a resource path or null");
      auto texture = Resources::Load<Texture2D>(value.get<std::string>());
      // The material stays usable; the slot draws as empty until code sets it.
      if (!texture)
        Log::Warning("Material: {}: texture {} '{}' not found", name, prop, value.get<std::string>());
      material->SetTexture(prop, texture);
    }
  }
  return material;
}

std::shared_ptr<RenderTexture> ParseRenderTextureJson(std::string_view text, std::string_view name) {
  auto doc = ParseJson(text, "RenderTexture", name);
  if (!doc) return nullptr;
  // Missing, fractional and out-of-range sides all become 0, so one test below covers them. 512.0
  // is refused too, being stored as a float. The range is checked in 64 bits because 4294967808
  // could narrow to 512 as an int.
  auto side = [&](const char* key) -> int {
    if (!doc->contains(key) || !(*doc)[key].is_number_integer()) return 0;
    const int64_t v = (*doc)[key].get<int64_t>();
    return v >= 1 && v <= kMaxTargetSide ? static_cast<int>(v) : 0;
  };
  const int w = side("width"), h = side("height");
  if (!w || !h) {
    Log::Error("RenderTexture: cannot load {}: \"width\" and \"height\" must be whole numbers from 1 to {}",
               name, kMaxTargetSide);
    return nullptr;
  }
  Color clear = Color::Clear();
  if (doc->contains("clearColor")) {
    // Three numbers give an opaque clear colour; transparency needs a fourth, such as [1, 1, 1,
    // 0].
    auto c = Numbers((*doc)["clearColor"], 3, Vec4{0, 0, 0, 1});
    if (!c) {
      Log::Error("RenderTexture: cannot load {}: \"clearColor\" must be 3 or 4 numbers", name);
      return nullptr;
    }
    clear = Color::FromVec4(*c);
  }
  return std::make_shared<RenderTexture>(w, h, clear);
}

// Three kinds share ".json", so the type asked for, not the file's content, picks the parser: a
// material file requested as a Texture2D is read as a render target and fails without "width" and
// "height". The nested loads rely on the Texture2D and RenderTexture entries here.
void RegisterRenderResourceKinds() {
  Resources::RegisterKind<Texture2D>({".png"}, LoadTexture);
  Resources::RegisterKind<Texture2D>({".json"}, LoadTargetAsTexture);
  Resources::RegisterKind<Sprite>({".png"}, LoadSprite);
  Resources::RegisterKind<Material>({".json"}, LoadMaterial);
  Resources::RegisterKind<RenderTexture>({".json"}, LoadRenderTexture);
  Resources::RegisterKind<Mesh>({".obj"}, LoadMesh);
  RegisterRenderPackageKinds();
}

}  // namespace engine
