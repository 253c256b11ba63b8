// Crafting queues: per crafting station, the jobs running side by side and
// the jobs waiting for a free slot. The game view owns one for crafting by
// hand; every crafting-station object owns one for its own station.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_registry.h"
#include "game/player.h"
#include "game/skills.h"

namespace game {

class World;

struct CraftJob {
    const CraftingRecipe* recipe = nullptr;  // owned by the recipe registry; null never finishes
    CraftingStation station = CraftingStation::HAND;
    float elapsed = 0.0f;  // seconds the job has run

    // elapsed / craftSeconds in 0..1; 1 without recipe or craft time.
    float progress() const;
    bool isDone() const;
    // A finished job is owed to the player, so it cannot be cancelled.
    bool cancellable() const { return !isDone(); }
    // Finished gear still in its queue: update hands it over only once the
    // bag has room for it.
    bool waitsForRoom() const;
};

class CraftManager {
public:
    struct CraftResult {
        std::string message;  // finished or failed text for the banner and the log
        bool failed = false;  // the material is lost
        std::string levelUp;  // skill level-up text, empty when no level was gained
    };

    // The most parallel active jobs any skill level gives.
    static constexpr int kMaxSlots = 6;
    // Parallel active jobs at a skill level: level / 20 + 1, within 1..kMaxSlots.
    static int maxSlots(int skillLevel);
    // The skill whose level sets a station's slots: JEWELRY at the jewelry
    // bench, ALCHEMY at the alchemy bench, WEAVING at the textile bench,
    // CRAFTING everywhere else.
    static SkillType stationSkill(CraftingStation station);
    // maxSlots of the station's skill level.
    static int slotsFor(CraftingStation station, const Skills& skills);

    // A station without jobs reads as an empty queue.
    const std::deque<CraftJob>& queue(CraftingStation station) const;
    const std::deque<CraftJob>& pendingJobs(CraftingStation station) const;
    const CraftJob* activeJob(CraftingStation station) const;  // first active job or null
    int usedSlots(CraftingStation station) const;
    int pendingCount(CraftingStation station) const;
    bool hasAnyJob() const;

    // Starts a job unless the station already runs maxSlots(skillLevel) jobs.
    bool enqueue(const CraftingRecipe* recipe, CraftingStation station, int skillLevel);
    // Files a paid job behind the running ones; no limit.
    void enqueuePending(const CraftingRecipe* recipe, CraftingStation station);
    // Loading: an active job with its elapsed time, ignoring the slot limit.
    void enqueueRestored(const CraftingRecipe* recipe, CraftingStation station, float elapsed);
    void enqueuePendingRestored(const CraftingRecipe* recipe, CraftingStation station);

    // Drops the active job at index (nothing is refunded); waiting jobs then
    // move up into the free slots. False, changing nothing, for a bad
    // station or index and for a finished job (see CraftJob::cancellable).
    bool cancelJob(CraftingStation station, int index, const Skills& skills);
    // Drops the station's active and waiting jobs.
    void cancelAll(CraftingStation station);
    // Drops the station's waiting jobs and its running ones that are not
    // finished; finished jobs stay in their place until update hands them over.
    void cancelUnfinished(CraftingStation station);

    // Advances every active job by dt and returns the finished ones, station
    // by station in queue order. Afterwards waiting jobs move up while their
    // station runs fewer jobs than its slot limit (slotsFor the skills);
    // a job that moved up gets no time in this call. Only gearRoom finished
    // jobs that make gear are returned: the others stay in their place,
    // done, until a later call finds room in the bag for them.
    std::vector<CraftJob> update(float dt, const Skills& skills, std::size_t gearRoom = kMaxBagPieces);
    // Catch-up over the time the game was closed: per station, steps to the
    // next finishing job, one waiting job moving up per step while the
    // station runs fewer than kMaxSlots jobs, until the time or the jobs run
    // out. Gear jobs beyond gearRoom stay done in their queue as in update.
    std::vector<CraftJob> simulateOffline(float seconds, std::size_t gearRoom = kMaxBagPieces);

    // Books a finished job for the player: failure, rolled gear into the bag
    // or the output (with a possible bonus piece) into the inventory, skill
    // experience, and the banner texts. Draws from rng.
    static CraftResult applyResult(const CraftJob& job, Player& player, int completedQuests, core::Rng& rng);

    // Only stations with a non-empty queue have an entry.
    std::map<CraftingStation, std::deque<CraftJob>> active;
    std::map<CraftingStation, std::deque<CraftJob>> pending;

private:
    // Moves waiting jobs of the station up while fewer than limit run.
    void fillSlots(CraftingStation station, int limit);
};

// The queues in their save form, one text per save key: craft_jobs and
// pending_jobs hold the hand jobs of the game view's manager, building_craft_jobs
// and building_pending_jobs the jobs of every station object of the world.
struct CraftJobTexts {
    std::string craftJobs;
    std::string pendingJobs;
    std::string buildingCraftJobs;
    std::string buildingPendingJobs;
};

CraftJobTexts saveCraftJobs(const CraftManager& hand, const World& world);
// Drops the hand jobs, then restores every element whose item, station,
// object and recipe are found; the rest is dropped without a message. Runs
// after the world of the slot is restored. A running job beyond a queue's
// kMaxSlots is left out too; returns how many were.
std::size_t loadCraftJobs(const CraftJobTexts& texts, CraftManager& hand, World& world, const ItemRegistry& registry);
// The first recipe making output at station: base list, then the shop,
// quest, jeweler and wood lists, whether unlocked or not. Null if none.
const CraftingRecipe* recipeForJob(const ItemRegistry& registry, ItemType output, CraftingStation station);

}  // namespace game
