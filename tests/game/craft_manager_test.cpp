/*
 * Exercises the timed crafting queues in three stages: how jobs are queued, advanced and
 * cancelled, what a finished job gives the player, and how queues are written to text and read
 * back. A job moves from a station's waiting list into its running queue, comes out of `update` or
 * `simulateOffline` when its time is reached, and is then passed to `applyResult`, which draws
 * from a random generator and books items and experience. The fixtures build on each other, so the
 * recipe registry and language set up at the base serve the later stages too. Jobs hold pointers
 * into that registry, which is why recipes are compared by address and the registry has to outlive
 * the managers. Random outcomes are pinned by choosing seeds whose first draws are known and
 * checked.
 */
#include "game/craft_manager.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/stat_roll.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace {

using game::CraftingRecipe;
using game::CraftingStation;
using game::CraftJob;
using game::CraftManager;
using game::ItemRegistry;
using game::ItemType;
using game::RecipeId;
using game::SkillType;
using S = CraftingStation;

// Searches the base list first and then the four lists whose entries wrap a recipe, and returns
// the address of the element inside the registry. The loops bind by reference because a copy's
// address would dangle, and would never equal the pointer a loaded job holds. An unknown id gives
// null, so tests that dereference the result check it first where the recipe matters.
const CraftingRecipe* byId(const ItemRegistry& reg, RecipeId id) {
    for (const auto& r : reg.recipes) {
        if (r.id == id) return &r;
    }
    for (const auto* list : {&reg.questRecipes, &reg.woodRecipes, &reg.jewelerRecipes, &reg.shopRecipes}) {
        for (const auto& u : *list) {
            if (u.recipe.id == id) return &u.recipe;
        }
    }
    return nullptr;
}

// Skills with the given level in one skill.
game::Skills skillsAt(SkillType type, int level) {
    // Levels are set through experience, with 20 x level² as the threshold: level 20 needs 8000
    // and level 40 needs 32000. The other skills keep their default, which lets a test show that a
    // station looks at one particular skill.
    game::Skills s;
    s.get(type).xp = 20 * level * level;
    return s;
}

// A generator with a fixed seed whose first two uniforms are what the test
// needs of them (a miss, a success, a bonus); checked, so a changed
// generator shows here and not as a puzzling rule failure.
template <typename Pred>
core::Rng rngWhose(std::uint32_t seed, Pred pred) {
    // The probe is used up by the check, so a second generator with the same seed is returned and
    // its first draw is again `u1`. The expectation is not fatal: on a mismatch the test goes on,
    // and its later failures follow from this one.
    core::Rng probe(seed);
    float u1 = probe.nextFloat();
    float u2 = probe.nextFloat();
    EXPECT_TRUE(pred(u1, u2)) << "seed " << seed << " draws " << u1 << ", " << u2;
    return core::Rng(seed);
}

// Below 0.2 the draw fails at level 0 for the recipes tried here, so one seed serves every station
// in the failure test.
bool misses(float u1, float) { return u1 < 0.2f; }       // seed 7: 0.076
// The draw has to be small but not zero: it falls under a miss chance of 0.15, yet is no longer a
// miss once luck has brought that chance down to 0.
bool missesBarely(float u1, float) { return u1 < 0.01f; } // seed 106: 0.0086
// A draw this high clears the miss chance even for an untrained player in the tests that use it,
// so no luck or level is needed to get a success.
bool succeeds(float u1, float) { return u1 >= 0.35f; }    // seed 1: 0.417

class CraftManagerTest : public ::testing::Test {
protected:
    // The result messages are compared as German text further down, so the language is fixed
    // before each test and does not depend on what ran earlier.
    void SetUp() override { i18n::setLanguage("de"); }
    // Must stay declared ahead of the recipe pointers: members are initialised in declaration
    // order, and `byId` reads the registry while they are being set. Each test gets its own
    // fixture and with it its own registry, so pointers from one test mean nothing in another.
    ItemRegistry reg;
    const CraftingRecipe* plank = byId(reg, RecipeId::PLANK_CARPENTER);  // 8 s
    const CraftingRecipe* rope = byId(reg, RecipeId::ROPE_CARPENTER);    // 10 s
    const CraftingRecipe* axe = byId(reg, RecipeId::AXE);                // 65 s
};

// A station gains one slot per 20 full levels on top of the first, held between 1 and 6. Level 99
// gives 1 + 4 = 5 and level 100 gives 6, while 500 stays at 6 and -5 is treated like 0.
TEST_F(CraftManagerTest, SlotsByLevelAndStationSkill) {
    for (auto [level, slots] : {std::pair{19, 1}, {20, 2}, {99, 5}, {100, 6}, {500, 6}, {-5, 1}, {0, 1}, {40, 3}}) {
        EXPECT_EQ(CraftManager::maxSlots(level), slots) << level;
    }
    EXPECT_EQ(CraftManager::stationSkill(S::JEWELRY_BENCH), SkillType::JEWELRY);
    EXPECT_EQ(CraftManager::stationSkill(S::ALCHEMY_BENCH), SkillType::ALCHEMY);
    EXPECT_EQ(CraftManager::stationSkill(S::TEXTILE), SkillType::WEAVING);
    EXPECT_EQ(CraftManager::stationSkill(S::FURNACE), SkillType::CRAFTING);
    // The same level 40 counts only in the skill belonging to the station: weaving gives the
    // textile bench 1 + 2 = 3 slots, crafting leaves it at the single slot of weaving level 0.
    EXPECT_EQ(CraftManager::slotsFor(S::TEXTILE, skillsAt(SkillType::WEAVING, 40)), 3);
    EXPECT_EQ(CraftManager::slotsFor(S::TEXTILE, skillsAt(SkillType::CRAFTING, 40)), 1);
}

// Progress is elapsed time over craft time, held between 0 and 1: 32.5 s of the axe's 65 s is 0.5,
// 200 s still reads 1 and -3 s reads 0.
TEST_F(CraftManagerTest, JobProgress) {
    CraftJob job{axe, S::WORKBENCH, 32.5f};
    EXPECT_FLOAT_EQ(job.progress(), 0.5f);
    EXPECT_FALSE(job.isDone());
    job.elapsed = 65.0f;
    EXPECT_TRUE(job.isDone());
    job.elapsed = 200.0f;
    EXPECT_EQ(job.progress(), 1.0f);
    job.elapsed = -3.0f;
    EXPECT_EQ(job.progress(), 0.0f);
    // Full progress and being done are separate answers. Without a recipe the bar reads full but
    // the job is not done, however long it has run, so nothing is handed out for it. A building
    // that takes no time reads full and is done at once, at 0 s elapsed.
    CraftJob none{nullptr, S::HAND, 1e6f};
    EXPECT_EQ(none.progress(), 1.0f);
    EXPECT_FALSE(none.isDone());
    CraftJob building{byId(reg, RecipeId::BUILD_FURNACE), S::HAND, 0.0f};
    EXPECT_EQ(building.progress(), 1.0f);
    EXPECT_TRUE(building.isDone());
}

// The limit is checked on `enqueue` alone, against the level passed in: level 20 allows two
// running jobs, so the third is refused and the queue stays as it was. The pending and restoring
// calls take no level and are not refused.
TEST_F(CraftManagerTest, EnqueueRespectsTheSlotLimitAndEmptyStationsReadEmpty) {
    CraftManager m;
    EXPECT_TRUE(m.queue(S::FURNACE).empty());
    EXPECT_TRUE(m.pendingJobs(S::FURNACE).empty());
    EXPECT_EQ(m.activeJob(S::FURNACE), nullptr);
    EXPECT_FALSE(m.hasAnyJob());

    EXPECT_TRUE(m.enqueue(plank, S::CARPENTER, 20));
    EXPECT_TRUE(m.enqueue(rope, S::CARPENTER, 20));
    EXPECT_FALSE(m.enqueue(axe, S::CARPENTER, 20));
    EXPECT_FALSE(m.enqueue(axe, S::CARPENTER, 0));
    EXPECT_EQ(m.usedSlots(S::CARPENTER), 2);
    EXPECT_EQ(m.activeJob(S::CARPENTER)->recipe, plank);
    EXPECT_EQ(m.queue(S::CARPENTER)[1].recipe, rope);
    // One entry means the earlier reads of the furnace queue created none. Other tests rely on
    // this too, since they count map keys to tell whether a station still has anything.
    EXPECT_EQ(m.active.size(), 1u);
    EXPECT_TRUE(m.pending.empty());

    m.enqueuePending(axe, S::CARPENTER);
    m.enqueuePending(axe, S::CARPENTER);
    // Waiting jobs are counted apart from running ones and take no slot, so after the restored axe
    // is added the used count goes from 2 to 3 and not to 5.
    EXPECT_EQ(m.pendingCount(S::CARPENTER), 2);
    m.enqueueRestored(axe, S::CARPENTER, 12.0f);  // loading ignores the limit
    EXPECT_EQ(m.usedSlots(S::CARPENTER), 3);
    EXPECT_EQ(m.queue(S::CARPENTER)[2].elapsed, 12.0f);
    EXPECT_TRUE(m.hasAnyJob());

    m.cancelAll(S::CARPENTER);
    EXPECT_FALSE(m.hasAnyJob());
    EXPECT_TRUE(m.active.empty());
    EXPECT_TRUE(m.pending.empty());

    // A manager with nothing running still reports having a job when one waits, so a caller that
    // asks before updating does not pass over it.
    CraftManager waitingOnly;
    waitingOnly.enqueuePendingRestored(axe, S::HAND);
    EXPECT_TRUE(waitingOnly.hasAnyJob());
}

// One call adds the same time to every running job, side by side. After 3 s the axe is at 63, the
// rope at 3 and the plank at 8, which finishes it; after 7 s more the axe has 70 of 65 and the
// rope exactly 10 of 10. Finished jobs come out by station order first and queue order within a
// station, not by the moment each was reached.
TEST_F(CraftManagerTest, UpdateFinishesJobsInStationAndQueueOrder) {
    CraftManager m;
    const game::Skills skills;
    m.enqueueRestored(axe, S::WORKBENCH, 60.0f);
    m.enqueueRestored(rope, S::CARPENTER, 0.0f);
    m.enqueueRestored(plank, S::CARPENTER, 5.0f);
    m.enqueueRestored(nullptr, S::HAND, 0.0f);

    auto done = m.update(3.0f, skills);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].recipe, plank);
    EXPECT_EQ(done[0].elapsed, 8.0f);
    EXPECT_EQ(m.usedSlots(S::CARPENTER), 1);
    EXPECT_EQ(m.queue(S::WORKBENCH)[0].elapsed, 63.0f);

    done = m.update(7.0f, skills);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].recipe, axe);  // WORKBENCH before CARPENTER
    EXPECT_EQ(done[1].recipe, rope);
    // A station whose last job finished loses its map entry and does not keep an empty queue. The
    // hand station stays, because its job without recipe goes on gathering time, 3 + 7 = 10, but
    // does not finish.
    EXPECT_EQ(m.active.count(S::WORKBENCH), 0u);
    EXPECT_EQ(m.active.count(S::CARPENTER), 0u);
    EXPECT_EQ(m.usedSlots(S::HAND), 1);  // a job without recipe never finishes
    EXPECT_EQ(m.queue(S::HAND)[0].elapsed, 10.0f);
}

// Waiting jobs are paid for: they fill every free slot, not one per call.
TEST_F(CraftManagerTest, WaitingJobsFillEveryFreeSlot) {
    CraftManager m;
    const game::Skills twoSlots = skillsAt(SkillType::CRAFTING, 20);
    m.enqueue(plank, S::CARPENTER, 20);
    m.enqueue(plank, S::CARPENTER, 20);
    for (int i = 0; i < 3; ++i) m.enqueuePending(rope, S::CARPENTER);

    // Both planks reach 8 s in this call and free two slots, and two of the three ropes move up in
    // the same call. They start at 0 because time is added before waiting jobs are moved.
    auto done = m.update(8.0f, twoSlots);
    EXPECT_EQ(done.size(), 2u);
    ASSERT_EQ(m.usedSlots(S::CARPENTER), 2);
    EXPECT_EQ(m.queue(S::CARPENTER)[0].elapsed, 0.0f);  // moved jobs get no time this call
    EXPECT_EQ(m.queue(S::CARPENTER)[1].elapsed, 0.0f);
    EXPECT_EQ(m.pendingCount(S::CARPENTER), 1);

    // At one slot only one moves up.
    CraftManager single;
    // Restoring puts two jobs into a station that has one slot at level 0. Both finish, but the
    // refill goes by the slot limit and not by the number of jobs that left, so one rope starts
    // and two keep waiting.
    single.enqueueRestored(plank, S::CARPENTER, 0.0f);
    single.enqueueRestored(plank, S::CARPENTER, 0.0f);
    for (int i = 0; i < 3; ++i) single.enqueuePending(rope, S::CARPENTER);
    single.update(8.0f, game::Skills{});
    EXPECT_EQ(single.usedSlots(S::CARPENTER), 1);
    EXPECT_EQ(single.pendingCount(S::CARPENTER), 2);

    // A station with only waiting jobs (a save, a level gained) starts them.
    CraftManager restored;
    restored.enqueuePendingRestored(rope, S::CARPENTER);
    restored.enqueuePendingRestored(rope, S::CARPENTER);
    // The first call only moves the two ropes up, and the emptied waiting list loses its entry.
    // Their time starts with the second call, which is why the elapsed value is 0.5 and not 1.0.
    restored.update(0.5f, twoSlots);
    EXPECT_EQ(restored.usedSlots(S::CARPENTER), 2);
    EXPECT_EQ(restored.pending.count(S::CARPENTER), 0u);
    restored.update(0.5f, twoSlots);
    EXPECT_EQ(restored.queue(S::CARPENTER)[0].elapsed, 0.5f);
}

// Cancelling removes one running job by index and refills the freed slot from the waiting list by
// the skill's slot limit. An index past the end, a negative one or a station without a queue
// returns false and changes nothing. At level 0 there is one slot, so the chain goes axe, plank,
// rope, each cancel bringing up the next until both maps are empty.
TEST_F(CraftManagerTest, CancelDropsTheJobAndStartsAWaitingOne) {
    CraftManager m;
    const game::Skills skills;
    m.enqueue(axe, S::WORKBENCH, 0);
    m.enqueuePending(plank, S::WORKBENCH);
    m.enqueuePending(rope, S::WORKBENCH);
    EXPECT_FALSE(m.cancelJob(S::WORKBENCH, 1, skills));
    EXPECT_FALSE(m.cancelJob(S::WORKBENCH, -1, skills));
    EXPECT_FALSE(m.cancelJob(S::FURNACE, 0, skills));
    EXPECT_EQ(m.usedSlots(S::WORKBENCH), 1);

    EXPECT_TRUE(m.cancelJob(S::WORKBENCH, 0, skills));
    ASSERT_EQ(m.usedSlots(S::WORKBENCH), 1);
    EXPECT_EQ(m.activeJob(S::WORKBENCH)->recipe, plank);
    EXPECT_EQ(m.pendingCount(S::WORKBENCH), 1);

    EXPECT_TRUE(m.cancelJob(S::WORKBENCH, 0, skills));
    EXPECT_TRUE(m.cancelJob(S::WORKBENCH, 0, skills));
    EXPECT_FALSE(m.hasAnyJob());
    EXPECT_TRUE(m.active.empty());
    EXPECT_TRUE(m.pending.empty());

    // Cancelling the middle one of three keeps the order of the others.
    CraftManager three;
    for (auto* r : {plank, rope, axe}) three.enqueueRestored(r, S::CARPENTER, 1.0f);
    EXPECT_TRUE(three.cancelJob(S::CARPENTER, 1, skills));
    ASSERT_EQ(three.usedSlots(S::CARPENTER), 2);
    EXPECT_EQ(three.queue(S::CARPENTER)[1].recipe, axe);
}

// A finished job, gear waiting for the bag or anything restored past its
// time, is owed to the player: no cancel takes it, and a move's drop of the
// unfinished jobs leaves it, the others finished beside it, in order.
TEST_F(CraftManagerTest, FinishedJobsAreNeverCancelled) {
    const CraftingRecipe* hat = byId(reg, RecipeId::WOOL_HAT);
    ASSERT_NE(hat, nullptr);
    const game::Skills skills;
    CraftManager m;
    m.enqueueRestored(rope, S::TEXTILE, 1.0f);
    m.enqueueRestored(hat, S::TEXTILE, hat->craftSeconds);
    m.enqueueRestored(axe, S::TEXTILE, 2.0f);
    m.enqueueRestored(plank, S::TEXTILE, plank->craftSeconds + 5.0f);
    m.enqueuePending(rope, S::TEXTILE);
    EXPECT_FALSE(m.cancelJob(S::TEXTILE, 1, skills));
    EXPECT_FALSE(m.cancelJob(S::TEXTILE, 3, skills));
    EXPECT_EQ(m.usedSlots(S::TEXTILE), 4);
    // Being finished protects both jobs, but only gear is held back by the bag. The hat counts as
    // waiting for room; the plank is merely past its time and would leave on the next update.
    EXPECT_TRUE(m.queue(S::TEXTILE)[1].waitsForRoom());
    EXPECT_FALSE(m.queue(S::TEXTILE)[3].waitsForRoom()) << "planks go to the inventory, which has room";

    // Indexes 0 and 2 go and so does the waiting rope, which leaves the hat and the plank in their
    // old order. No waiting job is moved up into the freed slots, unlike after `cancelJob`.
    m.cancelUnfinished(S::TEXTILE);
    ASSERT_EQ(m.usedSlots(S::TEXTILE), 2);
    EXPECT_EQ(m.queue(S::TEXTILE)[0].recipe, hat);
    EXPECT_EQ(m.queue(S::TEXTILE)[1].recipe, plank);
    EXPECT_EQ(m.pending.count(S::TEXTILE), 0u);

    // With nothing finished the station's entries go altogether.
    CraftManager unfinished;
    unfinished.enqueue(axe, S::WORKBENCH, 0);
    unfinished.enqueuePending(axe, S::WORKBENCH);
    unfinished.cancelUnfinished(S::WORKBENCH);
    EXPECT_TRUE(unfinished.active.empty());
    EXPECT_TRUE(unfinished.pending.empty());
}

// The catch-up advances time in steps no longer than the shortest time left among a station's
// running jobs, so a job moved up after a finish still gets the remainder. Four planks of 8 s use
// 32 of the 100 s. It takes no skills, so its refill cannot go by the player's slot count.
TEST_F(CraftManagerTest, OfflineCatchUpStepsToEachFinish) {
    // One active job of 8 s and three waiting: each step finishes one and
    // moves the next up; the time left after the last is not used.
    CraftManager chain;
    chain.enqueue(plank, S::CARPENTER, 0);
    for (int i = 0; i < 3; ++i) chain.enqueuePending(plank, S::CARPENTER);
    auto done = chain.simulateOffline(100.0f);
    EXPECT_EQ(done.size(), 4u);
    EXPECT_FALSE(chain.hasAnyJob());
    EXPECT_TRUE(chain.active.empty());
    EXPECT_TRUE(chain.pending.empty());

    // 10 s for a job that needs 100 more: it gains 10 s and one waiting job
    // moves up, ignoring the slot limit.
    CraftManager slow;
    slow.enqueueRestored(axe, S::WORKBENCH, 0.0f);
    slow.enqueuePending(axe, S::WORKBENCH);
    slow.enqueuePending(axe, S::WORKBENCH);
    // The axe needs 65 s, so no finish lies within the 10 s and the whole time is one step. One
    // step moves up one waiting job, which makes two running and one waiting, and the new one
    // starts at 0.
    EXPECT_TRUE(slow.simulateOffline(10.0f).empty());
    ASSERT_EQ(slow.usedSlots(S::WORKBENCH), 2);
    EXPECT_EQ(slow.queue(S::WORKBENCH)[0].elapsed, 10.0f);
    EXPECT_EQ(slow.queue(S::WORKBENCH)[1].elapsed, 0.0f);
    EXPECT_EQ(slow.pendingCount(S::WORKBENCH), 1);

    // Two active jobs of different length: the short one finishes, the
    // waiting one moves up and gets the rest of the time.
    CraftManager mixed;
    mixed.enqueueRestored(axe, S::CARPENTER, 0.0f);
    mixed.enqueueRestored(plank, S::CARPENTER, 0.0f);
    mixed.enqueuePending(rope, S::CARPENTER);
    // The first step is 8 s and finishes the plank, and the rope takes its place. The remaining 2
    // s go to both running jobs, so the axe ends at 8 + 2 = 10 and the rope at 2.
    done = mixed.simulateOffline(10.0f);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].recipe, plank);
    ASSERT_EQ(mixed.usedSlots(S::CARPENTER), 2);
    EXPECT_EQ(mixed.queue(S::CARPENTER)[0].elapsed, 10.0f);
    EXPECT_EQ(mixed.queue(S::CARPENTER)[1].recipe, rope);
    EXPECT_EQ(mixed.queue(S::CARPENTER)[1].elapsed, 2.0f);
}

TEST_F(CraftManagerTest, OfflineCatchUpGoesOnAfterAZeroStep) {
    // A restored job already past its time makes the first step 0; the
    // catch-up finishes it and goes on until the absence is used up.
    CraftManager m;
    m.enqueueRestored(plank, S::CARPENTER, 9.0f);  // past its 8 s
    m.enqueueRestored(axe, S::CARPENTER, 3.0f);
    m.enqueuePending(rope, S::CARPENTER);
    m.enqueuePending(rope, S::CARPENTER);
    // The overdue plank gives a step of 0, then each rope takes 10 s and the axe gets the last 30
    // s alone. The axe runs throughout, so it ends at 3 + 50 = 53. A loop that stopped at a step
    // of 0 would leave the ropes and the axe untouched.
    auto done = m.simulateOffline(50.0f);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].recipe, plank);
    EXPECT_EQ(done[1].recipe, rope);
    EXPECT_EQ(done[2].recipe, rope);
    ASSERT_EQ(m.usedSlots(S::CARPENTER), 1);
    EXPECT_EQ(m.queue(S::CARPENTER)[0].recipe, axe);
    EXPECT_EQ(m.queue(S::CARPENTER)[0].elapsed, 53.0f);
    EXPECT_EQ(m.pendingCount(S::CARPENTER), 0);

    // Buildings take no time: a queue of them in front of a plank is worked
    // off in one catch-up, plank included.
    const CraftingRecipe* furnace = byId(reg, RecipeId::BUILD_FURNACE);
    ASSERT_NE(furnace, nullptr);
    CraftManager builds;
    builds.enqueueRestored(furnace, S::HAND, 0.0f);
    builds.enqueuePending(furnace, S::HAND);
    builds.enqueuePending(plank, S::HAND);
    done = builds.simulateOffline(20.0f);
    // Two steps of 0 clear the two buildings, and the plank then takes 8 of the 20 s. Ending the
    // loop needs the jobs or the time to run out, since a step of 0 alone does not mean there is
    // nothing left to do.
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2].recipe, plank);
    EXPECT_FALSE(builds.hasAnyJob());
}

TEST_F(CraftManagerTest, OfflineCatchUpOrderAndStationsWithOnlyWaitingJobs) {
    CraftManager m;
    m.enqueuePendingRestored(plank, S::CARPENTER);           // waiting only: listed last
    m.enqueueRestored(axe, S::WORKBENCH, 60.0f);
    m.enqueueRestored(nullptr, S::FURNACE, 0.0f);           // stalls its own station only
    // The axe needs 5 s more and the plank 8 s, and both fit because each station gets the full 10
    // s for itself. The furnace job has no recipe and so no finish to step to; it stays where it
    // is without holding up the other stations.
    auto done = m.simulateOffline(10.0f);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].recipe, axe);
    EXPECT_EQ(done[1].recipe, plank);
    EXPECT_EQ(m.usedSlots(S::FURNACE), 1);
    EXPECT_EQ(m.usedSlots(S::CARPENTER), 0);
    EXPECT_EQ(m.active.count(S::CARPENTER), 0u);
    EXPECT_EQ(m.pending.count(S::CARPENTER), 0u);

    CraftManager zero;
    zero.enqueuePendingRestored(plank, S::CARPENTER);
    // With no time away nothing is moved up either: the plank is still waiting and no running
    // entry is created for the station.
    EXPECT_TRUE(zero.simulateOffline(0.0f).empty());
    EXPECT_EQ(zero.pendingCount(S::CARPENTER), 1);
    EXPECT_EQ(zero.active.count(S::CARPENTER), 0u);
}

// A piece of gear finished while the bag has no room stays in its queue,
// done and taking its slot, and is handed out by a later call with room;
// other output never waits.
TEST_F(CraftManagerTest, FinishedGearWaitsInItsQueueWhileTheBagHasNoRoom) {
    const CraftingRecipe* hat = byId(reg, RecipeId::WOOL_HAT);
    ASSERT_NE(hat, nullptr);
    const game::Skills skills = skillsAt(SkillType::WEAVING, 20);  // two slots
    CraftManager m;
    ASSERT_TRUE(m.enqueue(hat, S::TEXTILE, 20));
    ASSERT_TRUE(m.enqueue(hat, S::TEXTILE, 20));
    m.enqueuePending(hat, S::TEXTILE);
    CraftManager hand;
    hand.enqueue(plank, S::CARPENTER, 0);

    // The last argument is the number of gear pieces the bag can still take. With 0, both hats are
    // done but stay, and their time is cut back from one second over to the exact craft time. They
    // keep both slots, so the third hat cannot start until one of them leaves.
    EXPECT_TRUE(m.update(hat->craftSeconds + 1.0f, skills, 0).empty());
    ASSERT_EQ(m.usedSlots(S::TEXTILE), 2);
    for (const CraftJob& job : m.queue(S::TEXTILE)) {
        EXPECT_TRUE(job.isDone());
        EXPECT_EQ(job.elapsed, hat->craftSeconds) << "it waits at its craft time";
    }
    EXPECT_EQ(m.pendingCount(S::TEXTILE), 1) << "the waiting job finds no free slot";
    EXPECT_EQ(hand.update(10.0f, skills, 0).size(), 1u) << "planks need no room in the bag";

    // Room for one: the first finished piece comes out and the waiting job moves up.
    auto done = m.update(0.0f, skills, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].recipe, hat);
    ASSERT_EQ(m.usedSlots(S::TEXTILE), 2);
    EXPECT_TRUE(m.queue(S::TEXTILE)[0].isDone());
    EXPECT_EQ(m.queue(S::TEXTILE)[1].elapsed, 0.0f);
    // Room for five brings out one hat only: the other in the queue has just moved up, and a call
    // with 0 s does not advance it.
    EXPECT_EQ(m.update(0.0f, skills, 5).size(), 1u);

    // The catch-up over a closed game holds them the same way.
    CraftManager away;
    for (int i = 0; i < 3; ++i) away.enqueueRestored(hat, S::TEXTILE, 0.0f);
    away.enqueueRestored(plank, S::TEXTILE, 0.0f);
    // The plank comes out first although it was queued last, because its finish is reached in an
    // earlier step. The single place in the bag goes to the first hat, and the other two stay done
    // in the queue until the next call offers room for them.
    done = away.simulateOffline(10000.0f, 1);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].recipe, plank);
    EXPECT_EQ(done[1].recipe, hat);
    ASSERT_EQ(away.usedSlots(S::TEXTILE), 2);
    EXPECT_TRUE(away.queue(S::TEXTILE)[0].isDone());
    EXPECT_EQ(away.simulateOffline(10.0f, 2).size(), 2u);
    EXPECT_FALSE(away.hasAnyJob());
}

// A save reads at most kMaxSlots running jobs of a queue: the catch-up moves
// waiting jobs up only into those, even when no job finishes.
TEST_F(CraftManagerTest, OfflineCatchUpRunsNoMoreJobsThanASaveKeeps) {
    // All top slots are taken by unfinished axes, so the one move per step seen with fewer running
    // jobs does not happen here. A job moved up beyond that count would be running in memory but
    // left out on the next load.
    CraftManager m;
    for (int i = 0; i < CraftManager::kMaxSlots; ++i) m.enqueueRestored(axe, S::WORKBENCH, 0.0f);
    for (int i = 0; i < 3; ++i) m.enqueuePending(axe, S::WORKBENCH);
    EXPECT_TRUE(m.simulateOffline(10.0f).empty());
    EXPECT_EQ(m.usedSlots(S::WORKBENCH), CraftManager::kMaxSlots);
    EXPECT_EQ(m.pendingCount(S::WORKBENCH), 3);
}

// ---- applyResult ----

struct Booking {
    ItemType type;
    int change;
    std::string reason;
};

class ApplyResultTest : public CraftManagerTest {
protected:
    void SetUp() override {
        // The override hides the base version, so it has to be called here or the language would
        // not be set for the message comparisons.
        CraftManagerTest::SetUp();
        player.onInventoryChange = [this](ItemType t, int n, const std::string& reason) {
            bookings.push_back({t, n, reason});
        };
    }
    game::Player player{13, 8};
    std::vector<Booking> bookings;
};

// A failed job gives no item and books a small amount of experience to the station's skill, while
// the message names the kind of work. The players start at 0 experience, so the stored value
// equals what was booked. The draw of 0.076 lies below the miss chance in each case.
TEST_F(ApplyResultTest, FailureLosesTheMaterialAndBooksFailureExperience) {
    struct Case {
        RecipeId recipe;
        S station;
        const char* message;
        SkillType skill;
        int xp;
    };
    const Case cases[] = {
        {RecipeId::COAL, S::FURNACE, "⚠ Schmelze fehlgeschlagen! Material verloren.", SkillType::CRAFTING, 4},
        {RecipeId::AXE, S::WORKBENCH, "⚠ Herstellung fehlgeschlagen! Material verloren.", SkillType::CRAFTING, 4},
        {RecipeId::BREAD, S::CAMPFIRE, "⚠ Kochen fehlgeschlagen! Material verloren.", SkillType::COOKING, 5},
        {RecipeId::LINEN_FABRIC, S::TEXTILE, "⚠ Weben fehlgeschlagen! Material verloren.", SkillType::WEAVING, 5},
        {RecipeId::COPPER_RING, S::JEWELRY_BENCH, "⚠ Schmieden fehlgeschlagen! Material verloren.", SkillType::JEWELRY, 6},
        {RecipeId::GLASS_VIAL, S::ALCHEMY_BENCH, "⚠ Brauen fehlgeschlagen! Material verloren.", SkillType::ALCHEMY, 6},
    };
    // At level 0 every miss chance is at least 0.2.
    for (const Case& c : cases) {
        game::Player p(0, 0);
        core::Rng rng = rngWhose(7, misses);
        auto result = CraftManager::applyResult({byId(reg, c.recipe), c.station, 100.0f}, p, 0, rng);
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.levelUp, "");
        EXPECT_EQ(p.skills.get(c.skill).xp, c.xp) << c.message;
        EXPECT_TRUE(p.inventory.empty());
        EXPECT_TRUE(p.bag.empty());
    }
    // The failure experience reports a level gained.
    game::Player p(0, 0);
    // Level 1 starts at 20 x 1² = 20 experience. From 18 the 4 points for a failure give 22, so
    // even a failed job can raise the level and has to report it.
    p.skills.get(SkillType::CRAFTING).xp = 18;
    core::Rng rng = rngWhose(7, misses);
    auto result = CraftManager::applyResult({byId(reg, RecipeId::COAL), S::FURNACE, 0.0f}, p, 0, rng);
    EXPECT_NE(result.levelUp, "");
}

TEST_F(ApplyResultTest, LuckLowersTheMissChanceToNothing) {
    // CRAFTING 40: miss (1 - 0.4) x 0.25 = 0.15; luck 100 takes 0.2 off.
    player.skills.get(SkillType::CRAFTING).xp = 20 * 40 * 40;
    player.luck = 100;
    core::Rng rng = rngWhose(106, missesBarely);
    // The chance would come to -0.05 and counts as none, so the draw of 0.0086 succeeds. The item
    // count is only bounded from below, because the second draw is not checked here and luck may
    // add a bonus piece.
    auto result = CraftManager::applyResult({axe, S::WORKBENCH, 65.0f}, player, 0, rng);
    EXPECT_FALSE(result.failed);
    EXPECT_GE(player.itemCount(ItemType::AXE), 1);

    // Without the luck the same draw fails.
    game::Player unlucky(0, 0);
    unlucky.skills.get(SkillType::CRAFTING).xp = 20 * 40 * 40;
    core::Rng same = rngWhose(106, missesBarely);
    EXPECT_TRUE(CraftManager::applyResult({axe, S::WORKBENCH, 65.0f}, unlucky, 0, same).failed);
}

// Gear becomes a single rolled instance in the bag, not a count in the inventory. The expected
// piece is built by making the same draws from a second generator with the same seed, so the order
// failure, stats, sockets is itself under test. Adding, removing or swapping a draw in
// `applyResult` breaks this even if the rules stay the same.
TEST_F(ApplyResultTest, GearIsRolledIntoTheBag) {
    struct Case {
        RecipeId recipe;
        S station;
        SkillType skill;
        int xp;
    };
    const Case cases[] = {
        {RecipeId::WOOL_HAT, S::TEXTILE, SkillType::WEAVING, 18},
        {RecipeId::SWORD, S::WORKBENCH, SkillType::CRAFTING, 15},  // a tool, but worn as a weapon
        {RecipeId::COPPER_NECKLACE_JEWELER, S::JEWELRY_BENCH, SkillType::JEWELRY, 20},
    };
    for (const Case& c : cases) {
        const CraftingRecipe* recipe = byId(reg, c.recipe);
        const auto& info = game::itemInfo(recipe->output);
        game::Player p(0, 0);
        p.skills.get(c.skill).xp = 20 * 30 * 30;  // level 30
        // Replay the draws: failure uniform, the roll, the socket count.
        core::Rng mirror = rngWhose(1, succeeds);
        mirror.nextFloat();
        game::StatRoll stats = game::StatRoll::roll(info.equipSlot, c.station, 30, 60, mirror);
        // The instance is needed between the two rolls: its stats give the star count, and the
        // socket roll depends on that count. It also supplies the star text expected in the
        // message.
        game::ItemInstance probe(recipe->output, stats);
        int sockets = game::ItemInstance::rollSocketCount(probe.starCount(), mirror);
        std::uint32_t after = mirror.next();

        core::Rng rng = rngWhose(1, succeeds);
        auto result = CraftManager::applyResult({recipe, c.station, 999.0f}, p, 60, rng);
        EXPECT_FALSE(result.failed);
        ASSERT_EQ(p.bag.size(), 1u);
        EXPECT_EQ(p.bag[0]->type, recipe->output);
        EXPECT_EQ(p.bag[0]->stats, stats);
        EXPECT_EQ(p.bag[0]->socketCount, sockets);
        // Both generators have to stand at the same place afterwards. This shows that no further
        // draw was made for gear, such as one for a bonus piece.
        EXPECT_EQ(rng.next(), after);
        EXPECT_EQ(p.itemCount(recipe->output), 0);
        EXPECT_EQ(p.skills.get(c.skill).xp, 20 * 30 * 30 + c.xp);
        EXPECT_EQ(result.message, std::string(info.icon) + " " + game::recipeDisplayName(*recipe) + " [" +
                                      probe.starString() + "] fertig!");
    }
}

// Two uniforms are drawn for ordinary output, the first against the miss chance and the second
// against the bonus chance. With seed 2 the values 0.436 and 0.185 give a success with bonus, so 2
// + 1 = 3 planks; with seed 1 the second value 0.997 is above 0.2 and gives the plain 2.
TEST_F(ApplyResultTest, OutputAndBonusAreAddedOneByOne) {
    const CraftingRecipe* planks = byId(reg, RecipeId::PLANK_HAND);  // 2 planks
    ASSERT_EQ(planks->outputCount, 2);
    // CRAFTING 50: miss 0.125, bonus 0.2.
    player.skills.get(SkillType::CRAFTING).xp = 20 * 50 * 50;
    auto bonus = [](float u1, float u2) { return u1 >= 0.125f && u2 < 0.2f; };  // seed 2: 0.436, 0.185
    auto plain = [](float u1, float u2) { return u1 >= 0.125f && u2 >= 0.2f; };  // seed 1: 0.417, 0.997
    core::Rng rng = rngWhose(2, bonus);
    auto result = CraftManager::applyResult({planks, S::HAND, 2.0f}, player, 0, rng);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.message, "📦 Holzplanke ×3 +Bonus! fertig!");
    EXPECT_EQ(player.itemCount(ItemType::PLANK), 3);
    // Three changes of 1 and not one change of 3: listeners see each piece by itself. The reason
    // is set only while the items are added, and is empty again afterwards.
    ASSERT_EQ(bookings.size(), 3u);
    for (const Booking& b : bookings) {
        EXPECT_EQ(b.type, ItemType::PLANK);
        EXPECT_EQ(b.change, 1);
        EXPECT_EQ(b.reason, "hergestellt");
    }
    EXPECT_EQ(player.inventoryReason, "");
    EXPECT_EQ(player.skills.get(SkillType::CRAFTING).xp, 20 * 50 * 50 + 15);

    rng = rngWhose(1, plain);
    result = CraftManager::applyResult({planks, S::HAND, 2.0f}, player, 0, rng);
    EXPECT_EQ(result.message, "📦 Holzplanke ×2 fertig!");
    EXPECT_EQ(player.itemCount(ItemType::PLANK), 5);

    // An outer reason comes back after the booking.
    game::Player::Reason outer(player, "gekauft");
    rng = rngWhose(1, plain);
    CraftManager::applyResult({planks, S::HAND, 2.0f}, player, 0, rng);
    EXPECT_EQ(player.inventoryReason, "gekauft");
    EXPECT_EQ(bookings.back().reason, "hergestellt");
}

// Output that is not worn goes to the inventory, and its experience depends on the station. For
// linen this differs from a failure: success books 15 to crafting, while a failed weave books 5 to
// weaving. Gear from the same textile bench books to weaving, so the station alone does not decide
// the skill.
TEST_F(ApplyResultTest, OutputExperienceByStation) {
    struct Case {
        RecipeId recipe;
        S station;
        ItemType item;
        SkillType skill;
        int xp;
    };
    const Case cases[] = {
        {RecipeId::BREAD, S::CAMPFIRE, ItemType::BREAD, SkillType::COOKING, 18},
        {RecipeId::LINEN_FABRIC, S::TEXTILE, ItemType::LINEN_FABRIC, SkillType::CRAFTING, 15},
        {RecipeId::GLASS_VIAL, S::ALCHEMY_BENCH, ItemType::GLASS_VIAL, SkillType::ALCHEMY, 20},
        {RecipeId::COAL, S::FURNACE, ItemType::COAL, SkillType::CRAFTING, 15},
        {RecipeId::AXE, S::WORKBENCH, ItemType::AXE, SkillType::CRAFTING, 15},  // a tool not worn
    };
    for (const Case& c : cases) {
        game::Player p(0, 0);
        const CraftingRecipe* recipe = byId(reg, c.recipe);
        core::Rng rng = rngWhose(1, succeeds);
        auto result = CraftManager::applyResult({recipe, c.station, 999.0f}, p, 0, rng);
        EXPECT_FALSE(result.failed);
        EXPECT_EQ(p.itemCount(c.item), recipe->outputCount);  // level 0: no bonus
        EXPECT_TRUE(p.bag.empty());
        int total = 0;
        // Summing over all skills shows that the experience went to the expected skill only, and
        // that nothing was booked twice.
        for (const auto& level : p.skills.levels) total += level.xp;
        EXPECT_EQ(p.skills.get(c.skill).xp, c.xp);
        EXPECT_EQ(total, c.xp);
    }
}

TEST_F(ApplyResultTest, BuildingRecipesNeverFailNorGetABonusAndYieldTheBuilding) {
    const CraftingRecipe* furnace = byId(reg, RecipeId::BUILD_FURNACE);
    ASSERT_TRUE(furnace->isBuilding);
    player.luck = 500;  // would otherwise make a bonus certain
    // Seed 7 starts with 0.076, which would be a miss at crafting level 0 if a building were drawn
    // for. Comparing the next value with that of a fresh generator shows that the draw is skipped
    // altogether, not just ignored.
    core::Rng rng(7);
    auto result = CraftManager::applyResult({furnace, S::HAND, 0.0f}, player, 0, rng);
    EXPECT_EQ(rng.next(), core::Rng(7).next());  // nothing drawn
    EXPECT_FALSE(result.failed);
    // The recipe's `output` serves the message and its icon, while the item handed over is the
    // building itself. Code that counts the result of a building job must not look for `output`.
    EXPECT_EQ(player.itemCount(ItemType::BUILDING_FURNACE), 1);
    EXPECT_EQ(player.itemCount(furnace->output), 0);  // the list icon is not made
    EXPECT_EQ(player.skills.get(SkillType::CRAFTING).xp, 15);
    EXPECT_EQ(result.message, std::string(game::itemInfo(furnace->output).icon) + " " +
                                  game::recipeDisplayName(*furnace) + " ×1 fertig!");

    // A job without recipe books nothing.
    auto none = CraftManager::applyResult({nullptr, S::HAND, 0.0f}, player, 0, rng);
    EXPECT_EQ(none.message, "");
    EXPECT_FALSE(none.failed);
}

// ---- save form ----

class CraftSaveTest : public CraftManagerTest {
protected:
    // Sets up four objects in a fixed order that the tests address by index: benches at 0 and 3, a
    // chest at 1 and a furnace at 2. Saved building jobs find their owner by kind and position, so
    // the world loaded into needs the same layout as the one saved from.
    static std::unique_ptr<game::World> makeWorld() {
        auto w = std::make_unique<game::World>(30, 30, 32, game::World::BareGround{});
        w->objects.clear();
        for (auto [t, x, y] : {std::tuple{game::ObjectType::WORKBENCH, 5, 6}, {game::ObjectType::CHEST, 1, 1},
                               {game::ObjectType::FURNACE, 10, 2}, {game::ObjectType::WORKBENCH, 7, 6}}) {
            w->objects.add(std::make_unique<game::WorldObject>(t, x, y));
        }
        return w;
    }
    // Dereferences without a check, so it is only for the stations at 0, 2 and 3; the chest at
    // index 1 has no manager.
    static CraftManager& managerOf(game::World& w, std::size_t i) { return *w.objects.all()[i]->craftManager; }
};

// A running job is written as station, output item and elapsed time with six decimals, and a
// waiting one without the time; a world object adds its position to the station. No recipe id is
// stored, so loading finds the recipe again from item and station. The times used are exact in
// binary, which allows comparing the floats for equality.
TEST_F(CraftSaveTest, QueuesRoundTrip) {
    CraftManager hand;
    auto world = makeWorld();
    hand.enqueueRestored(byId(reg, RecipeId::PLANK_HAND), S::HAND, 12.5f);
    hand.enqueueRestored(byId(reg, RecipeId::SEED_WHEAT), S::HAND, 0.0f);
    hand.enqueueRestored(nullptr, S::HAND, 3.0f);  // not written
    hand.enqueuePending(byId(reg, RecipeId::SEED_CARROT), S::HAND);
    hand.enqueueRestored(axe, S::WORKBENCH, 1.0f);  // only HAND jobs of this manager are saved
    managerOf(*world, 0).enqueueRestored(axe, S::WORKBENCH, 30.25f);
    managerOf(*world, 0).enqueuePending(byId(reg, RecipeId::HOE), S::WORKBENCH);
    managerOf(*world, 2).enqueueRestored(byId(reg, RecipeId::IRON_INGOT), S::FURNACE, 1.0f);
    managerOf(*world, 3).enqueuePending(byId(reg, RecipeId::GOLD_WATERING_CAN), S::WORKBENCH);  // a shop recipe

    auto texts = game::saveCraftJobs(hand, *world);
    EXPECT_EQ(texts.craftJobs, "HAND|PLANK|12.500000;HAND|SEED_WHEAT|0.000000");
    EXPECT_EQ(texts.pendingJobs, "HAND|SEED_CARROT");
    EXPECT_EQ(texts.buildingCraftJobs, "WORKBENCH,5,6|AXE|30.250000;FURNACE,10,2|IRON_INGOT|1.000000");
    EXPECT_EQ(texts.buildingPendingJobs, "WORKBENCH,5,6|HOE;WORKBENCH,7,6|GOLD_WATERING_CAN");

    CraftManager loadedHand;
    // Loading replaces the hand queue and does not add to it. If this rope survived, the count
    // would be 3 and the saved planks would no longer be first.
    loadedHand.enqueueRestored(rope, S::HAND, 1.0f);  // dropped by the load
    auto loaded = makeWorld();
    game::loadCraftJobs(texts, loadedHand, *loaded, reg);
    ASSERT_EQ(loadedHand.usedSlots(S::HAND), 2);
    EXPECT_EQ(loadedHand.queue(S::HAND)[0].recipe, byId(reg, RecipeId::PLANK_HAND));
    EXPECT_EQ(loadedHand.queue(S::HAND)[0].elapsed, 12.5f);
    EXPECT_EQ(loadedHand.queue(S::HAND)[1].recipe, byId(reg, RecipeId::SEED_WHEAT));
    EXPECT_EQ(loadedHand.pendingJobs(S::HAND)[0].recipe, byId(reg, RecipeId::SEED_CARROT));
    EXPECT_EQ(game::saveCraftJobs(loadedHand, *loaded).buildingCraftJobs, texts.buildingCraftJobs);
    EXPECT_EQ(game::saveCraftJobs(loadedHand, *loaded).buildingPendingJobs, texts.buildingPendingJobs);
    EXPECT_EQ(managerOf(*loaded, 0).queue(S::WORKBENCH)[0].elapsed, 30.25f);
    EXPECT_EQ(managerOf(*loaded, 3).pendingJobs(S::WORKBENCH)[0].recipe, byId(reg, RecipeId::GOLD_WATERING_CAN));
}

// Each element is judged alone, so a bad one is dropped and its neighbours still load. Dropped are
// unknown names, a wrong number of fields, a recipe the station does not have, and positions
// without a matching station. Names are case-sensitive, as `hand` shows. Numbers are read more
// loosely, by their leading part.
TEST_F(CraftSaveTest, UnreadableElementsAreDropped) {
    game::CraftJobTexts texts;
    texts.craftJobs = ";HAND|NO_SUCH_ITEM|1.0;HAND|AXE|1.0;WORKBENCH|PLANK|1.0;HAND|PLANK;HAND|PLANK|1|2;"
                      "HAND|PLANK|7.25abc;HAND|PLANK|abc;HAND|PLANK|1e999;HAND|PLANK|nan;HAND|PLANK|-5.5;;";
    texts.pendingJobs = "HAND|PLANK|1.0;HAND|SEED_POTATO;hand|PLANK";
    texts.buildingCraftJobs = "WORKBENCH,99,99|AXE|1.0;CHEST,1,1|AXE|1.0;WORKBENCH,5|AXE|1.0;"
                              "WORKBENCH,5,6,0|AXE|1.0;WORKBENCH,5,6|BREAD|1.0;FURNACE,10,2|COAL|2.5;"
                              "NOT_A_KIND,5,6|AXE|1.0;WORKBENCH,5x,6|HOE|4";
    texts.buildingPendingJobs = "WORKBENCH,5,6|AXE|1.0;WORKBENCH,5,6|HOE";
    CraftManager hand;
    auto world = makeWorld();
    game::loadCraftJobs(texts, hand, *world, reg);

    // The five that stay are the elements from `7.25abc` on. That text reads as 7.25, while text
    // without a number, one too large for a float, a NaN and a negative time all start at 0. The
    // job is kept in these cases because only its progress is unreadable.
    ASSERT_EQ(hand.usedSlots(S::HAND), 5);
    EXPECT_EQ(hand.queue(S::HAND)[0].elapsed, 7.25f);
    EXPECT_EQ(hand.queue(S::HAND)[1].elapsed, 0.0f);
    EXPECT_EQ(hand.queue(S::HAND)[2].elapsed, 0.0f);
    EXPECT_EQ(hand.queue(S::HAND)[3].elapsed, 0.0f);
    EXPECT_EQ(hand.queue(S::HAND)[4].elapsed, 0.0f);  // no job has run for less than nothing
    EXPECT_EQ(hand.pendingCount(S::HAND), 1);
    EXPECT_EQ(hand.pendingJobs(S::HAND)[0].recipe, byId(reg, RecipeId::SEED_POTATO));
    EXPECT_EQ(hand.active.size(), 1u);

    // The bench at 5,6 gets no BREAD job (bread is baked at the campfire),
    // but the HOE whose x reads as 5 from "5x".
    EXPECT_EQ(managerOf(*world, 0).usedSlots(S::WORKBENCH), 1);
    EXPECT_EQ(managerOf(*world, 0).queue(S::WORKBENCH)[0].recipe, byId(reg, RecipeId::HOE));
    EXPECT_EQ(managerOf(*world, 0).pendingJobs(S::WORKBENCH)[0].recipe, byId(reg, RecipeId::HOE));
    EXPECT_EQ(managerOf(*world, 2).queue(S::FURNACE)[0].recipe, byId(reg, RecipeId::COAL));
    EXPECT_EQ(managerOf(*world, 2).queue(S::FURNACE)[0].elapsed, 2.5f);
    EXPECT_FALSE(managerOf(*world, 3).hasAnyJob());
    EXPECT_EQ(world->objects.all()[1]->craftManager, nullptr);
}

// The lookup needs item and station to match: planks have one recipe by hand and another at the
// carpenter, and the gold sword is found at the blacksmith but not at the workbench. Where two
// lists offer the same item at the same station, the earlier list wins, so the copper necklace
// loads as the quest recipe and not as the jeweler's. Changing the order would change what a saved
// job turns into.
TEST_F(CraftSaveTest, RecipeLookupSearchesBaseThenShopQuestJewelerWood) {
    EXPECT_EQ(game::recipeForJob(reg, ItemType::PLANK, S::HAND), byId(reg, RecipeId::PLANK_HAND));
    EXPECT_EQ(game::recipeForJob(reg, ItemType::PLANK, S::CARPENTER), byId(reg, RecipeId::PLANK_CARPENTER));
    EXPECT_EQ(game::recipeForJob(reg, ItemType::SOUP, S::CAMPFIRE), byId(reg, RecipeId::SOUP));
    EXPECT_EQ(game::recipeForJob(reg, ItemType::COPPER_NECKLACE, S::JEWELRY_BENCH),
              byId(reg, RecipeId::COPPER_NECKLACE_QUEST));
    EXPECT_EQ(game::recipeForJob(reg, ItemType::GOLD_SWORD, S::BLACKSMITH), byId(reg, RecipeId::GOLD_SWORD));
    EXPECT_EQ(game::recipeForJob(reg, ItemType::GOLD_SWORD, S::WORKBENCH), nullptr);
    EXPECT_EQ(game::recipeForJob(reg, game::kNoItem, S::HAND), nullptr);
}

}  // namespace

namespace {

// No skill level runs more jobs side by side than the top slot count; a
// hand-made queue's further running jobs are left out, the waiting ones all
// kept, and jobs naming a station the world lacks dropped among many.
TEST_F(CraftSaveTest, RunningJobsBeyondTheTopSlotCountAreLeftOut) {
    game::CraftJobTexts texts;
    // The elapsed time equals the index, so the values show which jobs were kept: with 0 to 7
    // written and six slots, the last one kept has run 5 s.
    for (int i = 0; i < 8; ++i) texts.craftJobs += std::string(i ? ";" : "") + "HAND|PLANK|" + std::to_string(i);
    for (int i = 0; i < 7; ++i) texts.buildingCraftJobs += "WORKBENCH,5,6|AXE|1;";
    for (int i = 0; i < 2000; ++i) texts.buildingCraftJobs += "WORKBENCH," + std::to_string(i) + ",29|AXE|1;";
    for (int i = 0; i < 10; ++i) texts.buildingPendingJobs += "WORKBENCH,7,6|HOE;";
    CraftManager hand;
    auto world = makeWorld();
    // The result counts only running jobs over the limit: 8 - 6 = 2 by hand and 7 - 6 = 1 at the
    // bench. The 2000 jobs for benches that do not exist and the empty elements after the trailing
    // separators are dropped without being counted.
    EXPECT_EQ(game::loadCraftJobs(texts, hand, *world, reg), 2u + 1u);

    ASSERT_EQ(hand.usedSlots(S::HAND), CraftManager::kMaxSlots);
    EXPECT_EQ(hand.queue(S::HAND)[5].elapsed, 5.0f) << "the first ones are kept";
    EXPECT_EQ(managerOf(*world, 0).usedSlots(S::WORKBENCH), CraftManager::kMaxSlots);
    EXPECT_EQ(managerOf(*world, 3).pendingCount(S::WORKBENCH), 10) << "waiting jobs cost nothing per frame";
    // Ties the loader's limit to the slot rule. If the highest skill level allowed more slots than
    // `kMaxSlots`, a legitimately running job would be lost on load.
    EXPECT_EQ(CraftManager::maxSlots(game::kMaxSkillLevel), CraftManager::kMaxSlots);
}

}  // namespace
