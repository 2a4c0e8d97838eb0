#pragma once
// The two components that put a mesh on screen: MeshFilter holds the mesh, MeshRenderer the
// materials it is drawn with. Each material draws the whole mesh, in order (a nail draws its
// painted target and then the hint overlay over it).
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  explicit MeshFilter(std::shared_ptr<Mesh> mesh = nullptr) : mesh_(std::move(mesh)) {}

  /// The mesh as shared with other filters (null: nothing to draw or hit).
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// This filter's own copy of the mesh, made on the first call (later calls return the same);
  /// null when there is no mesh.
  std::shared_ptr<Mesh> GetMesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

class MeshRenderer final : public Behaviour {
 public:
  explicit MeshRenderer(std::shared_ptr<Material> material = nullptr);

  /// The shared material of the first slot (null when there is none), as loaded.
  std::shared_ptr<Material> SharedMaterial() const;
  /// Replaces the first slot (dropping this renderer's copy of it).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  /// This renderer's own copy of the first material, made on the first call; from then on the
  /// renderer draws the copy, so changes to it show on this object only. Null without material.
  std::shared_ptr<Material> GetMaterial();
  /// Own copies of every slot.
  std::vector<std::shared_ptr<Material>> GetMaterials();
  /// What each slot draws now: the own copy where one was made, else the shared material.
  std::shared_ptr<Material> DrawnMaterial(size_t slot) const;
  size_t MaterialCount() const { return shared_.size(); }

  /// Enabled renderers on active objects, in the order they were enabled (the draw list).
  static std::vector<MeshRenderer*> ActiveRenderers();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<std::shared_ptr<Material>> instances_;  // null where no copy was asked for
};

}  // namespace engine
