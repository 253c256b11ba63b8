// Pen animal records and the horse colour table.
#include "game/world/pen_animal.h"

#include <algorithm>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Base daily yield by level: each row holds from its level up to the next
// row's. Levels below 1 (only a broken save has them) read the first row.
struct YieldRow {
    int fromLevel;
    int eggs;
    int milk;
    int pork;
    int wool;
    int sheepMilk;
};

constexpr YieldRow kYields[] = {
    {1, 2, 0, 0, 0, 0},  {3, 2, 1, 1, 1, 0},  {6, 3, 1, 1, 1, 1},  {7, 3, 2, 2, 1, 1},
    {9, 4, 2, 2, 2, 1},  {10, 4, 3, 3, 2, 1}, {30, 5, 4, 4, 3, 2}, {50, 6, 5, 5, 4, 3},
};

YieldRow const& yieldRow(int level) {
    auto const past = std::upper_bound(std::begin(kYields), std::end(kYields), level,
                                       [](int lv, YieldRow const& row) { return lv < row.fromLevel; });
    return past == std::begin(kYields) ? kYields[0] : *(past - 1);
}

constexpr float kDeathChanceBase = 0.05f;
constexpr float kDeathChancePerDay = 0.01f;
constexpr float kDeathChanceCap = 0.5f;
constexpr float kSpeedPerLevel = 0.005f;

}  // namespace

const HorseColorInfo kHorseColors[kHorseColorCount] = {
    {0xffa06e3c, 0xff64411e, 0xff785028, "horse.brown", "Braunes Pferd", 1.15f, false},
    {0xff231e1c, 0xffe6e1dc, 0xff1c1816, "horse.black", "Schwarzes Pferd", 1.30f, false},
    {0xfff5f2ee, 0xffdcb95a, 0xffe6e1da, "horse.white", "Schimmel", 1.45f, false},
    {0xfff0eeeb, 0xff2d2826, 0xffc8c3be, "horse.spotted", "Aschenpubbel", 1.60f, true},
};

HorseColorInfo const& horseColorInfo(HorseColor color) {
    int i = static_cast<int>(color);
    return kHorseColors[i >= 0 && i < kHorseColorCount ? i : 0];
}

std::string horseColorName(HorseColor color) {
    HorseColorInfo const& row = horseColorInfo(color);
    return i18n::tr(row.nameKey, row.nameDe);
}

bool PenAnimal::gainDailyXp(bool tended) {
    if (level >= kMaxLevel) return false;
    xp = core::addSaturated(xp, tended ? 2 : 1);
    if (xp < xpPerLevel()) return false;
    xp = 0;
    ++level;
    return true;
}

bool PenAnimal::rollDeath(core::Rng& rng) {
    ageDays = countUp(ageDays, 1, kMaxDays);
    if (ageDays < lifespanDays()) return false;
    // Past the cap the difference no longer matters, so it is cut there
    // before it can lose precision as a float.
    int const daysPast = std::min(ageDays - lifespanDays(), 100);
    float const chance = std::min(kDeathChanceCap, kDeathChanceBase + kDeathChancePerDay * static_cast<float>(daysPast));
    return rng.nextFloat() < chance;
}

int CoopChicken::baseEggsPerDay() const { return yieldRow(level).eggs; }
int BarnCow::baseMilkPerDay() const { return yieldRow(level).milk; }
int BarnPig::basePorkPerDay() const { return yieldRow(level).pork; }
int PenSheep::baseWoolPerDay() const { return yieldRow(level).wool; }
int PenSheep::baseMilkPerDay() const { return yieldRow(level).sheepMilk; }

// A level outside 1..99 (a broken save) counts as the nearest one, so no
// horse outruns the fastest one the game can raise.
float StableHorse::speedMultiplier() const {
    return horseColorInfo(color).speed + kSpeedPerLevel * static_cast<float>(std::clamp(level, 1, kMaxLevel));
}

// The draws happen in field order: x, y, timer, direction x and y, facing.
PenAnimal::PenAnimal() {
    core::Rng& r = core::rng();
    penX = 0.2f + 0.6f * r.nextFloat();
    penY = 0.1f + 0.8f * r.nextFloat();
    stateTimer = 1.0f + 3.0f * r.nextFloat();
    dirX = 2.0f * r.nextFloat() - 1.0f;
    dirY = 2.0f * r.nextFloat() - 1.0f;
    facingRight = r.nextBool();
}

}  // namespace game
