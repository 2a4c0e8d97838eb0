#include "content/live/interface_live.h"

#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_elements.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tables/panel_layout.h"

namespace content {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

std::shared_ptr<Sprite> LogoArt() {
  return art::Cached("Logo", [] {
    art::ArtCanvas c(900, 600);
    art::DrawHeart(c, {170, 60, 560, 540});
    c.DrawWord("Nail Art", art::BannerWord(170), {10, 250, 880, 230});
    art::DrawPlate(c, {250, 130, 400, 110}, art::PillLook(palette::kLilac, palette::kLilacDeep));
    c.DrawWord("SALON", art::ButtonWord(64, palette::kLilacDeep), {280, 144, 340, 92});
    return c.ToSprite();
  });
}

GameObject* Holder(const char* name, Transform* canvas) {
  return ui::Element(name, canvas, anchor::kCentre, {0, 0}, {0, 0})->GetGameObject();
}

}  // namespace

GameObject* FindBelow(Transform* node, std::string_view name) {
  for (Transform* child : node->Children()) {
    if (child->GetGameObject()->Name() == name) return child->GetGameObject();
    if (GameObject* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

namespace sections {

void BuildOverlays(LiveInterface& ui, Transform* canvas) {
  ui.WhileScreen = ui::AddImage(ui::Stretch("WhileScreen", canvas), nullptr, {1, 1, 1, 0}, false);

  ui::TextStyle debug;
  debug.size = 26;
  debug.colour = {palette::kPlumSoft.r, palette::kPlumSoft.g, palette::kPlumSoft.b, 0.7f};
  debug.bold = false;
  debug.alignment = TextAnchor::LowerLeft;
  ui.experiment_group_Debug = ui::AddText(
      ui::Element("experiment_group_Debug", canvas, anchor::kBottomLeft, {16, 12}, {600, 40}, {0, 0}), "",
      debug);
  // A tester's label: the advertising front shows it in debug mode only.
  ui.experiment_group_Debug->GetGameObject()->SetActive(false);

  ui.LOGO_BG =
      ui::AddImage(ui::Stretch("LOGO_BG", canvas),
                   art::Gradient("LogoBackground", palette::kBlush, palette::kCream), Color::White(), false);
  ui.LOGO = ui::AddImage(ui::Element("LOGO", canvas, anchor::kCentre, {0, 60}, {900, 600}), LogoArt(),
                         Color::White(), false);
}

}  // namespace sections

LiveInterface BuildLiveInterface() {
  LiveInterface ui;
  GameObject* root = GameObject::CreateWith<RectTransform>("MainCanvas");
  ui.canvas = root->AddComponent<Canvas>();
  ui.scaler = root->AddComponent<CanvasScaler>();
  ui.scaler->SetReferenceResolution({kDesignWidth, kDesignHeight});
  ui.scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
  ui.MainCanvas = RectTransform::Of(root->GetTransform());
  if (Camera* camera = Camera::Main()) ui.canvas->SetWorldCamera(camera);
  ui.eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  Transform* canvas = root->GetTransform();
  const float width = ui.MainCanvas->GetRect().width;
  ui.UIControl = Holder("UIControl", canvas);
  ui.UIDailyControl = Holder("UIDailyControl", canvas);
  ui.BookScript = Holder("BookScript", canvas);
  ui.Decal = Holder("Decal", canvas);

  // Drawing order, back to front: play, failure, finish, menu (the book over it), the modal
  // panels, the white flash and the logo.
  sections::BuildPlayHud(ui, canvas);
  sections::BuildFailure(ui, canvas);
  sections::BuildFinish(ui, canvas);
  sections::BuildMenu(ui, canvas, width);
  sections::BuildRewardPanels(ui, canvas);
  sections::BuildSettingsPanel(ui, canvas);
  sections::BuildConsentDialog(ui, canvas);
  sections::BuildOverlays(ui, canvas);
  RegisterBookCellTemplates();
  return ui;
}

GameObject* FindInterfaceElement(const LiveInterface& ui, std::string_view name) {
  RectTransform* root = ui.MainCanvas.Get();
  if (!root) return nullptr;
  if (root->GetGameObject()->Name() == name) return root->GetGameObject();
  return FindBelow(root, name);
}

}  // namespace content
