#pragma once
// The view factory of the second generation: every view is a component on an object made from a
// template of the object-template package, created once, in a fixed order, under one parent, and
// initialised before the next one is made. Later views are drawn above earlier ones.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class UIManager : public engine::Behaviour {
 public:
  /// The parent of every view.
  engine::Ref<engine::Transform> ContentParentTrans;
  /// A full-screen cover that takes every touch while shown.
  engine::Ref<engine::GameObject> AllCover;

  static inline engine::Ref<UIManager> Instance;

  /// Becomes Instance.
  void Init();

  /// The view of type T on a new object from the template `nameStr`, made under
  /// ContentParentTrans; null (after one error line) when the package has no such template or the
  /// template carries no T, in which case nothing of it is left in the scene.
  template <class T>
  T* CreateView(std::string_view nameStr) {
    engine::GameObject* object = Instantiate(nameStr);
    if (!object) return nullptr;
    if (T* view = object->GetComponent<T>()) return view;
    Refuse(object, nameStr);
    return nullptr;
  }

  /// Creates and initialises every view in drawing order: consent, play, start, result,
  /// collection, end, failure, daily reward, box, offline, confirm, box opening. A view whose
  /// template is missing is left out with an error line; the others are still made.
  void LoadUIComplete();
  /// True once LoadUIComplete ran.
  bool Loaded() const { return loaded_; }

  void ShowOrHideAllCover(bool isShow);

  void OnDestroy() override;
  static void ResetClassState();

 private:
  engine::GameObject* Instantiate(std::string_view nameStr);
  void Refuse(engine::GameObject* object, std::string_view nameStr);
  bool loaded_ = false;
};
