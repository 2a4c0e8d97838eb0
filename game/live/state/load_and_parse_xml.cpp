/*
 * Turns the level configuration's XML into the class-wide table of finger rows and the number of
 * levels per season. LoadConfigText lets pugixml parse the text, has ReadRow fill a fresh Nail
 * from each row's child elements by way of two tables of member pointers, and files it under its
 * Level and FingerId. The first bad or repeated row ends the load with null while the rows before
 * it stay, so GetKeyByKey can still find those. SeasonCount depends on a finished load and on
 * counts that start at zero, because it adds to what they hold.
 */
#include "game/live/state/load_and_parse_xml.h"

#include <pugixml.hpp>

#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/resources/resources.h"
#include "engine/store/log_excerpt.h"

namespace {

const engine::StaticReset kReset("LoadAndParseXML", [] { LoadAndParseXML::ResetClassState(); });

// Pairs an element name with the Nail member it fills, so ReadRow handles a further integer field
// by one more table entry.
struct IntField {
  const char* name;
  int Nail::*member;
};
struct TextField {
  const char* name;
  std::string Nail::*member;
};

constexpr IntField kIntFields[] = {
    {"Id", &Nail::Id},         {"Layer", &Nail::Layer},           {"FingerId", &Nail::FingerId},
    {"Season", &Nail::Season}, {"Level", &Nail::Level},           {"ShellCount", &Nail::ShellCount},
    {"DecalCount", &Nail::DecalCount},
};
// Names are compared exactly, case included, so an element is picked up only when spelled as here,
// "handbook" and "DecalTextrue1" among them.
constexpr TextField kTextFields[] = {
    {"Texture1", &Nail::Texture1},           {"Texture2", &Nail::Texture2},
    {"Texture3", &Nail::Texture3},           {"BgColor1", &Nail::BgColor1},
    {"BgColor2", &Nail::BgColor2},           {"BgColor3", &Nail::BgColor3},
    {"Icon", &Nail::Icon},                   {"OilColor", &Nail::OilColor},
    {"handbook", &Nail::handbook},           {"Shape", &Nail::Shape},
    {"Poster", &Nail::Poster},               {"DecalTextrue1", &Nail::DecalTextrue1},
    {"DecalTextrue2", &Nail::DecalTextrue2}, {"DecalTextrue3", &Nail::DecalTextrue3},
};

// All text below the element, as an XML reader's inner text gives it. Walked in document order
// without recursion: a field nested deeply enough would otherwise use the whole stack up.
std::string InnerText(const pugi::xml_node& node) {
  std::string text;
  for (pugi::xml_node n = node.first_child(); n;) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
    // Goes down before moving on, which keeps the text in document order: x<b>y</b>z gives "xyz".
    if (n.type() == pugi::node_element && n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != node && !n.next_sibling()) n = n.parent();
    // Having climbed back to the starting element, the walk ends; a further step would run on into
    // the siblings of the field.
    n = n == node ? pugi::xml_node() : n.next_sibling();
  }
  return text;
}

// Takes any char value and ignores the locale, unlike std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer with optional surrounding white space and sign; why not, otherwise.
std::optional<int> ParseInt(std::string_view text, std::string& why) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) {
    why = "is empty";
    return std::nullopt;
  }
  bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  // One sign at most has been removed by now, so a lone "-", "+-5" and "1 2" are all refused here.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    why = "is not a decimal integer";
    return std::nullopt;
  }
  long long value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Stops before a long run of digits can overflow the 64-bit value. 2147483648 itself must
    // pass, since with a minus sign it is the lowest int; without one the range check below
    // refuses it.
    if (value > 2147483648LL) break;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) {
    why = "is out of the 32-bit range";
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Fills a row from its elements; false (with the reason) at the first bad integer.
bool ReadRow(const pugi::xml_node& row, Nail& nail, std::string& why) {
  // Elements may come in any order; a missing one leaves the member's default, a repeated one
  // overwrites the earlier value, and an unknown name is ignored.
  for (pugi::xml_node field = row.first_child(); field; field = field.next_sibling()) {
    if (field.type() != pugi::node_element) continue;
    std::string_view name = field.name();
    bool known = false;
    for (const auto& f : kIntFields) {
      if (name != f.name) continue;
      known = true;
      std::string text = InnerText(field);
      std::string reason;
      std::optional<int> value = ParseInt(text, reason);
      if (!value) {
        // The field's text comes from the file and may be any length; its start is enough to find it.
        why = "field " + std::string(name) + " \"" + engine::LogExcerpt(text) + "\" " + reason;
        return false;
      }
      nail.*f.member = *value;
    }
    if (known) continue;
    for (const auto& f : kTextFields) {
      if (name == f.name) nail.*f.member = InnerText(field);
    }
  }
  return true;
}

}  // namespace

void LoadAndParseXML::Awake() {
  // Seasons are counted only after a complete load; a failed one leaves the counts as they were.
  if (LoadConfigData()) SeasonCount();
}

const LoadAndParseXML::NailTable* LoadAndParseXML::LoadConfigData() {
  auto asset = engine::Resources::Load<engine::TextAsset>("Config/Nail");
  // A missing asset is passed on as empty text, so both cases end in the same error and null.
  return LoadConfigText(asset ? std::string_view(asset->Text()) : std::string_view{});
}

const LoadAndParseXML::NailTable* LoadAndParseXML::LoadConfigText(std::string_view xml, std::string_view source) {
  if (xml.empty()) {
    engine::Log::Error("关卡数据为空");
    return nullptr;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    engine::Log::Error("Config: {} is not well-formed XML at byte {}: {}", source, parsed.offset,
                       parsed.description());
    return nullptr;
  }
  int rowNumber = 0;
  for (pugi::xml_node row = doc.document_element().first_child(); row; row = row.next_sibling()) {
    // Other nodes are skipped without being counted, so the row number in an error is the position
    // among the Nail elements, from 1.
    if (row.type() != pugi::node_element || std::strcmp(row.name(), "Nail") != 0) continue;
    ++rowNumber;
    Nail nail;
    std::string why;
    if (!ReadRow(row, nail, why)) {
      engine::Log::Error("Config: {} row {} (byte {}): {}; loading stopped", source, rowNumber, row.offset_debug(),
                         why);
      return nullptr;
    }
    auto& fingers = shared.nailDataDic[nail.Level];
    // emplace does not replace an existing entry, so the first row for a level and finger is the
    // one kept when a second turns up.
    if (!fingers.emplace(nail.FingerId, nail).second) {
      engine::Log::Error("Config: {} row {} (byte {}): level {} finger {} is already present; loading stopped",
                         source, rowNumber, row.offset_debug(), nail.Level, nail.FingerId);
      return nullptr;
    }
  }
  return &shared.nailDataDic;
}

const Nail* LoadAndParseXML::GetKeyByKey(int level, int fingerId) {
  auto l = shared.nailDataDic.find(level);
  if (l == shared.nailDataDic.end()) return nullptr;
  auto f = l->second.find(fingerId);
  // The pointer leads into the table itself. std::map leaves its entries in place as others are
  // added, so it holds until ResetClassState empties the table.
  return f == l->second.end() ? nullptr : &f->second;
}

void LoadAndParseXML::SeasonCount() {
  for (const auto& [level, fingers] : shared.nailDataDic) {
    for (const auto& [finger, nail] : fingers) {
      // Must come before the increment, as the season is used directly as an array index.
      if (nail.Season < 0 || nail.Season >= static_cast<int>(shared.count.size())) {
        engine::Log::Warning("Config: level {} finger {} has season {} outside 0 to 4; not counted", level, finger,
                             nail.Season);
        continue;
      }
      shared.count[nail.Season]++;
    }
  }
  // Rows become levels by whole division: 50 rows give 10 levels, and 52 give 10 as well.
  for (int& c : shared.count) c /= 5;
}

void LoadAndParseXML::ResetClassState() {
  shared = {};
}
