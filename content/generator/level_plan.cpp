#include "content/generator/level_plan.h"

#include <algorithm>

namespace contentgen {
namespace {

// Layers per finger. The first levels teach one coat; accent nails gain a second coat first, then
// everything has two, then accent nails take three, and the last stretch asks three of some plain
// nails too. Themes are bought with likes, so they start where the normal curve is halfway.
int LayerCount(int season, int index, int finger, bool accent) {
  if (season == 0) {
    if (index <= 6) return 1;
    if (index <= 12) return accent ? 2 : 1;
    if (index <= 20) return 2;
    if (index <= 30) return accent ? 3 : 2;
    return accent ? 3 : ((finger + index) % 3 == 0 ? 3 : 2);
  }
  if (index <= 2) return accent ? 3 : 2;
  return accent ? 3 : ((finger + index) % 2 == 0 ? 3 : 2);
}

int ShellCount(int season, int index, int finger) {
  int n;
  if (season == 0) {
    if (index <= 5) return 3;
    n = 3 + (3 * (index - 1) + 21) / 43;
  } else {
    n = 4 + (index - 1) / 3;
  }
  if (finger == 5) ++n;  // the thumb has the widest nail
  if (finger == 1) --n;  // the little finger the smallest
  return std::clamp(n, 3, 6);
}

int DecalFingers(int season, int index) {
  if (season == 0) return index <= 3 ? 0 : (index <= 19 ? 1 : 2);
  return index % 2 == 1 ? 1 : 2;
}

std::vector<std::vector<Element>> Groups(int layers, bool accent) {
  switch (layers) {
    case 1:
      return accent ? std::vector<std::vector<Element>>{{kBase, kPattern, kTop}}
                    : std::vector<std::vector<Element>>{{kBase, kPattern}};
    case 2:
      return accent ? std::vector<std::vector<Element>>{{kBase}, {kPattern, kTop}}
                    : std::vector<std::vector<Element>>{{kBase}, {kPattern}};
    default:
      return {{kBase}, {kPattern}, {kTop}};
  }
}

}  // namespace

LevelPlan PlanLevel(int level, int season, int index, const Look& look) {
  LevelPlan plan;
  plan.level = level;
  plan.season = season;
  plan.index = index;
  plan.look = &look;
  static const char* kShapes[3] = {"B", "C", "D"};
  plan.shape = kShapes[(index - 1 + season) % 3];
  plan.icon = PictureName(level, "Icon");
  plan.oil = PictureName(level, "Oil");
  plan.book = PictureName(level, "Book");
  plan.decal = PictureName(level, "Decal");
  for (int k = 0; k < 3; ++k) plan.swatches[k] = PictureName(level, "C" + std::to_string(k + 1));

  std::vector<int> plain;
  for (int f = 1; f <= 5; ++f) {
    if (!look.IsAccent(f)) plain.push_back(f);
  }
  std::vector<int> decals;
  const int wanted = std::min<int>(DecalFingers(season, index), static_cast<int>(plain.size()));
  for (int i = 0; i < wanted; ++i) decals.push_back(plain[(index + 2 * i) % plain.size()]);

  for (int f = 1; f <= 5; ++f) {
    FingerPlan& fp = plan.fingers[f - 1];
    fp.finger = f;
    fp.accent = look.IsAccent(f);
    fp.shells = ShellCount(season, index, f);
    fp.decal = std::find(decals.begin(), decals.end(), f) != decals.end();
    fp.layers = Groups(LayerCount(season, index, f, fp.accent), fp.accent);
    for (size_t k = 0; k < fp.layers.size(); ++k) {
      fp.textures.push_back(PictureName(level, "F" + std::to_string(f) + "_T" + std::to_string(k + 1)));
      fp.colors.push_back(plan.swatches[fp.layers[k].front()]);
    }
  }
  return plan;
}

bool LevelPlan::HasDecal() const {
  return std::any_of(fingers.begin(), fingers.end(), [](const FingerPlan& f) { return f.decal; });
}

std::string PictureName(int level, const std::string& what) {
  return "L" + std::to_string(level) + "_" + what;
}

std::vector<LevelPlan> PlanLevels() {
  std::vector<LevelPlan> plans;
  const auto& normal = NormalLooks();
  for (int i = 0; i < static_cast<int>(normal.size()); ++i)
    plans.push_back(PlanLevel(i + 1, 0, i + 1, normal[i]));
  // Theme levels are numbered on from the normal ones, theme after theme.
  int level = static_cast<int>(normal.size());
  for (int t = 1; t <= kThemeCount; ++t) {
    const auto& looks = ThemeLooks(t);
    for (int i = 0; i < static_cast<int>(looks.size()); ++i)
      plans.push_back(PlanLevel(++level, t, i + 1, looks[i]));
  }
  return plans;
}

}  // namespace contentgen
