#include "content/generator/reach_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <tuple>

#include "content/generator/hand_parts.h"
#include "content/generator/parallel.h"
#include "engine/physics/mesh_bvh.h"
#include "engine/render/mesh.h"
#include "game/tables/level_assets.h"
#include "game/tables/play_field.h"
#include "game/tables/tool_rig2.h"

namespace contentgen {
namespace {

namespace fs = std::filesystem;
using engine::Mat4;
using engine::Quat;
using engine::Vec3;
using nlohmann::json;

// ---- what the model generator wrote, read as the game reads it ----

std::optional<json> ReadJson(const fs::path& file, std::vector<std::string>& problems) {
  std::ifstream in(file);
  json doc = json::parse(in, nullptr, false);
  if (!in || doc.is_discarded()) {
    problems.push_back("reach check: cannot read " + file.string());
    return std::nullopt;
  }
  return doc;
}

Vec3 VecOf(const json& node, const char* key, Vec3 fallback) {
  const auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

Mat4 LocalOf(const json& node) {
  return engine::math::TRS(VecOf(node, "position", {0, 0, 0}), engine::math::Euler(VecOf(node, "rotation", {0, 0, 0})),
                           VecOf(node, "scale", {1, 1, 1}));
}

// A layout node with its place in the world.
struct Placed {
  const json* node = nullptr;
  Mat4 world{1};
  std::string Name() const { return node->value("name", ""); }
  Vec3 Position() const { return engine::math::TransformPoint(world, {0, 0, 0}); }
};

const json* FindNode(const json& node, const std::string& name, const Mat4& parent, Mat4& world) {
  const Mat4 here = parent * LocalOf(node);
  if (node.value("name", "") == name) {
    world = here;
    return &node;
  }
  if (const auto it = node.find("children"); it != node.end()) {
    for (const json& c : *it) {
      if (const json* found = FindNode(c, name, here, world)) return found;
    }
  }
  return nullptr;
}

// `name` at any depth below (and including) `from`, placed under `parent`.
std::optional<Placed> Find(const json& from, const std::string& name, const Mat4& parent) {
  Placed p;
  p.node = FindNode(from, name, parent, p.world);
  if (!p.node) return std::nullopt;
  return p;
}

// `name` at any depth below (and including) the placed node `p`.
std::optional<Placed> Below(const Placed& p, const std::string& name) {
  return Find(*p.node, name, p.world * glm::inverse(LocalOf(*p.node)));
}

std::vector<Placed> Children(const Placed& p) {
  std::vector<Placed> out;
  if (const auto it = p.node->find("children"); it != p.node->end()) {
    for (const json& c : *it) out.push_back({&c, p.world * LocalOf(c)});
  }
  return out;
}

// ---- the camera and the rays ----

struct Eye {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float tanHalf = 0;
  float aspect = 1;

  void Turn(Quat q) {
    rotation = q;
    inverse_ = glm::inverse(q);
  }
  Vec3 ToView(Vec3 world) const { return inverse_ * (world - position); }
  /// On the screen and in front of the camera.
  bool Sees(Vec3 world) const {
    const Vec3 v = ToView(world);
    if (v.z <= 0.3f) return false;
    return std::abs(v.x / (v.z * tanHalf * aspect)) <= 1 && std::abs(v.y / (v.z * tanHalf)) <= 1;
  }
  /// The world point at normalised screen (x, y) and `depth` in front of the camera.
  Vec3 FromScreen(float x, float y, float depth) const {
    return position + rotation * Vec3{x * depth * tanHalf * aspect, y * depth * tanHalf, depth};
  }

 private:
  Quat inverse_{1, 0, 0, 0};
};

// One collider of the scene in world space, with the game's triangle tree over it.
struct Solid {
  std::string name;
  engine::MeshBvh tree;
  Vec3 lo{0}, hi{0};
};

bool RayMeetsBox(Vec3 from, Vec3 inverse, Vec3 lo, Vec3 hi) {
  const Vec3 t0 = (lo - from) * inverse, t1 = (hi - from) * inverse;
  const Vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
  const float enter = std::max({near.x, near.y, near.z, 0.0f});
  const float leave = std::min({far.x, far.y, far.z});
  return enter <= leave;
}

class World {
 public:
  /// Adds the mesh of `placed` (its "mesh" file under `root`); false after a problem line.
  bool Add(const fs::path& root, const Placed& placed, const std::string& name, std::vector<std::string>& problems) {
    const std::string mesh = placed.node->value("mesh", "");
    auto loaded = mesh.empty() ? nullptr : engine::Mesh::LoadObj(root / (mesh + ".obj"));
    if (!loaded) {
      problems.push_back("reach check: no mesh for " + name);
      return false;
    }
    engine::Mesh world = *loaded;
    for (Vec3& p : world.positions) p = engine::math::TransformPoint(placed.world, p);
    world.Changed();
    auto solid = std::make_unique<Solid>();
    solid->name = name;
    solid->tree.Build(world);
    solid->lo = world.GetBounds().min;
    solid->hi = world.GetBounds().max;
    solids_.push_back(std::move(solid));
    return true;
  }
  size_t Count() const { return solids_.size(); }
  const std::string& Name(size_t i) const { return solids_[i]->name; }
  Vec3 Low(size_t i) const { return solids_[i]->lo; }
  Vec3 High(size_t i) const { return solids_[i]->hi; }

  /// The nearest solid the ray from `from` along `direction` meets among those `on`, or -1.
  int Cast(Vec3 from, Vec3 direction, const std::vector<bool>& on) const {
    const Vec3 inverse = engine::InverseDirection(direction);
    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < solids_.size(); ++i) {
      if (!on[i] || !RayMeetsBox(from, inverse, solids_[i]->lo, solids_[i]->hi)) continue;
      engine::TriangleHit hit;
      if (solids_[i]->tree.Raycast(from, direction, nearest, hit) && hit.distance < nearest) {
        nearest = hit.distance;
        best = static_cast<int>(i);
      }
    }
    return best;
  }

 private:
  std::vector<std::unique_ptr<Solid>> solids_;
};

// A piece to clip: its solid, and the pieces that must be off before it can be met at all.
struct Target {
  size_t solid = 0;
  std::vector<size_t> under;  // solids that must be clipped first (the second generation's cuticle)
  int needed = 0;             // how many of them
};

// Where the cutting points stand for one place of the tool, and whether they all count.
using ToolPlaces = std::function<void(const std::function<void(const std::vector<Vec3>&)>&)>;

// The targets no place reaches, clipping what can be clipped until nothing more can: a piece
// behind another is reached once that one is off. The first cutting point of a place whose ray
// meets anything decides (the clippers go through theirs in order).
std::vector<size_t> Unreached(const World& world, const Eye& eye, std::vector<bool> on,
                              const std::vector<Target>& targets, const ToolPlaces& places) {
  if (targets.empty()) return {};
  std::vector<bool> left(targets.size(), true);
  std::vector<int> offUnder(targets.size(), 0);
  for (size_t t = 0; t < targets.size(); ++t) on[targets[t].solid] = targets[t].under.empty();
  Vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
  for (const Target& t : targets) {
    lo = glm::min(lo, world.Low(t.solid));
    hi = glm::max(hi, world.High(t.solid));
  }
  for (bool progress = true; progress;) {
    progress = false;
    std::set<size_t> reached;
    places([&](const std::vector<Vec3>& points) {
      bool nearPieces = false;
      for (const Vec3& p : points) {
        if (!eye.Sees(p)) return;
        nearPieces = nearPieces || RayMeetsBox(eye.position, engine::InverseDirection(p - eye.position), lo, hi);
      }
      // No ray of the place passes the pieces' box: it clips none.
      if (!nearPieces) return;
      for (const Vec3& p : points) {
        const Vec3 direction = p - eye.position;
        const int hit = world.Cast(eye.position, direction, on);
        if (hit < 0) continue;
        for (size_t t = 0; t < targets.size(); ++t) {
          if (left[t] && on[targets[t].solid] && targets[t].solid == static_cast<size_t>(hit)) reached.insert(t);
        }
        return;
      }
    });
    for (size_t t : reached) {
      left[t] = false;
      on[targets[t].solid] = false;
      progress = true;
      for (size_t u = 0; u < targets.size(); ++u) {
        if (!left[u] || std::find(targets[u].under.begin(), targets[u].under.end(), targets[t].solid) ==
                            targets[u].under.end())
          continue;
        if (++offUnder[u] >= targets[u].needed) on[targets[u].solid] = true;
      }
    }
  }
  std::vector<size_t> out;
  for (size_t t = 0; t < targets.size(); ++t) {
    if (left[t]) out.push_back(t);
  }
  return out;
}

// The tool's rotation as play sets it: it looks at `aim` with world z as its up, then loses its roll.
Quat Facing(Vec3 from, Vec3 aim) {
  const Vec3 forward = aim - from;
  if (glm::length(forward) < 1e-9f) return Quat{1, 0, 0, 0};
  const Vec3 e = engine::math::EulerAngles(engine::math::LookRotation(forward, engine::math::kForward));
  return engine::math::Euler(e.x, e.y, 0);
}

std::string AspectName(float aspect) { return fmt::format("1080 x {:.0f}", 1080.0f / aspect); }

// The pieces `unreached` leaves on each screen of kReachAspects, as (piece, screen) pairs. The
// screens share the camera's height of view and the tall one is the narrowest, so whatever is
// reached on it is reached on all: the others are tried only after a miss there.
std::vector<std::pair<size_t, std::string>> OnScreens(Eye& eye, const std::function<std::vector<size_t>()>& unreached) {
  float narrowest = kReachAspects[0];
  for (float a : kReachAspects) narrowest = std::min(narrowest, a);
  eye.aspect = narrowest;
  std::vector<std::pair<size_t, std::string>> out;
  if (unreached().empty()) return out;
  for (float a : kReachAspects) {
    eye.aspect = a;
    for (size_t t : unreached()) out.emplace_back(t, AspectName(a));
  }
  return out;
}

// ---- the live levels ----

// One hand shape's finger, ready to cast: the hand's colliders, the finger's camera and tool.
struct LiveFinger {
  World world;
  std::vector<bool> on;                // every collider but the finger's pieces
  std::vector<size_t> pieces;          // the finger's shell pieces in the set's order
  std::vector<std::string> pieceNames;
  Eye eye;
  Vec3 aim{0};  // what the tool looks at: the finger's nail
  float pointAhead = 0;  // the cutting point's distance ahead of the tool's origin
};

std::optional<Eye> LiveEye(const json& cameraPoses, const json& stage, int finger) {
  const auto pose = cameraPoses.find("Finger" + std::to_string(finger));
  if (pose == cameraPoses.end() || !pose->contains("")) return std::nullopt;
  Eye eye;
  eye.position = VecOf((*pose)[""], "position", {0, 0, 0});
  eye.Turn(engine::math::Euler(VecOf((*pose)[""], "rotation", {0, 0, 0})));
  const float fov = stage.contains("camera") ? stage["camera"].value("fieldOfView", 35.0f) : 35.0f;
  eye.tanHalf = std::tan(0.5f * fov * engine::math::kDeg2Rad);
  return eye;
}

std::unique_ptr<LiveFinger> LoadLiveFinger(const fs::path& root, const std::string& shape, int finger,
                                           std::vector<std::string>& problems) {
  const auto hand = ReadJson(root / "Layouts" / ("Hand" + shape + ".json"), problems);
  const auto cameras = ReadJson(root / "Animators" / "Camera.json", problems);
  const auto hands = ReadJson(root / "Animators" / "Hand.json", problems);
  const auto stage = ReadJson(root / "Layouts" / "Stage.json", problems);
  const auto tool = ReadJson(root / "Layouts" / "Tool.json", problems);
  if (!hand || !cameras || !hands || !stage || !tool) return nullptr;
  auto f = std::make_unique<LiveFinger>();
  const std::optional<Eye> eye = LiveEye((*cameras)["poses"], *stage, finger);
  const auto point = Find(*tool, "point", Mat4{1});
  if (!eye || !point) {
    problems.push_back(fmt::format("reach check: no camera or cutting point for finger {}", finger));
    return nullptr;
  }
  f->eye = *eye;
  // The point's own place on the tool, which play scales with the finger's tool scale.
  f->pointAhead = VecOf(*point->node, "position", {0, 0, 0}).z * FingerToolFieldOf(finger).scale.z;
  // The hand as play holds it: its root where the hand's animator puts it for this finger.
  json rootNode = *hand;
  const json& pose = (*hands)["poses"]["Finger" + std::to_string(finger)][""];
  rootNode["position"] = pose.value("position", json::array({0, 0, 0}));
  rootNode["rotation"] = pose.value("rotation", json::array({0, 0, 0}));
  const Placed top{&rootNode, LocalOf(rootNode)};
  const std::string shellSet = "NailShell" + std::to_string(finger);
  const auto nail = Find(rootNode, "Nail" + std::to_string(finger), Mat4{1});
  if (!nail) {
    problems.push_back(fmt::format("reach check: hand {} has no nail on finger {}", shape, finger));
    return nullptr;
  }
  f->aim = nail->Position();
  // Every collider of the hand; the pieces of the finger's own shell set (every set names its
  // pieces alike) are the targets, all else stands in the rays' way.
  bool ok = true;
  std::function<void(const Placed&, bool)> walk = [&](const Placed& p, bool mine) {
    if (!ok || !p.node->value("active", true)) return;
    if (p.node->value("collider", false)) {
      ok = f->world.Add(root, p, p.Name(), problems);
      f->on.push_back(!mine);
      if (mine) {
        f->pieces.push_back(f->world.Count() - 1);
        f->pieceNames.push_back(p.Name());
      }
    }
    for (const Placed& c : Children(p)) walk(c, mine || p.Name() == shellSet);
  };
  walk(top, false);
  if (!ok) return nullptr;
  if (f->pieces.empty()) {
    problems.push_back(fmt::format("reach check: hand {} has no shell pieces on finger {}", shape, finger));
    return nullptr;
  }
  return f;
}

// The tool's places on a live finger: it moves in the plane facing the camera through its start,
// then the movement limits clamp its x and z (its height is free). The pointer is sampled over the
// screen and a margin past it, where a drag pressed against the limits takes the tool.
ToolPlaces LivePlaces(const LiveFinger& f, int finger) {
  return [&f, finger](const std::function<void(const std::vector<Vec3>&)>& use) {
    const FingerToolField& field = FingerToolFieldOf(finger);
    const float depth = f.eye.ToView(field.start).z;
    constexpr int kColumns = 240, kRows = 420;
    constexpr float kReach = 1.4f;  // normalised screen units each way
    std::vector<Vec3> points(1);
    Vec3 last{std::numeric_limits<float>::max()};
    for (int r = 0; r <= kRows; ++r) {
      for (int c = 0; c <= kColumns; ++c) {
        const float x = -kReach + 2 * kReach * c / kColumns, y = -kReach + 2 * kReach * r / kRows;
        Vec3 t = f.eye.FromScreen(x, y, depth);
        t.x = std::clamp(t.x, field.minX, field.maxX);
        t.z = std::clamp(t.z, field.minZ, field.maxZ);
        // Pointer places past a corner of the limits all clamp to the same tool place.
        if (t == last) continue;
        last = t;
        points[0] = t + Facing(t, f.aim) * Vec3{0, 0, f.pointAhead};
        use(points);
      }
    }
  };
}

// ---- the second generation ----

struct SecondFinger {
  World world;
  std::vector<bool> on;
  std::vector<Target> targets;
  std::vector<std::string> pieceNames;
  Eye eye;
  Vec3 nail{0}, clipperTarget{0};
};

std::unique_ptr<SecondFinger> LoadSecondFinger(const fs::path& root, int nailType, int finger,
                                               std::vector<std::string>& problems) {
  const auto hand = ReadJson(root / "Layouts" / "Hand2.json", problems);
  if (!hand) return nullptr;
  auto f = std::make_unique<SecondFinger>();
  const std::string nailName = "Nail" + std::to_string(nailType);
  const auto nailTemplate = Find(*hand, nailName, Mat4{1});
  if (!nailTemplate) {
    problems.push_back("reach check: Hand2 has no " + nailName);
    return nullptr;
  }
  const std::vector<ShellPieceRule> rules = ShellPieceRules();
  for (int g = 1; g <= 5; ++g) {
    const auto skin = Find(*hand, "Finger" + std::to_string(g), Mat4{1});
    const auto parent = skin ? Below(*skin, "NailParent") : std::nullopt;
    if (!skin || !parent) {
      problems.push_back(fmt::format("reach check: Hand2 has no finger {} with its nail parent", g));
      return nullptr;
    }
    const bool current = g == finger;
    if (!f->world.Add(root, *skin, "finger " + std::to_string(g), problems)) return nullptr;
    f->on.push_back(true);
    // The nail sits on the nail parent as it stands in its template; every finger wears the level's.
    const Placed nail{nailTemplate->node, parent->world};
    for (const Placed& part : Children(nail)) {
      if (part.Name() == "NailSurface") {
        if (!f->world.Add(root, part, "nail " + std::to_string(g), problems)) return nullptr;
        f->on.push_back(true);
      } else if (part.Name() == "ClipperTarget" && current) {
        f->clipperTarget = part.Position();
      }
    }
    const auto shells = Below(nail, "NailShell");
    if (!shells) {
      problems.push_back(fmt::format("reach check: {} has no shell set", nailName));
      return nullptr;
    }
    std::map<std::string, size_t> solidOf;
    for (const Placed& piece : Children(*shells)) {
      if (!f->world.Add(root, piece, piece.Name(), problems)) return nullptr;
      solidOf[piece.Name()] = f->world.Count() - 1;
      f->on.push_back(!current);
    }
    if (current) {
      f->nail = parent->Position();
      f->eye.position = f->nail + Vec3{kSecondCameraOffset[0], kSecondCameraOffset[1], kSecondCameraOffset[2]};
      f->eye.Turn(engine::math::Euler(frontend2::kCameraRotation));
      f->eye.tanHalf = std::tan(0.5f * frontend2::kCameraFieldOfView * engine::math::kDeg2Rad);
      // A piece that others list lies under them: it takes no ray until its count of them is off.
      for (const ShellPieceRule& rule : rules) {
        if (!solidOf.count(rule.name)) {
          problems.push_back(fmt::format("reach check: {} has no shell piece \"{}\"", nailName, rule.name));
          return nullptr;
        }
        Target t;
        t.solid = solidOf.at(rule.name);
        for (const ShellPieceRule& other : rules) {
          if (std::count(other.related.begin(), other.related.end(), rule.name) && solidOf.count(other.name))
            t.under.push_back(solidOf.at(other.name));
        }
        t.needed = t.under.empty() ? 0 : rule.needCount;
        f->targets.push_back(t);
        f->pieceNames.push_back(rule.name);
      }
    }
  }
  return f;
}

// The rig's places: x and z inside its bounds around the nail, at the height it rests at, facing
// the clipper target; its blade points in order.
ToolPlaces SecondPlaces(const SecondFinger& f) {
  return [&f](const std::function<void(const std::vector<Vec3>&)>& use) {
    constexpr int kSteps = 150;  // 0.023 by 0.04 units between places, a fifth of a piece's width
    const float y = f.nail.y + frontend2::kRigRestOffset.y;
    std::vector<Vec3> points(std::size(frontend2::kBladePoints));
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        const Vec3 rig{f.nail.x + frontend2::kRigMinX + (frontend2::kRigMaxX - frontend2::kRigMinX) * i / kSteps, y,
                       f.nail.z + frontend2::kRigMinZ + (frontend2::kRigMaxZ - frontend2::kRigMinZ) * j / kSteps};
        const Quat turn = Facing(rig, f.clipperTarget);
        for (size_t b = 0; b < points.size(); ++b) points[b] = rig + turn * frontend2::kBladePoints[b];
        use(points);
      }
    }
  };
}

}  // namespace

std::vector<std::string> CheckLiveReach(const fs::path& root, const std::vector<LevelPlan>& levels, unsigned threads) {
  // Which pieces each hand shape's finger keeps out of reach, for each number of pieces a level
  // keeps (the first ones of the set): the levels share these.
  struct Job {
    std::string shape;
    int finger;
    std::set<int> counts;
    std::vector<std::string> problems;
    std::map<int, std::vector<std::string>> unreached;  // by count
  };
  std::vector<Job> jobs;
  for (const LevelPlan& l : levels) {
    for (const FingerPlan& f : l.fingers) {
      auto it = std::find_if(jobs.begin(), jobs.end(),
                             [&](const Job& j) { return j.shape == l.shape && j.finger == f.finger; });
      if (it == jobs.end()) it = jobs.insert(jobs.end(), Job{l.shape, f.finger, {}, {}, {}});
      it->counts.insert(f.shells);
    }
  }
  RunParallel(
      jobs.size(),
      [&](size_t i) {
        Job& job = jobs[i];
        auto finger = LoadLiveFinger(root, job.shape, job.finger, job.problems);
        if (!finger) return;
        const int all = static_cast<int>(finger->pieces.size());
        auto run = [&](int count) {
          std::vector<Target> targets;
          for (int k = 0; k < count; ++k) targets.push_back({finger->pieces[k], {}, 0});
          // The pieces a level leaves out are not in the scene.
          std::vector<bool> on = finger->on;
          for (int k = count; k < all; ++k) on[finger->pieces[k]] = false;
          return OnScreens(finger->eye, [&] {
            return Unreached(finger->world, finger->eye, on, targets, LivePlaces(*finger, job.finger));
          });
        };
        // A piece within reach with the whole set on the nail is within reach with fewer (fewer
        // pieces stand in the rays' way), so the counts are tried one by one only after a miss.
        const int most = std::min(all, *job.counts.rbegin());
        if (*job.counts.rbegin() > all)
          job.problems.push_back(fmt::format("reach check: hand {} finger {} has {} shell pieces, a level asks {}",
                                             job.shape, job.finger, all, *job.counts.rbegin()));
        if (run(most).empty()) return;
        for (int count : job.counts) {
          for (const auto& [t, screen] : run(std::min(count, all)))
            job.unreached[count].push_back(
                fmt::format("piece {} \"{}\" (on a {} screen)", t + 1, finger->pieceNames[t], screen));
        }
      },
      threads);
  std::vector<std::string> problems;
  for (const Job& job : jobs) problems.insert(problems.end(), job.problems.begin(), job.problems.end());
  for (const LevelPlan& l : levels) {
    for (const FingerPlan& f : l.fingers) {
      for (const Job& job : jobs) {
        if (job.shape != l.shape || job.finger != f.finger || !job.unreached.count(f.shells)) continue;
        for (const std::string& u : job.unreached.at(f.shells))
          problems.push_back(fmt::format("level {}, finger {} ({}, hand {}): the cutting point cannot reach {}",
                                         l.level, f.finger, kFingerNames[f.finger - 1], l.shape, u));
      }
    }
  }
  return problems;
}

std::vector<std::string> CheckSecondReach(const fs::path& root, const std::vector<SecondLevel>& levels,
                                          unsigned threads) {
  struct Job {
    int nailType;
    int finger;
    std::vector<std::string> problems, unreached;
  };
  std::vector<Job> jobs;
  std::set<int> types;
  for (const SecondLevel& l : levels) types.insert(l.nailType);
  for (int type : types) {
    for (int finger = 1; finger <= 5; ++finger) jobs.push_back({type, finger, {}, {}});
  }
  RunParallel(
      jobs.size(),
      [&](size_t i) {
        Job& job = jobs[i];
        auto finger = LoadSecondFinger(root, job.nailType, job.finger, job.problems);
        if (!finger) return;
        const auto missed = OnScreens(finger->eye, [&] {
          return Unreached(finger->world, finger->eye, finger->on, finger->targets, SecondPlaces(*finger));
        });
        for (const auto& [t, screen] : missed)
          job.unreached.push_back(fmt::format("piece \"{}\" (on a {} screen)", finger->pieceNames[t], screen));
      },
      threads);
  std::vector<std::string> problems;
  for (const Job& job : jobs) problems.insert(problems.end(), job.problems.begin(), job.problems.end());
  for (const SecondLevel& l : levels) {
    for (const Job& job : jobs) {
      if (job.nailType != l.nailType) continue;
      for (const std::string& u : job.unreached)
        problems.push_back(fmt::format("{} (nail {}), finger {}: the blade points cannot reach {}",
                                       frontend2::LevelPackageName(l.type, l.index),
                                       l.nailType, job.finger, u));
    }
  }
  return problems;
}

}  // namespace contentgen
