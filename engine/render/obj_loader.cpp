// Wavefront OBJ: enough of the format for our generated meshes (v, vt, vn, f; the rest ignored).
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// The three indices of one face corner. Equality compares all of them, so two corners share a mesh
// vertex only when position, uv and normal all agree.
struct Corner {
  int64_t v = 0, vt = 0, vn = 0;  // 1-based after resolving; 0 means absent
  bool operator==(const Corner&) const = default;
};

struct CornerHash {
  size_t operator()(const Corner& c) const {
    // The differing multipliers keep vt and vn from being interchangeable. Collisions cost only
    // time, since the map still compares the full corner.
    return std::hash<int64_t>()(c.v) ^ (std::hash<int64_t>()(c.vt) * 31) ^ (std::hash<int64_t>()(c.vn) * 131);
  }
};

// Cuts the token off the front of `line`, so repeated calls walk along it; an empty result means
// nothing is left. Counting '\r' as a blank lets files with CRLF line ends parse unchanged.
std::string_view NextToken(std::string_view& line) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  size_t end = line.find_first_of(" \t\r", start);
  std::string_view token =
      line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  return token;
}

std::optional<float> ParseFloat(std::string_view token) {
  float value = 0;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up, so "1.5x" is refused rather than read as 1.5.
  if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
  return value;
}

// from_chars reads "nan" and "inf" as numbers; one such coordinate would poison the bounding
// volumes that ray casts rely on, so it is refused with its own reason.
bool ReadNumbers(std::string_view& line, float* out, int count, std::string& error) {
  // A missing number arrives as an empty token and fails as a bad number. Values beyond `count`,
  // such as a fourth coordinate on a 'v' line, are left unread.
  for (int i = 0; i < count; ++i) {
    const std::string_view token = NextToken(line);
    auto f = ParseFloat(token);
    if (!f) {
      error = "bad number";
      return false;
    }
    if (!std::isfinite(*f)) {
      error = fmt::format("'{}' is not a finite number", token);
      return false;
    }
    out[i] = *f;
  }
  return true;
}

std::optional<int64_t> ParseIndex(std::string_view token) {
  int64_t value = 0;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
  return value;
}

// Parses one text into one mesh. Lines fill the position, normal and uv pools, and faces pick from
// those pools to build the mesh's own vertices. The pools and flags are never reset, so each text
// needs a new parser.
class ObjParser {
 public:
  explicit ObjParser(std::string_view name) : name_(name) {}

  std::shared_ptr<Mesh> Parse(std::string_view text) {
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      std::string_view line =
          text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
      ++lineNo_;
      // The failing line has already been logged. Returning here discards the partly built mesh,
      // so a caller never sees half a file.
      if (!ParseLine(line)) return nullptr;
      if (end == std::string_view::npos) break;
      pos = end + 1;
    }
    if (mesh_->indices.empty()) return Fail("holds no faces");
    // Vertex pads missing uvs with (0, 0) to keep the arrays equally long; if no corner had a uv,
    // the padding is dropped altogether.
    if (!anyUv_) mesh_->uvs.clear();
    if (allNormals_) {
      mesh_->Changed();
    } else {
      // A single corner without a normal is enough to discard the file's normals and recompute
      // them for the whole mesh.
      mesh_->normals.clear();
      mesh_->RecalculateNormals();
    }
    return mesh_;
  }

 private:
  std::nullptr_t Fail(const std::string& reason) {
    Log::Error("Mesh: cannot load {}: {}", name_, reason);
    return nullptr;
  }
  bool FailLine(const std::string& reason) {
    Fail("line " + std::to_string(lineNo_) + ": " + reason);
    return false;
  }

  bool ParseLine(std::string_view line) {
    // Comments are cut before the keyword is read, so a line holding only a comment has an empty
    // keyword and is accepted like a blank one.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::string_view keyword = NextToken(line);
    if (keyword == "v" || keyword == "vn" || keyword == "vt") {
      float n[3] = {};
      if (std::string error; !ReadNumbers(line, n, keyword == "vt" ? 2 : 3, error)) {
        return FailLine(error + " in '" + std::string(keyword) + "'");
      }
      if (keyword == "v") {
        positions_.push_back({n[0], n[1], n[2]});
      } else if (keyword == "vn") {
        normals_.push_back({n[0], n[1], n[2]});
      } else {
        uvs_.push_back({n[0], n[1]});
      }
    } else if (keyword == "f") {
      return ParseFace(line);
    }
    // o, g, s, usemtl, mtllib and the rest carry nothing the engine uses.
    return true;
  }

  // Resolves a 1-based or negative (relative) OBJ index against `count` entries; 0 when absent.
  bool Resolve(std::string_view token, size_t count, const char* what, int64_t& out) {
    if (token.empty()) {
      out = 0;
      return true;
    }
    auto index = ParseIndex(token);
    if (!index || *index == 0)
      return FailLine(std::string("bad ") + what + " index '" + std::string(token) + "'");
    // Negative indices count back from the latest entry: with 4 defined, -1 gives 4 + -1 + 1 = 4
    // and -4 gives 1, while -5 gives 0 and is refused below.
    int64_t resolved = *index > 0 ? *index : static_cast<int64_t>(count) + *index + 1;
    if (resolved < 1 || resolved > static_cast<int64_t>(count)) {
      return FailLine(std::string(what) + " index " + std::to_string(*index) + " out of range (" +
                      std::to_string(count) + " defined)");
    }
    out = resolved;
    return true;
  }

  bool ParseFace(std::string_view line) {
    std::vector<uint32_t> face;
    for (std::string_view token = NextToken(line); !token.empty(); token = NextToken(line)) {
      std::string_view parts[3];
      int n = 0;
      size_t start = 0;
      // Splits at the slashes and keeps empty parts: "7//3" gives "7", "" and "3", and a plain "7"
      // leaves the uv and normal empty, which Resolve reads as absent.
      while (n < 3) {
        size_t slash = token.find('/', start);
        parts[n++] =
            token.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
      }
      Corner c;
      if (parts[0].empty()) return FailLine("face corner without a position");
      // The pool sizes are those reached at this line, so a face can only refer to entries defined
      // above it. The || chain stops at the first bad index, so just one error is logged.
      if (!Resolve(parts[0], positions_.size(), "position", c.v) ||
          !Resolve(parts[1], uvs_.size(), "uv", c.vt) ||
          !Resolve(parts[2], normals_.size(), "normal", c.vn)) {
        return false;
      }
      face.push_back(Vertex(c));
    }
    if (face.size() < 3) return FailLine("a face needs at least three corners");
    // Fans the polygon around its first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3,
    // 4). This keeps the winding order, but the fan fits only convex polygons.
    for (size_t i = 1; i + 1 < face.size(); ++i) {
      mesh_->indices.insert(mesh_->indices.end(), {face[0], face[i], face[i + 1]});
    }
    return true;
  }

  // Returns the mesh index for a corner, adding a vertex the first time that combination appears.
  // A cube corner used with three normals thus becomes three vertices. ParseFace has already
  // checked the indices, so `c.v` is at least 1 here.
  uint32_t Vertex(const Corner& c) {
    // The current vertex count is the index the new vertex will get, so it must be read before the
    // push below. Positions, uvs and normals grow together to keep one index valid for all three.
    auto [it, inserted] = vertices_.try_emplace(c, static_cast<uint32_t>(mesh_->positions.size()));
    if (inserted) {
      mesh_->positions.push_back(positions_[c.v - 1]);
      if (c.vt) anyUv_ = true;
      mesh_->uvs.push_back(c.vt ? uvs_[c.vt - 1] : Vec2{0, 0});
      if (!c.vn) allNormals_ = false;
      mesh_->normals.push_back(c.vn ? normals_[c.vn - 1] : Vec3{0, 1, 0});
    }
    return it->second;
  }

  std::string name_;
  size_t lineNo_ = 0;
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::unordered_map<Corner, uint32_t, CornerHash> vertices_;
  bool anyUv_ = false;
  bool allNormals_ = true;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace

std::shared_ptr<Mesh> Mesh::ParseObj(std::string_view text, std::string_view name) {
  return ObjParser(name).Parse(text);
}

std::shared_ptr<Mesh> Mesh::LoadObj(const std::filesystem::path& file) {
  // Binary mode passes the bytes through untouched; the parser deals with carriage returns itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Mesh: cannot read {}", file.string());
    return nullptr;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseObj(text, file.string());
}

}  // namespace engine
