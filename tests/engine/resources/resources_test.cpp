/*
 * Exercises loading assets by a path below a root folder, without regard to letter case and
 * without naming the extension. The fixture registers a kind for .cnt files, writes a small
 * content tree and only then sets the root, so each test starts from the same three files. The
 * load counter is static and shared between tests, which is why the setup zeroes it. A second,
 * parameterized suite opens folders that cannot serve as content and expects one error for each,
 * followed by silent empty loads.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/resources/object_template.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// A kind that counts its loads, to show sharing, and refuses files that say "bad".
struct Counted : Asset {
  static inline int loads = 0;
  std::string text;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counted::loads = 0;
    // The counter goes up before the content is judged, so a damaged file counts as one read too.
    // A null pointer is how this loader reports failure.
    Resources::RegisterKind<Counted>({".cnt"}, [](const std::filesystem::path& file, const std::string&) {
      Counted::loads++;
      auto c = std::make_shared<Counted>();
      // The >> operator takes a single word, so the text ends at the first whitespace.
      std::ifstream(file) >> c->text;
      if (c->text == "bad") {
        Log::Error("Counted: {} is damaged", file.string());
        return std::shared_ptr<Asset>();
      }
      return std::static_pointer_cast<Asset>(c);
    });
    Write("Icon/0/Star.cnt", "star");
    Write("Icon/0/Broken.cnt", "bad");
    Write("Config/Nail.xml", "<Root/>");
    // Set once the files exist; the test that adds a link later sets the root again before it
    // loads.
    Resources::SetRoot(dir.Path());
  }
  void Write(const std::string& rel, const std::string& text) {
    auto path = dir.Path() / rel;
    // An ofstream does not create folders, so the parents have to be there first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  testing::TestWorld world;
  testing::TempDir dir;
};

TEST_F(ResourcesTest, PathsIgnoreLetterCaseAndShareOneObject) {
  auto a = Resources::Load<Counted>("Icon/0/Star");
  auto b = Resources::Load<Counted>("icon/0/star");
  ASSERT_TRUE(a);
  // This compares pointers, so both spellings must give the very same object and not two equal
  // ones.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->text, "star");
  EXPECT_EQ(Counted::loads, 1);
  EXPECT_EQ(Resources::Load<TextAsset>("CONFIG/NAIL")->Text(), "<Root/>");
}

TEST_F(ResourcesTest, WrongKindMissingPathAndDamagedFileAreNone) {
  EXPECT_FALSE(Resources::Load<TextAsset>("Icon/0/Star")) << "a .cnt file is no text";
  EXPECT_FALSE(Resources::Load<Counted>("Config/Nail")) << "an .xml file is no Counted";
  EXPECT_FALSE(Resources::Load<Counted>("Icon/0/Missing"));
  EXPECT_FALSE(Resources::Load<Counted>("Icon/0/Broken"));
  EXPECT_FALSE(Resources::Load<Counted>("Icon/0/Broken"));
  // Only the first load of Broken reaches the loader. The wrong-kind and missing loads do not run
  // it, and the second load of Broken is answered without reading the file again, so five calls
  // add up to one.
  EXPECT_EQ(Counted::loads, 1) << "a damaged file is read and reported once";
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, TemplatesBuildFreshTrees) {
  // A template is a function registered under a path, not a file. It is registered in mixed case
  // and loaded in lower case below, so it follows the same rule for letter case as files.
  RegisterTemplate("HandModel/B/NailShell1", [](Transform* parent) {
    GameObject* root = GameObject::Create("NailShell1", parent);
    GameObject::Create("Piece", root->GetTransform());
    return root;
  });
  auto tpl = Resources::Load<ObjectTemplate>("handmodel/b/nailshell1");
  ASSERT_TRUE(tpl);
  GameObject* holder = GameObject::Create("holder");
  GameObject* first = Instantiate(tpl, holder->GetTransform());
  GameObject* second = Instantiate(tpl, holder->GetTransform());
  EXPECT_NE(first, second);
  // Only direct children count: the two NailShell1 roots. Each Piece hangs one level deeper, under
  // its own root.
  EXPECT_EQ(holder->GetTransform()->ChildCount(), 2);
  EXPECT_EQ(first->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Piece");
  // Nothing is registered under Z, so the load gives an empty template, and instantiating that
  // yields null.
  EXPECT_EQ(Instantiate(Resources::Load<ObjectTemplate>("HandModel/Z/NailShell1")), nullptr);
}

TEST_F(ResourcesTest, AFileThatLinksElsewhereIsFoundUnderItsOwnPath) {
  testing::TempDir elsewhere;
  std::ofstream(elsewhere.Path() / "shared.cnt") << "linked";
  std::filesystem::create_directories(dir.Path() / "Icon/1");
  // The target differs from the link in both name and folder, so a lookup that used the resolved
  // path would not match Icon/1/Linked.
  std::filesystem::create_symlink(elsewhere.Path() / "shared.cnt", dir.Path() / "Icon/1/Linked.cnt");
  Resources::SetRoot(dir.Path());
  auto linked = Resources::Load<Counted>("Icon/1/Linked");
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->text, "linked");
}

// Asset paths that a content folder must provide for OpenRoot to accept it, written like load
// paths, without an extension.
constexpr std::string_view kRequired[] = {"Config/Nail"};

TEST_F(ResourcesTest, ContentFolderThatServesTheGameOpensQuietly) {
  Log::Clear();
  EXPECT_TRUE(Resources::OpenRoot(dir.Path(), kRequired));
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
  EXPECT_EQ(Resources::Root(), dir.Path());
}

struct UnusableFolder {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  /// Makes the folder to open below `base`; returns it.
  std::filesystem::path (*make)(const std::filesystem::path& base);
  // Text the single error line must contain, which ties each folder to its own reason for being
  // refused.
  const char* says;
};

class UnusableContentTest : public ::testing::TestWithParam<UnusableFolder> {};

TEST_P(UnusableContentTest, IsOneLineNamingTheFolder) {
  testing::TestWorld world;
  testing::TempDir base;
  const std::filesystem::path folder = GetParam().make(base.Path());
  Log::Clear();
  EXPECT_FALSE(Resources::OpenRoot(folder, kRequired));
  ASSERT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains(folder.string(), LogLevel::Error));
  // The assertion on the count has already made sure that an error was logged, so there is a last
  // entry to print when this fails.
  EXPECT_TRUE(Log::Contains(GetParam().says, LogLevel::Error)) << Log::Entries().back().text;
  // Loads that follow find nothing and say no more.
  EXPECT_FALSE(Resources::Load<TextAsset>("Config/Nail"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableContentTest,
    ::testing::Values(UnusableFolder{"Missing", [](const auto& base) { return base / "nowhere"; },
                                     "does not exist"},
                      UnusableFolder{"AFile",
                                     [](const auto& base) {
                                       std::ofstream(base / "content") << "not a folder";
                                       return base / "content";
                                     },
                                     "is not a folder"},
                      UnusableFolder{"Empty",
                                     [](const auto& base) {
                                       // The tree has folders but not one regular file, so folders
                                       // alone do not count as content.
                                       std::filesystem::create_directories(base / "content" / "Config");
                                       return base / "content";
                                     },
                                     "holds no files"},
                      UnusableFolder{"WithoutTheLevelConfiguration",
                                     [](const auto& base) {
                                       std::filesystem::create_directories(base / "content" / "Icon");
                                       // One real file gets this folder past the "holds no files"
                                       // case, leaving the lacking Config/Nail as the reason to
                                       // refuse it.
                                       std::ofstream(base / "content" / "Icon" / "Star.png") << "x";
                                       // A folder where the file should be is no file.
                                       std::filesystem::create_directories(base / "content" / "Config" /
                                                                           "Nail.xml");
                                       return base / "content";
                                     },
                                     "lacks Config/Nail"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
