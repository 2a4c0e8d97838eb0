#pragma once
// An asset package: one zip archive of named assets, read as a whole. The archive holds an index
// entry "index.json" that names every asset, its kind and the archive entry with its bytes:
//   {"format": "nail-package", "version": 1, "package": "normallevel3",
//    "assets": [{"name": "config", "kind": "text", "entry": "config.txt"},
//               {"name": "nail1_1", "kind": "texture", "entry": "nail1_1.png"}]}
// Kinds are decoded by the module that owns the asset class: "text" here, "texture" (a CPU-readable
// Texture2D) and "sprite" (the whole picture) by the render module, "template" (an object
// template) by the content set-up. Asset names are compared without regard to letter case.
// "package" (optional) is the file name the package was written for, without extension: a file
// opened under another name is refused, so that one level's bytes are never played as another's.
//
// Archives come from outside the program, so everything in one is checked before it is used: the
// names (no "..", absolute paths, back slashes or NUL bytes), the declared sizes against the
// archive, against kMaxDecodedBytes and against what its kind may hold (a text of megabytes is
// refused, not kept), the checksums, and every entry's decoding. Any fault
// refuses the whole package with one reason; nothing is ever written, and entry names never
// become file paths.
//
// An open package keeps the checked bytes of its entries, not the decoded assets: a level's
// pictures are a few hundred kilobytes as PNG but megabytes as RGBA. What all open packages keep
// is bounded by their owners closing those no longer in use (HeldByAll measures it). The decode at open proves each entry good and is then dropped; Load decodes
// again on demand and hands out one shared object for as long as anyone holds it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class PackageRequest;

/// What a kind's decoder gets for one entry. It runs on the package loader's worker thread at open
/// and later on the thread that calls Load, so it must touch no main-thread state (no log, no
/// resource store) and must keep no reference to `bytes`; it reports faults in `error`.
struct PackageEntry {
  std::string_view name;
  std::span<const uint8_t> bytes;
  /// Bytes the decoder may still allocate; it subtracts what its asset holds beyond `bytes`.
  size_t budget = 0;
  /// Why the entry does not decode (when the decoder returns null).
  std::string error;
};

class AssetPackage {
 public:
  using Decoder = std::function<std::shared_ptr<Asset>(PackageEntry& entry)>;

  /// Largest package file read at all.
  static constexpr size_t kMaxFileBytes = size_t{256} << 20;
  /// Largest sum of decompressed entries and decoded assets of one package (zip bombs stop here).
  static constexpr size_t kMaxDecodedBytes = size_t{64} << 20;
  static constexpr size_t kMaxEntries = 4096;
  static constexpr size_t kMaxNameBytes = 255;
  static constexpr std::string_view kIndexEntry = "index.json";
  static constexpr std::string_view kFormat = "nail-package";
  static constexpr int kVersion = 1;
  /// Most bytes a "text" asset may have: our texts are a level's configuration, a few bytes.
  static constexpr size_t kMaxTextBytes = size_t{256} << 10;
  /// Most bytes of a JSON recipe (an object template's description): a few kilobytes in practice.
  static constexpr size_t kMaxRecipeBytes = size_t{1} << 20;

  /// Registers how entries of `kind` (as the index names it) decode into assets of class T; an
  /// entry of more than `maxBytes` is refused before it is read. Call at start-up, before the first
  /// open: each open takes a copy of the kinds known at that moment.
  template <class T>
  static void RegisterKind(std::string kind, Decoder decoder, size_t maxBytes = kMaxDecodedBytes) {
    RegisterKind(std::move(kind), typeid(T), std::move(decoder), maxBytes);
  }

  /// Reads a whole archive held in memory. Null with the reason in `error` when anything in it is
  /// refused. `progress` (optional) hears fractions 0 to 1 as entries decode.
  static std::shared_ptr<const AssetPackage> Read(std::span<const uint8_t> archive, std::string& error,
                                                  const std::function<void(float)>& progress = {});
  /// Reads the file at once on the calling thread (tools, benchmarks); as Read, and refused when
  /// the index names another package than the file's (see NamedFor).
  static std::shared_ptr<const AssetPackage> Open(const std::filesystem::path& file, std::string& error);
  /// Starts opening the file on the loader's worker thread; the request completes on the main
  /// thread between frames (see PackageRequest). Never null.
  static std::shared_ptr<PackageRequest> OpenAsync(const std::filesystem::path& file);

  /// The asset `name` if the package holds one that is a T; null otherwise (no log: absence is an
  /// answer). While any caller holds the asset every call hands out that same object; once the
  /// last holder lets go it is decoded afresh from the kept bytes, on the calling thread.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) const {
    const Item* item = FindItem(name);
    if (!item) return nullptr;
    // A final class cannot be the base of another kind's asset: no need to decode to say no.
    if constexpr (std::is_final_v<T>) {
      if (item->kind->second.type != typeid(T)) return nullptr;
    }
    return std::dynamic_pointer_cast<T>(Decoded(*item));
  }
  bool Contains(std::string_view name) const { return FindItem(name) != nullptr; }
  /// Whether the package holds `name` as an asset whose kind decodes to exactly a T: what Load<T>
  /// would hand out, answered without decoding it (the open proved every entry decodes).
  template <class T>
  bool Holds(std::string_view name) const {
    const Item* item = FindItem(name);
    return item && item->kind->second.type == typeid(T);
  }
  /// The kind the index gave `name`; empty when there is no such asset.
  std::string_view KindOf(std::string_view name) const;
  /// Every asset name as the index spells it, in index order.
  const std::vector<std::string>& Names() const { return names_; }
  /// Bytes the decoded assets and entries took at open (what the budget counted); none of it is
  /// kept past the open.
  size_t DecodedBytes() const { return decodedBytes_; }
  /// Bytes the package keeps to serve its assets later: the checked entries' stored bytes (an
  /// entry that several assets name is kept once). Assets handed out are their holders' memory.
  size_t HeldBytes() const { return heldBytes_; }
  /// HeldBytes of every package open in the process, whoever holds it.
  static size_t HeldByAll();
  /// The package name its index gives; empty when the index gives none.
  const std::string& Name() const { return name_; }
  /// Why this package must not be served as `file`: empty when its index names no package or the
  /// file's name without extension (letter case aside), else the reason for a log line.
  std::string NamedFor(const std::filesystem::path& file) const;

  /// Whether `name` is acceptable as an asset or entry name: 1 to kMaxNameBytes bytes, no NUL,
  /// no back slash or colon, not absolute, no empty, "." or ".." segment.
  static bool IsSafeName(std::string_view name);

  struct KindInfo {
    std::type_index type;
    Decoder decode;
    size_t maxBytes = kMaxDecodedBytes;
  };
  using KindTable = std::map<std::string, KindInfo, std::less<>>;
  /// A copy of the registered kinds (what an open decodes with).
  static KindTable Kinds();
  /// Read with an explicit kind table (the loader passes the copy it took on the main thread).
  static std::shared_ptr<const AssetPackage> Read(std::span<const uint8_t> archive, const KindTable& kinds,
                                                  std::string& error,
                                                  const std::function<void(float)>& progress);

 public:
  AssetPackage() = default;
  ~AssetPackage();
  AssetPackage(const AssetPackage&) = delete;
  AssetPackage& operator=(const AssetPackage&) = delete;

 private:
  struct Item {
    std::string name;             // as the index spells it
    KindTable::const_iterator kind;  // into kinds_
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    mutable std::weak_ptr<Asset> handedOut;  // guarded by mutex_
  };
  static void RegisterKind(std::string kind, std::type_index type, Decoder decoder, size_t maxBytes);
  const Item* FindItem(std::string_view name) const;
  /// The asset handed out while someone holds it, else a fresh decode; null (one log line) when
  /// the kept bytes no longer decode.
  std::shared_ptr<Asset> Decoded(const Item& item) const;

  // The kinds the package was opened with: later decodes use the same decoders as the check did.
  KindTable kinds_;
  std::map<std::string, Item, std::less<>> items_;  // by lower-case name
  std::vector<std::string> names_;
  size_t decodedBytes_ = 0;
  size_t heldBytes_ = 0;
  bool counted_ = false;  // heldBytes_ is in HeldByAll
  std::string name_;
  mutable std::mutex mutex_;
};

/// Reads a whole file into memory, refusing files larger than `maxBytes` and anything that is not a
/// file (a folder, a FIFO, a link that loops or leads nowhere); false with the reason.
bool ReadPackageFile(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& error);

}  // namespace engine
