// Reading packages: what a good package hands out, and every kind of damaged archive refused with
// a reason and no package.
#include "engine/resources/asset_package.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/package_kinds.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/package_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes Png(int w, int h, Color c) {
  Texture2D t(w, h);
  t.Fill(c);
  return t.EncodeToPng();
}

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

std::string Index(std::string_view assets) {
  return std::string(R"({"format": "nail-package", "version": 1, "assets": [)") + std::string(assets) + "]}";
}

// Replaces every occurrence of `from` in the archive (names sit in the local and central headers).
Bytes Patch(Bytes zip, std::string_view from, std::string_view to) {
  for (size_t i = 0; i + from.size() <= zip.size(); ++i) {
    if (std::memcmp(zip.data() + i, from.data(), from.size()) == 0)
      std::memcpy(zip.data() + i, to.data(), to.size());
  }
  return zip;
}

// Sets a 32-bit field at `offset` in every header with `signature` (local 0x04034b50, central 0x02014b50).
Bytes PatchHeaders(Bytes zip, uint32_t signature, size_t offset, uint32_t value) {
  for (size_t i = 0; i + offset + 4 <= zip.size(); ++i) {
    uint32_t sig;
    std::memcpy(&sig, zip.data() + i, 4);
    if (sig == signature) std::memcpy(zip.data() + i + offset, &value, 4);
  }
  return zip;
}

// Offsets of a size field in the local and the central headers.
struct SizeField {
  size_t local, central;
};
constexpr SizeField kCompressedSize{18, 20}, kUncompressedSize{22, 24};

// A one-entry package whose entry declares a size of nearly 2 GiB in both headers.
Bytes WithSize(SizeField field) {
  Bytes zip = WriteRawZip(
      {{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "x"})"))}, {"x", Of("hello")}});
  zip = PatchHeaders(zip, 0x04034b50, field.local, 0x7ffffff0);
  return PatchHeaders(zip, 0x02014b50, field.central, 0x7ffffff0);
}

class AssetPackageTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRenderPackageKinds(); }
};

TEST_F(AssetPackageTest, HandsOutEachAssetByNameAndKind) {
  std::string error;
  auto package = AssetPackage::Read(GoodPackage(), error);
  ASSERT_TRUE(package) << error;
  EXPECT_EQ(package->Names(), (std::vector<std::string>{"config", "nail1_1", "preview1"}));
  ASSERT_TRUE(package->Load<TextAsset>("config"));
  EXPECT_EQ(package->Load<TextAsset>("config")->Text(), "2");
  auto nail = package->Load<Texture2D>("NAIL1_1");  // names ignore letter case
  ASSERT_TRUE(nail);
  EXPECT_EQ(nail->Width(), 8);
  EXPECT_NEAR(nail->GetPixel(0, 0).r, 1.0f, 1e-3f);
  EXPECT_EQ(nail, package->Load<Texture2D>("nail1_1")) << "one shared object per asset";
  auto preview = package->Load<Sprite>("preview1");
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Size(), (Vec2{4, 2}));
  // Absent and wrong-kind lookups answer none.
  EXPECT_FALSE(package->Load<Texture2D>("nail1_2"));
  EXPECT_FALSE(package->Load<Texture2D>("config"));
  EXPECT_EQ(package->KindOf("preview1"), "sprite");
}

TEST_F(AssetPackageTest, WritesTheSameBytesTwice) { EXPECT_EQ(GoodPackage(), GoodPackage()); }

TEST(AssetPackageNames, RefusesPathsThatLeaveThePackage) {
  for (std::string_view good : {"config", "nail1_1.png", "views/StartView.json", "folder/"})
    EXPECT_TRUE(AssetPackage::IsSafeName(good)) << good;
  const std::string longName(300, 'a');
  for (std::string_view bad :
       std::initializer_list<std::string_view>{"", "..", "../x", "a/../b", "a/..", "/etc/passwd", "C:x",
                                               "a\\b", "a//b", "./a", std::string_view("a\0b", 3), longName})
    EXPECT_FALSE(AssetPackage::IsSafeName(bad)) << bad;
}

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
       "not a JSON object"},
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
         return Patch(zip, "aQb", std::string_view("a\0b", 3));
       },
       "NUL byte"},
      {"NUL in an asset name",
       [] {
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
         return WriteRawZip({{"index.json", Of(Index(R"({"name": "x", "kind": "text", "entry": "x"},
                                                        {"name": "X", "kind": "text", "entry": "x"})"))},
                             {"x", Of("x")}});
       },
       "appears twice"},
      {"PNG that does not decode",
       [] {
         Bytes bad = Png(4, 4, Color{1, 0, 0, 1});
         bad.resize(bad.size() - 20);
         return WriteRawZip(
             {{"index.json", Of(Index(R"({"name": "t", "kind": "texture", "entry": "t.png"})"))},
              {"t.png", bad}});
       },
       "does not decode"},
      {"picture claiming gigabytes",
       [] {
         Bytes big = Png(4, 4, Color{1, 0, 0, 1});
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
         return Patch(zip, "hello", "jello");  // stored, so the bytes are in the clear
       },
       "damaged"},
      {"zip bomb",
       [] {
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
    EXPECT_NE(error.find(d.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
