// The collection book: a full-screen page with a header (back button, title, likes), two tabs
// (levels, themes), the grid of cells in a viewport, and a footer carrying the theme-unlock
// buttons. The viewport is drawn first so that cells scrolled past it pass under the opaque
// header and footer.
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shared/oscillating_effects.h"

namespace content {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

// The grid: cells 440 square, laid 485 apart (the book's fixed pitch) in two columns centred on
// the page. The first row's top sits 55 below the content's top, which with the 372.24 drop of
// the cells' parent puts the grid origin at y 97.24; the last row then ends 55 above the
// content's bottom (its height being rows x 485 + 65).
constexpr float kCell = 440;
// Half the 485 pitch to the left of centre, so the columns lie at -242.5 and 242.5 with 45 between
// cells. The first centre is 275 below the content's top (372.24 - 97.24). With three rows the
// last centre is at 1245 and its lower edge at 1465, in a content 1520 high. A change to the
// pitch, the cell size or the 372.24 drop has to be carried through all of these.
constexpr Vec2 kGridOrigin{-242.5f, 97.24f};
constexpr float kHeaderHeight = 210;
// Measured from the page's top, not from the header. The viewport's top inset and the tab band's
// height both derive from it, so the two keep meeting.
constexpr float kTabsBottom = 350;
// Serves as the footer's height and as the viewport's bottom inset, so the visible grid ends where
// the footer starts.
constexpr float kFooterHeight = 280;

std::shared_ptr<Sprite> CellArt() {
  art::PlateLook look = art::BadgeLook();
  look.radius = 44;
  return art::Plate("BookCell", {kCell, kCell}, look);
}

std::shared_ptr<Texture2D> LockedCellTexture() {
  // A cell's picture until its level opens: blush with a padlock, drawn once.
  static constexpr const char* kPath = "Interface/LockedCell";
  // The picture is looked up under the path it was stored under, so the cells share one texture
  // and the drawing below runs just when the lookup finds nothing.
  if (auto texture = Resources::Load<Texture2D>(kPath)) return texture;
  art::ArtCanvas c(256, 256);
  // The constant negative distance counts every pixel as inside the shape, so the gradient covers
  // the whole canvas.
  c.FillWith(
      c.Bounds(), [](Vec2) { return -1.0f; },
      [](Vec2 p) { return Color::Lerp(palette::kBlushDeep, palette::kBlush, p.y / 256.0f); });
  // Without the icon the cell is left plain blush. The padlock is centred across the canvas: 72 +
  // 112 + 72 makes 256.
  if (auto lock = art::Icon("Sprites/UI/Lock", palette::kLilac)) c.DrawSprite(*lock, {72, 84, 112, 112});
  auto texture = c.ToSprite()->Texture();
  Resources::Add<Texture2D>(kPath, texture);
  return texture;
}

// The common base of both cell kinds: the whole 440 square is the button, and the parts laid over
// it take no touches, so a tap on the picture still lands here.
RectTransform* CellRoot(const char* name, Transform* parent) {
  RectTransform* root = ui::Element(name, parent, anchor::kCentre, {0, 0}, {kCell, kCell});
  ui::AddButton(ui::AddImage(root, CellArt()));
  return root;
}

RawImage* CellPicture(RectTransform* root) {
  RawImage* picture =
      ui::AddRawImage(ui::Stretch("RawImage", root, {22, 28}, {22, 22}), Color::White(), false);
  picture->SetTexture(LockedCellTexture());
  return picture;
}

// Builds the template for a level. Children draw in the order they are made, so the badge and the
// caption lie over the picture. The caption is empty here and has to be filled for each level.
GameObject* BuildLevelCell(Transform* parent) {
  RectTransform* root = CellRoot("LevelView", parent);
  CellPicture(root);
  // Shown on open cells: a play badge in the corner.
  RectTransform* badge = ui::Element("Image", root, anchor::kBottomRight, {-62, 66}, {96, 96});
  ui::AddImage(badge, art::Icon("Sprites/UI/Next", palette::kMint), Color::White(), false);
  ui::TextStyle style;
  style.size = 48;
  style.colour = palette::kPlum;
  ui::AddText(ui::Element("Txt_Level", root, anchor::kBottom, {0, 80}, {400, 70}), "", style);
  return root->GetGameObject();
}

// Builds the template for a theme. Its picture and caption carry the same object names as in the
// level cell, so both kinds can be searched alike. The name band is made before the caption so
// that the text lies on top of it.
GameObject* BuildThemeCell(Transform* parent) {
  RectTransform* root = CellRoot("SpecialView", parent);
  CellPicture(root);
  RectTransform* band = ui::Element("NameBand", root, anchor::kBottom, {0, 72}, {360, 84});
  ui::AddSlicedImage(band, art::Plate(draw::BadgePlate(84)), Color::White(), false);
  RectTransform* lock = ui::Element("LockIcon", root, anchor::kCentre, {0, 40}, {150, 150});
  ui::AddImage(lock, art::Icon("Sprites/UI/Lock", palette::kLilac), Color::White(), false);
  ui::TextStyle style;
  style.size = 44;
  style.colour = palette::kPlum;
  ui::AddText(ui::Element("Txt_Level", root, anchor::kBottom, {0, 76}, {340, 70}), "", style);
  return root->GetGameObject();
}

Image* Tab(const char* name, const char* light, const char* caption, const char* text, Transform* parent,
           float x, bool selected, Ref<Image>* lightRef, Ref<Text>* captionRef) {
  const Vec2 size{460, 110};
  // The centre lies 285 below the page's top, so the 110 high tab covers 230 to 340, inside the
  // tab band's 210 to 350.
  RectTransform* rect = ui::Element(name, parent, anchor::kTop, {x, -(kHeaderHeight + 75)}, size);
  Image* base =
      ui::AddImage(rect, art::Plate("TabBase", size, art::PillLook(palette::kRoseDeep, palette::kBerry)));
  ui::AddButton(base);
  art::PlateLook lit = art::PillLook(palette::kCream, palette::kGold);
  lit.borderColor = palette::kGold;
  // The lit look covers the base completely, so a tab is switched by enabling or disabling this
  // one image. It takes no touches, which leaves the base's button working in both states, and it
  // precedes the caption, which must stay readable above it.
  RectTransform* glow = ui::Stretch(light, rect);
  *lightRef = ui::AddImage(glow, art::Plate("TabLight", size, lit), Color::White(), false);
  (*lightRef)->SetEnabled(selected);
  ui::TextStyle style;
  style.size = 50;
  // The caption's colour is chosen together with the light: plum on the cream plate, snow on the
  // rose one. Code that changes the selection has to change both, which is why both are handed
  // back.
  style.colour = selected ? palette::kPlum : palette::kSnow;
  *captionRef = ui::AddLabel(caption, rect, text, style, {0, 10}, {0, 0});
  return base;
}

}  // namespace

// Has to run before anything asks for these templates by name. The names equal those given to the
// cells' root objects.
void RegisterBookCellTemplates() {
  RegisterTemplate("LevelView", BuildLevelCell);
  RegisterTemplate("SpecialView", BuildThemeCell);
}

namespace sections {

// Builds the page under the given panel and stores in ui the parts that change later. It attaches
// no press handlers. The order of the blocks is the drawing order, and the footer, header and tab
// band also take touches, so a cell that has scrolled under them cannot be pressed there.
void BuildBook(LiveInterface& ui, RectTransform* panel) {
  ui::AddImage(panel, art::Gradient("BookBackground", palette::kCream, palette::kBlush), Color::White(),
               true);

  // The first pair of insets is left and bottom, the second right and top.
  RectTransform* viewport =
      ui::Stretch("FatherPanelTransform", panel, {40, kFooterHeight}, {40, kTabsBottom});
  ui::AddImage(viewport, nullptr, palette::kInvisible, true);  // takes the drags that scroll the book
  ui.FatherPanelTransform = viewport;
  RectTransform* content = ui::Stretch("content", viewport);
  ui.content = content;
  // It has no size, so whatever anchor a child uses, its position is measured from this same
  // point.
  RectTransform* cells = ui::Element("PanelTransform", content, anchor::kTop, {0, -372.24f}, {0, 0});
  ui.PanelTransform = cells;
  // An invisible marker the size of a cell, standing where the first cell goes; it takes no
  // touches.
  RectTransform* origin = ui::Element("BookBox", cells, anchor::kCentre, kGridOrigin, {kCell, kCell});
  ui.BookBox = ui::AddRawImage(origin, palette::kInvisible, false);

  RectTransform* footer = ui::Band("BookFooter", panel, false, kFooterHeight);
  ui::AddImage(footer, art::Gradient("BookFooter", palette::kBlush, palette::kBlushDeep), Color::White(),
               true);

  // The pivot on the lower edge makes the position the height of that edge above the page's
  // bottom. The two 460 wide buttons at -250 and 250 leave 40 between them and 20 at either end of
  // the 1000 wide group.
  RectTransform* group = ui::Element("UI_SpecialBtnGroup", panel, anchor::kBottom,
                                     InPlace("UI_SpecialBtnGroup"), {1000, 170}, {0.5f, 0});
  ui.UI_SpecialBtnGroup = group;
  widgets::PillStyle unlock{palette::kGold, palette::kGoldDeep, "3000", 56, "Sprites/UI/Like", true};
  Image* unlockBtn =
      widgets::PillButton("UnlockSpecialBtn", group, anchor::kCentre, {-250, 0}, {460, 150}, unlock);
  // The 3000 and the +500 on these two buttons are plain captions, not values that the page reads;
  // a change of price or reward must be matched here.
  ui.UnlockSpecialBtn = unlockBtn->GetComponent<Button>();
  ui::TextStyle small;
  small.size = 30;
  small.colour = palette::kPlum;
  ui.UnlockCaption =
      ui::AddText(ui::Element("UnlockCaption", unlockBtn->GetTransform(), anchor::kTop, {0, 22}, {400, 40}),
                  "Unlock the next level", small);
  widgets::PillStyle video{palette::kSky, palette::kSkyDeep, "+500", 56, "Sprites/UI/Video"};
  Image* videoBtn = widgets::PillButton("ADGetLikeBtn", group, anchor::kCentre, {250, 0}, {460, 150}, video);
  ui.ADGetLikeBtn = videoBtn->GetComponent<Button>();
  videoBtn->GetGameObject()->AddComponent<UIBreathEffect>();
  // The style is reused for the second caption; the first has already been made and keeps its
  // plum.
  small.colour = palette::kSkyDeep;
  ui::AddText(ui::Element("VideoCaption", videoBtn->GetTransform(), anchor::kTop, {0, 22}, {400, 40}),
              "Free likes", small);

  RectTransform* header = ui::Band("BookHeader", panel, true, kHeaderHeight);
  ui::AddImage(header, art::Gradient("BookHeader", palette::kRose, palette::kRoseDeep), Color::White(), true);
  RectTransform* title = ui::Element("BookTitle", header, anchor::kCentre, {-50, -4}, {480, 150});
  ui::AddImage(title, art::Word("BookTitle", "Collection", art::BannerWord(92), {480, 150}), Color::White(),
               false);
  Image* home = widgets::IconButton("BookHomeBtn", header, anchor::kLeft, {100, -4}, 120, "Sprites/UI/Close",
                                    palette::kRoseDeep);
  ui.BookHomeBtn = home->GetComponent<Button>();
  RectTransform* likes = ui::Element("BookLikes", header, anchor::kRight, {-150, -4}, {250, 92});
  ui::AddSlicedImage(likes, art::Plate(draw::BadgePlate(92)), Color::White(), false);
  ui::AddImage(ui::Element("LikeIcon", likes, anchor::kLeft, {46, 3}, {78, 78}),
               art::Icon("Sprites/UI/Like", palette::kRose), Color::White(), false);
  ui::TextStyle count;
  count.size = 44;
  count.colour = palette::kPlum;
  // The left inset of 84 starts the number where the icon ends (46 + 39 = 85).
  ui.UIText_BookLikeNum = ui::AddLabel("UIText_BookLikeNum", likes, "0", count, {84, 6}, {14, 0});

  // A band behind the tabs, so cells scrolled up pass under it too.
  RectTransform* tabBand = ui::Band("BookTabBand", panel, true, kTabsBottom - kHeaderHeight);
  // Shifts the 140 high band down by the header's height, so it covers 210 to 350 and ends where
  // the viewport begins.
  tabBand->SetAnchoredPosition({0, -kHeaderHeight});
  ui::AddImage(tabBand, art::Gradient("BookTabBand", palette::kCream, palette::kCream), Color::White(), true);
  // The page starts on the levels: exactly one of the two tabs is built as selected, and the tabs
  // follow the band so that they draw over it. At -245 and 245 their 460 widths leave a gap of 30.
  Image* normal = Tab("NormalTab", "UI_NormalBtn_Light", "UIText_NormalBtnText", "Levels", panel, -245, true,
                      &ui.UI_NormalBtn_Light, &ui.UIText_NormalBtnText);
  ui.NormalTab = normal->GetComponent<Button>();
  Image* special = Tab("SpecialTab", "UI_SpecialBtn_Light", "UIText_SpecialBtnText", "Themes", panel, 245,
                       false, &ui.UI_SpecialBtn_Light, &ui.UIText_SpecialBtnText);
  ui.SpecialTab = special->GetComponent<Button>();
}

}  // namespace sections
}  // namespace content
