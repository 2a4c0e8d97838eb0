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
    Resources::RegisterKind<Counted>({".cnt"}, [](const std::filesystem::path& file, const std::string&) {
      Counted::loads++;
      auto c = std::make_shared<Counted>();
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
    Resources::SetRoot(dir.Path());
  }
  void Write(const std::string& rel, const std::string& text) {
    auto path = dir.Path() / rel;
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
  EXPECT_EQ(Counted::loads, 1) << "a damaged file is read and reported once";
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, TemplatesBuildFreshTrees) {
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
  EXPECT_EQ(holder->GetTransform()->ChildCount(), 2);
  EXPECT_EQ(first->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Piece");
  EXPECT_EQ(Instantiate(Resources::Load<ObjectTemplate>("HandModel/Z/NailShell1")), nullptr);
}

}  // namespace
}  // namespace engine
