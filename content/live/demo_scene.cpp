/*
 * Puts together a scene in code, with no data files of its own: meshes, textures, materials and
 * interface elements are made by small helpers and handed to game objects. BuildDemoScene is the
 * one entry point; it builds the interface first, then the camera, light, cube and painted quad.
 * The quad's design is painted during that call, into a render target that its material then shows
 * as a texture. Afterwards nothing here is called again from outside: tweens, the Spinner
 * component and the button's handler carry the motion and the press count.
 */
#include "content/live/demo_scene.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/oscillating_effects.h"

namespace content {
namespace {

using namespace engine;

class Spinner : public Behaviour {
 public:
  Vec3 degreesPerSecond{20, 45, 0};
  // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02 s turns
  // the object by 0.4 and 0.9 degrees about x and y.
  void Update() override { GetTransform()->Rotate(degreesPerSecond * Time::DeltaTime()); }
};

// A unit cube with the whole texture on each face.
std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (Vec3 n : normals) {
    // The top and bottom faces need another up vector, because the cross product of y with itself
    // is zero and would collapse the face to a line.
    Vec3 up = std::abs(n.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    Vec3 right = glm::cross(up, n);
    // Corners are not shared between faces, since each face needs its own normals and uvs. The
    // third face starts at vertex 8, so its triangles are 8, 10, 9 and 8, 11, 10; the whole cube
    // has 24 vertices and 36 indices.
    uint32_t base = static_cast<uint32_t>(mesh->positions.size());
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vec2 c : corners) {
      mesh->positions.push_back(n * 0.5f + right * (c.x - 0.5f) + up * (c.y - 0.5f));
      mesh->normals.push_back(n);
      mesh->uvs.push_back(c);
    }
    // Seen from outside, "right" runs to the viewer's left, so this order is clockwise there.
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->indices.push_back(base + i);
  }
  mesh->Changed();
  return mesh;
}

std::shared_ptr<Mesh> Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->normals.assign(4, Vec3{0, 0, -1});
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Clockwise as seen from the -z side, where the camera stands. The order differs from Cube's
  // because these corners run to the viewer's right, not to the left.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->Changed();
  return mesh;
}

std::shared_ptr<Texture2D> Checker(Color a, Color b, int cells) {
  auto tex = std::make_shared<Texture2D>(128, 128);
  for (int y = 0; y < 128; ++y) {
    // Multiplying before the integer division gives the cell number. With 4 cells, x 40 and y 10
    // fall in cells 1 and 0, an odd sum, so colour a. With 6 cells, which do not divide 128, the
    // squares are 21 or 22 pixels wide and still fill the texture.
    for (int x = 0; x < 128; ++x) tex->SetPixel(x, y, ((x * cells / 128 + y * cells / 128) % 2) ? a : b);
  }
  tex->Apply();
  return tex;
}

// A soft round stamp: white, alpha falling off from the centre.
std::shared_ptr<Texture2D> SoftStamp() {
  auto tex = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The half pixel measures from pixel centres, so the stamp is symmetrical about 32, 32.
      // Alpha stays 1 up to a third of the radius, is 0.5 at two thirds and reaches 0 at the rim.
      float d = glm::length(Vec2{x + 0.5f - 32, y + 0.5f - 32}) / 32.0f;
      tex->SetPixel(x, y, {1, 1, 1, math::Clamp01(1.5f - 1.5f * d)});
    }
  }
  tex->Apply();
  return tex;
}

// An interface element: anchored at `anchor` (0 to 1 of the parent), centred on its position.
RectTransform* Element(const char* name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rect = RectTransform::Of(go->GetTransform());
  // With both anchors on one point the size delta is the element's full size, independent of the
  // parent's.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Text* Label(Transform* parent, const std::string& text, int size, Color color) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Text", parent);
  auto* rect = RectTransform::Of(go->GetTransform());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // The anchors span the parent, so a zero delta makes the text box exactly as large as the
  // parent.
  rect->SetSizeDelta({0, 0});
  auto* label = go->AddComponent<Text>();
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetText(text);
  return label;
}

// The interface half of the demo: a title typed in, a panel that slides up, a breathing heart and
// a button that counts its presses.
void BuildDemoInterface() {
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Transform* canvas = root->GetTransform();

  RectTransform* title = Element("Title", canvas, {0.5f, 1}, {0, -200}, {960, 160});
  Text* titleText = Label(title, "", 84, Color::FromBytes(120, 30, 70));
  Tween::Type(titleText, "<b>Nail Salon</b> <color=#E0457B>demo</color>", 1.0f);

  RectTransform* panel = Element("Panel", canvas, {0.5f, 0}, {0, -400}, {900, 520});
  panel->GetGameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(255, 255, 255, 230));
  // The panel starts wholly below the screen: centred at -400 and 520 high, its top is at -140. It
  // comes to rest between 160 and 680 above the bottom edge, after OutBack carries it a little
  // past that.
  Tween::AnchorPos(panel, {0, 420}, 0.8f).SetEase(Ease::OutBack);

  RectTransform* heart = Element("Heart", panel, {0.5f, 1}, {0, -130}, {160, 160});
  // The object is inactive while its parts are added, so it becomes active with the image and the
  // effect both in place.
  heart->GetGameObject()->SetActive(false);
  heart->GetGameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(236, 80, 130));
  heart->GetGameObject()->AddComponent<UIBreathEffect>();
  heart->GetGameObject()->SetActive(true);

  RectTransform* buttonRect = Element("Button", panel, {0.5f, 0}, {0, 140}, {560, 140});
  auto* buttonImage = buttonRect->GetGameObject()->AddComponent<Image>();
  buttonImage->SetColor(Color::FromBytes(224, 69, 123));
  auto* button = buttonRect->GetGameObject()->AddComponent<Button>();
  Text* buttonText = Label(buttonRect, "Press me", 56, Color::White());
  // The count is shared with the handler and lives as long as the handler does. The label is held
  // by plain pointer, so it must outlive the button's use of it.
  auto presses = std::make_shared<int>(0);
  button->AddOnClick([buttonText, presses] { buttonText->SetText("Pressed " + std::to_string(++*presses)); });
}

}  // namespace

void BuildDemoScene() {
  BuildDemoInterface();
  GameObject* camera = GameObject::Create("MainCamera");
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetPosition({0, 0.8f, -6});
  // LookAt aims from the current position, so the position has to be set first.
  camera->GetTransform()->LookAt(Vec3{0, 0, 0});
  camera->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(250, 228, 236));

  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<Light>();

  GameObject* cube = GameObject::Create("Cube");
  cube->GetTransform()->SetPosition({-0.9f, 0, 0});
  cube->GetTransform()->SetEulerAngles({20, 30, 0});
  cube->AddComponent<MeshFilter>(Cube());
  auto cubeMaterial = std::make_shared<Material>("Standard");
  cubeMaterial->SetTexture("_MainTex", Checker(Color::FromBytes(236, 120, 160), Color::White(), 4));
  cube->AddComponent<MeshRenderer>(cubeMaterial);
  cube->AddComponent<Spinner>();

  // A "nail": a render target cleared to the bare nail, then three brush dabs of a striped design.
  auto target = std::make_shared<RenderTexture>(128, 128, Color::FromBytes(244, 214, 200));
  auto brush = std::make_shared<Material>("Brush");
  brush->SetTexture("_BGTex", Checker(Color::FromBytes(200, 40, 90), Color::FromBytes(255, 170, 200), 6));
  brush->SetTexture("_BrushTex", SoftStamp());
  brush->SetFloat("_Size", 2.0f);
  // The dabs add up in one target: between them nothing changes but the brush position, in 0 to 1
  // coordinates of the target.
  for (Vec2 uv : {Vec2{0.3f, 0.3f}, Vec2{0.5f, 0.6f}, Vec2{0.7f, 0.4f}}) {
    brush->SetVector("_UV", {uv.x, uv.y, 0, 0});
    Graphics::Blit(*brush, *target);
  }
  GameObject* nail = GameObject::Create("Nail");
  nail->GetTransform()->SetPosition({0.9f, 0, 0});
  nail->GetTransform()->SetLocalScale({1.2f, 1.6f, 1});
  nail->AddComponent<MeshFilter>(Quad());
  auto nailMaterial = std::make_shared<Material>("Unlit");
  // The target is used like an ordinary texture; the unit quad's scale stretches the square
  // painting to 1.2 by 1.6.
  nailMaterial->SetTexture("_MainTex", target);
  nail->AddComponent<MeshRenderer>(nailMaterial);
}

}  // namespace content
