/*
 * Tests the board on which farm jobs are hired, from single entries to the saved text and the
 * prices. A board keeps BoardJob entries in hiring order; addJob refuses a second active job of a
 * type and anything beyond a limit that grows with the level, and cancelJob removes by type.
 * Entries are saved as fields joined by "|" and pieces joined by ";", and reading replaces the
 * list while leaving out what hiring would refuse. Counting and pricing look at a small world that
 * the tests fill tile by tile and object by object.
 */
#include "game/job_board.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/world.h"
#include "i18n/i18n.h"

namespace {

using game::BoardJob;
using game::FarmState;
using game::JobBoard;
using game::JobType;
using game::ObjectType;
using game::RepeatMode;
using game::World;
using game::WorldObject;

// Builds an entry directly, without the checks of addJob, so tests can also form combinations that
// hiring would refuse.
BoardJob job(JobType type, RepeatMode mode = RepeatMode::ONCE, int runs = 1, int done = 0, bool active = true) {
    BoardJob j;
    j.type = type;
    j.mode = mode;
    j.runs = runs;
    j.done = done;
    j.active = active;
    return j;
}

std::vector<JobType> typesOf(JobBoard const& board) {
    std::vector<JobType> out;
    for (BoardJob const& j : board.jobs) out.push_back(j.type);
    return out;
}

struct JobBoardTest : ::testing::Test {
    // Runs before each test, since labels such as "3× übrig" are translated text and another test
    // may have left a different language active.
    void SetUp() override { i18n::setLanguage("xx"); }  // no catalogue: the German texts show
};

// A small bare world to count and price the work on.
struct JobWorldTest : JobBoardTest {
    World world{20, 20, 16, World::BareGround{}};
    JobBoard board;

    // The world owns the object; the returned pointer is for changing it afterwards and is valid
    // as long as the object stays there. The default hits of -1 leave a rock minable, whereas 0
    // marks it as used up, and stage 4 is old enough for felling.
    WorldObject* add(ObjectType t, int x, int y, int hits = -1, int stage = 4) {
        world.objects.add(std::make_unique<WorldObject>(t, x, y, hits, stage));
        // Relies on add appending to the list, so the last element is the object just created.
        return world.objects.all().back().get();
    }
    // The subscript creates the tile on first use, so untouched ground has no entry in farmTiles.
    void farm(int x, int y, FarmState s) { world.farmTiles[game::tileKey(x, y)].state = s; }
};

TEST_F(JobBoardTest, TableRowsMatchTheirTypes) {
    const char* const kIcons[game::kJobTypeCount] = {
        "\U0001F4A7", "\U0001F33E", "\U0001FA93", "\U0001F7E0", "\U0001F518", "\U0001F7E1",
        "\U0001F3F9", "\U0001F5FA", "\U0001F404", "\U0001F3A3", "\U0001F32C",
    };
    const int kCosts[game::kJobTypeCount] = {2, 3, 30, 40, 60, 90, 50, 1000, 50, 35, 80};
    std::set<std::string> ids, keys;
    for (int i = 0; i < game::kJobTypeCount; ++i) {
        auto type = static_cast<JobType>(i);
        auto const& row = game::jobTypeInfo(type);
        // Equal addresses show that a type is used as an index, so the rows of kJobInfos must
        // stand in the order of the enum.
        EXPECT_EQ(&row, &game::kJobInfos[i]);
        EXPECT_EQ(game::jobTypeFromId(row.id), type) << row.id;
        EXPECT_STREQ(row.icon, kIcons[i]) << row.id;
        EXPECT_EQ(row.cost, kCosts[i]) << row.id;
        // Watering and harvesting, the first two rows, are priced per tile; the others have one
        // fixed price.
        EXPECT_EQ(row.perTile, i <= 1) << row.id;
        EXPECT_EQ(std::string(row.descKey), std::string(row.nameKey) + "_desc");
        ids.insert(row.id);
        keys.insert(row.nameKey);
    }
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_EQ(keys.size(), 11u);
    EXPECT_STREQ(game::kJobInfos[10].id, "AUTO_MILL");
    EXPECT_STREQ(game::kJobInfos[7].nameDe, "Schatzsucher");

    // An unknown type gets the first row instead of an error, so the returned row cannot show that
    // a type is invalid. jobTypeFromId does report it, by returning kNoJobType.
    EXPECT_EQ(&game::jobTypeInfo(static_cast<JobType>(-1)), &game::kJobInfos[0]);
    EXPECT_EQ(&game::jobTypeInfo(game::kNoJobType), &game::kJobInfos[0]);
    for (const char* bad : {"", "auto_water", "AUTO_WATER ", "FOO", "NONE"})
        EXPECT_EQ(game::jobTypeFromId(bad), game::kNoJobType) << bad;
    // The marker equals the number of types, one past the last row, and would have to move if a
    // type were added.
    EXPECT_EQ(static_cast<int>(game::kNoJobType), 11);
}

// ONCE ends with the first completed run whatever runs says, so 3 of 5 is finished. TIMES ends
// when done reaches runs, INFINITE never does, and an unknown mode counts as unfinished with an
// empty label.
TEST_F(JobBoardTest, FinishedAndRemainingRuns) {
    struct Case {
        RepeatMode mode;
        int runs, done;
        bool finished;
        const char* label;
    };
    // The difference has to be taken in more than 32 bits: 5 - (-2147483648) is 2147483653, which
    // an int cannot hold. Negative differences show as 0, as with 3 runs and 5 done. The smallest
    // int is written as a subtraction because 2147483648 alone does not fit an int.
    const Case kCases[] = {
        {RepeatMode::ONCE, 1, 0, false, "1×"},
        {RepeatMode::ONCE, 1, 1, true, "Fertig"},
        {RepeatMode::ONCE, 5, 3, true, "Fertig"},
        {RepeatMode::TIMES, 5, 2, false, "3× übrig"},
        {RepeatMode::TIMES, 3, 3, true, "0× übrig"},
        {RepeatMode::TIMES, 3, 5, true, "0× übrig"},
        {RepeatMode::TIMES, 5, -2147483647 - 1, false, "2147483653× übrig"},  // no wrap
        {RepeatMode::TIMES, -2147483647 - 1, 2147483647, true, "0× übrig"},
        {RepeatMode::INFINITE, 1, 0, false, "∞"},
        {RepeatMode::INFINITE, 1, 1000, false, "∞"},
        {static_cast<RepeatMode>(7), 1, 5, false, ""},
    };
    for (Case const& c : kCases) {
        BoardJob j = job(JobType::AUTO_FISH, c.mode, c.runs, c.done);
        EXPECT_EQ(j.finished(), c.finished) << static_cast<int>(c.mode) << " " << c.runs << "/" << c.done;
        EXPECT_EQ(j.remainingRuns(), c.label) << static_cast<int>(c.mode) << " " << c.runs << "/" << c.done;
    }
    BoardJob fresh;
    EXPECT_EQ(fresh.done, 0);
    EXPECT_TRUE(fresh.active);
}

// The cases fit 4 places plus one for every full ten levels: level 9 still gives 4, level 25 gives
// 4 + 2 = 6 and level 70 gives 11.
TEST_F(JobBoardTest, HireLimitGrowsWithManagement) {
    struct Case {
        int level;
        int accepted;
    };
    for (Case c : {Case{0, 4}, Case{9, 4}, Case{10, 5}, Case{25, 6}, Case{70, 11}}) {
        JobBoard board;
        int accepted = 0;
        // Each type is offered once, so the limit is the sole reason for a refusal here.
        for (int i = 0; i < game::kJobTypeCount; ++i)
            if (board.addJob(job(static_cast<JobType>(i)), c.level)) ++accepted;
        EXPECT_EQ(accepted, c.accepted) << "level " << c.level;
        EXPECT_EQ(static_cast<int>(board.jobs.size()), c.accepted);
    }
}

TEST_F(JobBoardTest, OnlyAnActiveJobBlocksItsType) {
    JobBoard board;
    ASSERT_TRUE(board.addJob(job(JobType::AUTO_WATER), 0));
    EXPECT_FALSE(board.addJob(job(JobType::AUTO_WATER, RepeatMode::INFINITE), 0));
    // An entry that is switched off stays on the board but frees its type for hiring again.
    board.jobs[0].active = false;
    BoardJob again = job(JobType::AUTO_WATER, RepeatMode::TIMES, 4);
    ASSERT_TRUE(board.addJob(again, 0));
    ASSERT_EQ(board.jobs.size(), 2u);
    // Comparing the saved texts covers all five fields at once and shows that the job is stored
    // unchanged.
    EXPECT_EQ(board.jobs[1].serialize(), again.serialize());

    // Inactive entries still count towards the limit.
    EXPECT_TRUE(board.addJob(job(JobType::AUTO_FISH), 0));
    EXPECT_TRUE(board.addJob(job(JobType::AUTO_MILL), 0));
    // Two water jobs, fishing and the mill fill the four places of level 0, so hunting is refused
    // although its type is free.
    EXPECT_FALSE(board.addJob(job(JobType::AUTO_HUNT), 0));
}

TEST_F(JobBoardTest, CancelRemovesEveryEntryOfTheType) {
    JobBoard board;
    board.jobs = {job(JobType::AUTO_WATER, RepeatMode::ONCE, 1, 0, false), job(JobType::AUTO_FISH),
                  job(JobType::AUTO_WATER), job(JobType::AUTO_MILL)};
    // Only the type of the argument counts: INFINITE differs from both water entries and one of
    // them is inactive, yet both go. The rest keep their order.
    board.cancelJob(job(JobType::AUTO_WATER, RepeatMode::INFINITE));
    EXPECT_EQ(typesOf(board), (std::vector<JobType>{JobType::AUTO_FISH, JobType::AUTO_MILL}));
    // Cancelling a type that is not on the board changes nothing.
    board.cancelJob(job(JobType::AUTO_HUNT));
    EXPECT_EQ(board.jobs.size(), 2u);
}

TEST_F(JobBoardTest, SaveTextRoundTrips) {
    JobBoard board;
    board.jobs = {job(JobType::AUTO_WATER), job(JobType::AUTO_FISH, RepeatMode::INFINITE, 1, 3)};
    // The fields are type, mode, runs, done and active. Their order is the save format, so
    // changing it would make older saves unreadable.
    const std::string text = "AUTO_WATER|ONCE|1|0|1;AUTO_FISH|INFINITE|1|3|1";
    EXPECT_EQ(board.serialize(), text);

    JobBoard read;
    // The mill job is there to show that reading replaces the list and does not append to it.
    read.jobs = {job(JobType::AUTO_MILL)};
    read.deserialize(text);
    ASSERT_EQ(read.jobs.size(), 2u);
    EXPECT_EQ(read.jobs[1].type, JobType::AUTO_FISH);
    EXPECT_EQ(read.jobs[1].mode, RepeatMode::INFINITE);
    EXPECT_EQ(read.jobs[1].done, 3);
    EXPECT_EQ(read.serialize(), text);

    EXPECT_EQ(JobBoard().serialize(), "");
    read.deserialize("");
    EXPECT_TRUE(read.jobs.empty());

    // A type or mode outside the enum is written as the first name of its table, so the counts and
    // the flag survive but the odd values do not.
    BoardJob odd = job(static_cast<JobType>(42), static_cast<RepeatMode>(9), 7, 2, false);
    EXPECT_EQ(odd.serialize(), "AUTO_WATER|ONCE|7|2|0");
    EXPECT_EQ(job(JobType::AUTO_MINE_GOLD, RepeatMode::TIMES, 5, 2).serialize(), "AUTO_MINE_GOLD|TIMES|5|2|1");
}

TEST_F(JobBoardTest, ReadingSkipsUnreadablePieces) {
    JobBoard board;
    // Of the four pieces one is kept: the second is empty, the third has an unknown type and the
    // last stops after two fields. A bad piece does not end the reading, so good ones after it
    // would still count.
    board.deserialize("AUTO_WATER|TIMES|5|2|1;;FOO|ONCE|1|0|1;AUTO_MILL|ONCE");
    ASSERT_EQ(board.jobs.size(), 1u);
    EXPECT_EQ(board.jobs[0].type, JobType::AUTO_WATER);
    EXPECT_EQ(board.jobs[0].mode, RepeatMode::TIMES);
    EXPECT_EQ(board.jobs[0].runs, 5);
    EXPECT_EQ(board.jobs[0].done, 2);
    EXPECT_TRUE(board.jobs[0].active);

    // A trailing separator opens no empty piece.
    board.deserialize("AUTO_FISH|ONCE|1|0|1;");
    EXPECT_EQ(board.jobs.size(), 1u);
    board.deserialize("AUTO_FISH|ONCE|1|0|1;;");
    EXPECT_EQ(board.jobs.size(), 1u);
    // A text without a readable piece still clears the board.
    board.deserialize(";");
    EXPECT_TRUE(board.jobs.empty());
}

TEST_F(JobBoardTest, ReadingOneJob) {
    struct Case {
        const char* text;
        bool ok;
        RepeatMode mode;
        int runs, done;
        bool active;
    };
    // A count skips leading blanks, accepts a sign and ends at the first other character, so "
    // +12abc" is 12 and "x" is 0. An unknown mode such as "times" turns into ONCE, but an unknown
    // type rejects the job. The flag is set by "1" alone, and fields after the fifth are ignored.
    const Case kCases[] = {
        {"AUTO_HUNT|times|4|1|1", true, RepeatMode::ONCE, 4, 1, true},
        {"AUTO_HUNT|TIMES| +12abc|3|1", true, RepeatMode::TIMES, 12, 3, true},
        {"AUTO_HUNT|INFINITE|x|\t7|0", true, RepeatMode::INFINITE, 0, 7, false},
        {"AUTO_HUNT|INFINITE|1|0|yes", true, RepeatMode::INFINITE, 1, 0, false},
        {"AUTO_HUNT|TIMES|2147483647|0|1|extra|fields", true, RepeatMode::TIMES, 2147483647, 0, true},
        // A count no job can have makes the job unreadable.
        {"AUTO_HUNT|TIMES|99999999999|0|1", false, RepeatMode::ONCE, 0, 0, false},
        {"AUTO_HUNT|TIMES|5|-3|1", false, RepeatMode::ONCE, 0, 0, false},
        {"AUTO_WATER|TIMES|5|-2147483648|1", false, RepeatMode::ONCE, 0, 0, false},
        {"AUTO_HUNT|TIMES|-1|0|1", false, RepeatMode::ONCE, 0, 0, false},
        {"AUTO_HUNT|ONCE|1|0|", false, RepeatMode::ONCE, 0, 0, false},  // only four fields
        {"AUTO_HUNT|ONCE|1|0", false, RepeatMode::ONCE, 0, 0, false},
        {"auto_hunt|ONCE|1|0|1", false, RepeatMode::ONCE, 0, 0, false},
        {"", false, RepeatMode::ONCE, 0, 0, false},
    };
    for (Case const& c : kCases) {
        // Filled with values that differ from the cases, so that a rejected text which had already
        // written some fields would show in the comparison with before.
        BoardJob out = job(JobType::AUTO_MILL, RepeatMode::TIMES, 9, 8, true);
        const std::string before = out.serialize();
        ASSERT_EQ(BoardJob::deserialize(c.text, &out), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(out.serialize(), before) << c.text;
            continue;
        }
        EXPECT_EQ(out.type, JobType::AUTO_HUNT) << c.text;
        EXPECT_EQ(out.mode, c.mode) << c.text;
        EXPECT_EQ(out.runs, c.runs) << c.text;
        EXPECT_EQ(out.done, c.done) << c.text;
        EXPECT_EQ(out.active, c.active) << c.text;
    }
}

TEST_F(JobWorldTest, PerTilePricesFollowTheFields) {
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_WATER, world), 0);
    // Nothing to do costs nothing: the minimum of one coin does not apply when no tile is
    // affected.
    EXPECT_EQ(board.calculateCost(JobType::AUTO_WATER, world, 0.0f), 0);
    EXPECT_EQ(board.calculateCost(JobType::AUTO_WATER, world, 5.0f), 0);

    const FarmState kWet[] = {FarmState::PLANTED, FarmState::GROWING, FarmState::DRY};
    // The remainder walks through the three states, so ten tiles hold four PLANTED, three GROWING
    // and three DRY, which all need water.
    for (int i = 0; i < 10; ++i) farm(i, 3, kWet[i % 3]);
    // Using the state as x puts each on a tile of its own. None of them needs water, and GROWN
    // alone adds to the harvest.
    for (FarmState other : {FarmState::NONE, FarmState::TILLED, FarmState::GROWN, FarmState::WITHERED})
        farm(static_cast<int>(other), 5, other);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_WATER, world), 10);
    EXPECT_EQ(board.calculateCost(JobType::AUTO_WATER, world, 0.0f), 20);
    // Ten tiles at 2 coins make 20, and a discount of 0.05 takes off one.
    EXPECT_EQ(board.calculateCost(JobType::AUTO_WATER, world, 0.05f), 19);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_HARVEST, world), 1);
    EXPECT_EQ(board.calculateCost(JobType::AUTO_HARVEST, world, 0.0f), 3);
    // One coin at least while there is something to do.
    EXPECT_EQ(board.calculateCost(JobType::AUTO_HARVEST, world, 0.9f), 1);
}

TEST_F(JobWorldTest, FixedPricesAndDiscounts) {
    struct Case {
        JobType type;
        float discount;
        int cost;
    };
    // A fixed price does not depend on the world, so the mill costs 40 even though no windmill
    // stands here. 1000 * 0.75 gives 750 and 30 * 0.95 = 28.5 comes out as 28. A discount of 1 or
    // more would give zero or less and is held at one coin, while an unknown type costs 0.
    const Case kCases[] = {
        {JobType::AUTO_TREASURE, 0.0f, 1000}, {JobType::AUTO_TREASURE, 0.25f, 750},
        {JobType::AUTO_TREASURE, 1.0f, 1},    {JobType::AUTO_TREASURE, 4.995f, 1},
        {JobType::AUTO_WOODCUT, 0.05f, 28},   {JobType::AUTO_FISH, 0.0f, 35},
        {JobType::AUTO_MILL, 0.5f, 40},       {JobType::AUTO_WOODCUT, 0.0f, 30},
        {static_cast<JobType>(11), 0.0f, 0},  {static_cast<JobType>(-1), 0.0f, 0},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(board.calculateCost(c.type, world, c.discount), c.cost)
            << static_cast<int>(c.type) << " at " << c.discount;
}

TEST_F(JobWorldTest, CountsWhatEachJobWouldHandle) {
    // Seven trees against a limit of five, to show that the answer is what one run handles and not
    // what stands in the world.
    for (int i = 0; i < 7; ++i) add(ObjectType::TREE, i, 1, -1, 4);
    add(ObjectType::FIR_TREE, 8, 1, -1, 1);  // too young
    add(ObjectType::FIR_TREE, 9, 1, 0, 4);   // no hits left
    add(ObjectType::BIRCH_TREE, 10, 1);      // not felled by the woodcutter
    add(ObjectType::COPPER_ROCK, 1, 3);
    add(ObjectType::COPPER_ROCK, 2, 3, 0);
    add(ObjectType::GOLD_ROCK, 3, 3);
    for (int i = 0; i < 4; ++i) add(ObjectType::SILVER_ROCK, 4 + i, 3);
    add(ObjectType::WINDMILL, 1, 6);
    add(ObjectType::WINDMILL, 5, 6);

    // Seven trees qualify but one run handles 5. The silver rocks below are cut from 4 to 3 in the
    // same way, while copper is 1 because the second rock has no hits left.
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_WOODCUT, world), 5);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_MINE_COPPER, world), 1);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_MINE_SILVER, world), 3);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_MINE_GOLD, world), 1);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_MILL, world), 2);
    // Treasure hunting and fishing give fixed numbers, since nothing was placed for them.
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_TREASURE, world), 1);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_FISH, world), 3);
    EXPECT_EQ(board.countAffectedTiles(static_cast<JobType>(12), world), 0);

    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_HUNT, world), 0);
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Wolf, 2, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Beaver, 3, 10, world.surroundings(), 1));
    world.wildlife.add(std::make_unique<game::Creature>(game::CreatureKind::Deer, 4, 10, world.surroundings(), 1));
    // A dead animal stays in the list with its flag set, so counting has to test the flag and not
    // the size of the list.
    world.wildlife.of(game::CreatureKind::Deer).back()->dead = true;
    // Of the wolf, the beaver and the dead deer just one is counted.
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_HUNT, world), 1);
    for (int i = 0; i < 3; ++i)
        world.wildlife.add(
            std::make_unique<game::Creature>(game::CreatureKind::Bear, 5 + i, 10, world.surroundings(), 1));
    // Three more bears give 3 and not 4, because hunting is capped as well.
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_HUNT, world), 3);
}

// A stable counts when three things hold: its construction is over, it has a trough and it holds
// animals of its own kind. The objects below miss one condition each, except the cow barn.
TEST_F(JobWorldTest, CountsStablesWithATroughAndAnimals) {
    WorldObject* cows = add(ObjectType::COW_BARN, 0, 0);
    // A new barn starts with building days left, so the tests must set this to 0 for it to count.
    cows->constructionDaysLeft = 0;
    cows->pen.troughs = true;
    cows->cows.resize(1);
    WorldObject* building = add(ObjectType::PIG_BARN, 5, 0);  // still under construction
    building->pen.troughs = true;
    building->pigs.resize(2);
    WorldObject* dry = add(ObjectType::SHEEP_PEN, 10, 0);  // no trough bought
    dry->constructionDaysLeft = 0;
    dry->sheep.resize(1);
    WorldObject* empty = add(ObjectType::HORSE_STABLE, 15, 0);  // no horses
    empty->constructionDaysLeft = 0;
    empty->pen.troughs = true;
    // Finished and with three chickens, but without a trough, so it adds nothing.
    WorldObject* coop = add(ObjectType::CHICKEN_COOP, 0, 10);
    coop->constructionDaysLeft = 0;
    coop->chickens.resize(3);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_STABLE, world), 1);
    // Ending the construction is the sole change, and it lifts the count from 1 to 2.
    building->constructionDaysLeft = 0;
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_STABLE, world), 2);
    // A barn's animals count only for its own kind: a sheep pen with a
    // trough and only cows in it is not fed.
    dry->pen.troughs = true;
    dry->sheep.clear();
    dry->cows.resize(1);
    EXPECT_EQ(board.countAffectedTiles(JobType::AUTO_STABLE, world), 2);
}

}  // namespace

// Hiring never takes a second active job of a type, nor more entries than the
// MANAGEMENT level allows; a hand-made board's further ones are left out.
TEST_F(JobBoardTest, ReadingTakesNoMoreThanHiringAllowsAtTheSavedLevel) {
    struct Case {
        int managementLevel;
        std::size_t kept;
    };
    // Eleven kinds, each active once, then an inactive and an active water job.
    std::string text;
    // The separator goes before each piece but the first. It is wrapped in std::string because two
    // character pointers cannot be joined with +.
    for (int i = 0; i < game::kJobTypeCount; ++i)
        text += std::string(i ? ";" : "") + game::kJobInfos[i].id + "|INFINITE|1|0|1";
    text += ";AUTO_WATER|ONCE|1|0|0;AUTO_WATER|ONCE|1|0|1";
    // Level 0 keeps 4 of the 13 entries and level 70 keeps 11. Level 80 has 12 places, which the
    // inactive water job fills; level 999 has room to spare, yet the last entry is still refused
    // as a second active water job.
    Case const cases[] = {{0, 4}, {9, 4}, {10, 5}, {70, 11}, {80, 12}, {999, 12}};
    for (Case const& c : cases) {
        JobBoard board;
        // deserialize returns how many entries were left out: 13 - 4 = 9 at level 0.
        EXPECT_EQ(board.deserialize(text, c.managementLevel), 13u - c.kept) << c.managementLevel;
        ASSERT_EQ(board.jobs.size(), c.kept) << c.managementLevel;
        EXPECT_EQ(board.jobs[0].type, JobType::AUTO_WATER) << "the first ones are kept";
        EXPECT_EQ(static_cast<int>(board.jobs.size()), std::min(JobBoard::maxJobs(c.managementLevel), 12));
    }
    JobBoard board;
    EXPECT_EQ(board.deserialize(text), 1u) << "at the top level only the second active water job is left out";
    // The last entry kept is the inactive water job, which proves that the active one after it was
    // dropped and did not replace it.
    EXPECT_FALSE(board.jobs.back().active);
}
