// Pictures of the menu view and of a finger view, drawn by the GPU renderer (skipped without a
// GPU). The files go to $NAIL_PICTURES_DIR when it is set, for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/templates/models.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "game/live/state/object_data.h"
#include "tests/content/templates/content_testing.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Reads one pixel of the last rendered frame, so RenderFrame has to run after a change to the
// scene and before this call. Screen x and y are cut down to whole pixels and z is ignored. A
// failed read returns the clear colour.
engine::Color Pixel(Vec3 screen) {
  std::vector<uint8_t> px;
  if (!engine::Renderer::Current().ReadFramePixels(static_cast<int>(screen.x), static_cast<int>(screen.y), 1,
                                                   1, px)) {
    return engine::Color::Clear();
  }
  return engine::Color::FromBytes(px[0], px[1], px[2], px[3]);
}

// Sums the differences of red, green and blue and leaves alpha out. A difference of 0.06 in each
// channel gives 0.18, which passes the 0.15 that the checks below ask for.
float Distance(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(ContentPictures, MenuAndFingerViewsShowTheHand) {
  content_testing::ContentWorld cw;
  // Skipping returns from the test, so nothing below runs without a renderer.
  if (!engine::InstallHeadlessRenderer()) GTEST_SKIP() << "no GPU for drawing";
  const char* dir = std::getenv("NAIL_PICTURES_DIR");
  engine::testing::TempDir temp;
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : temp.Path();

  GameObject* hand = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Model/C"));
  // A painted middle nail, so that the finger view shows a design on it.
  auto target = ObjectData::RenderTextrueRegister(3);
  for (int y = 0; y < target->Height(); ++y) {
    for (int x = 0; x < target->Width(); ++x) {
      // Squares of 32 pixels: at (40, 10) the sum is 1 + 0, odd, so dark pink; at (40, 40) it is 1
      // + 1, even, so pale.
      target->SetPixel(
          x, y,
          (x / 32 + y / 32) % 2 ? engine::Color{0.85f, 0.2f, 0.45f, 1} : engine::Color{1, 0.9f, 0.95f, 1});
    }
  }
  target->Apply();
  auto* camera = cw.camera->GetComponent<engine::Camera>();
  const engine::Color background = camera->BackgroundColor();

  // No finger has been chosen yet, so the camera is still in the menu view.
  cw.world.Step(0.1);
  engine::Renderer::Current().RenderFrame();
  ASSERT_TRUE(engine::SaveScreenshot(out / "menu_view.png"));
  const Vec3 palm = camera->WorldToScreenPoint(hand->GetTransform()->TransformPoint(Vec3{3.1f, 0.6f, -3.0f}));
  EXPECT_GT(Distance(Pixel(palm), background), 0.15f) << "the palm is not drawn in the menu view";

  for (auto* a : {cw.camera->GetComponent<engine::Animator>(), hand->GetComponent<engine::Animator>()}) {
    // Camera and hand take the same finger number, and 3 is also the nail painted above.
    a->SetFloat("Finger", 3);
  }
  cw.world.Step(2.0);
  GameObject* tool = GameObject::Find("Tool");
  // The position has to be set before LookAt, because the direction to the nail depends on it. The
  // roll is then set to zero while pitch and yaw are kept.
  tool->GetTransform()->SetPosition(FingerToolFieldOf(3).start);
  tool->GetTransform()->SetLocalScale(FingerToolFieldOf(3).scale);
  tool->GetTransform()->LookAt(GameObject::Find("Nail3")->GetTransform()->Position(), Vec3{0, 0, 1});
  const Vec3 e = tool->GetTransform()->EulerAngles();
  tool->GetTransform()->SetEulerAngles(Vec3{e.x, e.y, 0});
  GameObject::Find("Brush")->SetActive(false);
  GameObject::Find("carvingPaint")->SetActive(false);
  engine::Renderer::Current().RenderFrame();
  ASSERT_TRUE(engine::SaveScreenshot(out / "finger_view.png"));
  const Vec3 nail =
      camera->WorldToScreenPoint(GameObject::Find("Nail3")->GetTransform()->TransformPoint(Vec3{0, 0.7f, 0}));
  const engine::Color seen = Pixel(nail);
  EXPECT_GT(Distance(seen, background), 0.15f) << "the middle nail is not drawn in its view";

  // The photo after the thumb: the hand hidden, the shape's photo set shown in the copied square
  // (748 pixels square, lower-left corner at 165, 773 on this screen).
  for (auto* a : {cw.camera->GetComponent<engine::Animator>(), hand->GetComponent<engine::Animator>()}) {
    a->SetFloat("Finger", 5);
  }
  cw.world.Step(2.0);
  // With the hand and the tool hidden, the pixels counted below come from the photo set.
  hand->SetActive(false);
  tool->SetActive(false);
  const auto sets = content::CreatePhotoSets();
  ASSERT_NE(sets[1], nullptr);
  sets[1]->SetActive(true);
  engine::Renderer::Current().RenderFrame();
  ASSERT_TRUE(engine::SaveScreenshot(out / "photo_view.png"));
  int drawn = 0;
  // 748 / 34 is 22, so the grid takes 22 x 22 = 484 samples. The limit below is 484 / 6 = 80 in
  // whole numbers, so at least 81 samples must differ from the background.
  for (int y = 773; y < 773 + 748; y += 34) {
    for (int x = 165; x < 165 + 748; x += 34) drawn += Distance(Pixel(Vec3(x, y, 0)), background) > 0.15f;
  }
  EXPECT_GT(drawn, 22 * 22 / 6) << "the photo set hardly fills the photo's square";
}

}  // namespace
