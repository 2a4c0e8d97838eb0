#pragma once
// Taps on the links of a rich text. A link is a coloured run of the text (<color=...>address
// </color>), and its text is the address it stands for; a tap on or right beside one of its
// characters reports the link's number (0 for the first), its text and its identifier "link<n>".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Text;
}

class TextLinkHandler : public engine::Behaviour, public engine::PointerHandler {
 public:
  using Listener = std::function<void(const std::string& idStr, const std::string& url, int id)>;

  /// Adds a listener of link taps; it lives as long as this component.
  void AddOnLinkClicked(Listener listener);
  /// The links of `richText`, in order: the texts of its colour tags.
  static std::vector<std::string> Links(const std::string& richText);
  /// The link under a point in the text's local units, or -1.
  int LinkAt(engine::Vec2 local);
  /// Reports the link under `screenPoint`, if any; true when one was tapped.
  bool TapAt(engine::Vec2 screenPoint);

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  engine::Text* GetText() const;
  std::vector<Listener> listeners_;
};
