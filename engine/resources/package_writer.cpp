/*
 * Builds zip archives in memory through libzip. The writer collects items with their own copy of
 * the bytes, and finishing it puts the generated index first and then the items in the order they
 * were added. Both the writer and the raw variant hand a callback to one shared builder, which
 * opens the archive, runs the callback, closes the archive and reads the result back. Entry bytes
 * must outlive the callback, because libzip takes them up only while closing.
 */
#include "engine/resources/package_writer.h"

#include <zip.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/resources/asset_package.h"

namespace engine {
namespace {

// A fixed time stamp on every entry: the build's packages must not change with the clock.
constexpr time_t kEntryTime = 1577836800;  // 2020-01-01 00:00 UTC

// The size test comes first because the unsigned subtraction would wrap for a short name: "a"
// against ".png" must give false, not a huge offset.
bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Builds the archive in memory; `add` puts the entries in through libzip.
std::vector<uint8_t> BuildZip(const std::function<bool(zip_t*, std::string&)>& add, std::string& error) {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
  zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &ze) : nullptr;
  if (!zip) {
    error = std::string("cannot start an archive: ") + zip_error_strerror(&ze);
    // A failed open does not take over the buffer, so it is still ours to free.
    if (buffer) zip_source_free(buffer);
    zip_error_fini(&ze);
    return {};
  }
  zip_error_fini(&ze);
  // The open archive owns one reference and drops it on close or discard; this second one is
  // released by the final zip_source_free.
  zip_source_keep(buffer);  // the archive's bytes stay in it after zip_close
  std::vector<uint8_t> out;
  if (!add(zip, error)) {
    zip_discard(zip);
  } else if (zip_close(zip) != 0) {
    // A failed close leaves the archive open, so its message is read before the discard frees it.
    error = std::string("cannot finish the archive: ") + zip_strerror(zip);
    zip_discard(zip);
  } else if (zip_source_open(buffer) == 0) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
      out.resize(st.size);
      // A short read clears the output, so a truncated archive ends as an error.
      if (zip_source_read(buffer, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
    }
    zip_source_close(buffer);
    if (out.empty()) error = "cannot read the finished archive back";
  }
  zip_source_free(buffer);
  return out;
}

bool AddEntry(zip_t* zip, const std::string& name, std::span<const uint8_t> bytes, std::string& error) {
  // libzip reads the bytes at zip_close; the caller keeps them alive until then.
  zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  // Without an overwrite flag libzip refuses a name already in the archive, so two items sharing
  // an entry name fail. After success the archive owns the source.
  const zip_int64_t index = src ? zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    if (src) zip_source_free(src);
    error = "cannot add \"" + name + "\": " + zip_strerror(zip);
    return false;
  }
  const bool packed = EndsWith(name, ".png");
  zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
  zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
  return true;
}

}  // namespace

void PackageWriter::Add(std::string name, std::string kind, std::string entry,
                        std::span<const uint8_t> bytes) {
  items_.push_back({std::move(name), std::move(kind), std::move(entry), {bytes.begin(), bytes.end()}});
}

void PackageWriter::AddText(std::string name, std::string entry, std::string_view text) {
  Add(std::move(name), "text", std::move(entry),
      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string PackageWriter::IndexText() const {
  // The ordered JSON type keeps insertion order, which keeps the index text the same between
  // builds.
  nlohmann::ordered_json index = {{"format", AssetPackage::kFormat}, {"version", AssetPackage::kVersion}};
  if (!package_.empty()) index["package"] = package_;
  nlohmann::ordered_json assets = nlohmann::ordered_json::array();
  for (const Item& i : items_) assets.push_back({{"name", i.name}, {"kind", i.kind}, {"entry", i.entry}});
  index["assets"] = std::move(assets);
  return index.dump(1);
}

std::vector<uint8_t> PackageWriter::Finish(std::string& error) const {
  // Held outside the callback because zip_close reads it after the callback has returned.
  const std::string index = IndexText();
  return BuildZip(
      [&](zip_t* zip, std::string& err) {
        if (!AddEntry(zip, std::string(AssetPackage::kIndexEntry),
                      std::span(reinterpret_cast<const uint8_t*>(index.data()), index.size()), err))
          return false;
        for (const Item& i : items_) {
          if (!AddEntry(zip, i.entry, i.bytes, err)) return false;
        }
        return true;
      },
      error);
}

std::vector<uint8_t> WriteRawZip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
  std::string error;
  return BuildZip(
      [&](zip_t* zip, std::string& err) {
        for (const auto& [name, bytes] : entries) {
          if (!AddEntry(zip, name, bytes, err)) return false;
        }
        return true;
      },
      error);
}

}  // namespace engine
