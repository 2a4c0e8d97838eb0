/*
 * Reads "handpart" package entries and turns each into an object template for a finger, a nail or
 * a plain hand. The work has two stages: Decode checks the JSON on the loader's worker and keeps
 * the result as a Part, and Build later makes the objects from that Part each time the template is
 * used. Build takes the named node from a layout, then RigFinger or RigNail adds the game's
 * components and links them by child name. A malformed recipe is therefore refused at load, while
 * a wrong layout, node or child name only shows, as a logged error or a null result, when the part
 * is built.
 */
#include "content/templates/hand_part_templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/templates/layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/asset_package.h"
#include "engine/resources/json_text.h"
#include "engine/resources/object_template.h"
#include "game/second/hand/finger_control.h"
#include "game/second/hand/nail_control.h"
#include "game/second/hand/nail_shell_control.h"
#include "game/second/hand/nail_shell_drop.h"

namespace content {
namespace {

using nlohmann::json;

struct Piece {
  std::string name;
  int needCount = 1;
  std::vector<std::string> related{};
};

// The order of the first four texts matters: Decode fills them by position.
struct Part {
  std::string name, layout, node, part;
  engine::Vec3 cameraOffset{0, 0, 0};
  std::vector<Piece> pieces{};
};

void Tag(engine::GameObject* o, const char* tag) {
  if (o) o->SetTag(tag);
}

// Records the finger's pose as built, so it must run after BuildLayout. Without a "NailParent" the
// finger is still rigged, with a null NailParentTrans and the camera placed from the root.
void RigFinger(const Part& p, engine::GameObject* root) {
  Tag(root, "Hand");
  engine::Transform* nailParent = root->GetTransform()->Find("NailParent");
  if (!nailParent) engine::Log::Error("Content: part {}: {} has no \"NailParent\"", p.name, p.node);
  const engine::Vec3 rotation = root->GetTransform()->LocalEulerAngles();
  // A nail parent at (0, 1, 2) with an offset of (0, 0, -5) gives a camera position of (0, 1, -3).
  const engine::Vec3 camera = (nailParent ? nailParent->Position() : root->GetTransform()->Position()) + p.cameraOffset;
  root->AddComponent<FingerControl>([&](FingerControl& f) {
    f.NailParentTrans = nailParent;
    f.PaintRotate = rotation;
    f.CameraPos = camera;
  });
}

// Works in two passes over the shell: first every child gets its components, then the recipe's
// pieces are linked by name, so a piece may list one that comes later. If the surface or the shell
// root is absent it stops before adding anything, and Build still returns the object, without a
// NailControl.
void RigNail(const Part& p, engine::GameObject* root) {
  engine::Transform* t = root->GetTransform();
  engine::Transform* surface = t->Find("NailSurface");
  engine::Transform* shellRoot = t->Find("NailShell");
  if (!surface || !shellRoot) {
    engine::Log::Error("Content: part {}: {} needs \"NailSurface\" and \"NailShell\"", p.name, p.node);
    return;
  }
  Tag(surface->GetGameObject(), "Nail");
  std::map<std::string, NailShellDrop*> drops;
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  for (engine::Transform* piece : shellRoot->Children()) {
    engine::GameObject* o = piece->GetGameObject();
    Tag(o, "NailShell");
    // Kinematic, so that physics does not move a piece while it still sits on the nail.
    o->AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.isKinematic = true; });
    drops[o->Name()] = o->AddComponent<NailShellDrop>();
    // Adds one entry per child, even a null one for a child with no renderer, so the list's size
    // equals the number of children.
    renderers.push_back(o->GetComponent<engine::MeshRenderer>());
  }
  for (const Piece& piece : p.pieces) {
    auto it = drops.find(piece.name);
    if (it == drops.end()) {
      engine::Log::Error("Content: part {}: no shell piece \"{}\"", p.name, piece.name);
      continue;
    }
    // Children the recipe does not list keep NailShellDrop's own NeedCount.
    it->second->NeedCount = piece.needCount;
    for (const std::string& r : piece.related) {
      auto other = drops.find(r);
      if (other == drops.end()) {
        engine::Log::Error("Content: part {}: \"{}\" lists no piece \"{}\"", p.name, piece.name, r);
        continue;
      }
      // If "A" lists "B" and "C", both go into A's array and lose their colliders, while A stays
      // enabled unless another piece lists it. An unknown name is logged and skipped, and the rest
      // of the list still counts.
      it->second->RelatedArray.push_back(other->second);
      // Listed pieces lie under others: they cannot be clipped before those are off.
      if (auto* c = other->second->GetGameObject()->GetComponent<engine::MeshCollider>()) c->SetEnabled(false);
    }
  }
  // Gives a list of one rigidbody, or an empty list when the shell has no child of that name, so a
  // shell may leave out some of these pieces. The loop above must have run first, as it adds the
  // rigidbodies.
  auto group = [&](const char* name) {
    NailShellControl::RigArray rigs;
    if (engine::Transform* piece = shellRoot->Find(name))
      rigs.push_back(piece->GetGameObject()->GetComponent<engine::Rigidbody>());
    return rigs;
  };
  auto* shell = shellRoot->GetGameObject()->AddComponent<NailShellControl>([&](NailShellControl& s) {
    s.MrArray = renderers;
    // The first child of "NailShell" supplies this one, so the order of children in the layout
    // matters.
    s.ShellMr = renderers.empty() ? nullptr : renderers.front();
    s.ShellRigArrayTop = group("ShellTip");
    s.ShellRigArrayLeft2 = group("ShellTipLeft");
    s.ShellRigArrayRight2 = group("ShellTipRight");
    s.ShellRigArrayLeft3 = group("ShellSideLeft");
    s.ShellRigArrayRight3 = group("ShellSideRight");
  });
  engine::Transform* target = t->Find("ClipperTarget");
  root->AddComponent<NailControl>([&](NailControl& n) {
    n.NailMr = surface->GetGameObject()->GetComponent<engine::MeshRenderer>();
    // Without a "ClipperTarget" child the nail's own root serves as the target.
    n.ClipperTargetTrans = target ? target : t;
    n.NailShellControl = shell;
    n.TotalShellCount = static_cast<int>(renderers.size());
  });
}

// Leaves the Part unchanged, so one template can be built many times. Returns null, having made no
// object, when the layout cannot be loaded or lacks the node.
engine::GameObject* Build(const Part& p, engine::Transform* parent) {
  auto layout = LoadLayout(p.layout);
  if (!layout) return nullptr;
  const LayoutNode* node = layout->Find(p.node);
  if (!node) {
    engine::Log::Error("Content: part {}: layout {} has no \"{}\"", p.name, p.layout, p.node);
    return nullptr;
  }
  engine::GameObject* root = BuildLayout(*node, parent);
  if (p.part == "finger") {
    RigFinger(p, root);
  } else if (p.part == "nail") {
    RigNail(p, root);
  } else {
    // Only "hand" gets here, since Decode refuses every other kind; it needs the tag and no
    // component.
    Tag(root, "Hand");
  }
  return root;
}

// A missing key and a value that is not a string both come back as an empty text, which Decode
// refuses for the fields it requires.
std::string Text(const json& doc, const char* key) {
  return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : std::string();
}

// Runs on the package loader's worker: it only reads the entry's bytes.
std::shared_ptr<engine::Asset> Decode(engine::PackageEntry& entry) {
  const auto parsed = engine::ParseJsonEntry(entry);
  if (!parsed) return nullptr;
  const json& doc = *parsed;
  if (!doc.is_object()) {
    entry.error = "a hand part must be a JSON object";
    return nullptr;
  }
  Part p{Text(doc, "name"), Text(doc, "layout"), Text(doc, "node"), Text(doc, "part")};
  if (p.name.empty() || p.layout.empty() || p.node.empty()) {
    entry.error = "a hand part needs \"name\", \"layout\" and \"node\" texts";
    return nullptr;
  }
  // Also catches a missing "part", which arrives here as an empty text.
  if (p.part != "finger" && p.part != "nail" && p.part != "hand") {
    entry.error = "a hand part's \"part\" is \"finger\", \"nail\" or \"hand\"";
    return nullptr;
  }
  if (doc.contains("cameraOffset")) {
    const json& c = doc["cameraOffset"];
    // The size is checked before the elements are read by index below; an absent offset stays at
    // zero.
    if (!c.is_array() || c.size() != 3 || !std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); })) {
      entry.error = "\"cameraOffset\" must be three numbers";
      return nullptr;
    }
    p.cameraOffset = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>()};
  }
  // Accepted for any kind of part, though only RigNail uses the list.
  if (doc.contains("pieces")) {
    if (!doc["pieces"].is_array()) {
      entry.error = "\"pieces\" must be a list";
      return nullptr;
    }
    for (const json& j : doc["pieces"]) {
      Piece piece{j.is_object() ? Text(j, "name") : std::string()};
      // The order of these tests matters: an entry that is not an object has an empty name and
      // stops here, before its keys are looked up, and "needCount" is known to be an integer
      // before it is read.
      if (piece.name.empty() || !j.contains("needCount") || !j["needCount"].is_number_integer() ||
          j["needCount"].get<int>() < 1 || (j.contains("related") && !j["related"].is_array())) {
        entry.error = "each piece needs a \"name\", a \"needCount\" of at least 1 and a \"related\" list";
        return nullptr;
      }
      piece.needCount = j["needCount"].get<int>();
      for (const json& r : j.value("related", json::array())) {
        if (!r.is_string()) {
          entry.error = "\"related\" must list piece names";
          return nullptr;
        }
        piece.related.push_back(r.get<std::string>());
      }
      p.pieces.push_back(std::move(piece));
    }
  }
  // The template owns its Part, so it does not depend on the parsed document. Loading the layout
  // and creating objects wait inside this function, away from the worker.
  return std::make_shared<engine::ObjectTemplate>(
      [p = std::move(p)](engine::Transform* parent) { return Build(p, parent); });
}

}  // namespace

void RegisterHandPartTemplates() {
  engine::AssetPackage::RegisterKind<engine::ObjectTemplate>("handpart", Decode,
                                                             engine::AssetPackage::kMaxRecipeBytes);
}

}  // namespace content
