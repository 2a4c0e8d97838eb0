/*
 * Reads the written packages back from disk and lists what they lack, as one line of text per
 * problem. CheckPackages runs one job per level and a last one for the shared sprites and prefabs,
 * all using one table of kinds. Each job opens its package through Read and looks inside only if
 * that worked, so an unreadable file gives one line and not one for every entry. The expected
 * contents come from the level plans and the name tables, not from a record of what was written.
 */
#include "content/generator/package_check.h"

#include "content/generator/hand_parts.h"
#include "content/generator/parallel.h"
#include "engine/render/package_kinds.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/asset_package.h"
#include "game/tables/level_assets.h"
#include "game/tables/view_names.h"

namespace contentgen {
namespace {

using engine::AssetPackage;

// Templates are read as their text: building them needs the scene set-up, which the game does.
AssetPackage::KindTable CheckKinds() {
  // Registration comes before the copy is taken, or the table would lack the render kinds that the
  // sprite and texture loads below rely on.
  engine::RegisterRenderPackageKinds();
  AssetPackage::KindTable kinds = AssetPackage::Kinds();
  kinds.insert_or_assign("template", kinds.at("text"));
  kinds.insert_or_assign("view", kinds.at("text"));
  kinds.insert_or_assign("handpart", kinds.at("text"));
  return kinds;
}

// Null after adding a problem line; `error` holds the reason from whichever step failed, reading
// the file or parsing it.
std::shared_ptr<const AssetPackage> Read(const std::filesystem::path& root, const std::string& name,
                                         const AssetPackage::KindTable& kinds,
                                         std::vector<std::string>& problems) {
  const auto file = root / "assets" / (name + ".u3d");
  std::vector<uint8_t> bytes;
  std::string error;
  std::shared_ptr<const AssetPackage> package;
  if (engine::ReadPackageFile(file, AssetPackage::kMaxFileBytes, bytes, error))
    package = AssetPackage::Read(bytes, kinds, error, {});
  if (!package) problems.push_back(name + ".u3d cannot be opened: " + error);
  return package;
}

void CheckLevel(const AssetPackage& p, const SecondLevel& level, std::vector<std::string>& problems) {
  const std::string name = level.PackageName() + ".u3d";
  auto missing = [&](const std::string& what) { problems.push_back(name + " lacks " + what); };
  auto config = p.Load<engine::TextAsset>("config");
  if (!config || config->Text() != std::to_string(level.nailType)) missing("\"config\" with its nail type");
  for (int f = 1; f <= 5; ++f) {
    const std::string finger = std::to_string(f);
    if (!p.Load<engine::Sprite>("preview" + finger)) missing("sprite \"preview" + finger + "\"");
    const size_t layers = level.plan.fingers[f - 1].layers.size();
    // Layer 1 sets the size for the finger. If it is missing, each planned layer of that finger is
    // reported, not just the first.
    auto first = p.Load<engine::Texture2D>("nail" + finger + "_1");
    // Runs to 3, the most layers a plan gives, so a finger planned with one layer is also checked
    // for a stray second or third.
    for (size_t k = 1; k <= 3; ++k) {
      const std::string layer = finger + "_" + std::to_string(k);
      auto nail = p.Load<engine::Texture2D>("nail" + layer);
      if (k > layers) {
        if (nail)
          problems.push_back(name + " has a layer \"nail" + layer + "\" beyond the finger's " +
                             std::to_string(layers));
        continue;
      }
      // Both sides are compared with layer 1's width, which makes layer 1 prove itself square: at
      // 256 by 128 it fails on its own height.
      if (!nail || !first || nail->Width() != first->Width() || nail->Height() != first->Width())
        missing("texture \"nail" + layer + "\" (square, the size of layer 1)");
      if (!p.Load<engine::Texture2D>("brush" + layer)) missing("texture \"brush" + layer + "\"");
    }
  }
}

}  // namespace

std::vector<std::string> CheckPackages(const std::filesystem::path& root,
                                       const std::vector<SecondLevel>& levels, unsigned threads) {
  const AssetPackage::KindTable kinds = CheckKinds();
  // Each job writes only to its own slot, so no lock is needed and the report's order does not
  // depend on thread timing. With 2 levels, slots 0 and 1 are theirs and slot 2 is for the shared
  // packages.
  std::vector<std::vector<std::string>> found(levels.size() + 1);
  RunParallel(
      levels.size() + 1,
      [&](size_t i) {
        std::vector<std::string>& problems = found[i];
        if (i < levels.size()) {
          if (auto p = Read(root, levels[i].PackageName(), kinds, problems))
            CheckLevel(*p, levels[i], problems);
          return;
        }
        if (auto p = Read(root, "sprites", kinds, problems)) {
          for (const SecondLevel& l : levels) {
            for (const char* what : {"_bookpic", "_mainpic"}) {
              const std::string sprite = frontend2::CollectionSpriteName(l.type, what, l.index);
              if (!p->Load<engine::Sprite>(sprite))
                problems.push_back("sprites.u3d lacks \"" + sprite + "\"");
            }
          }
        }
        if (auto p = Read(root, "prefabs", kinds, problems)) {
          for (const std::string& t : HandPartNames()) {
            // The recorded kind is compared because hand parts and views are both read as plain
            // text here, so loading one would not tell them apart.
            if (p->KindOf(t) != "handpart") problems.push_back("prefabs.u3d lacks hand part \"" + t + "\"");
          }
          for (std::string_view v : frontend2::kViewTemplates)
            if (p->KindOf(v) != "view") problems.push_back("prefabs.u3d lacks view \"" + std::string(v) + "\"");
        }
      },
      threads);
  std::vector<std::string> all;
  for (auto& f : found) all.insert(all.end(), f.begin(), f.end());
  return all;
}

}  // namespace contentgen
