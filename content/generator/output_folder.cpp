/*
 * Turns pictures into PNG bytes and writes files below the root, noting how each write ended.
 * WritePicture goes through WritePixels and, like WriteText, ends in WriteFile, which does the
 * disk work. Each write leaves one entry through Record, in either the written or the failed list.
 * The mutex guards only those two lists, so threads encode and write without waiting for each
 * other.
 */
#include "content/generator/output_folder.h"

#include <algorithm>
#include <fstream>

#include "engine/render/texture2d.h"

namespace contentgen {

namespace fs = std::filesystem;

void OutputFolder::Record(std::string file, std::string failure) {
  std::lock_guard lock(mutex_);
  // An empty reason means success, so a failure must bring some text or its file would be listed
  // as written.
  if (failure.empty()) {
    written_.push_back(std::move(file));
  } else {
    failures_.push_back(std::move(failure));
  }
}

namespace {

std::vector<uint8_t> EncodePixels(int w, int h, std::span<const uint8_t> pixels) {
  engine::Texture2D texture(w, h);
  // The copy checks no length: the pixels must fit the w x h texture, at four bytes each.
  std::copy(pixels.begin(), pixels.end(), texture.Data().begin());
  return texture.EncodeToPng();
}

}  // namespace

std::vector<uint8_t> OutputFolder::EncodePicture(const Canvas& picture) {
  return EncodePixels(picture.Width(), picture.Height(), picture.ToBytes());
}

bool OutputFolder::WritePicture(const std::string& resource, const Canvas& picture) {
  return WritePixels(resource, picture.Width(), picture.Height(), picture.ToBytes());
}

bool OutputFolder::WritePixels(const std::string& resource, int w, int h, std::span<const uint8_t> pixels) {
  const std::vector<uint8_t> png = EncodePixels(w, h, pixels);
  if (png.empty()) {
    Record(resource + ".png", "cannot encode " + resource + ".png");
    return false;
  }
  return WriteFile(resource, ".png", png);
}

bool OutputFolder::WriteFile(const std::string& resource, const std::string& extension,
                             std::span<const uint8_t> bytes) {
  const std::string file = resource + extension;
  const fs::path path = root_ / file;
  // Written beside the target and renamed, so that a reader never sees half a file.
  fs::path temp = path;
  // Appended, not swapped for the extension: "a.png" and "a.txt" get separate temporary files. One
  // resource must not be written by two threads at once, as they would share one.
  temp += ".part";
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  bool ok = false;
  {
    // The inner block closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out &&
         out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  if (ok) {
    fs::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temp, ec);
    Record(file, "cannot write " + path.string());
    return false;
  }
  Record(file, "");
  return true;
}

bool OutputFolder::WriteText(const std::string& resource, const std::string& extension,
                             const std::string& text) {
  return WriteFile(resource, extension,
                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<std::string> OutputFolder::Written() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out = written_;
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> OutputFolder::Failures() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out = failures_;
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace contentgen
