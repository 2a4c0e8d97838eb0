#include "game/services/text_link_handler.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {
// Canvas units around a character that still count as a tap on it: fingers are wider than glyphs.
constexpr float kSlack = 12;
}  // namespace

void TextLinkHandler::AddOnLinkClicked(Listener listener) { listeners_.push_back(std::move(listener)); }

std::vector<std::string> TextLinkHandler::Links(const std::string& richText) {
  std::vector<std::string> links;
  size_t pos = 0;
  while ((pos = richText.find("<color=", pos)) != std::string::npos) {
    const size_t open = richText.find('>', pos);
    if (open == std::string::npos) break;
    const size_t close = richText.find("</color>", open);
    if (close == std::string::npos) break;
    links.push_back(richText.substr(open + 1, close - open - 1));
    pos = close;
  }
  return links;
}

engine::Text* TextLinkHandler::GetText() const { return GetGameObject()->GetComponent<engine::Text>(); }

int TextLinkHandler::LinkAt(engine::Vec2 local) {
  engine::Text* text = GetText();
  if (!text) return -1;
  // The coloured characters come in the same order as the links; text between two links is
  // never coloured, so each start of a coloured run is the next link.
  int link = -1;
  bool inRun = false;
  for (const engine::LaidGlyph& g : text->GetLayout().glyphs) {
    if (g.hasColor && !inRun) ++link;
    inRun = g.hasColor;
    if (!g.hasColor) continue;
    const engine::Rect r{g.quad.x - kSlack, g.quad.y - kSlack, g.quad.width + 2 * kSlack,
                         g.quad.height + 2 * kSlack};
    if (r.Contains(local)) return link;
  }
  return -1;
}

bool TextLinkHandler::TapAt(engine::Vec2 screenPoint) {
  engine::Text* text = GetText();
  auto* rect = text ? engine::RectTransform::Of(text->GetTransform()) : nullptr;
  if (!rect) return false;
  const engine::Vec4 local = glm::inverse(rect->ScreenMatrix()) * engine::Vec4(screenPoint, 0, 1);
  const int link = LinkAt({local.x, local.y});
  const std::vector<std::string> links = Links(text->GetText());
  if (link < 0 || link >= static_cast<int>(links.size())) return false;
  for (const Listener& listener : listeners_) listener("link" + std::to_string(link), links[link], link);
  return true;
}

void TextLinkHandler::OnPointerClick(const engine::PointerEvent& event) { TapAt(event.position); }
