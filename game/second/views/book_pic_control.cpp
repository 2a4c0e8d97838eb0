/*
 * Writes a square screenshot and a small copy of it as PNG files. A key press or CaptureScreen
 * starts the Capture coroutine, which waits for the frame to end, reads the pixels, makes them
 * opaque and passes them to Reduce for the second picture.
 */
#include "game/second/views/book_pic_control.h"

#include <algorithm>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/input.h"
#include "engine/render/texture2d.h"

std::filesystem::path BookPicControl::Folder() { return engine::Application::DataPath() / "ScreenShot"; }

void BookPicControl::Update() {
  if (engine::Input::GetKeyDown(engine::Key::C)) CaptureScreen();
}

void BookPicControl::CaptureScreen() { StartCoroutine(Capture()); }

std::shared_ptr<engine::Texture2D> BookPicControl::Reduce(const engine::Texture2D& capture) {
  auto small = std::make_shared<engine::Texture2D>(kReducedSide, kReducedSide);
  // The shorter side bounds both axes, so a capture that is not square is read only within a
  // square at its origin.
  const int side = std::min(capture.Width(), capture.Height());
  std::span<const uint8_t> from = capture.Data();
  std::span<uint8_t> to = small->Data();
  for (int i = 0; i < kReducedSide; ++i) {
    // Picks the nearest lower source row without blending: for a side of 1024, row 255 reads 1020;
    // for a side of 100, rows 0 to 2 all read 0.
    const int row = std::min(side - 1, i * side / kReducedSide);
    for (int j = 0; j < kReducedSide; ++j) {
      const int column = std::min(side - 1, j * side / kReducedSide);
      // Four bytes a pixel; the row stride is the capture's full width, not the side.
      const size_t s = (static_cast<size_t>(row) * capture.Width() + column) * 4;
      const size_t d = (static_cast<size_t>(i) * kReducedSide + j) * 4;
      // 24-bit pictures: the colour, always opaque.
      to[d] = from[s];
      to[d + 1] = from[s + 1];
      to[d + 2] = from[s + 2];
      to[d + 3] = 255;
    }
  }
  small->Apply();
  return small;
}

engine::Coroutine BookPicControl::Capture() {
  co_await engine::WaitForEndOfFrame();
  // At least 1, so the texture never gets a zero size.
  const int side = std::max(1, std::min(engine::Screen::Width(), engine::Screen::Height()));
  engine::Texture2D capture(side, side);
  if (!capture.ReadPixels({0, 0, static_cast<float>(side), static_cast<float>(side)}, 0, 0)) {
    engine::Log::Error("Capture: no frame was drawn to capture");
    co_return;
  }
  std::span<uint8_t> px = capture.Data();
  // Alpha is every fourth byte, at 3, 7, 11 and so on.
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  capture.Apply();
  const std::filesystem::path folder = Folder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path data = engine::Application::DataPath();
  // Stops at the first failure, so 1.png may already be written when 2.png fails; the capture is
  // then not counted.
  if (ec || !capture.WritePng(folder / "1.png", data) || !Reduce(capture)->WritePng(folder / "2.png", data)) {
    engine::Log::Error("Capture: cannot write the screenshot into {}", folder.string());
    co_return;
  }
  ++captures_;
  engine::Log::Info("Capture: {} x {} and {} x {} written into {}", side, side, kReducedSide, kReducedSide,
                    folder.string());
}
