// The animal buildings' day: pen animals grow older and die of old age, the
// pens take their upkeep, and coops, barns, pens, hives and fish traps fill
// their stores. Every draw comes from the world's generator, in list order
// of the objects and, within a building, of its animals.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/saturate.h"
#include "game/world/barn_day.h"
#include "game/player.h"
#include "game/world/store_caps.h"
#include "game/world/object_store.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr int kPenLevelsPerBonus = 5;

constexpr int kHusbandryXpPerUnit = 12;
constexpr int kHusbandryXpPerHorse = 12;
constexpr int kBeekeepingXpPerColony = 10;
constexpr int kFishingXpPerCatch = 10;

constexpr float kTrapEmptyChance = 0.25f;  // a trap catches at a draw of at least this
constexpr float kDoubleCatchBase = 0.1f;
constexpr float kDoubleCatchPerLevel = 0.005f;

int saturatedInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }
int mulSaturated(int a, int b) { return saturatedInt(static_cast<long long>(a) * b); }
int countOf(std::size_t n) { return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// Stores and pen counters come from saves too; they stay within their ranges
// whatever they held.
void putInStore(int& stored, int made, int cap) { stored = std::clamp(core::addSaturated(stored, made), 0, cap); }

// The shared part of one animal building's day: the pen's experience, its
// yield bonus, and how many of the first animals ate and drank from the
// troughs.
struct PenDay {
    int bonus = 0;
    int tended = 0;  // animals 0 .. tended - 1 had hay and water
};

PenDay penUpkeep(PenRecord& pen, int animals) {
    if (animals > 0 && pen.level < kMaxPenLevel) {
        pen.xp = core::addSaturated(pen.xp, 1);
        if (pen.xp >= kPenXpPerLevel) {
            pen.xp = 0;
            ++pen.level;
        }
    }
    PenDay day;
    day.bonus = penYieldBonus(pen.level);
    if (pen.troughs) {
        int const fed = std::clamp(pen.hay, 0, animals);
        int const watered = std::clamp(pen.water, 0, animals);
        pen.hay -= fed;
        pen.water -= watered;
        day.tended = std::min(fed, watered);
    }
    return day;
}

PenDay cowPenDay(WorldObject& o) { return penUpkeep(o.pen, countOf(o.cows.size())); }
PenDay pigPenDay(WorldObject& o) { return penUpkeep(o.pen, countOf(o.pigs.size())); }
PenDay sheepPenDay(WorldObject& o) { return penUpkeep(o.pen, countOf(o.sheep.size())); }
PenDay horsePenDay(WorldObject& o) { return penUpkeep(o.pen, countOf(o.horses.size())); }

// One product of one animal: a miss makes nothing; otherwise the base, the
// pen's bonus and one more on a bonus draw. The chances are read at each
// draw, as experience earlier in the round may have raised them.
int rollYield(core::Rng& rng, Skills const& skills, int base, int penBonus) {
    if (rng.nextFloat() < skills.missChanceHusbandry()) return 0;
    int made = core::addSaturated(base, penBonus);
    if (rng.nextFloat() < skills.husbandryBonusChance()) made = core::addSaturated(made, 1);
    return made;
}

void husbandryXp(Player& player, int units) {
    if (units > 0) player.skills.addXp(SkillType::HUSBANDRY, mulSaturated(kHusbandryXpPerUnit, units));
}

// A barn's herd after its upkeep: each animal gains its day, then makes its
// product into the store. Returns what the herd made.
template <class Animal>
int herdYield(core::Rng& rng, Player& player, std::vector<Animal>& herd, PenDay const& pen,
              int (Animal::*base)() const, int& store, int cap) {
    int made = 0;
    for (std::size_t i = 0; i < herd.size(); ++i) {
        Animal& animal = herd[i];
        animal.gainDailyXp(countOf(i) < pen.tended);
        int const units = rollYield(rng, player.skills, (animal.*base)(), pen.bonus);
        if (units <= 0) continue;
        putInStore(store, units, cap);
        made = core::addSaturated(made, units);
        husbandryXp(player, units);
    }
    return made;
}

// Each animal's death roll in order; the dead leave, the rest keep their
// order. Returns how many died.
template <class Animal>
int ageAll(std::vector<Animal>& animals, core::Rng& rng) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (animals[i].rollDeath(rng)) continue;
        if (kept != i) animals[kept] = std::move(animals[i]);
        ++kept;
    }
    std::size_t const died = animals.size() - kept;
    animals.erase(animals.begin() + static_cast<std::ptrdiff_t>(kept), animals.end());
    return countOf(died);
}

std::string animalName(ObjectType kind, bool plural) {
    switch (kind) {
    case OT::CHICKEN_COOP: return plural ? i18n::tr("animal.chicken_plural", "Hühner") : i18n::tr("animal.chicken", "Huhn");
    case OT::COW_BARN: return plural ? i18n::tr("animal.cow_plural", "Kühe") : i18n::tr("animal.cow", "Kuh");
    case OT::PIG_BARN: return plural ? i18n::tr("animal.pig_plural", "Schweine") : i18n::tr("animal.pig", "Schwein");
    case OT::SHEEP_PEN: return plural ? i18n::tr("animal.sheep_plural", "Schafe") : i18n::tr("animal.sheep", "Schaf");
    default: return plural ? i18n::tr("animal.horse_plural", "Pferde") : i18n::tr("animal.horse", "Pferd");
    }
}

}  // namespace

int penYieldBonus(int penLevel) { return (std::clamp(penLevel, 1, kMaxPenLevel) - 1) / kPenLevelsPerBonus; }

std::vector<std::string> ageBarnAnimals(ObjectStore& objects, core::Rng& rng) {
    std::vector<std::string> messages;
    for (auto const& o : objects.all()) {
        int died = 0;
        switch (o->type) {
        case OT::CHICKEN_COOP: died = ageAll(o->chickens, rng); break;
        case OT::COW_BARN: died = ageAll(o->cows, rng); break;
        case OT::PIG_BARN: died = ageAll(o->pigs, rng); break;
        case OT::SHEEP_PEN: died = ageAll(o->sheep, rng); break;
        case OT::HORSE_STABLE: died = ageAll(o->horses, rng); break;
        default: continue;
        }
        if (died == 1)
            messages.push_back(i18n::tr("barn.died_one", "💀 Ein {{what}} ist an Altersschwäche gestorben.",
                                        {{"what", animalName(o->type, false)}}));
        else if (died > 1)
            messages.push_back(i18n::tr("barn.died", "💀 {{n}} {{what}} sind an Altersschwäche gestorben.",
                                        {{"n", std::to_string(died)}, {"what", animalName(o->type, true)}}));
    }
    return messages;
}

int collectDailyEggs(ObjectStore& objects, core::Rng& rng, Player& player) {
    int total = 0;
    for (auto const& o : objects.all()) {
        if (o->type != OT::CHICKEN_COOP || !o->isConstructed() || o->chickens.empty()) continue;
        bool const rooster = std::any_of(o->chickens.begin(), o->chickens.end(),
                                         [](CoopChicken const& c) { return c.isRooster(); });
        for (CoopChicken& bird : o->chickens) {
            bird.gainDailyXp(false);  // a coop has no troughs
            if (bird.isRooster()) continue;
            if (rng.nextFloat() < player.skills.missChanceHusbandry()) continue;
            int eggs = rooster ? mulSaturated(bird.baseEggsPerDay(), 2) : bird.baseEggsPerDay();
            if (rng.nextFloat() < player.skills.husbandryBonusChance()) eggs = core::addSaturated(eggs, 1);
            putInStore(o->eggsStored, eggs, kEggCap);
            total = core::addSaturated(total, eggs);
            husbandryXp(player, eggs);
        }
    }
    return total;
}

int collectDailyMilk(ObjectStore& objects, core::Rng& rng, Player& player) {
    int total = 0;
    for (auto const& o : objects.all())
        if (o->type == OT::COW_BARN && o->isConstructed())
            total = core::addSaturated(total, herdYield(rng, player, o->cows, cowPenDay(*o),
                                                        &BarnCow::baseMilkPerDay, o->milkStored, kMilkCap));
    return total;
}

int collectDailyPork(ObjectStore& objects, core::Rng& rng, Player& player) {
    int total = 0;
    for (auto const& o : objects.all())
        if (o->type == OT::PIG_BARN && o->isConstructed())
            total = core::addSaturated(total, herdYield(rng, player, o->pigs, pigPenDay(*o),
                                                        &BarnPig::basePorkPerDay, o->porkStored, kPorkCap));
    return total;
}

std::pair<int, int> collectDailySheep(ObjectStore& objects, core::Rng& rng, Player& player) {
    int totalWool = 0;
    int totalMilk = 0;
    for (auto const& o : objects.all()) {
        if (o->type != OT::SHEEP_PEN || !o->isConstructed()) continue;
        PenDay const pen = sheepPenDay(*o);
        for (std::size_t i = 0; i < o->sheep.size(); ++i) {
            PenSheep& sheep = o->sheep[i];
            sheep.gainDailyXp(countOf(i) < pen.tended);
            int wool = rollYield(rng, player.skills, sheep.baseWoolPerDay(), pen.bonus);
            // Each special sheep caught in the wild multiplies the wool.
            if (player.schnuggelCount > 0) wool = mulSaturated(wool, core::addSaturated(player.schnuggelCount, 1));
            if (wool > 0) {
                putInStore(o->woolStored, wool, kWoolCap);
                totalWool = core::addSaturated(totalWool, wool);
                husbandryXp(player, wool);
            }
            if (sheep.baseMilkPerDay() <= 0) continue;
            int const milk = rollYield(rng, player.skills, sheep.baseMilkPerDay(), 0);  // no pen bonus on milk
            if (milk <= 0) continue;
            putInStore(o->sheepMilkStored, milk, kSheepMilkCap);
            totalMilk = core::addSaturated(totalMilk, milk);
            husbandryXp(player, milk);
        }
    }
    return {totalWool, totalMilk};
}

void dailyHorseXp(ObjectStore& objects, Player& player) {
    for (auto const& o : objects.all()) {
        if (o->type != OT::HORSE_STABLE || !o->isConstructed()) continue;
        PenDay const pen = horsePenDay(*o);
        for (std::size_t i = 0; i < o->horses.size(); ++i) {
            o->horses[i].gainDailyXp(countOf(i) < pen.tended);
            player.skills.addXp(SkillType::HUSBANDRY, kHusbandryXpPerHorse);
        }
    }
}

int collectDailyHoney(ObjectStore& objects, core::Rng& rng, Player& player) {
    int total = 0;
    for (auto const& o : objects.all()) {
        if (o->type != OT::BEE_HIVE || !o->isConstructed() || o->beeCount <= 0) continue;
        // More colonies can only come from a broken save; not worth the draws.
        int const colonies = std::min(o->beeCount, kMaxBeeColonies);
        for (int i = 0; i < colonies; ++i) {
            if (rng.nextFloat() < player.skills.missChanceBeekeeping()) continue;
            int honey = 2 + i / 2;  // the later colonies of a full hive make more
            if (rng.nextFloat() < player.skills.beekeepingBonusChance()) honey += 2;
            putInStore(o->honeyStored, honey, kHoneyCap);
            total = core::addSaturated(total, honey);
            player.skills.addXp(SkillType::BEEKEEPING, kBeekeepingXpPerColony);
        }
    }
    return total;
}

int collectDailyFish(ObjectStore& objects, core::Rng& rng, Player& player) {
    int total = 0;
    for (auto const& o : objects.all()) {
        if (o->type != OT::FISH_TRAP_SALMON && o->type != OT::FISH_TRAP_CRAB) continue;
        if (o->fishCaught > 0) continue;  // waits to be emptied; no draw
        if (rng.nextFloat() < kTrapEmptyChance) continue;
        float const doubleChance =
            kDoubleCatchBase + kDoubleCatchPerLevel * static_cast<float>(player.skills.level(SkillType::FISHING));
        int const fish = rng.nextFloat() < doubleChance ? 2 : 1;
        o->fishCaught = fish;
        total = core::addSaturated(total, fish);
        player.skills.addXp(SkillType::FISHING, kFishingXpPerCatch);
    }
    return total;
}

}  // namespace game
