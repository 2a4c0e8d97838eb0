#pragma once
// The base of everything an interface element draws: a colour, whether it takes pointer hits, and
// a mesh in the element's local units that is rebuilt only when its inputs change (the rectangle,
// the picture, the text) and moved to the screen only when the element or an ancestor moved.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"
#include "engine/ui/ui_fwd.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class UiDrawList;

class Graphic : public Behaviour {
 public:
  ~Graphic() override;

  /// The colour every vertex is multiplied by (alpha included).
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  /// Whether pointer ray casts can hit this graphic (true by default).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target);

  /// The element's rect transform; null when the object was made without one (then nothing is
  /// drawn and an error was logged).
  RectTransform* GetRectTransform() const;
  /// Asks for the mesh to be rebuilt before it is next drawn.
  void SetVerticesDirty();

  /// The mesh in local units, rebuilt first if its inputs changed.
  const UiMesh& LocalMesh();
  /// The mesh in screen pixels, rebuilt or moved first if needed.
  const UiMesh& ScreenMesh();
  /// Appends the screen mesh to `list`, colours multiplied by the graphic's colour, the state tint
  /// of its selectable and `alpha` (the canvas groups above it).
  void AppendTo(UiDrawList& list, float alpha);

  /// Colour a selectable applies on top (pressed, disabled); white when none.
  void SetStateTint(Color tint);
  Color StateTint() const { return tint_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Fills `mesh` in local units from the rectangle GetRectTransform()->GetRect().
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  /// What every vertex colour is multiplied by when drawn; the graphic's colour by default.
  virtual Color MeshColor() const { return color_; }
  virtual void OnColorChanged() {}
  /// True when the mesh depends on something that changed without telling (a font atlas grown).
  virtual bool MeshOutdated() const { return false; }

 private:
  void RebuildIfNeeded();

  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool meshDirty_ = true;
  bool screenDirty_ = true;
  uint64_t builtRectVersion_ = 0;
  uint64_t builtMatrixVersion_ = 0;
  UiMesh local_;
  UiMesh screen_;
  std::vector<UiVertex> scratch_;
  RectTransform* registeredOn_ = nullptr;
};

}  // namespace engine
