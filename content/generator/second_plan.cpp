#include "content/generator/second_plan.h"

#include "game/tables/level_assets.h"

namespace contentgen {
namespace {

static_assert(frontend2::kSpecialLevels <= kThemeCount * kThemeLevels,
              "each special level needs a theme look");
static_assert(frontend2::kThemeNames.size() == kThemeCount, "the special levels' theme names are the themes'");

// A catalogue look for normal level n beyond the live ones: the design (base, pattern, decal,
// accents) of one look, the palette of a second and the motif of a third. The strides are odd
// against 44 halves, so neither lands on the design's own look.
Look Recombined(int n) {
  const auto& looks = NormalLooks();
  const int count = static_cast<int>(looks.size());
  const int j = (n - kNormalLevels - 1) % count;
  Look look = looks[j];
  look.pal = looks[(j * 17 + 11) % count].pal;
  look.motif = looks[(j * 29 + 7) % count].motif;
  return look;
}

// The live normal curve runs over 44 levels; level n of 84 sits at the same fraction of it.
int CurveIndex(int n, int levels, int curveLength) {
  return 1 + (n - 1) * (curveLength - 1) / std::max(1, levels - 1);
}

int NailType(const LevelPlan& plan) { return plan.shape == "B" ? 1 : plan.shape == "C" ? 2 : 3; }

}  // namespace

std::string SecondLevel::PackageName() const { return frontend2::LevelPackageName(type, index); }

std::string SecondLevel::Label() const { return (type == 1 ? "N" : "S") + std::to_string(index); }

std::vector<SecondLevel> PlanSecondGeneration() {
  std::vector<SecondLevel> levels;
  const auto& normal = NormalLooks();
  for (int n = 1; n <= frontend2::kNormalLevels; ++n) {
    SecondLevel l;
    l.type = 1;
    l.index = n;
    l.look =
        std::make_shared<const Look>(n <= static_cast<int>(normal.size()) ? normal[n - 1] : Recombined(n));
    // Picture names stay unique beside the live levels' (the live ones end at 68).
    l.plan = PlanLevel(1000 + n, 0, CurveIndex(n, frontend2::kNormalLevels, kNormalLevels), *l.look);
    l.nailType = NailType(l.plan);
    levels.push_back(std::move(l));
  }
  const int perTheme = frontend2::kSpecialLevels / kThemeCount;
  for (int s = 1; s <= frontend2::kSpecialLevels; ++s) {
    const int theme = frontend2::SpecialTheme(s);
    // Spread over the theme: with three of six, its first, third and fifth look.
    const int place = ((s - 1) % perTheme) * kThemeLevels / perTheme;
    SecondLevel l;
    l.type = 2;
    l.index = s;
    l.look = std::make_shared<const Look>(ThemeLooks(theme)[place]);
    l.plan = PlanLevel(2000 + s, theme, place + 1, *l.look);
    l.nailType = NailType(l.plan);
    levels.push_back(std::move(l));
  }
  return levels;
}

}  // namespace contentgen
