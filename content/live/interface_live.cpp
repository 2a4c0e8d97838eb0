#include "content/live/interface_live.h"

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_elements.h"
#include "content/interface/interface_widgets.h"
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

// The question before a level worked on is left (home, skip): a card over a dim, the question and
// what leaving means, and the answers side by side: stay (quiet) and leave or skip (the one the
// question is about shows). Hidden until asked.
void BuildLeaveDialog(LiveInterface& ui, Transform* canvas) {
  Image* backdrop = widgets::Backdrop("LeaveDialog", canvas);
  ui.LeaveDialog = backdrop->GetGameObject();
  Image* card = widgets::Card("LeaveCard", backdrop->GetTransform(), anchor::kCentre, {0, 40}, {880, 560});
  Transform* body = card->GetTransform();
  ui::TextStyle question;
  question.size = 64;
  question.colour = palette::kPlum;
  ui.LeaveQuestion = ui::AddText(ui::Element("LeaveQuestion", body, anchor::kTop, {0, -120}, {800, 90}),
                                 "Leave this level?", question);
  ui::TextStyle note;
  note.size = 42;
  note.colour = palette::kPlumSoft;
  note.bold = false;
  note.wrap = true;
  ui.LeaveNote = ui::AddText(ui::Element("LeaveNote", body, anchor::kTop, {0, -230}, {780, 110}),
                             "Your nails stay as they are", note);

  // 140 tall: a height the generated plates come in.
  RectTransform* stay = ui::Element("LeaveStayBtn", body, anchor::kBottom, {-200, 130}, {340, 140});
  ui.LeaveStayBtn = ui::AddSlicedImage(stay, art::Plate(draw::BadgePlate(140)));
  ui::AddButton(ui.LeaveStayBtn.Get());
  ui::TextStyle stayWord;
  stayWord.size = 52;
  stayWord.colour = palette::kPlum;
  ui::AddLabel("Label", stay, "Stay", stayWord, {0, 6}, {0, 0});
  widgets::PillStyle leave{palette::kRose, palette::kRoseDeep, "Leave", 52, ""};
  ui.LeaveConfirmBtn = widgets::PillButton("LeaveConfirmBtn", body, anchor::kBottom, {200, 130}, {340, 140}, leave);
  widgets::PillStyle skip{palette::kSky, palette::kSkyDeep, "Skip", 52, "Sprites/UI/Video"};
  ui.SkipConfirmBtn = widgets::PillButton("SkipConfirmBtn", body, anchor::kBottom, {200, 130}, {340, 140}, skip);
  ui.SkipConfirmBtn->GetGameObject()->SetActive(false);
  backdrop->GetGameObject()->SetActive(false);
}

// The polish step's bubble draws a pink bottle; over its polish lies a copy of the polish's shape
// in white that the step wheel tints the level's polish colour, with the glass's shine above it.
// Places in units of the 320-unit bubble, from its centre (the bubble's picture is drawn in the
// unit square with its bottle's polish at (0.5, 0.362), 0.278 x 0.29, corners 0.046).
void BuildBottleTint(LiveInterface& ui) {
  Image* bubble = ui.UI_Bubble2.Get();
  if (!bubble) return;
  constexpr Vec2 kPolish{92, 96}, kShine{14, 60};
  auto polish = art::Cached("BubblePolish", [&] {
    art::ArtCanvas c(static_cast<int>(kPolish.x), static_cast<int>(kPolish.y));
    const Vec2 o = c.Bounds().Center();
    c.FillBox(o, kPolish * 0.5f, 16, Color::FromBytes(214, 214, 214), Color::White(), 0, kPolish.y);
    return c.ToSprite();
  });
  auto shine = art::Cached("BubbleShine", [&] {
    art::ArtCanvas c(static_cast<int>(kShine.x), static_cast<int>(kShine.y));
    c.FillBox(c.Bounds().Center(), kShine * 0.5f, 6, Color{1, 1, 1, 0.44f});
    return c.ToSprite();
  });
  ui.UI_BubblePolish = ui::AddImage(ui::Element("UI_BubblePolish", bubble->GetTransform(), anchor::kCentre,
                                                {0, -44}, kPolish),
                                    polish, {1, 1, 1, 0}, false);
  ui.UI_BubbleShine = ui::AddImage(ui::Element("UI_BubbleShine", bubble->GetTransform(), anchor::kCentre,
                                               {-26, -33}, kShine),
                                   shine, {1, 1, 1, 0}, false);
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
  BuildBottleTint(ui);
  sections::BuildFailure(ui, canvas);
  sections::BuildFinish(ui, canvas);
  sections::BuildMenu(ui, canvas, width);
  sections::BuildRewardPanels(ui, canvas);
  sections::BuildSettingsPanel(ui, canvas);
  BuildLeaveDialog(ui, canvas);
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
