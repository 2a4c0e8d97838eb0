#pragma once
// The base of the controls the player presses. A control is interactable when its own flag is
// set and no canvas group above it says otherwise; a control that is not still takes pointer
// hits (it blocks what lies below) but ignores them. Its target graphic is tinted by state.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_fwd.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

struct SelectableColors {
  Color normal = Color::White();
  Color pressed = Color::FromBytes(200, 200, 200, 255);
  Color disabled = Color::FromBytes(200, 200, 200, 128);
};

class Selectable : public Behaviour, public PointerHandler {
 public:
  ~Selectable() override;

  /// The control's own flag (true by default).
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// The own flag, the enabled state and every canvas group above that applies.
  bool IsInteractable() const;
  /// Whether a pointer is holding it down now.
  bool IsPressed() const { return pressed_; }

  /// The graphic that shows the state; the graphic on this object unless set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  SelectableTransition Transition() const { return transition_; }
  void SetTransition(SelectableTransition transition);
  const SelectableColors& Colors() const { return colors_; }
  void SetColors(const SelectableColors& colors);
  /// Applies the tint of the current state to the target graphic (the canvas does it each frame).
  void ApplyStateTint(bool interactableInContext);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> target_;
  bool targetSet_ = false;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  SelectableColors colors_;
  RectTransform* registeredOn_ = nullptr;
};

}  // namespace engine
