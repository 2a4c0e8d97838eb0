/*
 * Loads one text per level type, splits it into lines and hands them out by level number. Init
 * empties the map first, so a type whose text cannot be loaded has no entry and GetSlogan answers
 * with an empty string.
 */
#include "game/second/progress/slogan_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "game/tables/level_assets.h"
#include "game/tables/text_lines.h"

namespace {
const engine::StaticReset kReset("SloganManager", [] { Singleton<SloganManager>::ResetInstance(); });
}

void SloganManager::Init() {
  _dic.clear();
  LoadSpecialGoldConfig(1);
  LoadSpecialGoldConfig(2);
}

void SloganManager::LoadSpecialGoldConfig(int type) {
  const std::string path = std::string("Config/slogan") + (type == 1 ? "normal" : "special");
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  // Leaving before the assignment below means that a direct reload which fails keeps the type's
  // earlier list.
  if (!asset || asset->Text().empty()) {
    engine::Log::Error("标语{}数据为空", type);
    return;
  }
  std::vector<std::string>& list = _dic[type] = SplitTextLines(asset->Text());
  const size_t needed = type == 1 ? frontend2::kNormalLevels : frontend2::kSpecialLevels;
  if (list.size() < needed) engine::Log::Error("标语 {} 少了", type);
}

std::string SloganManager::GetSlogan(int type, int index) const {
  const auto it = _dic.find(type);
  // Level 1 reads entry 0; level 0 and levels past a short list end here.
  if (it == _dic.end() || index < 1 || index > static_cast<int>(it->second.size())) return {};
  return it->second[index - 1];
}
