/*
 * Sets up what must exist before the start-up's first frame: the hand scene with its camera, a
 * loading canvas and the object that carries SecondStartUp. No package is opened here. The
 * builders hand back pointers to what they made, and BuildSecondScene passes them on to the
 * start-up, which then moves the bar, writes the message and hides the canvas once the home screen
 * is due.
 */
#include "content/second/second_scene.h"

#include "content/draw/palette.h"
#include "content/interface/interface_elements.h"
#include "content/second/hand_scene.h"
#include "content/second/second_start_up.h"
#include "content/second/view_layouts.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

struct LoadingScreen {
  GameObject* root = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::Text* message = nullptr;
};

// Over everything while the packages open: a backdrop, the bar and a line for what went wrong.
LoadingScreen BuildLoadingScreen() {
  LoadingScreen s;
  s.root = GameObject::CreateWith<engine::RectTransform>("LoadingCanvas2");
  auto* canvas = s.root->AddComponent<engine::Canvas>();
  // An explicit high order, because the views' canvas is created later, while this one is still up
  // and has to stay in front.
  canvas->SetSortingOrder(100);
  auto* scaler = s.root->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({views2::kDesignWidth, views2::kDesignHeight});
  scaler->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
  if (engine::Camera* camera = engine::Camera::Main()) canvas->SetWorldCamera(camera);
  engine::Transform* root = s.root->GetTransform();
  ui::AddImage(ui::Stretch("LoadingBack", root), nullptr, palette::kCream, true);
  ui::AddLabel("LoadingTitle", ui::Element("LoadingTitleBox", root, ui::anchor::kCentre, {0, 260}, {900, 120}),
               "Glossora", {.size = 96, .colour = palette::kPlum});
  engine::RectTransform* bar = ui::Element("LoadingBar", root, ui::anchor::kCentre, {0, 0}, {720, 44});
  ui::AddImage(bar, nullptr, palette::kBlush, false);
  s.fill = ui::Stretch("LoadingFill", bar);
  // Starts with no width: SetBar moves this anchor's x from 0 to 1, so a share of 0.5 fills 360 of
  // the bar's 720 units.
  s.fill->SetAnchorMax({0, 1});
  ui::AddImage(s.fill, nullptr, palette::kRose, false);
  // Stays empty unless a start-up package fails, when Run writes FailureMessage here.
  s.message = ui::AddLabel("LoadingMessage", ui::Element("LoadingMessageBox", root, ui::anchor::kCentre,
                                                         {0, -160}, {960, 240}),
                           "", {.size = 40, .colour = palette::kPlum, .wrap = true});
  return s;
}

}  // namespace

void BuildSecondScene() {
  // The camera first: both canvases draw for it.
  HandScene hand = BuildHandScene();
  LoadingScreen loading = BuildLoadingScreen();
  GameObject::Create("StartUp2")->AddComponent<SecondStartUp>([&](SecondStartUp& s) {
    s.hand = hand;
    s.LoadingObj = loading.root;
    s.BarFill = loading.fill;
    s.MessageTxt = loading.message;
  });
}

}  // namespace content
