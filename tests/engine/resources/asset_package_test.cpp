// Reading packages: what a good package hands out, and every kind of damaged archive refused with
// a reason and no package.
#include "engine/resources/asset_package.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/package_kinds.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/package_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the characters and adds no terminator, so an entry is as long as its text: Of("2") is one
// byte, which the held-bytes test counts as its + 1.
Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Every pixel has the same colour, so even a large picture encodes to few bytes; the held-bytes
// test depends on that.
Bytes Png(int w, int h, Color c) {
  Texture2D t(w, h);
  t.Fill(c);
  return t.EncodeToPng();
}

// One asset of each kind, with the index left to PackageWriter. The check is EXPECT because ASSERT
// returns without a value and so cannot be used in a function that returns one.
Bytes GoodPackage() {
  PackageWriter w;
  w.AddText("config", "config.txt", "2");
  w.Add("nail1_1", "texture", "nail1_1.png", Png(8, 8, Color{1, 0, 0, 1}));
  w.Add("preview1", "sprite", "preview1.png", Png(4, 2, Color{0, 0, 1, 1}));
  std::string error;
  Bytes zip = w.Finish(error);
  EXPECT_TRUE(error.empty()) << error;
  return zip;
}

// Supplies a valid format and version around the asset list, so a case built on it differs from a
// good index only in its assets. The text is pasted in unescaped and must already be JSON.
std::string Index(std::string_view assets) {
  return std::string(R"({"format": "nail-package", "version": 1, "assets": [)") + std::string(assets) + "]}";
}

// Replaces every occurrence of `from` in the archive (names sit in the local and central headers).
Bytes Patch(Bytes zip, std::string_view from, std::string_view to) {
  // The bound keeps the comparison inside the buffer and also copes with an archive shorter than
  // `from`. The replacement is written in place, so `to` must be as long as `from`: a longer one
  // would overwrite what follows, and a different length would not fit the name lengths the
  // headers state.
  for (size_t i = 0; i + from.size() <= zip.size(); ++i) {
    if (std::memcmp(zip.data() + i, from.data(), from.size()) == 0)
      std::memcpy(zip.data() + i, to.data(), to.size());
  }
  return zip;
}

// Sets a 32-bit field at `offset` in every header with `signature` (local 0x04034b50, central 0x02014b50).
Bytes PatchHeaders(Bytes zip, uint32_t signature, size_t offset, uint32_t value) {
  // Room for the field at i + offset implies room for the signature at i, so one bound covers both
  // the read and the write.
  for (size_t i = 0; i + offset + 4 <= zip.size(); ++i) {
    uint32_t sig;
    // A header can start at any byte, so the value is copied out instead of read through a cast
    // pointer. Zip fields are little-endian and the copy keeps the host's order, so the match
    // relies on a little-endian host.
    std::memcpy(&sig, zip.data() + i, 4);
    if (sig == signature) std::memcpy(zip.data() + i + offset, &value, 4);
  }
  return zip;
}

// Offsets of a size field in the local and the central headers.
struct SizeField {
  // The central header has one more 2-byte version field near its start, so each size sits 2 bytes
  // later there than in the local header: 18 becomes 20, and 22 becomes 24.
  size_t local, central;
};
constexpr SizeField kCompressedSize{18, 20}, kUncompressedSize{22, 24};

// A one-entry package whose entry declares a size of nearly 2 GiB in both headers.
Bytes WithSize(SizeField field) {
  // PatchHeaders matches on the signature alone, so index.json gets the false size along with x.
  // Both header types are changed so that they agree with each other, and the size itself is what
  // gets refused.
  Bytes zip = WriteRawZip(
      {{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "x"})"))}, {"x", Of("hello")}});
  // 0x7ffffff0 is 2147483632, just under 2^31, so it stays positive even where a size is held in a
  // signed 32-bit integer.
  zip = PatchHeaders(zip, 0x04034b50, field.local, 0x7ffffff0);
  return PatchHeaders(zip, 0x02014b50, field.central, 0x7ffffff0);
}

class AssetPackageTest : public ::testing::Test {
 protected:
  // Kinds must be known before a package is read, since an index naming an unknown kind is
  // refused. This runs before each test, so registering the same kinds again in one process has to
  // work.
  void SetUp() override { RegisterRenderPackageKinds(); }
};

TEST_F(AssetPackageTest, HandsOutEachAssetByNameAndKind) {
  std::string error;
  auto package = AssetPackage::Read(GoodPackage(), error);
  ASSERT_TRUE(package) << error;
  // The assets were added in alphabetical order, so this does not settle whether Names sorts them
  // or keeps the order of the index.
  EXPECT_EQ(package->Names(), (std::vector<std::string>{"config", "nail1_1", "preview1"}));
  ASSERT_TRUE(package->Load<TextAsset>("config"));
  EXPECT_EQ(package->Load<TextAsset>("config")->Text(), "2");
  auto nail = package->Load<Texture2D>("NAIL1_1");  // names ignore letter case
  ASSERT_TRUE(nail);
  EXPECT_EQ(nail->Width(), 8);
  EXPECT_NEAR(nail->GetPixel(0, 0).r, 1.0f, 1e-3f);
  // `nail` is still held here, which is what makes the second load return the same object; the
  // later sharing test shows what happens after release.
  EXPECT_EQ(nail, package->Load<Texture2D>("nail1_1")) << "one shared object per asset";
  auto preview = package->Load<Sprite>("preview1");
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Size(), (Vec2{4, 2}));
  // Absent and wrong-kind lookups answer none.
  EXPECT_FALSE(package->Load<Texture2D>("nail1_2"));
  // "config" exists but is text, so the request fails on its class, not on its name.
  EXPECT_FALSE(package->Load<Texture2D>("config"));
  EXPECT_EQ(package->KindOf("preview1"), "sprite");
}

// A kind whose decodes are counted, and which refuses the text "bad" or, once told to, everything:
// what the package decodes, when, and what it does when kept bytes stop decoding.
struct CountedKind {
  // The decoder is a lambda without captures, so its counter and switch are statics. They outlive
  // a test, which is why Register resets them and each test that uses them calls it first.
  static inline int decodes = 0;
  static inline bool refuseAll = false;
  static void Register() {
    decodes = 0;
    refuseAll = false;
    // The template argument ties the kind to TextAsset. Holds and Load compare the requested class
    // with it, so they can turn down a Sprite without running the decoder.
    AssetPackage::RegisterKind<TextAsset>("counted", [](PackageEntry& e) -> std::shared_ptr<Asset> {
      ++decodes;
      const std::string text(e.bytes.begin(), e.bytes.end());
      if (refuseAll || text == "bad") {
        // The package puts its own words in front of this text, giving for example: asset "b"
        // (counted) does not decode: refused "bad".
        e.error = "refused \"" + text + "\"";
        return nullptr;
      }
      return std::make_shared<TextAsset>(text);
    });
  }
};

// Only the text of "b" varies. The texture has its own decoder, so it never adds to
// CountedKind::decodes.
std::shared_ptr<const AssetPackage> CountedPackage(std::string_view lastText, std::string& error) {
  PackageWriter w;
  w.Add("a", "counted", "a.txt", Of("alpha"));
  w.Add("b", "counted", "b.txt", Of(lastText));
  w.Add("nail1_1", "texture", "nail1_1.png", Png(64, 64, Color{0, 1, 0, 1}));
  return AssetPackage::Read(w.Finish(error), error);
}

TEST_F(AssetPackageTest, ChecksEveryEntryAtOpenAndDecodesOnlyWhatIsAskedFor) {
  CountedKind::Register();
  std::string error;
  auto package = CountedPackage("beta", error);
  ASSERT_TRUE(package) << error;
  // The two are "a" and "b"; nail1_1 is decoded too but not counted.
  EXPECT_EQ(CountedKind::decodes, 2) << "each entry is decoded once at open";
  // Asking what the package holds, or for a class that cannot be the kind's, decodes nothing.
  EXPECT_TRUE(package->Contains("A"));
  EXPECT_EQ(package->KindOf("b"), "counted");
  EXPECT_FALSE(package->Load<Sprite>("a"));
  EXPECT_TRUE(package->Holds<TextAsset>("a"));
  EXPECT_FALSE(package->Holds<Texture2D>("a"));
  EXPECT_TRUE(package->Holds<Texture2D>("NAIL1_1"));
  EXPECT_FALSE(package->Holds<Texture2D>("nail1_2"));
  EXPECT_EQ(CountedKind::decodes, 2);

  // An entry the decoder refuses fails the open, although nobody has asked for it yet.
  CountedKind::decodes = 0;
  // "a" decodes and then "b" is refused, so the counter reaches 2 again even though no package
  // comes out.
  EXPECT_FALSE(CountedPackage("bad", error));
  EXPECT_NE(error.find("asset \"b\" (counted) does not decode: refused \"bad\""), std::string::npos) << error;
  EXPECT_EQ(CountedKind::decodes, 2);
}

TEST_F(AssetPackageTest, SharesAnAssetWhileHeldAndDecodesItAgainOnceReleased) {
  CountedKind::Register();
  std::string error;
  auto package = CountedPackage("beta", error);
  ASSERT_TRUE(package) << error;
  // Drops the two decodes made at open, so the counts below are those of Load alone.
  CountedKind::decodes = 0;

  auto first = package->Load<TextAsset>("a");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text(), "alpha");
  // The path is the asset's name from the index, not its entry a.txt.
  EXPECT_EQ(first->Path(), "a");
  EXPECT_EQ(package->Load<TextAsset>("A"), first) << "one object while it is held";
  EXPECT_EQ(CountedKind::decodes, 1);

  // A weak pointer does not keep the object alive. `first` is the last owner, so after the reset
  // the pointer has expired unless the package kept a reference of its own.
  std::weak_ptr<TextAsset> gone = first;
  first.reset();
  EXPECT_TRUE(gone.expired()) << "the package keeps no decoded asset of its own";
  auto again = package->Load<TextAsset>("a");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text(), "alpha");
  EXPECT_EQ(CountedKind::decodes, 2);

  // Pictures alike: the released texture comes back with the same pixels.
  std::weak_ptr<Texture2D> nail = package->Load<Texture2D>("nail1_1");
  // The shared pointer returned by Load was a temporary that died at the end of the previous
  // statement, so the texture is already gone.
  EXPECT_TRUE(nail.expired());
  auto texture = package->Load<Texture2D>("nail1_1");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_NEAR(texture->GetPixel(63, 63).g, 1.0f, 1e-3f);
}

TEST_F(AssetPackageTest, AssetThatNoLongerDecodesIsAbsentWithOneErrorLine) {
  CountedKind::Register();
  std::string error;
  auto package = CountedPackage("beta", error);
  ASSERT_TRUE(package) << error;
  Log::Clear();
  // Switched on only after the open succeeded. The kept bytes are unchanged, and the refusal first
  // appears in a later Load, which must answer null and log it.
  CountedKind::refuseAll = true;
  EXPECT_FALSE(package->Load<TextAsset>("b"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("asset \"b\" (counted) no longer decodes: refused \"beta\"", LogLevel::Error));
  // Nothing is lost: once the decoder works again so does the asset.
  CountedKind::refuseAll = false;
  auto b = package->Load<TextAsset>("b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Text(), "beta");
}

TEST_F(AssetPackageTest, HoldsItsEntriesBytesNotItsDecodedPictures) {
  std::string error;
  // Two assets on one entry: the bytes are kept once.
  const Bytes png = Png(256, 256, Color{0.5f, 0.25f, 1, 1});
  auto package = AssetPackage::Read(
      WriteRawZip({{"index.json", Of(Index(R"({"name": "nail1_1", "kind": "texture", "entry": "n.png"},
                                              {"name": "preview1", "kind": "sprite", "entry": "n.png"},
                                              {"name": "config", "kind": "text", "entry": "c.txt"})"))},
                   {"n.png", png},
                   {"c.txt", Of("2")}}),
      error);
  ASSERT_TRUE(package) << error;
  // n.png counts once although two assets use it, and c.txt adds its single byte. The index is not
  // part of the sum.
  EXPECT_EQ(package->HeldBytes(), png.size() + 1);
  const size_t rgba = 256 * 256 * 4;
  // One decoded picture is 256 * 256 * 4 = 262144 bytes, so the texture and the sprite come to at
  // least 524288, although they share an entry.
  EXPECT_GE(package->DecodedBytes(), 2 * rgba) << "the open still decoded both";
  // Makes the held-bytes checks meaningful: with the PNG under 26214 bytes, a package that also
  // kept decoded pixels could not match png.size() + 1.
  ASSERT_LT(png.size(), rgba / 10);
  // Handing an asset out does not add it to what the package holds.
  auto texture = package->Load<Texture2D>("nail1_1");
  ASSERT_TRUE(texture);
  // Measured while `texture` is still alive, so a decoded object exists but belongs to the caller.
  EXPECT_EQ(package->HeldBytes(), png.size() + 1);
}

// The two archives come from separate writers, so anything that varies between runs, such as the
// current time in a zip header, could make them differ.
TEST_F(AssetPackageTest, WritesTheSameBytesTwice) { EXPECT_EQ(GoodPackage(), GoodPackage()); }

TEST(AssetPackageNames, RefusesPathsThatLeaveThePackage) {
  for (std::string_view good : {"config", "nail1_1.png", "views/StartView.json", "folder/"})
    EXPECT_TRUE(AssetPackage::IsSafeName(good)) << good;
  // A named string because string_view does not own its characters; the list below only points at
  // them.
  const std::string longName(300, 'a');
  for (std::string_view bad :
       std::initializer_list<std::string_view>{"", "..", "../x", "a/../b", "a/..", "/etc/passwd", "C:x",
                                               "a\\b", "a//b", "./a", std::string_view("a\0b", 3), longName})
    EXPECT_FALSE(AssetPackage::IsSafeName(bad)) << bad;
}

// The archive is built by a function, so each is made inside the loop under its own trace and
// released before the next.
struct Damage {
  const char* what;
  std::function<Bytes()> make;
  const char* reason;  // part of the refusal
};

TEST_F(AssetPackageTest, RefusesDamagedArchivesWithAReason) {
  const Damage cases[] = {
      {"not a zip", [] { return Of("config = 2\n"); }, "not a readable zip"},
      {"truncated",
       [] {
         // A zip keeps its directory and closing record at the end, so half a file has lost what a
         // reader looks for first.
         Bytes zip = GoodPackage();
         zip.resize(zip.size() / 2);
         return zip;
       },
       "not a readable zip"},
      {"no index",
       [] {
         return WriteRawZip({{"config.txt", Of("2")}});
       },
       "no \"index.json\""},
      {"index not JSON",
       [] {
         return WriteRawZip({{"index.json", Of("{")}});
       },
       "not valid JSON"},
      {"index not an object",
       [] {
         return WriteRawZip({{"index.json", Of("[1]")}});
       },
       "not a JSON object"},
      {"index of another format",
       [] {
         // Written out in full because Index always supplies the right format and version.
         return WriteRawZip({{"index.json", Of(R"({"format": "zip", "version": 1, "assets": []})")}});
       },
       "format is \"zip\", not \"nail-package\""},
      {"index of a later version",
       [] {
         return WriteRawZip({{"index.json", Of(R"({"format": "nail-package", "version": 2, "assets": []})")}});
       },
       "version 2; this game reads version 1"},
      {"index version beyond any number",
       [] {
         return WriteRawZip(
             {{"index.json", Of(R"({"format": "nail-package", "version": 1e999, "assets": []})")}});
       },
       // Whether the parse refuses the number or reads it as infinite, the line says why.
       "number"},
      {"entry name twice",
       [] {
         // The second name is patched in after writing, giving two headers with one name. A zip
         // checksum covers an entry's data and not its name, so the duplicate is the only thing
         // wrong.
         Bytes zip = WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "dupA"})"))},
                                  {"dupA", Of("x")},
                                  {"dupB", Of("y")}});
         return Patch(zip, "dupB", "dupA");
       },
       "entry \"dupA\" appears twice"},
      {"text of megabytes",
       [] {
         // One byte over the limit: 256 * 1024 + 1 = 262145. The expected line spells the numbers
         // out, so a change to kMaxTextBytes has to be made there too.
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "config", "kind": "text", "entry": "c"})"))},
                             {"c", Bytes(AssetPackage::kMaxTextBytes + 1, '7')}});
       },
       "asset \"config\" (text) is 262145 bytes, more than a text asset may hold (256 KiB)"},
      {"picture padded far beyond its pixels",
       [] {
         // A 4x4 picture has 64 bytes of pixels, and the padding adds 300 * 1024 = 307200.
         Bytes padded = Png(4, 4, Color{1, 0, 0, 1});
         padded.resize(padded.size() + (300 << 10), 0);  // after IEND, where a decoder never looks
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "t", "kind": "texture", "entry": "t.png"})"))},
              {"t.png", padded}});
       },
       "out of proportion to a 4x4 picture"},
      {"entry outside the package",
       [] {
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "../x.txt"})"))},
              {"../x.txt", Of("x")}});
       },
       "is refused"},
      {"absolute entry",
       [] {
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "/tmp/x"})"))},
                             {"/tmp/x", Of("x")}});
       },
       "is refused"},
      {"NUL in an entry name",
       [] {
         Bytes zip =
             WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "aQb"})"))},
                          {"aQb", Of("x")}});
         // The length is given explicitly because a view built from the literal alone would stop
         // at the NUL and hold just "a".
         return Patch(zip, "aQb", std::string_view("a\0b", 3));
       },
       "NUL byte"},
      {"NUL in an asset name",
       [] {
         // In a raw string the escape reaches the JSON parser as written and becomes a NUL only
         // there, so the entry name in the zip stays clean.
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "a\u0000b", "kind": "text", "entry": "a"})"))},
              {"a", Of("x")}});
       },
       "is refused"},
      {"index names a missing entry",
       [] {
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "y"})"))}});
       },
       "missing entry"},
      {"unknown kind",
       [] {
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "x", "kind": "shader", "entry": "x"})"))}, {"x", Of("x")}});
       },
       "unknown kind"},
      {"asset twice",
       [] {
         // Names ignore letter case, so "x" and "X" collide. Sharing one entry is allowed and is
         // not what is refused.
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "x"},
                                                        {"name": "X", "kind": "text", "entry": "x"})"))},
                             {"x", Of("x")}});
       },
       "appears twice"},
      {"PNG that does not decode",
       [] {
         Bytes bad = Png(4, 4, Color{1, 0, 0, 1});
         // The closing IEND chunk takes 12 bytes, so the cut goes 8 bytes into the chunk before
         // it. The zip is written afterwards with a matching checksum, leaving the refusal to the
         // picture decoder.
         bad.resize(bad.size() - 20);
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "t", "kind": "texture", "entry": "t.png"})"))},
              {"t.png", bad}});
       },
       "does not decode"},
      {"picture claiming gigabytes",
       [] {
         Bytes big = Png(4, 4, Color{1, 0, 0, 1});
         // PNG stores width at byte 16 and height at byte 20, high byte first, so 0x40 in the
         // third place is 64 * 256 = 16384. At 4 bytes a pixel that claims 1 GiB. The expected
         // reason concerns this size, so it has to be judged from the header before any decoding.
         const uint8_t side[4] = {0, 0, 0x40, 0};  // 16384 x 16384 in the header
         std::memcpy(big.data() + 16, side, 4);
         std::memcpy(big.data() + 20, side, 4);
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "t", "kind": "texture", "entry": "t.png"})"))},
              {"t.png", big}});
       },
       "larger than the package"},
      {"declared size far beyond the archive", [] { return WithSize(kUncompressedSize); },
       "more than 64 MiB"},
      {"compressed size beyond the archive", [] { return WithSize(kCompressedSize); }, "not a readable zip"},
      {"checksum wrong",
       [] {
         Bytes zip =
             WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "x.png"})"))},
                          {"x.png", Of("hello")}});
         // The new text has the same length, so sizes and offsets still hold and only the stored
         // checksum disagrees.
         return Patch(zip, "hello", "jello");  // stored, so the bytes are in the clear
       },
       "damaged"},
      {"zip bomb",
       [] {
         // Each entry alone is within the limit, but together they exceed it by 2 bytes. "b" is
         // not named in the index, so the total has to cover every entry of the archive, and it
         // has to be checked before the text limit that "a" also breaks.
         const Bytes zeros(AssetPackage::kMaxDecodedBytes / 2 + 1, 0);
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "a", "kind": "text", "entry": "a"})"))},
                             {"a", zeros},
                             {"b", zeros}});
       },
       "more than 64 MiB"},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    const Bytes zip = d.make();
    std::string error;
    EXPECT_FALSE(AssetPackage::Read(zip, error));
    EXPECT_FALSE(error.empty());
    // Checks for the particular reason, so a case refused on other grounds still fails the test.
    EXPECT_NE(error.find(d.reason), std::string::npos) << error;
  }
}

namespace fs = std::filesystem;

class PackageFileTest : public AssetPackageTest {
 protected:
  void SetUp() override {
    // This override replaces the base version, so the kinds are registered only because it is
    // called here.
    AssetPackageTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing the folder first clears anything left by an earlier process with the same id.
    dir = fs::temp_directory_path() / ("package_file_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const fs::path& file, const Bytes& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // Write returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir;
};

// What stands where a package should be is named in the reason, and a FIFO is never opened (the
// read would wait for a writer forever).
TEST_F(PackageFileTest, NamesWhatStandsInPlaceOfAPackageFile) {
  fs::create_directories(dir / "folder.u3d");
  ASSERT_EQ(::mkfifo((dir / "fifo.u3d").c_str(), 0600), 0);
  // A link to itself can never be resolved, unlike the next one, whose target simply does not
  // exist.
  fs::create_symlink(dir / "loop.u3d", dir / "loop.u3d");
  fs::create_symlink(dir / "gone.u3d", dir / "dangling.u3d");
  Write(dir / "real.u3d", GoodPackage());
  fs::create_symlink(dir / "real.u3d", dir / "link.u3d");
  // An empty reason marks the one case that must succeed: a link to a real package is followed.
  const std::pair<const char*, const char*> cases[] = {
      {"missing.u3d", "no such file"},         {"folder.u3d", "it is a folder"},
      {"fifo.u3d", "it is a FIFO"},            {"loop.u3d", "link that loops"},
      {"dangling.u3d", "a link to nothing"},   {"link.u3d", ""},
  };
  for (const auto& [name, reason] : cases) {
    SCOPED_TRACE(name);
    Bytes bytes;
    std::string error;
    // *reason == 0 is true only for the empty reason, so success is expected for link.u3d alone.
    // The search below then finds the empty string at position 0 and passes.
    EXPECT_EQ(ReadPackageFile(dir / name, AssetPackage::kMaxFileBytes, bytes, error), *reason == 0);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST_F(PackageFileTest, RefusesAPackageWhoseIndexNamesAnother) {
  PackageWriter w;
  w.AddText("config", "config.txt", "2");
  w.SetPackage("normallevel5");
  std::string error;
  const Bytes zip = w.Finish(error);
  ASSERT_TRUE(error.empty()) << error;
  // The same bytes go under three names, so only the file name can decide the outcome. Where the
  // file system ignores letter case, the first two are one file and the expectations still hold.
  Write(dir / "normallevel5.u3d", zip);
  Write(dir / "NormalLevel5.u3d", zip);
  Write(dir / "normallevel3.u3d", zip);
  auto own = AssetPackage::Open(dir / "normallevel5.u3d", error);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->Name(), "normallevel5");
  EXPECT_TRUE(AssetPackage::Open(dir / "NormalLevel5.u3d", error)) << "letter case aside: " << error;
  EXPECT_FALSE(AssetPackage::Open(dir / "normallevel3.u3d", error));
  EXPECT_NE(error.find("names the package \"normallevel5\", not \"normallevel3\""), std::string::npos) << error;
}

TEST_F(AssetPackageTest, HeldByAllCountsOnlyPackagesStillOpen) {
  // The total spans the whole process, so the test compares differences from this starting value.
  const size_t before = AssetPackage::HeldByAll();
  std::string error;
  auto a = AssetPackage::Read(GoodPackage(), error);
  auto b = AssetPackage::Read(GoodPackage(), error);
  ASSERT_TRUE(a && b) << error;
  // The two packages have identical contents, yet each counts in full: bytes are not shared
  // between packages.
  EXPECT_EQ(AssetPackage::HeldByAll() - before, a->HeldBytes() + b->HeldBytes());
  a.reset();
  EXPECT_EQ(AssetPackage::HeldByAll() - before, b->HeldBytes());
  b.reset();
  EXPECT_EQ(AssetPackage::HeldByAll(), before);
  // An archive refused at open must leave the total as it was.
  EXPECT_FALSE(AssetPackage::Read(Of("not a zip"), error));
  EXPECT_EQ(AssetPackage::HeldByAll(), before) << "a refused package counts nothing";
}

}  // namespace
}  // namespace engine
