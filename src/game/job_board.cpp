// The job types, hiring and cancelling, today's prices and the board's save text.
#include "game/job_board.h"

#include <algorithm>
#include <climits>

#include "core/fields.h"
#include "core/strings.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

// The row index is the JobType value, so the rows must stay in enumerator order. The first field
// is written into saves and looked up again on loading, so renaming it makes stored jobs of that
// type unreadable. The last two fields are the cost and whether it is charged per tile.
const JobTypeInfo kJobInfos[kJobTypeCount] = {
    {"AUTO_WATER", "job.water", "Bewässerung", "💧", "job.water_desc", "Gießt alle Felder einmal pro Tag", 2, true},
    {"AUTO_HARVEST", "job.harvest", "Ernte-Helfer", "🌾", "job.harvest_desc", "Erntet alle reifen Felder ein", 3,
     true},
    {"AUTO_WOODCUT", "job.woodcut", "Holzfäller", "🪓", "job.woodcut_desc", "Fällt bis zu 5 Bäume pro Tag", 30,
     false},
    {"AUTO_MINE_COPPER", "job.mine_copper", "Kupfer-Bergbau", "🟠", "job.mine_copper_desc",
     "Baut bis zu 3 Kupfererz-Felsen ab", 40, false},
    {"AUTO_MINE_SILVER", "job.mine_silver", "Silber-Bergbau", "🔘", "job.mine_silver_desc",
     "Baut bis zu 3 Silbererz-Felsen ab", 60, false},
    {"AUTO_MINE_GOLD", "job.mine_gold", "Gold-Bergbau", "🟡", "job.mine_gold_desc",
     "Baut bis zu 3 Golderz-Felsen ab", 90, false},
    {"AUTO_HUNT", "job.hunt", "Jägerin", "🏹", "job.hunt_desc", "Erlegt bis zu 3 Wildtiere pro Tag", 50, false},
    {"AUTO_TREASURE", "job.treasure", "Schatzsucher", "🗺", "job.treasure_desc", "Findet eine Schatztruhe pro Tag",
     1000, false},
    {"AUTO_STABLE", "job.stable", "Stallarbeiter", "🐄", "job.stable_desc", "Füllt Heu + Wasser in allen Ställen auf",
     50, false},
    {"AUTO_FISH", "job.fish", "Angler", "🎣", "job.fish_desc", "Fängt 2-4 Fische pro Tag", 35, false},
    {"AUTO_MILL", "job.mill", "Mühlarbeiter", "🌬", "job.mill_desc", "Füllt Weizen in alle Mühlen, sammelt Mehl ein",
     80, false},
};

namespace {

// Guards every use of a JobType as an index, since the enum may hold kNoJobType or another value
// without a row.
bool inTable(JobType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kJobTypeCount;
}

// Takes a plain function pointer, so the tests passed in must be lambdas without captures.
int countObjects(World const& world, int limit, bool (*take)(WorldObject const&)) {
    int n = 0;
    for (auto const& o : world.objects.all()) {
        // Checked before each object, so the scan ends as soon as the cap is reached. INT_MAX in
        // effect means no cap.
        if (n >= limit) break;
        if (take(*o)) ++n;
    }
    return n;
}

// The living creatures the hunters' job takes.
int countHunted(Wildlife const& wildlife) {
    // Dead creatures are left out, and the total is not capped; countAffectedTiles limits it to 3.
    int n = 0;
    for (auto const& c : wildlife.all())
        if (creatureKind(c->kind).hunted && !c->dead) ++n;
    return n;
}

}  // namespace

// Returns 0 to 3 for a finished stable with troughs and at least one animal of its own kind,
// otherwise -1. Because 0 is a valid kind, callers must test for >= 0 and not for truth.
int stableKind(WorldObject const& o) {
    if (!o.isConstructed()) return -1;
    switch (o.type) {
    case ObjectType::COW_BARN: return o.pen.troughs && !o.cows.empty() ? 0 : -1;
    case ObjectType::PIG_BARN: return o.pen.troughs && !o.pigs.empty() ? 1 : -1;
    case ObjectType::SHEEP_PEN: return o.pen.troughs && !o.sheep.empty() ? 2 : -1;
    case ObjectType::HORSE_STABLE: return o.pen.troughs && !o.horses.empty() ? 3 : -1;
    default: return -1;
    }
}

// Always returns a valid row, falling back to row 0 for an unknown type. Code that must tell the
// two apart has to call inTable first, as costFor does.
JobTypeInfo const& jobTypeInfo(JobType type) { return kJobInfos[inTable(type) ? static_cast<int>(type) : 0]; }

std::string jobTypeName(JobType type) {
    JobTypeInfo const& row = jobTypeInfo(type);
    return i18n::tr(row.nameKey, row.nameDe);
}

std::string jobTypeDescription(JobType type) {
    JobTypeInfo const& row = jobTypeInfo(type);
    return i18n::tr(row.descKey, row.descDe);
}

// The comparison is exact and case-sensitive, and the row index found is itself the enum value.
JobType jobTypeFromId(std::string const& id) {
    for (int i = 0; i < kJobTypeCount; ++i)
        if (id == kJobInfos[i].id) return static_cast<JobType>(i);
    return kNoJobType;
}

// The active flag plays no part. A TIMES job with 3 runs is finished once done reaches 3, one with
// 0 runs is finished at once, and INFINITE never is.
bool BoardJob::finished() const {
    switch (mode) {
    case RepeatMode::ONCE: return done >= 1;
    case RepeatMode::TIMES: return done >= runs;
    default: return false;
    }
}

std::string BoardJob::remainingRuns() const {
    switch (mode) {
    case RepeatMode::TIMES:
        // Widening before the subtraction prevents int overflow, and the lower bound hides a done
        // count above runs. 5 runs with 2 done shows 3.
        return i18n::tr("job.remaining", "{{a}}× übrig",
                        {{"a", core::intField(std::max(0LL, static_cast<long long>(runs) - done))}});
    case RepeatMode::INFINITE: return "∞";
    case RepeatMode::ONCE: return done <= 0 ? std::string("1×") : i18n::tr("job.done", "Fertig");
    default: return std::string();
    }
}

// Writes five fields parted by '|', for example "AUTO_HUNT|TIMES|5|2|1" for an active job with 2
// of 5 runs done. The order must match the indexes in deserialize.
std::string BoardJob::serialize() const {
    char const* word = mode == RepeatMode::TIMES ? "TIMES" : mode == RepeatMode::INFINITE ? "INFINITE" : "ONCE";
    return std::string(jobTypeInfo(type).id) + "|" + word + "|" + core::intField(runs) + "|" + core::intField(done) +
           "|" + (active ? "1" : "0");
}

// All checks come before the first write to out, so a rejected text leaves the caller's job
// unchanged.
bool BoardJob::deserialize(std::string const& text, BoardJob* out) {
    std::vector<std::string> f = core::splitLines(text, '|');
    // More than five fields are accepted, and the extra ones are ignored.
    if (f.size() < 5) return false;
    JobType type = jobTypeFromId(f[0]);
    if (type == kNoJobType) return false;
    // A field without digits reads as 0; a negative count is not a job.
    int runs = 0;
    int done = 0;
    if (core::readInt(f[2], 0, INT_MAX, &runs) == core::FieldRead::OutOfRange) return false;
    if (core::readInt(f[3], 0, INT_MAX, &done) == core::FieldRead::OutOfRange) return false;
    out->type = type;
    // Any unknown word becomes ONCE, the same fallback that serialize uses.
    out->mode = f[1] == "TIMES" ? RepeatMode::TIMES : f[1] == "INFINITE" ? RepeatMode::INFINITE : RepeatMode::ONCE;
    out->runs = runs;
    out->done = done;
    out->active = f[4] == "1";
    return true;
}

// Despite the name, the count is of tiles, objects or creatures depending on the job. Only the two
// farm jobs use it for their price, through calculateCost.
int JobBoard::countAffectedTiles(JobType type, World const& world) const {
    auto farmTilesIn = [&](std::initializer_list<FarmState> states) {
        int n = 0;
        for (auto const& [key, tile] : world.farmTiles)
            if (std::find(states.begin(), states.end(), tile.state) != states.end()) ++n;
        return n;
    };
    switch (type) {
    case JobType::AUTO_WATER: return farmTilesIn({FarmState::PLANTED, FarmState::GROWING, FarmState::DRY});
    case JobType::AUTO_HARVEST: return farmTilesIn({FarmState::GROWN});
    case JobType::AUTO_WOODCUT:
        return countObjects(world, 5, [](WorldObject const& o) {
            return (o.type == ObjectType::TREE || o.type == ObjectType::FIR_TREE) && o.hitsLeft > 0 &&
                   o.growthStage > 1;
        });
    case JobType::AUTO_MINE_COPPER:
        return countObjects(world, 3,
                            [](WorldObject const& o) { return o.type == ObjectType::COPPER_ROCK && o.hitsLeft > 0; });
    case JobType::AUTO_MINE_SILVER:
        return countObjects(world, 3,
                            [](WorldObject const& o) { return o.type == ObjectType::SILVER_ROCK && o.hitsLeft > 0; });
    case JobType::AUTO_MINE_GOLD:
        return countObjects(world, 3,
                            [](WorldObject const& o) { return o.type == ObjectType::GOLD_ROCK && o.hitsLeft > 0; });
    // The cap matches the three animals a day named in the job's description.
    case JobType::AUTO_HUNT: return std::min(3, countHunted(world.wildlife));
    // This and the fishing job return fixed numbers without looking at the world.
    case JobType::AUTO_TREASURE: return 1;
    case JobType::AUTO_STABLE:
        return countObjects(world, INT_MAX, [](WorldObject const& o) { return stableKind(o) >= 0; });
    case JobType::AUTO_FISH: return 3;
    case JobType::AUTO_MILL:
        return countObjects(world, INT_MAX, [](WorldObject const& o) { return o.type == ObjectType::WINDMILL; });
    default: return 0;
    }
}

// Scans the world only for jobs priced per tile; for the rest costFor ignores the tile count, so 0
// is passed.
int JobBoard::calculateCost(JobType type, World const& world, float discount) const {
    if (!inTable(type)) return 0;
    return costFor(type, jobTypeInfo(type).perTile ? countAffectedTiles(type, world) : 0, discount);
}

// Watering 12 tiles at 2 coins is 24, and a discount of 0.25 makes it 18. The discount is a
// fraction, not a percentage.
int JobBoard::costFor(JobType type, int tiles, float discount) {
    if (!inTable(type)) return 0;
    JobTypeInfo const& row = jobTypeInfo(type);
    // The product is formed in 64 bits, so a large tile count cannot overflow, and a negative
    // count is treated as 0.
    long long const base =
        row.perTile ? static_cast<long long>(row.cost) * std::max(0, tiles) : static_cast<long long>(row.cost);
    // Must precede the one-coin floor below; otherwise a per-tile job with no tiles would cost 1
    // instead of 0.
    if (base <= 0) return 0;
    float price = (1.0f - discount) * static_cast<float>(base);
    // Below 1 (a discount of 1 or more) the floor of one coin applies; the
    // comparison also keeps the conversion in the int range.
    if (!(price >= 1.0f)) return 1;
    // 2147483520 is the largest float below 2^31. Converting a larger float to int would be
    // undefined, so the price is capped.
    if (price >= 2147483520.0f) return INT_MAX;
    // Fractions are dropped: fishing at 35 with a discount of 0.25 is 26.25 and costs 26.
    return static_cast<int>(price);
}

// Integer division adds one slot per ten full levels to the base of 4: level 25 gives 6, and a
// negative level gives 4.
int JobBoard::maxJobs(int managementLevel) { return std::max(0, managementLevel) / 10 + 4; }

namespace {

// Shared by hiring and loading, so both keep the same rules: the slot limit and at most one active
// job per type.
bool takesJob(std::vector<BoardJob> const& jobs, BoardJob const& job, int managementLevel) {
    // Inactive jobs take up slots too, since the whole list is counted.
    if (static_cast<long long>(jobs.size()) >= JobBoard::maxJobs(managementLevel)) return false;
    for (BoardJob const& j : jobs)
        if (j.type == job.type && j.active && job.active) return false;
    return true;
}

}  // namespace

bool JobBoard::addJob(BoardJob const& job, int managementLevel) {
    // Hiring checks every job for its type, whatever its own state.
    BoardJob hired = job;
    // Set only on the copy used for the check. The job is stored below with its own flag, so an
    // inactive job is still refused while an active one of its type exists.
    hired.active = true;
    if (!takesJob(jobs, hired, managementLevel)) return false;
    jobs.push_back(job);
    return true;
}

// Matches by type alone, so every entry of that type goes, active or not; the other fields of the
// argument are ignored.
void JobBoard::cancelJob(BoardJob const& job) {
    std::erase_if(jobs, [&](BoardJob const& j) { return j.type == job.type; });
}

std::string JobBoard::serialize() const {
    std::string out;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The separator goes only between jobs, so an empty board gives an empty string.
        if (i) out += ';';
        out += jobs[i].serialize();
    }
    return out;
}

// Returns how many readable jobs were refused by takesJob. Pieces that cannot be parsed are
// skipped and not counted.
std::size_t JobBoard::deserialize(std::string const& text, int managementLevel) {
    // Clearing comes first, so even an empty text replaces the old board.
    jobs.clear();
    if (text.empty()) return 0;
    std::size_t leftOut = 0;
    for (std::string const& piece : core::splitLines(text, ';')) {
        BoardJob job;
        if (!BoardJob::deserialize(piece, &job)) continue;
        // Each piece is tested against the jobs already taken, so earlier entries win when slots
        // run out or two active jobs share a type.
        if (takesJob(jobs, job, managementLevel))
            jobs.push_back(job);
        else
            ++leftOut;
    }
    return leftOut;
}

}  // namespace game
