#pragma once
// The second generation's interface canvas, for its start-up scene to call: a 1080 x 1920 design
// scaled to the screen ("expand", as the live interface), an event system, the parent of every
// view, the full-screen cover, and the holder "UIManager" with the view factory (Init run), the
// rewarded offers, the offline stamp and the card capture tool. The progress store's refreshes
// and the daily reward manager's view are connected to the views here. The views themselves
// are made later by UIManager::LoadUIComplete, once the object-template package is open.
#include "engine/core/object.h"
#include "engine/ui/ui_fwd.h"

class UIManager;
class RewardedOffers;
class BookPicControl;

namespace engine {
class GameObject;
}

namespace content::views2 {

struct ViewCanvas {
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> root;
  engine::Ref<engine::RectTransform> content;  // ContentParentTrans
  engine::Ref<engine::GameObject> cover;       // AllCover
  engine::Ref<UIManager> manager;
  engine::Ref<RewardedOffers> offers;
  engine::Ref<BookPicControl> capture;
};

/// Builds the canvas and its holder; call once, after DataManager::Init.
ViewCanvas SetUpViewCanvas();

}  // namespace content::views2
