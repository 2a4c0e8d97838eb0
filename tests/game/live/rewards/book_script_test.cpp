/*
 * Runs the level book on a hand-built canvas and checks its pages, purchases, tabs and rebuilds.
 * Page 0 holds the normal levels, -1 the list of themes, and a positive number the levels of that
 * theme. A test writes UIControl's Collect_Select or raises BookScript::shared.RefreshSwitch,
 * steps a frame so the book builds the page, and then reads the cells from PageCells. Likes live
 * in Data::shared and in the store, where the bought levels are kept too.
 */
#include "game/live/rewards/book_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/resources/object_template.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/rewards/ad_reward_control.h"
#include "game/live/rewards/box_script.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "game/services/adsdk.h"
#include "game/shared/stored_settings.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// Neither the lookup nor its result is checked for null, so `name` must be a child that Cell
// creates.
GameObject* Child(const engine::Ref<GameObject>& cell, const char* name) {
  return cell->GetTransform()->Find(name)->GetGameObject();
}

// The book on a bare canvas: the grid origin at (-242.5, 97.24), a viewport 1290 tall, and cell
// templates with the children the book fills in. Seasons: 7 normal levels, themes of 3, 0, 2, 1.
class BookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entry 0 counts the normal levels, the entries after it the themes. Global numbers run on
    // through them: 1 to 7 normal, 8 to 10 theme 1, none for theme 2, 11 and 12 theme 3, and 13
    // theme 4.
    LoadAndParseXML::shared.count = {7, 3, 0, 2, 1};
    engine::RegisterTemplate("LevelView",
                             [](engine::Transform* parent) { return Cell("LevelView", parent); });
    engine::RegisterTemplate("SpecialView",
                             [](engine::Transform* parent) { return Cell("SpecialView", parent); });
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto rect = [&](const char* name, GameObject* parent) {
      return RectTransform::Of(
          GameObject::CreateWith<RectTransform>(name, parent->GetTransform())->GetTransform());
    };
    book = canvas->AddComponent<BookScript>([&](BookScript& b) {
      b.FatherPanelTransform = rect("FatherPanelTransform", canvas);
      b.FatherPanelTransform->SetSizeDelta({1000, 1290});
      b.content = rect("content", b.FatherPanelTransform->GetGameObject());
      // The content is stretched over the viewport, so its offsets are measured from the
      // viewport's edges: a bottom offset of 0 fits exactly, a negative one reaches below it and
      // can scroll.
      b.content->SetAnchorMin({0, 0});
      b.content->SetAnchorMax({1, 1});
      b.PanelTransform = rect("PanelTransform", b.content->GetGameObject());
      b.BookBox = rect("BookBox", b.PanelTransform->GetGameObject())
                      ->GetGameObject()
                      ->AddComponent<engine::RawImage>();
      b.BookBox->GetRectTransform()->SetAnchoredPosition({-242.5f, 97.24f});
      b.UI_SpecialBtnGroup = rect("UI_SpecialBtnGroup", canvas)->GetGameObject();
      b.UI_NormalBtn_Light = rect("NormalLight", canvas)->GetGameObject()->AddComponent<engine::Image>();
      b.UI_SpecialBtn_Light = rect("SpecialLight", canvas)->GetGameObject()->AddComponent<engine::Image>();
      b.UIText_NormalBtnText = rect("NormalText", canvas)->GetGameObject()->AddComponent<engine::Text>();
      b.UIText_SpecialBtnText = rect("SpecialText", canvas)->GetGameObject()->AddComponent<engine::Text>();
      b.UnlockCaption = rect("UnlockCaption", canvas)->GetGameObject()->AddComponent<engine::Text>();
      b.NormalTab = rect("NormalTab", canvas)->GetGameObject()->AddComponent<engine::Button>();
      b.SpecialTab = rect("SpecialTab", canvas)->GetGameObject()->AddComponent<engine::Button>();
      // This is the standing text that a refused purchase replaces for a while and that must come
      // back afterwards.
      b.UnlockCaption->SetText("Unlock the next level");
    });
    // Outside the main menu the book builds a page only when RefreshSwitch asks for it, so the
    // tests begin on that screen.
    UIControl::shared.UIState = UIControl::shared.UIWanna = UIControl::Screen::MainMenu;
  }

  static GameObject* Cell(const char* name, engine::Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    for (const char* child : {"RawImage", "Image", "Txt_Level", "LockIcon"}) {
      GameObject* o = GameObject::CreateWith<RectTransform>(child, root->GetTransform());
      // The first letter of the child's name picks its component: 'R' a raw image, 'I' and 'L' an
      // image, 'T' a text. A new child whose name starts with another letter would get none.
      if (child[0] == 'R') o->AddComponent<engine::RawImage>();
      if (child[0] == 'I' || child[0] == 'L') o->AddComponent<engine::Image>();
      if (child[0] == 'T') o->AddComponent<engine::Text>();
    }
    return root;
  }

  /// Shows `page` in the main menu and lets the book build it.
  const std::vector<engine::Ref<GameObject>>& Show(int page) {
    // Setting the page is only a request; the cells exist after the frame. The returned reference
    // is to the book's own list, so a test that needs the old cells after a rebuild must copy it.
    UIControl::shared.Collect_Select = page;
    world.StepFrames(1);
    return book->PageCells(page);
  }

  // A cell counts as open only when its button takes presses and its "Image" child is drawn, so a
  // cell with just one of the two counts as closed.
  static bool Open(const engine::Ref<GameObject>& cell) {
    return cell->GetComponent<engine::Button>()->Interactable() &&
           Child(cell, "Image")->GetComponent<engine::Image>()->Enabled();
  }
  static std::string Caption(const engine::Ref<GameObject>& cell) {
    return Child(cell, "Txt_Level")->GetComponent<engine::Text>()->GetText();
  }
  static Vec2 Place(const engine::Ref<GameObject>& cell) {
    return RectTransform::Of(cell->GetTransform())->AnchoredPosition();
  }
  float ContentBottom() const { return book->content->OffsetMin().y; }

  engine::testing::TestWorld world;
  engine::Ref<BookScript> book;
};

TEST_F(BookTest, TheNormalPageOpensLevelsUpToTheStoredOneOnAnOddGrid) {
  StoredSettings::Set(stored::kLevel, 5);
  const auto& cells = Show(0);
  ASSERT_EQ(cells.size(), 7u);
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(cells[k - 1]->Name(), std::to_string(k));
    EXPECT_EQ(Open(cells[k - 1]), k <= 5);
    EXPECT_EQ(Caption(cells[k - 1]), k <= 5 ? "" : "Level " + std::to_string(k));
    EXPECT_NE(cells[k - 1]->GetComponent<BoxScript>(), nullptr);
  }
  // Cells stand 485 apart in two columns. The seventh has index 6, which is row 3 and column 0.
  EXPECT_EQ(Place(cells[1]), Vec2(-242.5f + 485, 97.24f));
  EXPECT_EQ(Place(cells[6]), Vec2(-242.5f, 97.24f - 3 * 485)) << "the odd last cell: left column only";
  // Seven cells need four rows: 4 * 485 + 65 = 2005, which is 715 more than the viewport's 1290,
  // so the bottom offset is -715.
  EXPECT_FLOAT_EQ(ContentBottom(), -(4 * 485 + 65 - 1290.0f));
  EXPECT_EQ(book->content->OffsetMax(), Vec2(0, 0));
  EXPECT_FALSE(book->UI_SpecialBtnGroup->ActiveSelf());
}

TEST_F(BookTest, AnEmptyThemePageBuildsNoCell) {
  EXPECT_TRUE(Show(2).empty());
  // With no rows only the 65 of margin remains, so the content ends 1225 above the viewport's
  // bottom.
  EXPECT_FLOAT_EQ(ContentBottom(), 1290 - 65);
}

TEST_F(BookTest, ThemeLevelsAreBoughtOneAtATimeForExactlyTheirPrice) {
  Data::shared.LikeNum = 2999;
  auto cells = Show(1);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(Caption(cells[0]), "Halloween 1");
  EXPECT_EQ(cells[0]->Name(), "8") << "global numbering: after the 7 normal levels";
  EXPECT_TRUE(book->UI_SpecialBtnGroup->ActiveSelf());
  book->Btn_UnlockSpecial();
  EXPECT_EQ(Data::shared.LikeNum, 2999);
  EXPECT_EQ(StoredSettings::Get(stored::kSpecialLevel[0]), 0) << "one like short buys nothing";
  EXPECT_EQ(book->UnlockCaption->GetText(), "You need 3,000 likes") << "and says why: the price";
  const Vec2 rest = book->UnlockCaption->GetRectTransform()->AnchoredPosition();
  float shaken = 0;
  // The shake swings through the resting place, so a single frame could show no offset; the
  // largest one over 20 frames is kept.
  for (int frame = 0; frame < 20; ++frame) {
    world.StepFrames(1);
    shaken = std::max(shaken, std::abs(book->UnlockCaption->GetRectTransform()->AnchoredPosition().x - rest.x));
  }
  EXPECT_GT(shaken, 3) << "the line shakes as it comes";
  // The 20 frames above already used part of the refusal time, so a full kRefusalSeconds more is
  // sure to pass its end.
  world.Step(BookScript::kRefusalSeconds);
  EXPECT_EQ(book->UnlockCaption->GetText(), "Unlock the next level");
  EXPECT_EQ(book->UnlockCaption->GetRectTransform()->AnchoredPosition(), rest) << "and is back in its place";

  Data::shared.LikeNum = 3000;
  book->Btn_UnlockSpecial();
  EXPECT_EQ(Data::shared.LikeNum, 0);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 0);
  EXPECT_EQ(engine::Prefs::GetInt("SpecialLevel1"), 1);
  cells = Show(1);
  EXPECT_TRUE(Open(cells[0]));
  EXPECT_FALSE(Open(cells[1]));
  EXPECT_EQ(Caption(cells[1]), "Halloween 2");

  // Two levels of theme 1 are left at 3,000 each: 9,000 falls to 6,000 and then to 3,000. The
  // third press finds nothing to sell and must not charge, although the likes would cover it.
  Data::shared.LikeNum = 9000;
  book->Btn_UnlockSpecial();
  world.StepFrames(1);
  book->Btn_UnlockSpecial();
  world.StepFrames(1);
  EXPECT_FALSE(book->UI_SpecialBtnGroup->ActiveSelf()) << "all three bought";
  book->Btn_UnlockSpecial();
  EXPECT_EQ(Data::shared.LikeNum, 3000) << "nothing left to buy";
}

TEST_F(BookTest, TheLikesAdvertisementPaysItsLikesOnceInTheFrameAfterItsPayout) {
  // The fixture has no reward control, and without one the payout flag would never be read.
  book->GetGameObject()->AddComponent<ADRewardControl>();
  Data::shared.LikeNum = 100;
  book->Btn_ADGetLike();
  EXPECT_EQ(ADRewardControl::shared.RewardType, 5);
  world.StepFrames(1);
  // Cleared just before the payout, so that finding it raised later can only come from the reward.
  BookScript::shared.RefreshSwitch = false;
  ADSDK::shared.RewardADsSuccess = true;
  ADSDK::shared.RewardADsSuccess = true;
  EXPECT_EQ(Data::shared.LikeNum, 100) << "nothing before the frame";
  world.StepFrames(1);
  EXPECT_EQ(Data::shared.LikeNum, 600);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 600);
  EXPECT_TRUE(BookScript::shared.RefreshSwitch) << "the page is redrawn in the next frame";
  EXPECT_EQ(ADRewardControl::shared.RewardType, 0);
  world.StepFrames(2);
  EXPECT_EQ(Data::shared.LikeNum, 600) << "one payout, one reward";
}

TEST_F(BookTest, TheThemeListShowsLockedThemesOnlyWhereZeroIsStored) {
  // Index 1 is theme 2. Themes 1 and 3 are not written here and must show no lock, so a missing
  // value does not count as locked.
  StoredSettings::Set(stored::kSpecialTheme[1], 0);
  const auto& titles = Show(-1);
  ASSERT_EQ(titles.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(titles[k - 1]->Name(), std::to_string(k));
    EXPECT_EQ(Child(titles[k - 1], "LockIcon")->GetComponent<engine::Image>()->Enabled(), k == 2);
  }
  EXPECT_EQ(Caption(titles[2]), "Cat");
  EXPECT_FLOAT_EQ(ContentBottom(), 0) << "fewer than six titles do not scroll";
}

// Theme 4 has no title of its own in the list: it joins as the fourth once every level of the
// first three is bought, and its title opens its page, where its levels sell as the others do.
TEST_F(BookTest, TheFourthThemeJoinsTheListOnceTheFirstThreeAreBoughtAndSellsItsLevels) {
  // Theme 1 has all 3 of its levels bought and theme 2 has none to buy, so only theme 3, with 1 of
  // 2, still keeps theme 4 out.
  StoredSettings::Set(stored::kSpecialLevel[0], 3);
  StoredSettings::Set(stored::kSpecialLevel[2], 1);
  EXPECT_EQ(Show(-1).size(), 3u) << "theme 3 still has a level to buy";

  StoredSettings::Set(stored::kSpecialLevel[2], 2);
  // The list is already the page shown, so selecting it again would change nothing; the switch
  // forces the rebuild.
  BookScript::shared.RefreshSwitch = true;
  world.StepFrames(1);
  const auto& titles = book->PageCells(-1);
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[3]->Name(), "4");
  EXPECT_EQ(Caption(titles[3]), "Rabbit");
  EXPECT_FALSE(Child(titles[3], "LockIcon")->GetComponent<engine::Image>()->Enabled());
  EXPECT_EQ(book->SpecialPageNum, 3) << "the themes always listed stay three";

  // The press only selects page 4; its cells are built in the frame stepped below.
  ASSERT_TRUE(titles[3]->GetComponent<engine::Button>()->Press());
  EXPECT_EQ(UIControl::shared.Collect_Select, 4);
  world.StepFrames(1);
  const auto& cells = book->PageCells(4);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->Name(), "13") << "after 7 normal levels and the themes' 3, 0 and 2";
  EXPECT_EQ(Caption(cells[0]), "Rabbit 1");
  EXPECT_FALSE(Open(cells[0]));
  EXPECT_TRUE(book->UI_SpecialBtnGroup->ActiveSelf());

  Data::shared.LikeNum = 3000;
  book->Btn_UnlockSpecial();
  EXPECT_EQ(engine::Prefs::GetInt("SpecialLevel4"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("LikeNum"), 0);
  world.StepFrames(1);
  EXPECT_TRUE(Open(cells[0]));
  EXPECT_FALSE(book->UI_SpecialBtnGroup->ActiveSelf()) << "theme 4 bought in full";
}

// The book opens while the menu still comes in; a level pressed then starts once the menu is at
// rest (it takes no start before), and not at all if the page changed in between.
TEST_F(BookTest, ALevelPressedWhileTheMenuComesInStartsOnceTheMenuIsAtRest) {
  // All seven levels are open, so the cell for level 5 takes a press.
  StoredSettings::Set(stored::kLevel, 7);
  for (const bool pageChangedMeanwhile : {false, true}) {
    SCOPED_TRACE(pageChangedMeanwhile ? "the page changed" : "the page still shown");
    const auto& cells = Show(0);
    Data::shared.LEVEL = 1;
    Data::shared.isMenu = 0;
    ASSERT_TRUE(cells[4]->GetComponent<engine::Button>()->Press());
    world.StepFrames(2);
    EXPECT_EQ(Data::shared.LEVEL, 1) << "nothing while the menu comes in";
    // Leaving the page must drop the waiting start, so level 1 stays even once the menu is at
    // rest.
    if (pageChangedMeanwhile) Show(-1);
    Data::shared.isMenu = 1;
    world.StepFrames(1);
    EXPECT_EQ(Data::shared.LEVEL, pageChangedMeanwhile ? 1 : 5);
    Data::shared.isMenu = 0;
    world.StepFrames(1);
    EXPECT_EQ(Data::shared.LEVEL, pageChangedMeanwhile ? 1 : 5) << "taken once";
  }
}

TEST_F(BookTest, TheTabsSwapTheirLookAndChooseThePage) {
  // The first frame lets the book start and set its initial look. The tab calls after it change
  // colours and page at once, without a frame.
  world.StepFrames(1);
  EXPECT_TRUE(book->UI_NormalBtn_Light->Enabled()) << "the normal look at start";
  book->Btn_Special();
  EXPECT_EQ(UIControl::shared.Collect_Select, -1);
  EXPECT_FALSE(book->UI_NormalBtn_Light->Enabled());
  EXPECT_TRUE(book->UI_SpecialBtn_Light->Enabled());
  EXPECT_EQ(book->UIText_SpecialBtnText->GetColor(), book->DarkColor);
  EXPECT_EQ(book->UIText_NormalBtnText->GetColor(), book->LightColor);
  book->Btn_Normal();
  EXPECT_EQ(UIControl::shared.Collect_Select, 0);
  EXPECT_EQ(book->UIText_NormalBtnText->GetColor(), book->DarkColor);
  EXPECT_EQ(book->UIText_SpecialBtnText->GetColor(), book->LightColor);
}

TEST_F(BookTest, OnlyTheTabOfAnotherPageTakesAPress) {
  // (page shown, the levels tab takes a press, the themes tab takes one): on a theme's page the
  // themes tab goes back to the list.
  const struct {
    int page;
    bool normal, special;
  } cases[] = {{0, false, true}, {-1, true, false}, {2, true, true}, {0, false, true}};
  // Page 0 comes a second time at the end to show that the levels tab is switched off again after
  // a theme's page had both tabs on.
  for (const auto& c : cases) {
    Show(c.page);
    EXPECT_EQ(book->NormalTab->IsInteractable(), c.normal) << "page " << c.page;
    EXPECT_EQ(book->SpecialTab->IsInteractable(), c.special) << "page " << c.page;
  }
}

TEST_F(BookTest, PagesRebuildOnlyInTheMainMenuOrWhenAskedAndReuseTheirCells) {
  // Copied rather than referenced, so the cells of the first build can be compared with those of
  // the second.
  const std::vector<engine::Ref<GameObject>> normal = Show(0);
  UIControl::shared.UIState = UIControl::Screen::InGame;
  Show(-1);
  // Collect_Select_Temp holds the page last built, so it stays at 0 while the wanted page is
  // already -1.
  EXPECT_EQ(book->Collect_Select_Temp, 0) << "no rebuild outside the main menu";
  EXPECT_TRUE(book->PageCells(-1).empty());
  EXPECT_FALSE(normal[0]->ActiveSelf()) << "the old page's cells hide themselves";
  // The switch gets the page built even in the game, and the build lowers it again so that it
  // works once.
  BookScript::shared.RefreshSwitch = true;
  world.StepFrames(1);
  EXPECT_EQ(book->PageCells(-1).size(), 3u);
  EXPECT_FALSE(BookScript::shared.RefreshSwitch);

  UIControl::shared.UIState = UIControl::Screen::MainMenu;
  const auto& again = Show(0);
  ASSERT_EQ(again.size(), normal.size());
  for (size_t i = 0; i < normal.size(); ++i) {
    EXPECT_EQ(again[i].Get(), normal[i].Get()) << "reused, not made again";
    EXPECT_TRUE(again[i]->ActiveSelf());
  }
}

}  // namespace
