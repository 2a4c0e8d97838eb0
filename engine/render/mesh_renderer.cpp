/*
 * Holds the meshes and material slots of drawable objects and the list of enabled renderers. A
 * renderer keeps two arrays of equal length: shared materials, and its own copies, which stay null
 * until asked for. DrawnMaterial prefers the copy, so replacing a shared material must also clear
 * the copy in that slot.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {
namespace {

std::vector<Ref<MeshRenderer>>& EnabledRenderers() {
  static std::vector<Ref<MeshRenderer>> list;
  return list;
}

const StaticReset kReset("MeshRenderer", [] { EnabledRenderers().clear(); });

}  // namespace

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  // The copy replaces the shared pointer, so SharedMesh returns the copy too from then on.
  if (mesh_ && !owned_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    mesh_->SetPath(mesh_->Path() + " (Instance)");
    owned_ = true;
  }
  return mesh_;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material) {
  // A null material leaves no slots at all, whereas SetSharedMaterial(nullptr) on an empty
  // renderer adds one empty slot.
  if (material) SetSharedMaterial(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return shared_.empty() ? nullptr : shared_[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (shared_.empty()) {
    shared_.push_back(std::move(material));
    // Grows together with shared_, since the other methods index both with the same slot.
    instances_.push_back(nullptr);
  } else {
    shared_[0] = std::move(material);
    instances_[0] = nullptr;
  }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  instances_.assign(shared_.size(), nullptr);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  if (shared_.empty() || !shared_[0]) return nullptr;
  if (!instances_[0]) instances_[0] = shared_[0]->Instantiate();
  return instances_[0];
}

std::vector<std::shared_ptr<Material>> MeshRenderer::GetMaterials() {
  for (size_t i = 0; i < shared_.size(); ++i) {
    // Empty slots stay null in the result, so positions still match the shared list.
    if (shared_[i] && !instances_[i]) instances_[i] = shared_[i]->Instantiate();
  }
  return instances_;
}

std::shared_ptr<Material> MeshRenderer::DrawnMaterial(size_t slot) const {
  if (slot >= shared_.size()) return nullptr;
  return instances_[slot] ? instances_[slot] : shared_[slot];
}

void MeshRenderer::OnEnable() { EnabledRenderers().push_back(this); }

void MeshRenderer::OnDisable() {
  // Entries whose renderer no longer exists are removed in the same pass.
  std::erase_if(EnabledRenderers(), [this](const Ref<MeshRenderer>& r) { return r.Get() == this || !r; });
}

std::vector<MeshRenderer*> MeshRenderer::ActiveRenderers() {
  auto& list = EnabledRenderers();
  // Dead references must go first, because the loop below dereferences each entry unchecked. The
  // returned raw pointers do not keep their renderers alive.
  std::erase_if(list, [](const Ref<MeshRenderer>& r) { return !r; });
  std::vector<MeshRenderer*> out;
  out.reserve(list.size());
  for (const auto& r : list) {
    if (r->IsActiveAndEnabled()) out.push_back(r.Get());
  }
  return out;
}

}  // namespace engine
