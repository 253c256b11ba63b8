/*
 * Checks the job board's daily run and its single jobs by their effects on a small bare world: the
 * German report text, the player's items and XP, the map objects and the farm ground. A test
 * places objects or plots, books jobs, then calls executeDailyJobs for the paid, repeated run, or
 * executeJob and huntAnimals for the work alone. Where a result is random, rng and a Replay get
 * the same seed, and the test takes the draws in the order it expects of the job. Comparing the
 * next number of both generators afterwards shows that the job consumed exactly the predicted
 * number of draws.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/job_board.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace {

using game::BoardJob;
using game::FarmState;
using game::ItemType;
using game::JobBoard;
using game::JobResult;
using game::JobType;
using game::ObjectType;
using game::Player;
using game::RepeatMode;
using game::SkillType;
using game::World;
using game::WorldObject;

using Booking = std::tuple<ItemType, int, std::string>;

// The job generator's draws, replayed from the same seed.
struct Replay {
    std::mt19937 mt;
    explicit Replay(unsigned seed) : mt(seed) {}
    std::uint32_t next() { return static_cast<std::uint32_t>(mt()); }
    // Keeps the top 24 of 32 bits, which a float holds exactly, so the result is in [0, 1) and
    // cannot round up to 1. The largest value is (2^24 - 1) / 2^24.
    float u() { return static_cast<float>(next() >> 8) * 0x1p-24f; }
    // The board's random pick: Fisher-Yates from the back, then the first n.
    std::vector<int> pick(int size, int n) {
        std::vector<int> v(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) v[static_cast<std::size_t>(i)] = i;
        // Uses size - 1 draws whatever n is: pick(7, 5) takes six, with moduli 7 down to 2, and a
        // single candidate takes none. Stopping the shuffle after n swaps would shift each later
        // draw.
        for (int i = size - 1; i >= 1; --i)
            std::swap(v[static_cast<std::size_t>(i)], v[next() % static_cast<std::uint32_t>(i + 1)]);
        // With n at or above size the whole shuffled list comes back, so fewer candidates than
        // wanted is no special case.
        if (n < size) v.resize(static_cast<std::size_t>(n));
        return v;
    }
};

// Leaves active and done at BoardJob's defaults; the tests count on such a job being due at once.
BoardJob job(JobType type, RepeatMode mode = RepeatMode::ONCE, int runs = 1) {
    BoardJob j;
    j.type = type;
    j.mode = mode;
    j.runs = runs;
    return j;
}

// XP at which a level starts, growing with the square: 20 for level 1, 2000 for level 10, 32000
// for level 40. The discount and level-up tests depend on this matching the curve in the skills
// code.
int xpForLevel(int level) { return 20 * level * level; }

struct JobRunTest : ::testing::Test {
    World world{24, 24, 16, World::BareGround{}};
    Player player{5, 5};
    JobBoard board;
    core::Rng rng{1};
    std::vector<Booking> bookings;

    void SetUp() override {
        i18n::setLanguage("xx");  // no catalogue: the German texts show
        // Records item changes reported through the callback, in order, together with their
        // reason. The lambda captures the fixture, which also owns player, so both live equally
        // long.
        player.onInventoryChange = [this](ItemType t, int n, std::string const& r) { bookings.emplace_back(t, n, r); };
    }

    // The world owns the object and the returned pointer is a plain view of it. Once a job may
    // have removed the object, compare the pointer but don't follow it. Taking back() relies on
    // add appending to the list.
    WorldObject* add(ObjectType t, int x, int y, int hits = -1, int stage = 4) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y, hits, stage));
        return world.objects.all().back().get();
    }
    // Writes the plot alone and leaves world.ground untouched, so later ground checks show what
    // the job did. Tests hold several of these references at once, which needs a container that
    // doesn't move its elements on insertion.
    game::FarmTile& farm(int x, int y, FarmState s, ItemType crop = ItemType::WHEAT, int daysLeft = 2) {
        game::FarmTile& t = world.farmTiles[game::tileKey(x, y)];
        t.state = s;
        t.crop = crop;
        t.daysLeft = daysLeft;
        return t;
    }
    // Compares addresses without following o, so it may be asked about an object that has already
    // been removed.
    bool present(WorldObject const* o) const {
        return std::any_of(world.objects.all().begin(), world.objects.all().end(), [o](auto const& p) { return p.get() == o; });
    }
    void setManagement(int level) { player.skills.get(SkillType::MANAGEMENT).xp = xpForLevel(level); }
    // Writes the map directly, past the change callback, so setting up a purse leaves no entry in
    // bookings.
    void coins(int n) { player.inventory[ItemType::COIN] = n; }
};

// The two jobs cost 30 G and 35 G and are paid one after the other from the same purse. With 25 G
// neither can run; with 40 G the first leaves 10 G, too little for the second. A job that cannot
// be paid is dropped from the board even when it repeats forever, costs nothing and earns no XP.
TEST_F(JobRunTest, ShortPurseCancelsTheJobsItCannotPay) {
    board.jobs = {job(JobType::AUTO_WOODCUT, RepeatMode::INFINITE), job(JobType::AUTO_FISH, RepeatMode::INFINITE)};
    coins(25);
    std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].ok);
    EXPECT_EQ(r[0].cost, 0);
    EXPECT_EQ(r[0].text, "Minka: ⚠ Holzfäller abgebrochen — 30 G nötig, nur 25 G!");
    EXPECT_EQ(r[1].text, "Minka: ⚠ Angler abgebrochen — 35 G nötig, nur 25 G!");
    EXPECT_TRUE(board.jobs.empty());
    EXPECT_EQ(player.itemCount(ItemType::COIN), 25);
    EXPECT_EQ(player.skills.get(SkillType::MANAGEMENT).xp, 0);

    // Both jobs were cancelled above and are gone from the board, so they have to be booked again.
    board.jobs = {job(JobType::AUTO_WOODCUT, RepeatMode::INFINITE), job(JobType::AUTO_FISH, RepeatMode::INFINITE)};
    coins(40);
    bookings.clear();
    r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].type, JobType::AUTO_WOODCUT);
    EXPECT_TRUE(r[0].ok);
    EXPECT_EQ(r[0].cost, 30);
    // No tree stands: still paid and counted.
    EXPECT_EQ(r[0].text, "Minka: 🪓 Keine Bäume gefunden  −30 G (10 G übrig)");
    EXPECT_EQ(r[1].type, JobType::AUTO_FISH);
    EXPECT_FALSE(r[1].ok);
    EXPECT_EQ(r[1].text, "Minka: ⚠ Angler abgebrochen — 35 G nötig, nur 10 G!");
    EXPECT_EQ(player.itemCount(ItemType::COIN), 10);
    // The payment is booked under the job's name and nothing else was booked.
    EXPECT_EQ(bookings, (std::vector<Booking>{{ItemType::COIN, -30, "Holzfäller"}}));
    // The reason set for the payment must be cleared afterwards, or later item changes would be
    // booked under this job's name.
    EXPECT_EQ(player.inventoryReason, "");
    ASSERT_EQ(board.jobs.size(), 1u);
    EXPECT_EQ(board.jobs[0].type, JobType::AUTO_WOODCUT);
    EXPECT_EQ(board.jobs[0].done, 1);
    EXPECT_EQ(player.skills.get(SkillType::MANAGEMENT).xp, 15);
}

TEST_F(JobRunTest, PerTileJobWithNothingToDoIsFree) {
    board.jobs = {job(JobType::AUTO_WATER), job(JobType::AUTO_HARVEST)};
    coins(0);
    // The second day shows that the first one left the jobs due: a run without plots isn't
    // counted, so even a ONCE job stays. It is also reported as ok with an empty purse, and the
    // text carries no price.
    for (int day = 0; day < 2; ++day) {
        std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_TRUE(r[0].ok);
        EXPECT_EQ(r[0].cost, 0);
        EXPECT_EQ(r[0].text, "Minka: 💧 Keine Felder vorhanden");
        EXPECT_EQ(r[1].text, "Minka: 🌾 Keine Felder vorhanden");
        ASSERT_EQ(board.jobs.size(), 2u);
        EXPECT_EQ(board.jobs[0].done, 0);
        EXPECT_TRUE(board.jobs[0].active);
    }
    EXPECT_EQ(player.skills.get(SkillType::MANAGEMENT).xp, 0);
}

TEST_F(JobRunTest, RepeatModesDecideWhatStays) {
    board.jobs = {job(JobType::AUTO_TREASURE), job(JobType::AUTO_FISH, RepeatMode::TIMES, 2),
                  job(JobType::AUTO_MILL, RepeatMode::INFINITE)};
    // Two jobs that must not run, for different reasons: this one is switched off, the next has
    // already used its 3 of 3 runs. Both are also gone from the board after the run.
    BoardJob idle = job(JobType::AUTO_HUNT, RepeatMode::INFINITE);
    idle.active = false;
    board.jobs.push_back(idle);
    BoardJob spent = job(JobType::AUTO_STABLE, RepeatMode::TIMES, 3);
    spent.done = 3;
    board.jobs.push_back(spent);
    coins(100000);

    std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 3u);  // the inactive and the finished job are not due
    EXPECT_EQ(r[0].type, JobType::AUTO_TREASURE);
    EXPECT_EQ(r[0].text, "Minka: 🗺 Schatztruhe gefunden! Öffne sie aus der Leiste.  −1000 G (99000 G übrig)");
    // 100000 - 1000 - 35 - 80 = 98885. The mill is charged its full 80 G although the two jobs
    // before it earn 30 XP, past the 20 of level 1, so a level gained during a run must not make
    // that run's later jobs cheaper.
    EXPECT_EQ(r[2].text, "Minka: 🌬 Keine Windmühle gebaut  −80 G (98885 G übrig)");
    EXPECT_EQ(player.itemCount(ItemType::TREASURE_CHEST), 1);
    ASSERT_EQ(board.jobs.size(), 2u);
    EXPECT_EQ(board.jobs[0].type, JobType::AUTO_FISH);
    EXPECT_EQ(board.jobs[0].done, 1);
    EXPECT_EQ(board.jobs[1].type, JobType::AUTO_MILL);

    // The second day brings the fishing job to 2 of 2 runs and removes it, leaving the mill. Three
    // paid jobs on the first day and two on this one give the five lots of 15 XP checked below.
    r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(board.jobs.size(), 1u);
    EXPECT_EQ(board.jobs[0].type, JobType::AUTO_MILL);
    EXPECT_EQ(board.jobs[0].done, 2);
    EXPECT_EQ(player.skills.get(SkillType::MANAGEMENT).xp, 5 * 15);
}

TEST_F(JobRunTest, DiscountTextUsesSinglePrecision) {
    struct Case {
        int level;
        int cost;
        const char* discount;
    };
    // Level 10 gives 0.05 in single precision just below 5 %, shown as 4.
    const Case kCases[] = {
        {0, 35, ""}, {1, 34, ""}, {2, 34, " (1 % Rabatt)"}, {10, 33, " (4 % Rabatt)"}, {40, 28, " (19 % Rabatt)"},
    };
    for (Case const& c : kCases) {
        // Set anew for each case, since the paid job of the previous case added XP.
        setManagement(c.level);
        coins(100);
        board.jobs = {job(JobType::AUTO_FISH)};
        std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].cost, c.cost) << "level " << c.level;
        const std::string prefix = "Minka: 🎣 Angler: ";
        // rfind with position 0 can match at the start only, which makes it a prefix test.
        ASSERT_EQ(r[0].text.rfind(prefix, 0), 0u) << r[0].text;
        const std::string tail = " Fisch(e) gefangen!  −" + std::to_string(c.cost) + " G" + c.discount + " (" +
                                 std::to_string(100 - c.cost) + " G übrig)";
        // The extra 1 skips the number of fish, a single digit from 2 to 4 that depends on the
        // draw and isn't under test here.
        EXPECT_EQ(r[0].text.substr(prefix.size() + 1), tail) << "level " << c.level;
    }
}

TEST_F(JobRunTest, LevelUpFollowsTheReport) {
    // Starts at 19 XP, one short of level 1, so the 15 XP for a paid job cross the threshold. The
    // expected message comes from addXp on a copy, which leaves the player's own skills at 19
    // until the job runs.
    player.skills.get(SkillType::MANAGEMENT).xp = xpForLevel(1) - 1;
    game::Skills expected = player.skills;
    const std::string levelUp = expected.addXp(SkillType::MANAGEMENT, 15);
    ASSERT_FALSE(levelUp.empty());
    // Exactly the price of the treasure job: a purse that ends at 0 G is enough.
    coins(1000);
    board.jobs = {job(JobType::AUTO_TREASURE)};
    std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].text, "Minka: 🗺 Schatztruhe gefunden! Öffne sie aus der Leiste.  −1000 G (0 G übrig)\n🌟 " + levelUp);
}

// The expected water fits the larger of the crop's days left and 3: 5 days give 5, 4 give 4, and 1
// day gives 3. Tilled soil and ripe crops need none and aren't counted, hence 3 plots of 5. The
// dry plot also returns to growing.
TEST_F(JobRunTest, WateringKeepsEveryCropWet) {
    game::FarmTile& young = farm(1, 1, FarmState::PLANTED, ItemType::WHEAT, 5);
    game::FarmTile& late = farm(2, 1, FarmState::GROWING, ItemType::WHEAT, 1);
    late.waterDays = 1;
    game::FarmTile& dry = farm(3, 1, FarmState::DRY, ItemType::CARROT, 4);
    game::FarmTile& tilled = farm(4, 1, FarmState::TILLED, game::kNoItem, 0);
    game::FarmTile& ripe = farm(5, 1, FarmState::GROWN, ItemType::CARROT, 0);
    EXPECT_EQ(board.executeJob(JobType::AUTO_WATER, player, world, rng), "💧 3 Felder bewässert");
    EXPECT_EQ(young.waterDays, 5);
    EXPECT_EQ(late.waterDays, 3);
    EXPECT_EQ(dry.waterDays, 4);
    EXPECT_EQ(dry.state, FarmState::GROWING);
    EXPECT_EQ(tilled.waterDays, 0);
    EXPECT_EQ(ripe.waterDays, 0);
    // The ground follows the plots.
    EXPECT_EQ(world.ground.tileAt(3, 1), game::TileType::Planted);
    EXPECT_EQ(world.ground.tileAt(4, 1), game::TileType::Tilled);
    EXPECT_EQ(world.ground.tileAt(5, 1), game::TileType::Ripe);
    // Called directly, executeJob does the work without charging for it; payment belongs to the
    // daily run.
    EXPECT_TRUE(bookings.empty());
}

TEST_F(JobRunTest, HarvestGivesOneOrTwoPerCrop) {
    // Added out of key order on purpose for the check: the job has to visit plots by key, not by
    // insertion.
    farm(3, 2, FarmState::GROWN, ItemType::WHEAT);
    farm(1, 2, FarmState::GROWN, ItemType::CARROT);
    farm(2, 7, FarmState::GROWN, ItemType::WHEAT);
    farm(4, 4, FarmState::GROWING, ItemType::POTATO);
    rng = core::Rng(7);
    Replay replay(7);
    // Plots in key order: (1,2) carrot, (2,7) wheat, (3,2) wheat.
    int carrots = static_cast<int>(replay.next() & 1u) + 1;
    // The carrot must take the first draw. The two wheat plots share one total, so swapping them
    // would go unnoticed.
    int wheat = static_cast<int>(replay.next() & 1u) + 1;
    wheat += static_cast<int>(replay.next() & 1u) + 1;
    EXPECT_EQ(board.executeJob(JobType::AUTO_HARVEST, player, world, rng),
              "🌾 " + std::to_string(carrots + wheat) + " Stück geerntet");
    EXPECT_EQ(player.itemCount(ItemType::CARROT), carrots);
    EXPECT_EQ(player.itemCount(ItemType::WHEAT), wheat);
    EXPECT_EQ(player.itemCount(ItemType::POTATO), 0);
    for (auto [x, y] : {std::pair{1, 2}, {2, 7}, {3, 2}}) {
        auto const& t = world.farmTiles.at(game::tileKey(x, y));
        EXPECT_EQ(t.state, FarmState::TILLED);
        EXPECT_EQ(t.crop, game::kNoItem);
        EXPECT_EQ(world.ground.tileAt(x, y), game::TileType::Tilled);
    }
    EXPECT_EQ(board.executeJob(JobType::AUTO_HARVEST, player, world, rng), "🌾 Nichts zu ernten");

    // A ripe plot without a crop (a damaged save) is cleared but yields no item.
    farm(6, 6, FarmState::GROWN, game::kNoItem);
    rng = core::Rng(8);
    Replay none(8);
    EXPECT_EQ(board.executeJob(JobType::AUTO_HARVEST, player, world, rng), "🌾 Nichts zu ernten");
    EXPECT_EQ(world.farmTiles.at(game::tileKey(6, 6)).state, FarmState::TILLED);
    EXPECT_EQ(world.ground.tileAt(6, 6), game::TileType::Tilled);
    // Uses count rather than an amount, so that even an entry holding zero would be caught.
    EXPECT_EQ(player.inventory.count(game::kNoItem), 0u);
    // Equal next numbers mean the plot without a crop used no draw.
    EXPECT_EQ(rng.next(), none.next());
}

TEST_F(JobRunTest, WoodcutterFellsFiveGrownTrees) {
    std::vector<WorldObject*> trees;
    for (int i = 0; i < 7; ++i)
        trees.push_back(add(i % 2 ? ObjectType::FIR_TREE : ObjectType::TREE, 2 * i, 3, -1, 2 + i % 3));
    // Three objects that must survive: a tree at stage 1, below the stages 2 to 4 of the
    // candidates, one with 0 hits left, and an oak, which is not among the wanted kinds.
    WorldObject* sapling = add(ObjectType::TREE, 3, 8, -1, 1);
    WorldObject* stripped = add(ObjectType::TREE, 5, 8, 0, 4);
    WorldObject* oak = add(ObjectType::OAK_TREE, 7, 8);
    rng = core::Rng(11);
    Replay replay(11);
    int wood = 0;
    int fiber = 0;
    std::vector<WorldObject*> felled;
    // The list is built once, before the loop body runs, so the six shuffle draws precede the five
    // fiber draws. Indices follow the order in which the trees were added.
    for (int i : replay.pick(7, 5)) {
        WorldObject* t = trees[static_cast<std::size_t>(i)];
        felled.push_back(t);
        // A tree gives its stage plus 2 wood, from 4 at stage 2 to 6 at stage 4. The stage is read
        // here because the job below removes the felled trees.
        wood += t->growthStage + 2;
        if (replay.u() < 0.3f) ++fiber;
    }
    EXPECT_EQ(board.executeJob(JobType::AUTO_WOODCUT, player, world, rng), "🪓 5 Bäume gefällt");
    EXPECT_EQ(player.itemCount(ItemType::WOOD), wood);
    EXPECT_EQ(player.itemCount(ItemType::FIBER), fiber);
    for (WorldObject* t : trees)
        EXPECT_EQ(present(t), std::find(felled.begin(), felled.end(), t) == felled.end());
    EXPECT_TRUE(present(sapling));
    EXPECT_TRUE(present(stripped));
    EXPECT_TRUE(present(oak));
    // Unlike mined rocks, felled trees are not queued to come back.
    EXPECT_TRUE(world.objects.respawnQueue.empty());
    EXPECT_EQ(rng.next(), replay.next());  // no draw more or less
}

TEST_F(JobRunTest, MiningTakesThreeRocksAndQueuesTheirReturn) {
    std::vector<WorldObject*> rocks;
    for (int i = 0; i < 4; ++i) rocks.push_back(add(ObjectType::COPPER_ROCK, 2 * i, 4));
    // Neither of these may be taken: the first has 0 hits left, the second holds another ore. The
    // silver rock later serves as the sole candidate for its own job.
    WorldObject* spent = add(ObjectType::COPPER_ROCK, 9, 4, 0);
    WorldObject* silver = add(ObjectType::SILVER_ROCK, 11, 4);
    rng = core::Rng(5);
    Replay replay(5);
    int ore = 0;
    int stone = 0;
    std::vector<float> respawn;
    std::vector<WorldObject*> mined;
    for (int i : replay.pick(4, 3)) {
        mined.push_back(rocks[static_cast<std::size_t>(i)]);
        // Each rock takes three draws in a fixed order: ore, stone, return time. Separate
        // statements keep that order certain.
        std::uint32_t r1 = replay.next();
        std::uint32_t r2 = replay.next();
        ore += static_cast<int>(r1 % 3u) + 2;
        stone += static_cast<int>(r2 & 1u) + 1;
        respawn.push_back(150.0f + 60.0f * replay.u());
    }
    EXPECT_EQ(board.executeJob(JobType::AUTO_MINE_COPPER, player, world, rng),
              "🟠 Kupfererz ×" + std::to_string(ore) + ", Stein ×" + std::to_string(stone));
    EXPECT_EQ(player.itemCount(ItemType::COPPER_ORE), ore);
    EXPECT_EQ(player.itemCount(ItemType::STONE), stone);
    // Three rocks at 2 to 4 ore each give 6 to 12.
    EXPECT_GE(ore, 6);
    EXPECT_LE(ore, 12);
    for (WorldObject* r : rocks) EXPECT_EQ(present(r), std::find(mined.begin(), mined.end(), r) == mined.end());
    EXPECT_TRUE(present(spent));
    EXPECT_TRUE(present(silver));
    ASSERT_EQ(world.objects.respawnQueue.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(world.objects.respawnQueue[i].type, ObjectType::COPPER_ROCK);
        // Exact float equality is intended: the same draw through the same arithmetic gives the
        // same bits. The queue must also keep the order in which the rocks were picked.
        EXPECT_EQ(world.objects.respawnQueue[i].secondsLeft, respawn[i]);
        EXPECT_GE(world.objects.respawnQueue[i].secondsLeft, 150.0f);
        EXPECT_LT(world.objects.respawnQueue[i].secondsLeft, 210.0f);
    }

    // One candidate is not shuffled: exactly three draws for it.
    rng = core::Rng(9);
    Replay one(9);
    one.next();
    one.next();
    one.u();
    EXPECT_EQ(board.executeJob(JobType::AUTO_MINE_SILVER, player, world, rng).rfind("🔘 Silbererz ×", 0), 0u);
    EXPECT_EQ(rng.next(), one.next());
    EXPECT_EQ(board.executeJob(JobType::AUTO_MINE_GOLD, player, world, rng), "🟡 Kein Golderz gefunden");
}

TEST_F(JobRunTest, HuntListsKillsInByteOrder) {
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, 2, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, 3, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Deer, 4, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Beaver, 5, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Boar, 6, 10, world.surroundings(), 1));
    world.wildlife.of(game::CreatureKind::Boar).back()->dead = true;
    rng = core::Rng(3);
    Replay replay(3);
    // Called for its two shuffle draws alone. The order itself is not needed, because both wolves'
    // loot goes into one total.
    replay.pick(3, 3);
    int wolfMeat = 0;
    for (int i = 0; i < 2; ++i) {
        // The shuffled order decides which loot draw belongs to a wolf; only
        // wolves draw, the deer does not.
        if (replay.u() < 0.6f) ++wolfMeat;
    }
    EXPECT_EQ(board.huntAnimals(world, player, 3, rng), "🏹 1× Reh, 2× Wolf erlegt");
    for (auto const& w : world.wildlife.of(game::CreatureKind::Wolf)) {
        EXPECT_TRUE(w->dead);
        EXPECT_EQ(w->health, 0);
    }
    EXPECT_TRUE(world.wildlife.of(game::CreatureKind::Deer)[0]->dead);
    // The beaver is alive but is not game for the hunter, so three candidates remain once the dead
    // boar is left out too. That is also why the second hunt below finds nothing.
    EXPECT_FALSE(world.wildlife.of(game::CreatureKind::Beaver)[0]->dead);
    EXPECT_EQ(player.itemCount(ItemType::WOLF_PELT), 2);
    EXPECT_EQ(player.itemCount(ItemType::WOLF_MEAT), wolfMeat);
    EXPECT_EQ(player.itemCount(ItemType::DEER_HIDE), 1);
    EXPECT_EQ(player.itemCount(ItemType::BOAR_HIDE), 0);
    EXPECT_EQ(rng.next(), replay.next());

    EXPECT_EQ(board.executeJob(JobType::AUTO_HUNT, player, world, rng), "🏹 Keine Wildtiere gefunden");
}

// Five candidates and three kills leave at least two bears among the dead, so the report starts
// with bears for every seed. If the boar is hit, the count is 2 bears and 1 boar, otherwise 3
// bears.
TEST_F(JobRunTest, HuntKeepsAtMostMaxKills) {
    for (int i = 0; i < 4; ++i)
        world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Bear, i, 12, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Boar, 6, 12, world.surroundings(), 1));
    for (unsigned seed : {21u, 22u, 23u, 24u}) {
        // Clearing the flag is enough to make the animals huntable again for the next seed.
        for (auto& b : world.wildlife.of(game::CreatureKind::Bear)) b->dead = false;
        world.wildlife.of(game::CreatureKind::Boar)[0]->dead = false;
        // A new player per seed keeps the loot counts from adding up across rounds.
        Player p(0, 0);
        rng = core::Rng(seed);
        std::string report = board.executeJob(JobType::AUTO_HUNT, p, world, rng);
        int bears = 0;
        for (auto const& b : world.wildlife.of(game::CreatureKind::Bear)) bears += b->dead;
        const bool boar = world.wildlife.of(game::CreatureKind::Boar)[0]->dead;
        EXPECT_EQ(bears + boar, 3) << "seed " << seed;
        EXPECT_EQ(p.itemCount(ItemType::BEAR_FUR), bears);
        EXPECT_EQ(p.itemCount(ItemType::BOAR_HIDE), boar ? 1 : 0);
        // "Bär" sorts before "Wildschwein".
        EXPECT_EQ(report, "🏹 " + std::to_string(bears) + "× Bär" + (boar ? ", 1× Wildschwein" : "") + " erlegt");
    }
}

TEST_F(JobRunTest, StableHandsFillTroughsOfUsedBarns) {
    EXPECT_EQ(board.executeJob(JobType::AUTO_STABLE, player, world, rng), "🐄 Keine Ställe mit Trog");
    WorldObject* cows = add(ObjectType::COW_BARN, 0, 0);
    cows->constructionDaysLeft = 0;
    cows->pen.troughs = true;
    cows->cows.resize(2);
    // Starts partly filled to show that the job tops the trough up to 20 instead of adding a fixed
    // load, which would give 23.
    cows->pen.hay = 3;
    // Has a trough and an animal, but constructionDaysLeft is not set to 0 as for the others, so
    // it must be passed over.
    WorldObject* building = add(ObjectType::PIG_BARN, 5, 0);
    building->pen.troughs = true;
    building->pigs.resize(1);
    WorldObject* noTrough = add(ObjectType::SHEEP_PEN, 10, 0);
    noTrough->constructionDaysLeft = 0;
    noTrough->sheep.resize(1);
    std::vector<WorldObject*> stables;
    for (int i = 0; i < 2; ++i) {
        WorldObject* s = add(ObjectType::HORSE_STABLE, 15, 8 * i);
        s->constructionDaysLeft = 0;
        s->pen.troughs = true;
        s->horses.resize(1);
        stables.push_back(s);
    }
    EXPECT_EQ(board.executeJob(JobType::AUTO_STABLE, player, world, rng),
              "🐄 1 Kuhstall + 2 Pferdestall versorgt (Heu+Wasser voll)");
    EXPECT_EQ(cows->pen.hay, 20);
    EXPECT_EQ(cows->pen.water, 20);
    for (WorldObject* s : stables) {
        EXPECT_EQ(s->pen.hay, 20);
        EXPECT_EQ(s->pen.water, 20);
    }
    EXPECT_EQ(building->pen.hay, 0);
    EXPECT_EQ(noTrough->pen.water, 0);
}

TEST_F(JobRunTest, AnglerCatchesTwoToFourFish) {
    const ItemType kFish[] = {ItemType::FISH_SMALL, ItemType::FISH_MEDIUM, ItemType::FISH_LARGE, ItemType::FISH_RARE};
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Player p(0, 0);
        rng = core::Rng(seed);
        Replay replay(seed);
        int n = static_cast<int>(replay.next() % 3u) + 2;
        std::map<ItemType, int> expected;
        for (int i = 0; i < n; ++i) {
            float u = replay.u();
            // The limits split the draws into 40, 35, 18 and 7 %; a draw of 0.8, for example,
            // falls below 0.93 and gives the third kind.
            expected[u < 0.4f ? kFish[0] : u < 0.75f ? kFish[1] : u < 0.93f ? kFish[2] : kFish[3]] += 1;
        }
        EXPECT_EQ(board.executeJob(JobType::AUTO_FISH, p, world, rng),
                  "🎣 Angler: " + std::to_string(n) + " Fisch(e) gefangen!");
        // Compares the whole inventory, so an extra item or a leftover zero entry fails as well.
        EXPECT_EQ(p.inventory, expected) << "seed " << seed;
        EXPECT_EQ(p.skills.get(SkillType::FISHING).xp, 10 * n);
    }
    // A number outside the known job types yields an empty report.
    EXPECT_EQ(board.executeJob(static_cast<JobType>(11), player, world, rng), "");
}

TEST_F(JobRunTest, MillWorkersGrindForTheBoard) {
    WorldObject* mill = add(ObjectType::WINDMILL, 2, 2);
    EXPECT_EQ(board.executeJob(JobType::AUTO_MILL, player, world, rng), "🌬 Mühlarbeiter: nichts zu mahlen");
    // Flour already in the mill is collected while the new wheat is loaded for later. The 3 wheat
    // therefore add nothing to the 6 flour of this visit.
    mill->flourStored = 6;
    player.addItem(ItemType::WHEAT, 3);
    EXPECT_EQ(board.executeJob(JobType::AUTO_MILL, player, world, rng), "🌬 Mühlarbeiter: +6 Mehl");
    EXPECT_EQ(player.itemCount(ItemType::FLOUR), 6);
    EXPECT_EQ(mill->wheatStored, 3);
}

TEST_F(JobRunTest, RunCounterStopsAtTheTopOfItsRange) {
    // A save may hold any count up to the top of int; the day change must not
    // wrap it round to a negative count.
    BoardJob loaded;
    // The fourth field is the run count, here the largest int, where one more step would be signed
    // overflow. INFINITE keeps the job due whatever the count says.
    ASSERT_TRUE(BoardJob::deserialize("AUTO_FISH|INFINITE|1|2147483647|1", &loaded));
    board.jobs = {loaded};
    coins(100);
    std::vector<JobResult> r = board.executeDailyJobs(player, world, rng);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].ok);
    ASSERT_EQ(board.jobs.size(), 1u);
    // The count stays at the top while the job still runs, remains on the board and costs its 35 G
    // of the 100.
    EXPECT_EQ(board.jobs[0].done, 2147483647);
    EXPECT_EQ(player.itemCount(ItemType::COIN), 65);
}

}  // namespace
