// The board's day change: billing each due job, the work of every job type
// on the world and the player, and the report lines Minka sends back.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "game/job_board.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Fisher-Yates from the last index down, then cut to the first n.
template <typename T>
std::vector<T> takeRandom(std::vector<T> v, int n, core::Rng& rng) {
    // Because the decrement sits in the test, the body sees i from size-1 down to 1, so 4 entries
    // take three draws. Lists of no or one entry draw nothing. The whole list is shuffled even
    // when n covers it all, so the number of draws depends on the list's length and not on n.
    for (std::size_t i = v.size(); i-- > 1;) {
        std::size_t j = rng.next() % static_cast<std::uint32_t>(i + 1);
        std::swap(v[i], v[j]);
    }
    // A list no longer than n is kept whole, in shuffled order. The max turns a negative n into an
    // empty result; cast directly, it would become a huge size.
    if (n < static_cast<int>(v.size())) v.resize(static_cast<std::size_t>(std::max(0, n)));
    return v;
}

// Any other state, such as GROWN, is passed over by waterFields and does not count as watered.
bool needsWater(FarmState s) { return s == FarmState::PLANTED || s == FarmState::GROWING || s == FarmState::DRY; }

std::string waterFields(World& world) {
    int watered = 0;
    for (auto& [key, tile] : world.farmTiles) {
        if (!needsWater(tile.state)) continue;
        // Sets the supply instead of adding to it: a crop with 5 days left gets 5, one with 1 day
        // left still gets 3.
        tile.waterDays = std::max(3, tile.daysLeft);
        // A dry plot goes back to growing; without this it would hold water but stay in the DRY
        // state.
        if (tile.state == FarmState::DRY) tile.state = FarmState::GROWING;
        ++watered;
    }
    // One refresh after the loop covers all changed plots, and a day without any skips it.
    if (watered > 0) world.refreshFarmTiles();
    return "💧 " + i18n::tr("job.watered", "{{a}} Felder bewässert", {{"a", core::str(watered)}});
}

std::string harvestFields(World& world, Player& player, core::Rng& rng) {
    int tiles = 0;
    int pieces = 0;
    for (auto& [key, tile] : world.farmTiles) {
        if (tile.state != FarmState::GROWN) continue;
        ItemType crop = tile.harvest();
        // Plots and pieces are counted apart: a cleared plot without a crop must still trigger the
        // refresh below, although it adds nothing to the report.
        ++tiles;
        // A ripe plot without a crop (only a damaged save makes one) is
        // cleared but yields nothing.
        if (crop == kNoItem) continue;
        // The lowest bit of the draw gives 1 or 2 pieces. Plots that are skipped above use no
        // draw.
        int n = static_cast<int>(rng.next() & 1u) + 1;
        player.addItem(crop, n);
        pieces += n;
    }
    if (tiles > 0) world.refreshFarmTiles();
    if (pieces == 0) return "🌾 " + i18n::tr("job.nothing_to_harvest", "Nichts zu ernten");
    return "🌾 " + i18n::tr("job.harvested", "{{a}} Stück geerntet", {{"a", core::str(pieces)}});
}

std::string cutTrees(World& world, Player& player, core::Rng& rng) {
    // The trees are gathered as pointers first and felled in a second loop, since removing objects
    // while walking world.objects would change the list under the iteration.
    std::vector<WorldObject*> trees;
    // Only TREE and FIR_TREE qualify; the other kinds of the Tree family, such as birch and oak,
    // are left standing. Trees without hits left or at growth stage 1 or below are left too.
    for (auto const& o : world.objects.all())
        if ((o->type == ObjectType::TREE || o->type == ObjectType::FIR_TREE) && o->hitsLeft > 0 && o->growthStage > 1)
            trees.push_back(o.get());
    if (trees.empty()) return "🪓 " + i18n::tr("job.no_trees", "Keine Bäume gefunden");
    trees = takeRandom(std::move(trees), 5, rng);
    for (WorldObject* tree : trees) {
        // Stage 2, the lowest that passes the filter, gives 4 wood. The stage has to be read
        // before the tree is removed below.
        player.addItem(ItemType::WOOD, tree->growthStage + 2);
        // About three trees in ten add one fibre. The draw is made for every felled tree, whether
        // it succeeds or not.
        if (rng.nextFloat() < 0.3f) player.addItem(ItemType::FIBER, 1);
        world.objects.remove(tree);
    }
    return "🪓 " + i18n::tr("job.trees_chopped", "{{a}} Bäume gefällt", {{"a", core::str(static_cast<int>(trees.size()))}});
}

// Fills the trough of each building that stableKind accepts and reports the buildings by kind.
// Coops, unfinished barns and empty ones come back as -1 and are neither filled nor counted.
std::string feedStables(World& world) {
    // Cow barns, pig barns, sheep pens, horse stables.
    int counts[4] = {0, 0, 0, 0};  // in the order of stableKind
    for (auto const& o : world.objects.all()) {
        int kind = stableKind(*o);
        if (kind < 0) continue;
        // Both levels are set to 20, whatever was left, so feeding twice has no further effect.
        o->pen.hay = 20;
        o->pen.water = 20;
        ++counts[kind];
    }
    // The titles must stay in the same order as counts, because the loop below pairs them by
    // index.
    std::string const titles[4] = {
        i18n::tr("barn.title", "Kuhstall"),
        i18n::tr("pigbarn.title", "Schweinestall"),
        i18n::tr("sheep.title", "Schafstall"),
        i18n::tr("stable.title", "Pferdestall"),
    };
    std::string parts;
    // Kinds with no building are left out: counts of 2, 0, 1, 0 give "2 Kuhstall + 1 Schafstall"
    // with the German default texts.
    for (int i = 0; i < 4; ++i) {
        if (counts[i] == 0) continue;
        if (!parts.empty()) parts += " + ";
        parts += core::str(counts[i]) + " " + titles[i];
    }
    if (parts.empty()) return "🐄 " + i18n::tr("job.no_stables", "Keine Ställe mit Trog");
    return "🐄 " + i18n::tr("job.stables_fed", "{{a}} versorgt (Heu+Wasser voll)", {{"a", parts}});
}

std::string catchFish(Player& player, core::Rng& rng) {
    struct Catch {
        ItemType fish;
        float weight;
    };
    static constexpr Catch kCatches[] = {
        {ItemType::FISH_SMALL, 0.4f},
        {ItemType::FISH_MEDIUM, 0.35f},
        {ItemType::FISH_LARGE, 0.18f},
        {ItemType::FISH_RARE, 0.07f},
    };
    // Gives 2 to 4 fish, each drawn on its own below.
    int n = static_cast<int>(rng.next() % 3u) + 2;
    for (int i = 0; i < n; ++i) {
        float u = rng.nextFloat();
        float threshold = 0.0f;
        // The weights sum to exactly 1 in single precision, so the last kind
        // catches every draw the others leave.
        ItemType fish = kCatches[3].fish;
        for (Catch const& c : kCatches) {
            // The running sums are about 0.4, 0.75, 0.93 and 1, and the first one above the draw
            // decides. A draw of 0.8 passes the first two and gives FISH_LARGE.
            threshold += c.weight;
            if (u < threshold) {
                fish = c.fish;
                break;
            }
        }
        player.addItem(fish, 1);
    }
    // Experience follows the size of the catch: 20 for two fish, 40 for four.
    player.skills.addXp(SkillType::FISHING, 10 * n);
    return "🎣 " + i18n::tr("job.fished", "Angler: {{a}} Fisch(e) gefangen!", {{"a", core::str(n)}});
}

std::string runMill(World& world, Player& player) {
    // Looked up first so that the report can tell a farm without a windmill from a mill that had
    // nothing to grind.
    bool anyMill = std::any_of(world.objects.all().begin(), world.objects.all().end(),
                               [](auto const& o) { return o->type == ObjectType::WINDMILL; });
    if (!anyMill) return "🌬 " + i18n::tr("job.no_mill", "Keine Windmühle gebaut");
    int flour = world.processWindmillWorkers(player);
    if (flour > 0) return "🌬 " + i18n::tr("job.mill_flour", "Mühlarbeiter: +{{a}} Mehl", {{"a", core::str(flour)}});
    return "🌬 " + i18n::tr("job.mill_idle", "Mühlarbeiter: nichts zu mahlen");
}

}  // namespace

// Each job is priced just before it runs, so it sees the world and the purse as the jobs above it
// left them. Board order therefore decides who gets paid when coins are short.
std::vector<JobResult> JobBoard::executeDailyJobs(Player& player, World& world, core::Rng& rng) {
    std::vector<JobResult> results;
    // Read once for the whole day: the MANAGEMENT experience earned inside the loop cannot change
    // the price of jobs further down.
    float const discount = player.skills.jobCostDiscount();
    for (BoardJob& job : jobs) {
        if (!job.active || job.finished()) continue;
        int const cost = calculateCost(job.type, world, discount);
        JobTypeInfo const& row = jobTypeInfo(job.type);
        // A per-tile job that costs nothing has nothing to handle today. It is reported as ok but
        // does not count as a run, so a ONCE job stays on the board for the next day.
        if (cost == 0 && row.perTile) {
            results.push_back({job.type, true, 0, i18n::tr("job.no_fields", "Minka: {{a}} Keine Felder vorhanden",
                                                           {{"a", row.icon}})});
            continue;
        }
        std::string const name = i18n::tr(row.nameKey, row.nameDe);
        int const coins = player.itemCount(ItemType::COIN);
        // Exactly enough coins is enough. Otherwise nothing is taken and no part of the work is
        // done; clearing active makes the sweep at the end drop the entry, even an INFINITE one.
        if (coins < cost) {
            job.active = false;
            results.push_back({job.type, false, 0,
                               i18n::tr("job.cancelled_no_gold", "Minka: ⚠ {{a}} abgebrochen — {{b}} G nötig, nur {{c}} G!",
                                        {{"a", name}, {"b", core::str(cost)}, {"c", core::str(coins)}})});
            continue;
        }
        {
            // The inner block ends the life of this object right after the payment, before
            // executeJob starts adding items to the player.
            Player::Reason reason(player, name);
            player.removeItem(ItemType::COIN, cost);
        }
        // Taken between payment and work, so the report shows the balance just after paying.
        int const left = player.itemCount(ItemType::COIN);
        std::string const report = executeJob(job.type, player, world, rng);
        // An INFINITE job has no last run, so a plain increment could in the end overflow the int.
        job.done = core::addSaturated(job.done, 1);
        std::string const levelUp = player.skills.addXp(SkillType::MANAGEMENT, 15);
        // The cast cuts off the fraction: a discount of 0.125 shows as 12 %, and one below 1 % is
        // not mentioned at all.
        int const percent = static_cast<int>(discount * 100.0f);
        std::string const discountText =
            percent < 1 ? std::string() : i18n::tr("job.discount", " ({{a}} % Rabatt)", {{"a", core::str(percent)}});
        std::string text = i18n::tr("job.result", "Minka: {{a}}  −{{b}} G{{c}} ({{d}} G übrig)",
                                    {{"a", report}, {"b", core::str(cost)}, {"c", discountText}, {"d", core::str(left)}});
        if (!levelUp.empty()) text += "\n🌟 " + levelUp;
        results.push_back({job.type, true, cost, std::move(text)});
    }
    // Entries are removed only after the loop, because erasing inside it would invalidate the
    // iteration over jobs.
    std::erase_if(jobs, [](BoardJob const& j) { return j.finished() || !j.active; });
    return results;
}

// Does the work only: payment, the run count and MANAGEMENT experience belong to executeDailyJobs.
// A value that names no job, such as kNoJobType, changes nothing and gives an empty text.
std::string JobBoard::executeJob(JobType type, Player& player, World& world, core::Rng& rng) {
    switch (type) {
    case JobType::AUTO_WATER: return waterFields(world);
    case JobType::AUTO_HARVEST: return harvestFields(world, player, rng);
    case JobType::AUTO_WOODCUT: return cutTrees(world, player, rng);
    case JobType::AUTO_MINE_COPPER:
        return mineOre(world, player, ObjectType::COPPER_ROCK, ItemType::COPPER_ORE, "🟠",
                       i18n::tr("ore.copper", "Kupfererz"), 3, rng);
    case JobType::AUTO_MINE_SILVER:
        return mineOre(world, player, ObjectType::SILVER_ROCK, ItemType::SILVER_ORE, "🔘",
                       i18n::tr("ore.silver", "Silbererz"), 3, rng);
    case JobType::AUTO_MINE_GOLD:
        return mineOre(world, player, ObjectType::GOLD_ROCK, ItemType::GOLD_ORE, "🟡",
                       i18n::tr("ore.gold", "Golderz"), 3, rng);
    case JobType::AUTO_HUNT: return huntAnimals(world, player, 3, rng);
    case JobType::AUTO_TREASURE:
        player.addItem(ItemType::TREASURE_CHEST, 1);
        return "🗺 " + i18n::tr("job.treasure_found", "Schatztruhe gefunden! Öffne sie aus der Leiste.");
    case JobType::AUTO_STABLE: return feedStables(world);
    case JobType::AUTO_FISH: return catchFish(player, rng);
    case JobType::AUTO_MILL: return runMill(world, player);
    default: return std::string();
    }
}

std::string JobBoard::mineOre(World& world, Player& player, ObjectType rockKind, ItemType ore, char const* icon,
                              std::string const& oreName, int maxRocks, core::Rng& rng) {
    std::vector<WorldObject*> rocks;
    for (auto const& o : world.objects.all())
        if (o->type == rockKind && o->hitsLeft > 0) rocks.push_back(o.get());
    // Cutting the list before the test for emptiness means that a maxRocks of 0 also ends in the
    // "no ore" report.
    rocks = takeRandom(std::move(rocks), maxRocks, rng);
    if (rocks.empty()) return std::string(icon) + " " + i18n::tr("job.no_ore", "Kein {{a}} gefunden", {{"a", oreName}});
    int oreGiven = 0;
    int stoneGiven = 0;
    for (WorldObject* rock : rocks) {
        // Separate statements fix the order of the draws for each rock: ore, stone, then the
        // respawn delay.
        std::uint32_t r1 = rng.next();
        std::uint32_t r2 = rng.next();
        // Gives 2 to 4 ore and, below, 1 or 2 stone; an r1 of 7 leaves remainder 1 and so 3 ore.
        // Three rocks yield 6 to 12 ore in all.
        int oreN = static_cast<int>(r1 % 3u) + 2;
        int stoneN = static_cast<int>(r2 & 1u) + 1;
        player.addItem(ore, oreN);
        player.addItem(ItemType::STONE, stoneN);
        oreGiven += oreN;
        stoneGiven += stoneN;
        world.objects.remove(rock);
        // The delay lies between 150 and 210, drawn anew for each rock, so rocks mined together do
        // not all share one delay. The kind comes from the parameter, as the rock itself is
        // already removed.
        world.objects.scheduleRespawn(rockKind, 150.0f + 60.0f * rng.nextFloat());
    }
    return std::string(icon) + " " +
           i18n::tr("job.ore", "{{a}} ×{{b}}, Stein ×{{c}}",
                    {{"a", oreName}, {"b", core::str(oreGiven)}, {"c", core::str(stoneGiven)}});
}

std::string JobBoard::huntAnimals(World& world, Player& player, int maxKills, core::Rng& rng) {
    struct Prey {
        std::string name;
        Creature* creature;
    };
    std::vector<Prey> prey;
    // Kinds in row order, each in list order.
    for (int k = 0; k < kCreatureKindCount; ++k) {
        auto const kind = static_cast<CreatureKind>(k);
        if (!creatureKind(kind).hunted) continue;
        // Creatures already dead are still in the list and must be skipped, or they would be
        // killed and looted twice.
        for (Creature* c : world.wildlife.of(kind))
            if (!c->dead) prey.push_back({i18n::tr(creatureKind(kind).nameKey, creatureKind(kind).nameDe), c});
    }
    if (prey.empty()) return "🏹 " + i18n::tr("job.no_wildlife", "Keine Wildtiere gefunden");
    prey = takeRandom(std::move(prey), maxKills, rng);

    // Grouping is by translated name, so two kinds that share a name in the current language are
    // counted together.
    std::map<std::string, int> kills;  // byte order of the names
    for (Prey const& p : prey) {
        // The creature is only marked here and stays in the wildlife list; the dead flag keeps a
        // second hunt from choosing it.
        p.creature->dead = true;
        p.creature->health = 0;
        for (auto const& [item, n] : rollLoot(creatureKind(p.creature->kind).jobLoot, rng)) player.addItem(item, n);
        ++kills[p.name];
    }
    std::string list;
    for (auto const& [name, count] : kills) {
        if (!list.empty()) list += ", ";
        list += core::str(count) + "× " + name;
    }
    return "🏹 " + i18n::tr("job.hunted", "{{a}} erlegt", {{"a", list}});
}

}  // namespace game
