#pragma once
// Sits on every cell of the collection book: a cell belongs to the page it was made for, and hides
// itself as soon as the book shows another page (the book re-activates it when its page returns).
#include "engine/core/behaviour.h"

class BoxScript : public engine::Behaviour {
 public:
  /// The page (UIControl::shared.Collect_Select) the cell was created for, recorded at creation.
  int Collect_Select_Temp = 0;

  void Awake() override;
  /// Deactivates the cell's object while another page is selected.
  void Update() override;
};
