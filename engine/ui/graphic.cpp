/*
 * Keeps two cached meshes for an element, one in local units and one in screen pixels, and feeds
 * the second to the draw list. Setters only raise flags; RebuildIfNeeded compares those flags and
 * the rect transform's version numbers when a mesh is asked for, and redoes just the stale stage.
 * Colour, tint and group alpha are applied in AppendTo. Enabling claims the rect transform's
 * single graphic slot and disabling gives it up.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::~Graphic() = default;

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

// Does not mark the mesh dirty, because AppendTo multiplies the colour in at draw time; subclasses
// that need more override OnColorChanged.
void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  OnColorChanged();
}

void Graphic::SetRaycastTarget(bool target) { raycastTarget_ = target; }

void Graphic::SetStateTint(Color tint) { tint_ = tint; }

// Only sets a flag, so several changes before the next draw cost one rebuild.
void Graphic::SetVerticesDirty() { meshDirty_ = true; }

void Graphic::OnEnable() {
  RectTransform* rect = GetRectTransform();
  if (!rect) {
    Log::Error(
        "UI: {} has a graphic but no RectTransform; create it with GameObject::CreateWith<RectTransform>",
        Name());
    return;
  }
  // The first graphic keeps the slot. One turned away here gets another chance only when OnEnable
  // runs again.
  if (rect->graphic_ && rect->graphic_ != this) {
    Log::Warning("UI: {} already has a graphic; only the first one is drawn", Name());
    return;
  }
  rect->graphic_ = this;
  registeredOn_ = rect;
}

void Graphic::OnDisable() {
  // The slot is cleared only if it still holds this graphic, so another's registration is left
  // alone.
  if (registeredOn_ && registeredOn_->graphic_ == this) registeredOn_->graphic_ = nullptr;
  registeredOn_ = nullptr;
}

// A new rectangle or picture redoes both stages; a new matrix alone redoes only the second,
// without calling PopulateMesh.
void Graphic::RebuildIfNeeded() {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const uint64_t rectVersion = rect->RectVersion();
  if (meshDirty_ || rectVersion != builtRectVersion_ || MeshOutdated()) {
    local_.Clear();
    PopulateMesh(local_);
    meshDirty_ = false;
    builtRectVersion_ = rectVersion;
    screenDirty_ = true;
  }
  const uint64_t matrixVersion = rect->MatrixVersion();
  if (screenDirty_ || matrixVersion != builtMatrixVersion_) {
    const Mat4& m = rect->ScreenMatrix();
    screen_.Clear();
    for (size_t i = 0; i < local_.PartCount(); ++i) {
      const UiMeshPart& from = local_.Part(i);
      // Not PartFor: two parts with the same texture stay apart, as the local mesh had them.
      if (screen_.used == screen_.parts.size()) screen_.parts.emplace_back();
      // Parts are reused through the `used` count, which lets their vertex storage serve again.
      UiMeshPart& to = screen_.parts[screen_.used++];
      to.texture = from.texture;
      to.vertices.resize(from.vertices.size());
      for (size_t v = 0; v < from.vertices.size(); ++v) {
        const UiVertex& src = from.vertices[v];
        to.vertices[v] = {Vec2(m * Vec4(src.position, 0, 1)), src.uv, src.color};
      }
      to.indices = from.indices;
    }
    screenDirty_ = false;
    builtMatrixVersion_ = matrixVersion;
  }
}

const UiMesh& Graphic::LocalMesh() {
  RebuildIfNeeded();
  return local_;
}

const UiMesh& Graphic::ScreenMesh() {
  RebuildIfNeeded();
  return screen_;
}

// Alphas multiply: colour 0.5, tint 0.5 and group 0.5 give 0.125. At zero or below nothing is
// added to the list.
void Graphic::AppendTo(UiDrawList& list, float alpha) {
  RebuildIfNeeded();
  Color factor = MeshColor() * tint_;
  factor.a *= alpha;
  if (factor.a <= 0) return;
  const bool plain = factor == Color::White();
  for (size_t i = 0; i < screen_.PartCount(); ++i) {
    const UiMeshPart& part = screen_.Part(i);
    if (part.indices.empty()) continue;
    if (plain) {
      list.AddTriangles(part.texture, part.vertices, part.indices);
      continue;
    }
    // Tinted vertices go to a scratch buffer so that the cached screen mesh stays untinted for the
    // next draw.
    scratch_.resize(part.vertices.size());
    for (size_t v = 0; v < part.vertices.size(); ++v) {
      scratch_[v] = part.vertices[v];
      scratch_[v].color = part.vertices[v].color * factor;
    }
    list.AddTriangles(part.texture, scratch_, part.indices);
  }
}

}  // namespace engine
