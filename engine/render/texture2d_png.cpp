// PNG reading and writing through libpng's simplified API (png_image_*), which keeps libpng's
// longjmp error handling inside the library: a damaged file comes back as an error message.
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/render/file_target.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG file";
    return nullptr;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  // A header may claim any size; what is refused here is never allocated.
  const auto side = static_cast<png_uint_32>(Texture2D::kMaxPngSide);
  const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
  if (image.width == 0 || image.height == 0 || image.width > side || image.height > side) {
    error = "unsupported size " + size;
    png_image_free(&image);
    return nullptr;
  }
  if (static_cast<int64_t>(image.width) * image.height > Texture2D::kMaxPngPixels) {
    error = size + " pixels is beyond the budget of " + std::to_string(Texture2D::kMaxPngPixels) +
            " pixels a picture may hold";
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture2D>(static_cast<int>(image.width), static_cast<int>(image.height));
  // A negative stride makes libpng write the top row last: our arrays start at the bottom row.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, texture->Data().data(), stride, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const uint8_t> bytes) {
  std::string error;
  auto texture = Decode(bytes, error);
  if (!texture) Log::Error("Texture2D: cannot decode PNG bytes: {}", error);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const uint8_t> bytes, std::string& error) {
  return Decode(bytes, error);
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Texture2D: cannot read {}", file.string());
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto texture = Decode(bytes, error);
  if (!texture) Log::Error("Texture2D: cannot load {}: {}", file.string(), error);
  return texture;
}

std::vector<uint8_t> Texture2D::EncodeToPng() const {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  png_alloc_size_t size = 0;
  // First call measures, second writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) {
    Log::Error("Texture2D: cannot encode PNG: {}", image.message);
    png_image_free(&image);
    return {};
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) {
    Log::Error("Texture2D: cannot encode PNG: {}", image.message);
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

bool Texture2D::WritePng(const std::filesystem::path& file, const std::filesystem::path& within) const {
  std::vector<uint8_t> bytes = EncodeToPng();
  if (bytes.empty()) return false;
  // Renamed into place, so that a reader never sees half a picture.
  return WriteFileWhole(file, bytes, "Texture2D", within);
}

}  // namespace engine
