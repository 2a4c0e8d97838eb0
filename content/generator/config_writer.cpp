/*
 * Flattens the level plans into XML text by appending to one string. Level-wide values such as
 * season, icon and shape are repeated on each of the level's rows, while layers, shells and the
 * decal step come from the finger. Values pass through Escape on their way in; element names are
 * written as given.
 */
#include "content/generator/config_writer.h"

namespace contentgen {
namespace {

// Quotes are left alone because values are written only as element text, not as attributes.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void Field(std::string& out, const char* name, const std::string& value) {
  out += "    <";
  out += name;
  out += ">";
  out += Escape(value);
  out += "</";
  out += name;
  out += ">\n";
}

void Field(std::string& out, const char* name, int value) { Field(out, name, std::to_string(value)); }

}  // namespace

std::string ConfigXml(const std::vector<LevelPlan>& levels) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<NailConfig>\n";
  // Runs on across levels, so ids are unique in the whole document: with five fingers a level, the
  // second level starts at 6.
  int id = 0;
  for (const LevelPlan& level : levels) {
    for (const FingerPlan& f : level.fingers) {
      out += "  <Nail>\n";
      Field(out, "Id", ++id);
      Field(out, "Level", level.level);
      Field(out, "FingerId", f.finger);
      Field(out, "Season", level.season);
      Field(out, "Layer", static_cast<int>(f.layers.size()));
      Field(out, "ShellCount", f.shells);
      Field(out, "DecalCount", f.decal ? 1 : 0);
      const char* textures[3] = {"Texture1", "Texture2", "Texture3"};
      const char* colors[3] = {"BgColor1", "BgColor2", "BgColor3"};
      for (size_t k = 0; k < 3; ++k) {
        // Clamps to the last layer: with two textures, k = 0, 1, 2 reads entries 0, 1, 1. The list
        // needs at least one entry, since size() - 1 wraps round on an empty one.
        const size_t i = std::min(k, f.textures.size() - 1);
        Field(out, textures[k], f.textures[i]);
      }
      for (size_t k = 0; k < 3; ++k) {
        const size_t i = std::min(k, f.colors.size() - 1);
        Field(out, colors[k], f.colors[i]);
      }
      Field(out, "Icon", level.icon);
      Field(out, "OilColor", level.oil);
      Field(out, "handbook", level.book);
      Field(out, "Shape", level.shape);
      Field(out, "Poster", std::string(level.look->caption));
      const std::string decal = f.decal ? level.decal : "";
      Field(out, "DecalTextrue1", decal);
      Field(out, "DecalTextrue2", decal);
      Field(out, "DecalTextrue3", decal);
      out += "  </Nail>\n";
    }
  }
  out += "</NailConfig>\n";
  return out;
}

}  // namespace contentgen
