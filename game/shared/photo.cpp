#include "game/shared/photo.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/file_target.h"

int Photo::LikesFor(int level, int current) {
  if (level >= 11) return engine::Random::Range(300, 799);
  if (level >= 6) return engine::Random::Range(200, 299);
  if (level >= 1) return engine::Random::Range(150, 200);
  return current;
}

PhotoRect Photo::RectOf(int width, int height) {
  // Float arithmetic and truncation as the numbers were tuned with: 1080 x 1920 gives x 165
  // (540 - 374.016), y 773, side 748.
  const float h = static_cast<float>(height);
  PhotoRect r;
  r.side = static_cast<int>(h * 0.3896f);
  r.x = static_cast<int>(static_cast<float>(width / 2) + h * 0.3896f * -0.5f);
  r.y = static_cast<int>(h * 0.4029f);
  return r;
}

std::shared_ptr<engine::Texture2D> Photo::Capture(int width, int height) {
  const PhotoRect r = RectOf(width, height);
  auto photo = std::make_shared<engine::Texture2D>(std::max(1, r.side), std::max(1, r.side));
  // Clipped here, source and place in the square together, so no read ever asks for pixels off
  // the screen.
  const int left = std::max(0, r.x), bottom = std::max(0, r.y);
  const int right = std::min(width, r.x + r.side), top = std::min(height, r.y + r.side);
  if (right > left && top > bottom) {
    const engine::Rect source{static_cast<float>(left), static_cast<float>(bottom),
                              static_cast<float>(right - left), static_cast<float>(top - bottom)};
    photo->ReadPixels(source, left - r.x, bottom - r.y);
  }
  photo->Apply();
  return photo;
}

std::filesystem::path Photo::GalleryFolder() { return engine::Application::DataPath() / "photos"; }

std::string Photo::GalleryName(int level, engine::DateTime at) {
  return fmt::format("level{:03d}-{:04d}{:02d}{:02d}-{:02d}{:02d}{:02d}.png", level, at.Year(), at.Month(),
                     at.Day(), at.Hour(), at.Minute(), at.Second());
}

std::filesystem::path Photo::SaveToGallery(const engine::Texture2D& photo, int level, engine::DateTime at) {
  const std::filesystem::path folder = GalleryFolder();
  const std::string name = GalleryName(level, at);
  const std::string stem = name.substr(0, name.size() - 4);
  std::filesystem::path file = folder / name;
  std::error_code ec;
  // Two photos of one level within a second (a bot's replays) keep both.
  for (int n = 2; std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
       ++n) {
    if (ec || n > 1000) break;
    file = folder / fmt::format("{}-{}.png", stem, n);
  }
  // The engine's whole-file write names the file and the reason in its one line; the photo stays
  // inside the data folder even when photos/ has been made a link to somewhere else.
  const std::vector<uint8_t> png = photo.EncodeToPng();
  if (png.empty()) {
    engine::Log::Error("Photo gallery: the photo of level {} could not be encoded", level);
    engine::Application::ReportFault();
    return {};
  }
  if (!engine::WriteFileWhole(file, png, "Photo gallery", engine::Application::DataPath())) {
    engine::Application::ReportFault();
    return {};
  }
  return file;
}
