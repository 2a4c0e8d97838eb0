/*
 * Turns a zip archive held in memory into an asset package, or refuses it with a reason in
 * `error`. Reading goes from the cheapest check to the dearest: names in the central directory,
 * opening by libzip, declared names and sizes, the index, and last the listed assets, whose bytes
 * are kept and decoded once on trial. Later requests decode again from the kept bytes and share
 * the result for as long as someone holds it. The decoders come from a process-wide table of
 * kinds, which each package copies, so a kind has to be registered before the packages that use it
 * are read.
 */
#include "engine/resources/asset_package.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {
namespace {

using nlohmann::json;

// `mutex` guards `kinds`. It is held just long enough to change or copy the table, never while a
// decoder runs.
struct Registry {
  std::mutex mutex;
  AssetPackage::KindTable kinds;
};

// Takes the bytes as they are, with no check of their encoding, so it cannot refuse an entry; NUL
// bytes stay in the text.
std::shared_ptr<Asset> DecodeText(PackageEntry& entry) {
  return std::make_shared<TextAsset>(std::string(entry.bytes.begin(), entry.bytes.end()));
}

// Sum of heldBytes_ over the packages that were read to the end and still live. Atomic because
// Read and the destructor change it without a common lock.
std::atomic<size_t>& LiveHeldBytes() {
  static std::atomic<size_t> bytes{0};
  return bytes;
}

// The static's initialiser runs once even when several threads arrive first together, so "text" is
// in the table before anyone can look a kind up.
Registry& TheRegistry() {
  static Registry* registry = [] {
    auto* r = new Registry;  // lives to the end of the process: worker threads may still read kinds
    r->kinds.emplace("text", AssetPackage::KindInfo{typeid(TextAsset), DecodeText, AssetPackage::kMaxTextBytes});
    return r;
  }();
  return *registry;
}

// Folds byte by byte, so a letter made of several UTF-8 bytes is not folded as a letter. The
// lambda takes unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Puts a name into a message on one line: control bytes are spelled out, so a newline (byte 10)
// shows as \x0a instead of splitting the log line.
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Owns the libzip handles of one read.
class Archive {
 public:
  // The 0 tells libzip not to free `bytes`: they stay the caller's and must outlive this object.
  // On failure `error` is set and get() is null.
  Archive(std::span<const uint8_t> bytes, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (src) {
      zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
      // A successful open takes over the source; after a failed one it is still ours to free.
      if (!zip_) zip_source_free(src);
    }
    // The message is built before zip_error_fini, which releases what `ze` holds.
    if (!zip_) error = std::string("not a readable zip archive (") + zip_error_strerror(&ze) + ")";
    zip_error_fini(&ze);
  }
  ~Archive() {
    // Discard closes without writing anything back, and releases the source too.
    if (zip_) zip_discard(zip_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  zip_t* get() const { return zip_; }

 private:
  zip_t* zip_ = nullptr;
};

struct EntryInfo {
  zip_uint64_t index;
  std::string name;
  size_t size;
};

// Reads one entry whose declared size was checked; the checksum is verified as it ends.
bool ReadEntry(zip_t* zip, const EntryInfo& e, std::vector<uint8_t>& out, std::string& error) {
  out.assign(e.size, 0);
  zip_file_t* f = zip_fopen_index(zip, e.index, 0);
  if (!f) {
    error = "entry " + Quoted(e.name) + " cannot be read (" + zip_strerror(zip) + ")";
    return false;
  }
  size_t got = 0;
  // zip_fread may deliver less than asked, so it is repeated. An end or an error leaves `got`
  // short, which is reported below.
  while (got < e.size) {
    const zip_int64_t n = zip_fread(f, out.data() + got, e.size - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  uint8_t extra = 0;
  // Reading one byte past the declared size does two jobs: it shows up an entry that is longer
  // than declared, and it takes libzip to the end of the data, where the checksum is compared. An
  // empty entry skips the loop but still gets this read.
  const zip_int64_t more = got == e.size ? zip_fread(f, &extra, 1) : 0;
  std::string why = got != e.size ? "is shorter than it declares"
                    : more > 0    ? "is longer than it declares"
                    : more < 0    ? std::string("is damaged (") + zip_file_strerror(f) + ")"
                                  : "";
  // Closing comes after zip_file_strerror, which needs `f` open, and happens whatever was found.
  // Its own error counts only when there is no earlier reason.
  if (zip_fclose(f) != 0 && why.empty()) why = "is damaged (checksum)";
  if (!why.empty()) {
    error = "entry " + Quoted(e.name) + " " + why;
    return false;
  }
  return true;
}

// Little-endian number of up to 4 bytes, taken from the highest byte down: 14 01 gives 0x01, then
// 0x0114. The caller makes sure that at + bytes lies within `b`.
uint32_t Le(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

// libzip hands out names as C strings, so a NUL byte inside a name would cut it short unseen, and
// it refuses a name that appears twice with a bare "File already exists". The central directory
// keeps each name's true length: walk it and name either fault. Empty when there is none; an
// archive whose directory cannot be walked here is left to libzip to judge.
std::string CentralNameFault(std::span<const uint8_t> b) {
  constexpr size_t kEndRecord = 22;
  if (b.size() < kEndRecord) return {};
  // The end record is 22 bytes plus a comment of up to 0xffff, so it is searched for that far
  // back: in an archive of 100000 bytes, from 99978 down to 34443.
  const size_t stop = b.size() > kEndRecord + 0xffff ? b.size() - kEndRecord - 0xffff : 0;
  // The decrement sits in the test, so the body sees size - 22 first and `stop` last, and a `stop`
  // of 0 does not make the unsigned counter wrap round inside the loop.
  for (size_t at = b.size() - kEndRecord + 1; at-- > stop;) {
    if (Le(b, at, 4) != 0x06054b50) continue;
    const uint32_t count = Le(b, at + 10, 2);
    size_t p = Le(b, at + 16, 4);
    // Views into `b`, so no name is copied.
    std::set<std::string_view> seen;
    for (uint32_t i = 0; i < count; ++i) {
      // A directory header has 46 fixed bytes, then the name, extra field and comment, whose
      // lengths stand at 28, 30 and 32. The bounds are tested before Le reads.
      if (p + 46 > b.size() || Le(b, p, 4) != 0x02014b50) return {};
      const size_t nameLength = Le(b, p + 28, 2);
      if (p + 46 + nameLength > b.size()) return {};
      const std::string_view name(reinterpret_cast<const char*>(b.data() + p + 46), nameLength);
      if (name.find('\0') != std::string_view::npos) return "an entry name holds a NUL byte";
      if (!seen.insert(name).second) return "entry " + Quoted(name) + " appears twice";
      p += 46 + nameLength + Le(b, p + 30, 2) + Le(b, p + 32, 2);
    }
    return {};
  }
  return {};
}

// What an index's "format" or "version" holds, for the line that refuses it.
std::string Shown(const json& value) {
  if (value.is_null()) return "none";
  // dump() would write such a number as null, which would mislead in the message.
  if (value.is_number_float() && !std::isfinite(value.get<double>())) return "a number out of range";
  const std::string text = value.dump();
  return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

struct IndexItem {
  std::string name, kind, entry;
};

// On false, `items` may already hold the items before the faulty one; the caller drops them.
bool ParseIndex(std::span<const uint8_t> bytes, std::vector<IndexItem>& items, std::string& package,
                std::string& error) {
  std::string why;
  const std::optional<json> parsed = ParseJsonText(bytes, why);
  if (!parsed) {
    error = fmt::format("the index is not valid JSON ({})", why);
    return false;
  }
  const json& doc = *parsed;
  if (!doc.is_object()) {
    error = "the index is not a JSON object";
    return false;
  }
  // A missing key comes back as null and is refused like a wrong value. value() throws on anything
  // but an object, hence the test above.
  const json format = doc.value("format", json()), version = doc.value("version", json());
  if (format != json(AssetPackage::kFormat)) {
    error = fmt::format("the index's format is {}, not \"{}\"", Shown(format), AssetPackage::kFormat);
    return false;
  }
  if (version != json(AssetPackage::kVersion)) {
    error = fmt::format("the index is version {}; this game reads version {}", Shown(version),
                        AssetPackage::kVersion);
    return false;
  }
  // The name is optional: absent or null leaves `package` as it was, and NamedFor then has nothing
  // to compare.
  const json name = doc.value("package", json());
  if (!name.is_null() && !name.is_string()) {
    error = "the index's \"package\" is not a text";
    return false;
  }
  if (name.is_string()) package = name.get<std::string>();
  // value() returns a copy; binding it to a const reference keeps it alive to the end of the
  // function, and the pointers that `text` returns point into it.
  const json& assets = doc.value("assets", json());
  if (!assets.is_array()) {
    error = "the index has no \"assets\" list";
    return false;
  }
  for (const json& a : assets) {
    auto text = [&](const char* key) -> const std::string* {
      return a.is_object() && a.contains(key) && a[key].is_string() ? a[key].get_ptr<const std::string*>()
                                                                    : nullptr;
    };
    const std::string *name = text("name"), *kind = text("kind"), *entry = text("entry");
    if (!name || !kind || !entry) {
      // Items are counted from 1: with two already stored, the faulty one is item 3.
      error = fmt::format("index item {} needs \"name\", \"kind\" and \"entry\" texts", items.size() + 1);
      return false;
    }
    items.push_back({*name, *kind, *entry});
  }
  return true;
}

}  // namespace

// Applied to zip entry names and to asset names in the index alike.
bool AssetPackage::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  // The length 3 is needed because the set begins with a NUL, where a plain C string would end.
  if (name.find_first_of(std::string_view("\0\\:", 3)) != std::string_view::npos) return false;
  if (name.front() == '/') return false;
  size_t start = 0;
  // `<=` lets the empty piece after a trailing slash be looked at too: "a/" gives "a", then ""
  // ending at the name's end, which passes, while the empty piece in "a//b" ends earlier and is
  // refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view segment = name.substr(start, end - start);
    // A trailing slash names a folder entry; every other empty segment is refused.
    if ((segment.empty() && end != name.size()) || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// Replaces a kind of the same name. Packages already read keep the decoder they copied.
void AssetPackage::RegisterKind(std::string kind, std::type_index type, Decoder decoder, size_t maxBytes) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.kinds.insert_or_assign(std::move(kind), KindInfo{type, std::move(decoder), maxBytes});
}

AssetPackage::~AssetPackage() {
  // A package given up halfway through Read was never added to the sum, and subtracting it would
  // wrap the unsigned total.
  if (counted_) LiveHeldBytes() -= heldBytes_;
}

size_t AssetPackage::HeldByAll() { return LiveHeldBytes().load(); }

// Empty when the names agree apart from case, or when the index gives none.
std::string AssetPackage::NamedFor(const std::filesystem::path& file) const {
  if (name_.empty() || Lower(name_) == Lower(file.stem().string())) return {};
  return "its index names the package " + Quoted(name_) + ", not " + Quoted(file.stem().string()) +
         " (another package's file under this name?)";
}

AssetPackage::KindTable AssetPackage::Kinds() {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.kinds;
}

// `archive` is needed only during the call, as the package keeps its own copies of the entries.
std::shared_ptr<const AssetPackage> AssetPackage::Read(std::span<const uint8_t> archive, std::string& error,
                                                       const std::function<void(float)>& progress) {
  return Read(archive, Kinds(), error, progress);
}

std::shared_ptr<const AssetPackage> AssetPackage::Read(std::span<const uint8_t> archive,
                                                       const KindTable& kinds, std::string& error,
                                                       const std::function<void(float)>& progress) {
  error.clear();
  // Judged before libzip, whose own words for a repeated name ("File already exists") say nothing.
  if (std::string fault = CentralNameFault(archive); !fault.empty()) {
    error = std::move(fault);
    return nullptr;
  }
  Archive zip(archive, error);
  if (!zip.get()) return nullptr;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > kMaxEntries) {
    error = fmt::format("the archive has {} entries (at most {})", count, kMaxEntries);
    return nullptr;
  }

  // Every entry's name and declared sizes first, before anything is decompressed.
  std::map<std::string, EntryInfo, std::less<>> entries;
  uint64_t declared = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // The raw name keeps bytes that a translation from the archive's code page would hide.
    if (zip_stat_index(zip.get(), i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
      error = fmt::format("entry {} has no readable header", i + 1);
      return nullptr;
    }
    const std::string name = st.name;
    if (!IsSafeName(name)) {
      error = "entry name " + Quoted(name) + " is refused (absolute, \"..\", or a forbidden character)";
      return nullptr;
    }
    if (st.comp_size > archive.size()) {
      error = fmt::format("entry {} declares {} compressed bytes, beyond the {}-byte archive", Quoted(name),
                          st.comp_size, archive.size());
      return nullptr;
    }
    declared += st.size;
    // The first test also protects the sum: a single size large enough to wrap `declared` is
    // refused by itself.
    if (st.size > kMaxDecodedBytes || declared > kMaxDecodedBytes) {
      error = fmt::format("entries would decode to more than {} MiB (entry {} declares {} bytes)",
                          kMaxDecodedBytes >> 20, Quoted(name), st.size);
      return nullptr;
    }
    // Entry names are compared exactly here, whereas asset names below ignore case. This also
    // catches repeats in an archive whose directory CentralNameFault could not walk.
    if (!entries.emplace(name, EntryInfo{i, name, static_cast<size_t>(st.size)}).second) {
      error = "entry " + Quoted(name) + " appears twice";
      return nullptr;
    }
  }

  auto indexEntry = entries.find(kIndexEntry);
  if (indexEntry == entries.end()) {
    error = "the archive has no \"index.json\"";
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  if (!ReadEntry(zip.get(), indexEntry->second, bytes, error)) return nullptr;
  std::vector<IndexItem> items;
  std::string packageName;
  if (!ParseIndex(bytes, items, packageName, error)) return nullptr;

  auto package = std::make_shared<AssetPackage>();
  package->name_ = std::move(packageName);
  package->kinds_ = kinds;
  // Entries already read, so that an entry named by several assets is kept once.
  std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>, std::less<>> kept;
  // Cannot go below zero, since the index's size is part of `declared`, which was held to the same
  // limit.
  size_t budget = kMaxDecodedBytes - bytes.size();
  const double total = std::max<double>(1, static_cast<double>(declared));
  double done = static_cast<double>(bytes.size());
  for (const IndexItem& item : items) {
    if (!IsSafeName(item.name)) {
      error = "asset name " + Quoted(item.name) + " is refused";
      return nullptr;
    }
    // Looked up in the package's own copy, because the item keeps this iterator for as long as the
    // package lives.
    auto kind = package->kinds_.find(item.kind);
    if (kind == package->kinds_.end()) {
      error = "asset " + Quoted(item.name) + " has the unknown kind " + Quoted(item.kind);
      return nullptr;
    }
    auto entry = entries.find(item.entry);
    if (entry == entries.end() || item.entry == kIndexEntry) {
      error = "asset " + Quoted(item.name) + " names the missing entry " + Quoted(item.entry);
      return nullptr;
    }
    const std::string key = Lower(item.name);
    if (package->items_.count(key)) {
      error = "asset " + Quoted(item.name) + " appears twice";
      return nullptr;
    }
    if (entry->second.size > kind->second.maxBytes) {
      error = fmt::format("asset {} ({}) is {} bytes, more than a {} asset may hold ({} KiB)", Quoted(item.name),
                          item.kind, entry->second.size, item.kind, kind->second.maxBytes >> 10);
      return nullptr;
    }
    // The first mention of an entry creates a null pointer here and fills it below; later assets
    // with the same entry share the bytes, and heldBytes_ counts them once.
    auto& stored = kept[item.entry];
    if (!stored) {
      auto read = std::make_shared<std::vector<uint8_t>>();
      if (!ReadEntry(zip.get(), entry->second, *read, error)) return nullptr;
      package->heldBytes_ += read->size();
      stored = std::move(read);
    }
    // Each asset is charged for its entry, shared or not, and the decoder may lower what remains.
    // From 100, an entry of 30 leaves 70; if the decoder leaves 50, the next asset starts from 50.
    // The min stops at 0 instead of wrapping, and the one after decoding keeps a decoder from
    // raising the budget.
    budget -= std::min(budget, stored->size());
    PackageEntry in{item.name, *stored, budget, {}};
    // Decoded only to prove the entry good: a damaged package is refused now, never at a Load.
    if (!kind->second.decode(in)) {
      error = "asset " + Quoted(item.name) + " (" + item.kind +
              ") does not decode: " + (in.error.empty() ? "no reason given" : in.error);
      return nullptr;
    }
    budget = std::min(budget, in.budget);
    package->items_.emplace(key, Item{item.name, kind, stored, {}});
    package->names_.push_back(item.name);
    // A shared entry is added once per asset, so `done` can pass `total`: an index of 100 and an
    // entry of 900 used twice make 1900 of 1000, hence the clamp to 1.
    done += static_cast<double>(entry->second.size);
    if (progress) progress(static_cast<float>(std::min(1.0, done / total)));
  }
  package->decodedBytes_ = kMaxDecodedBytes - budget;
  // Added after the last possible refusal, together with counted_, so that the destructor takes
  // off exactly what was put on.
  LiveHeldBytes() += package->heldBytes_;
  package->counted_ = true;
  return package;
}

std::shared_ptr<Asset> AssetPackage::Decoded(const Item& item) const {
  // Held while decoding, so that two threads asking for the same asset get one object. Other
  // assets of this package wait meanwhile.
  std::lock_guard lock(mutex_);
  if (auto held = item.handedOut.lock()) return held;
  // The bytes passed this decoder at open, so a fault here is the decoder's, not the package's.
  PackageEntry in{item.name, *item.bytes, kMaxDecodedBytes, {}};
  std::shared_ptr<Asset> asset = item.kind->second.decode(in);
  if (!asset) {
    Log::Error("Packages: asset {} ({}) no longer decodes: {}", Quoted(item.name), item.kind->first,
               in.error.empty() ? "no reason given" : in.error);
    return nullptr;
  }
  asset->SetPath(item.name);
  // A weak reference: once the last holder lets go, the next request decodes afresh.
  item.handedOut = asset;
  return asset;
}

std::shared_ptr<const AssetPackage> AssetPackage::Open(const std::filesystem::path& file,
                                                       std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadPackageFile(file, kMaxFileBytes, bytes, error)) return nullptr;
  auto package = Read(bytes, error);
  // A package that reads well but names another file is dropped too: the mismatch text makes
  // `error` non-empty, and that decides the result.
  if (package) error = package->NamedFor(file);
  return error.empty() ? package : nullptr;
}

// The pointer leads into the package and must not outlive it; null for an unknown name.
const AssetPackage::Item* AssetPackage::FindItem(std::string_view name) const {
  auto it = items_.find(Lower(name));
  return it == items_.end() ? nullptr : &it->second;
}

// The view shows the key in the package's table of kinds, so it lasts no longer than the package.
std::string_view AssetPackage::KindOf(std::string_view name) const {
  const Item* item = FindItem(name);
  return item ? std::string_view(item->kind->first) : std::string_view();
}

bool ReadPackageFile(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Followed through links, as a package may be a link to one; what it leads to must be a file.
  const fs::file_status status = fs::status(file, ec);
  // Tested before opening, since opening a FIFO could wait for a writer without end.
  if (status.type() != fs::file_type::regular) {
    std::error_code linkEc;
    const bool link = fs::is_symlink(fs::symlink_status(file, linkEc));
    // The order matters: the known cases get their own words before the general `ec` message, and
    // `link` tells a dangling link from a missing file.
    error = ec == std::errc::too_many_symbolic_link_levels ? "it is a link that loops back on itself"
            : status.type() == fs::file_type::not_found    ? (link ? "it is a link to nothing" : "no such file")
            : status.type() == fs::file_type::directory    ? "it is a folder, not a package file"
            : status.type() == fs::file_type::fifo         ? "it is a FIFO, not a package file"
            : ec ? "it cannot be examined: " + ec.message()
                 : "it is not a regular file (a device or a socket?)";
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(file, ec);
  // `ec` comes first because a failed file_size returns the largest value, and the limit is
  // applied before `bytes` grows.
  if (ec || size > maxBytes) {
    error = ec ? "cannot tell its size: " + ec.message()
               : fmt::format("{} bytes is larger than a package may be ({} MiB)", size, maxBytes >> 20);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes.resize(static_cast<size_t>(size));
  // A file that shrank since its size was taken gives a short read, which fails here as well.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot be read";
    return false;
  }
  return true;
}

}  // namespace engine
