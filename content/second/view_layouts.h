#pragma once
// The layouts of the second generation's views on the 1080 x 1920 design, as the view templates
// build them: each makes the view's tree from the generated art under `parent`, puts the view's
// component on its root with every reference set, and binds its buttons to the view's handlers.
// A view's root fills its parent; everything inside is placed from the root's edges or centre, or
// from the edges of the view's rows along the screen's top and bottom (EdgeRows, layout_kit.h),
// which the screen fit moves out to a taller or wider screen's edges.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class StartView;

namespace content::views2 {

inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

/// Whether `view` (a template name of frontend2::kViewTemplates) has a layout.
bool HasViewLayout(std::string_view view);
/// Builds view `view` under `parent`; null (after one error line) for a view without a layout.
engine::GameObject* BuildViewLayout(std::string_view view, engine::Transform* parent);

// One builder per view, in content/second/layout_*.cpp.
engine::GameObject* BuildConsentView(engine::Transform* parent);
engine::GameObject* BuildPlayView(engine::Transform* parent);
engine::GameObject* BuildStartView(engine::Transform* parent);
engine::GameObject* BuildResultView(engine::Transform* parent);
engine::GameObject* BuildBookPicView(engine::Transform* parent);
engine::GameObject* BuildEndView(engine::Transform* parent);
engine::GameObject* BuildFailView(engine::Transform* parent);
engine::GameObject* BuildDailyRewardView(engine::Transform* parent);
engine::GameObject* BuildBoxRewardView(engine::Transform* parent);
engine::GameObject* BuildOfflineView(engine::Transform* parent);
engine::GameObject* BuildConfirmView(engine::Transform* parent);
engine::GameObject* BuildBoxRewardOpenView(engine::Transform* parent);
/// The home screen's unlock offer under its root `root`, hidden, set on `view` and bound to it.
void BuildUnlockOffer(engine::Transform* root, StartView* view);

}  // namespace content::views2
