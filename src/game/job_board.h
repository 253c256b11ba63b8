// The job board: farm hands hired for daily work. Each hired job runs once at
// every day change and is paid then from the player's coins; hiring costs
// nothing and cancelling refunds nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/skills.h"

namespace game {

class Player;
class World;
class WorldObject;

// The enumerator names are the save ids.
enum class JobType : int {
    AUTO_WATER,
    AUTO_HARVEST,
    AUTO_WOODCUT,
    AUTO_MINE_COPPER,
    AUTO_MINE_SILVER,
    AUTO_MINE_GOLD,
    AUTO_HUNT,
    AUTO_TREASURE,
    AUTO_STABLE,
    AUTO_FISH,
    AUTO_MILL,
};

inline constexpr int kJobTypeCount = 11;
// What the id lookup gives for a text that names no job type.
inline constexpr JobType kNoJobType = static_cast<JobType>(kJobTypeCount);

struct JobTypeInfo {
    char const* id;
    char const* nameKey;
    char const* nameDe;
    char const* icon;
    char const* descKey;
    char const* descDe;
    int cost;      // coins per run, or per thing handled when perTile is set
    bool perTile;
};

// One row per job type, in JobType order.
extern const JobTypeInfo kJobInfos[kJobTypeCount];

// The type's row; any value outside the table gives the AUTO_WATER row.
JobTypeInfo const& jobTypeInfo(JobType type);
// The row's name and description in the current language.
std::string jobTypeName(JobType type);
std::string jobTypeDescription(JobType type);
// The type whose save id equals the text exactly; kNoJobType when none does.
JobType jobTypeFromId(std::string const& id);

// Which barn the stable hands serve: 0 cow barn, 1 pig barn, 2 sheep pen,
// 3 horse stable when it is finished, its trough bought and animals of its
// kind live in it; -1 for every other object.
int stableKind(WorldObject const& object);

// Save words "ONCE", "TIMES", "INFINITE".
enum class RepeatMode : int { ONCE, TIMES, INFINITE };

// One hired job.
struct BoardJob {
    JobType type = JobType::AUTO_WATER;
    RepeatMode mode = RepeatMode::ONCE;
    int runs = 1;  // runs ordered for a TIMES job; 1 otherwise
    int done = 0;  // runs made so far
    bool active = true;  // cleared when a run could not be paid

    // All runs made: ONCE after one, TIMES after `runs`; INFINITE never.
    bool finished() const;
    // The board's label of the runs left: "3× übrig", "∞", "1×", "Fertig".
    std::string remainingRuns() const;

    // "AUTO_WATER|TIMES|5|2|1": id, mode word, runs, done, active.
    std::string serialize() const;
    // False, leaving *out unchanged, for fewer than five fields, an unknown
    // id or a negative count. An unknown mode word reads as ONCE, a count
    // without digits as 0.
    static bool deserialize(std::string const& text, BoardJob* out);
};

// The report of one job on one day; the play screen shows it as a banner.
struct JobResult {
    JobType type = JobType::AUTO_WATER;
    bool ok = true;  // false only when the job was cancelled for lack of coins
    int cost = 0;    // coins paid
    std::string text;
};

class JobBoard {
public:
    // Hired jobs in hiring order; the board screen lists them directly.
    std::vector<BoardJob> jobs;

    // How many things the job would handle on the world today.
    int countAffectedTiles(JobType type, World const& world) const;
    // Coins one run costs today; discount is the player's jobCostDiscount().
    // A run with anything to pay never costs less than 1 coin.
    int calculateCost(JobType type, World const& world, float discount) const;
    // The same for a count of affected things already taken (used only by
    // per-tile types), so a caller pricing every type counts each once.
    static int costFor(JobType type, int tiles, float discount);

    // The entries the board holds at most: managementLevel / 10 + 4.
    static int maxJobs(int managementLevel);
    // Refused (false, nothing changed) when the board holds maxJobs entries
    // or already an active job of the type.
    bool addJob(BoardJob const& job, int managementLevel);
    // Removes every entry of the job's type, active or not.
    void cancelJob(BoardJob const& job);

    // The jobs' save texts joined by ";".
    std::string serialize() const;
    // Replaces the list; unreadable pieces are skipped, and so is what hiring
    // never makes: a second active job of a type, and any entry beyond
    // maxJobs(managementLevel). Returns how many readable pieces were left out.
    std::size_t deserialize(std::string const& text, int managementLevel = kMaxSkillLevel);

    // The day change: bills and runs every due job in board order, then drops
    // the finished and the unpaid ones. One report per due job. The work's
    // luck (which trees, how many fish, ...) is drawn from rng.
    std::vector<JobResult> executeDailyJobs(Player& player, World& world, core::Rng& rng);
    // One run of the work, unpaid; returns the report line.
    std::string executeJob(JobType type, Player& player, World& world, core::Rng& rng);
    std::string mineOre(World& world, Player& player, ObjectType rockKind, ItemType ore, char const* icon,
                        std::string const& oreName, int maxRocks, core::Rng& rng);
    std::string huntAnimals(World& world, Player& player, int maxKills, core::Rng& rng);
};

}  // namespace game
