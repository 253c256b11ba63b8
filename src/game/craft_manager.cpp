// Crafting queues: advancing jobs, the offline catch-up, booking a finished
// job for the player, and the save form of the queues.
#include "game/craft_manager.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <memory>
#include <unordered_map>

#include "core/fields.h"
#include "core/rng.h"
#include "core/strings.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/items/building_item.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/stat_roll.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// One shared empty queue lets queue() and pendingJobs() return a reference for a station without
// an entry, and lets them stay const instead of adding one to the map.
const std::deque<CraftJob>& emptyQueue() {
    static const std::deque<CraftJob> kEmpty;
    return kEmpty;
}

// What applyResult needs of a station besides its verb.
struct StationRules {
    // A pointer to a member of Skills, called in applyResult as (skills.*rules.missChance)().
    float (Skills::*missChance)() const;
    SkillType failSkill;
    int failXp;
    // A free function instead of a member pointer, because the weaving bonus is worked out here
    // from the level.
    float (*bonusChance)(const Skills&);
    // Paid for stacked goods and building items; the gear pair below is paid for a piece that goes
    // into the bag.
    SkillType outputSkill;
    int outputXp;
    SkillType gearSkill;
    int gearXp;
};

float craftBonus(const Skills& s) { return s.craftBonusChance(); }
// Each weaving level adds 0.3 percent, so level 50 gives 0.15.
float weavingBonus(const Skills& s) { return static_cast<float>(s.level(SkillType::WEAVING)) * 0.003f; }
float cookingBonus(const Skills& s) { return s.cookingBonusChance(); }
float jewelryBonus(const Skills& s) { return s.jewelryBonusChance(); }
float alchemyBonus(const Skills& s) { return s.alchemyBonusChance(); }

StationRules stationRules(CraftingStation station) {
    using S = SkillType;
    // The values follow the field order of StationRules, so a reordered field must be reordered in
    // each row. The textile row shows why goods and gear are kept apart: a failure gives 5
    // WEAVING, cloth goods 15 CRAFTING and a worn piece 18 WEAVING. Stations without a row of
    // their own, the hand among them, use the default.
    switch (station) {
    case CraftingStation::FURNACE:
        return {&Skills::missChanceSmelting, S::CRAFTING, 4, craftBonus, S::CRAFTING, 15, S::CRAFTING, 15};
    case CraftingStation::TEXTILE:
        return {&Skills::missChanceWeaving, S::WEAVING, 5, weavingBonus, S::CRAFTING, 15, S::WEAVING, 18};
    case CraftingStation::CAMPFIRE:
        return {&Skills::missChanceCooking, S::COOKING, 5, cookingBonus, S::COOKING, 18, S::CRAFTING, 15};
    case CraftingStation::JEWELRY_BENCH:
        return {&Skills::missChanceJewelry, S::JEWELRY, 6, jewelryBonus, S::JEWELRY, 20, S::JEWELRY, 20};
    case CraftingStation::ALCHEMY_BENCH:
        return {&Skills::missChanceAlchemy, S::ALCHEMY, 6, alchemyBonus, S::ALCHEMY, 20, S::ALCHEMY, 20};
    default:
        return {&Skills::missChanceCrafting, S::CRAFTING, 4, craftBonus, S::CRAFTING, 15, S::CRAFTING, 15};
    }
}

// The word for the work of a station in the failure text.
std::string stationVerb(CraftingStation station) {
    switch (station) {
    case CraftingStation::FURNACE: return i18n::tr("craft.smelt", "Schmelze");
    case CraftingStation::TEXTILE: return i18n::tr("craft.weave", "Weben");
    case CraftingStation::CAMPFIRE: return i18n::tr("craft.cook", "Kochen");
    case CraftingStation::JEWELRY_BENCH: return i18n::tr("craft.forge", "Schmieden");
    case CraftingStation::ALCHEMY_BENCH: return i18n::tr("craft.brew", "Brauen");
    default: return i18n::tr("craft.making", "Herstellung");
    }
}

// Decides whether the result is a single rolled piece in the bag or a counted item. Buildings and
// things without an equip slot are not gear, and a tool is gear only if its slot is WEAPON.
bool isGear(const CraftingRecipe& recipe) {
    const ItemInfo& info = itemInfo(recipe.output);
    if (info.equipSlot == kNoEquipSlot || recipe.isBuilding) return false;
    return !info.isTool || info.equipSlot == EquipSlot::WEAPON;
}

// Whether a finished job waits in its queue: it makes gear and the bag has
// no room left for it. Otherwise a gear job takes one place of the room.
bool holdsForRoom(const CraftJob& job, std::size_t& gearRoom) {
    // The recipe is dereferenced, so callers ask only about finished jobs, which have one.
    // gearRoom is counted down by reference across jobs: with room for 1 and two finished pieces,
    // the first leaves and the second waits.
    if (!isGear(*job.recipe)) return false;
    if (gearRoom == 0) return true;
    --gearRoom;
    return false;
}

// A leading decimal number of seconds; 0 for a text that starts with none,
// and for a negative, unbounded or undefined time.
float leadingSeconds(const std::string& text) {
    float v = 0.0f;
    return core::readFloat(text, 0.0f, FLT_MAX, &v) == core::FieldRead::Ok ? v : 0.0f;
}

// Six decimals, "%f" with a point.
std::string secondsText(float elapsed) { return core::fixedField(elapsed, 6); }

// The comma separates exactly three parts, which StationsByTile::find splits again; the type id
// must therefore hold no comma, "|" or ";".
std::string objectKey(const WorldObject& object) {
    return std::string(objectTypeId(object.type)) + "," + core::intField(object.x()) + "," + core::intField(object.y());
}

// A coordinate of an object key; 0 without digits or outside int.
int keyCoordinate(const std::string& text) {
    int v = 0;
    return core::readInt(text, INT_MIN, INT_MAX, &v) == core::FieldRead::Ok ? v : 0;
}

// The world's crafting stations by anchor tile, gathered once per load so
// that each saved job finds its station without a walk over the objects.
class StationsByTile {
public:
    explicit StationsByTile(const World& world) {
        // The map keeps plain pointers to objects the world owns, so it must not outlive a change
        // to the world's object list.
        for (const auto& object : world.objects.all())
            if (object != nullptr && object->craftManager != nullptr)
                stations_.emplace(tileKey(object->x(), object->y()), object.get());  // the first one stays
    }

    // The station an object key ("WORKBENCH,12,40") names, or null.
    WorldObject* find(const std::string& key) const {
        std::vector<std::string> parts = core::split(key, ',');
        if (parts.size() != 3) return nullptr;
        ObjectType type = objectTypeFromId(parts[0].c_str());
        if (type == kNoObjectType) return nullptr;
        // The type is compared as well as the tile, so a job saved for one kind of station is not
        // given to another kind standing on the same tile.
        auto it = stations_.find(tileKey(keyCoordinate(parts[1]), keyCoordinate(parts[2])));
        return it != stations_.end() && it->second->type == type ? it->second : nullptr;
    }

private:
    std::unordered_map<std::uint64_t, WorldObject*> stations_;
};

void appendElement(std::string& list, const std::string& element) {
    if (!list.empty()) list += ';';
    list += element;
}

// Calls fn(parts) for every non-empty element of a ";" list split at "|".
template <typename Fn>
void forEachElement(const std::string& list, Fn fn) {
    for (const std::string& element : core::split(list, ';')) {
        if (element.empty()) continue;
        fn(core::split(element, '|'));
    }
}

}  // namespace

float CraftJob::progress() const {
    // A missing recipe shows a full bar here, although isDone reports such a job as not done.
    if (recipe == nullptr || recipe->craftSeconds <= 0.0f) return 1.0f;
    return std::clamp(elapsed / recipe->craftSeconds, 0.0f, 1.0f);
}

// A job without a recipe is never done, so update and simulateOffline do not hand it out as
// finished.
bool CraftJob::isDone() const { return recipe != nullptr && elapsed >= recipe->craftSeconds; }

// After an update a finished gear job still in the queue is one that found no room, since the
// others have been taken out.
bool CraftJob::waitsForRoom() const { return isDone() && isGear(*recipe); }

// One slot for levels 0 to 19 and one more for every 20 levels: level 45 gives 45 / 20 + 1 = 3.
// The clamp keeps the result between 1 and kMaxSlots.
int CraftManager::maxSlots(int skillLevel) { return std::clamp(skillLevel / 20 + 1, 1, kMaxSlots); }

// This skill sets the number of slots only. It can differ from the one that earns experience: a
// campfire's slots follow CRAFTING, while its dishes pay COOKING.
SkillType CraftManager::stationSkill(CraftingStation station) {
    switch (station) {
    case CraftingStation::JEWELRY_BENCH: return SkillType::JEWELRY;
    case CraftingStation::ALCHEMY_BENCH: return SkillType::ALCHEMY;
    case CraftingStation::TEXTILE: return SkillType::WEAVING;
    default: return SkillType::CRAFTING;
    }
}

int CraftManager::slotsFor(CraftingStation station, const Skills& skills) {
    return maxSlots(skills.level(stationSkill(station)));
}

const std::deque<CraftJob>& CraftManager::queue(CraftingStation station) const {
    auto it = active.find(station);
    return it == active.end() ? emptyQueue() : it->second;
}

const std::deque<CraftJob>& CraftManager::pendingJobs(CraftingStation station) const {
    auto it = pending.find(station);
    return it == pending.end() ? emptyQueue() : it->second;
}

const CraftJob* CraftManager::activeJob(CraftingStation station) const {
    const auto& q = queue(station);
    return q.empty() ? nullptr : &q.front();
}

int CraftManager::usedSlots(CraftingStation station) const { return static_cast<int>(queue(station).size()); }

int CraftManager::pendingCount(CraftingStation station) const { return static_cast<int>(pendingJobs(station).size()); }

bool CraftManager::hasAnyJob() const {
    for (const auto& [station, q] : active) {
        if (!q.empty()) return true;
    }
    for (const auto& [station, q] : pending) {
        if (!q.empty()) return true;
    }
    return false;
}

// Refuses when the running queue is full and files nothing; a caller that wants the job to wait
// uses enqueuePending, which has no limit.
bool CraftManager::enqueue(const CraftingRecipe* recipe, CraftingStation station, int skillLevel) {
    auto& q = active[station];
    if (static_cast<int>(q.size()) >= maxSlots(skillLevel)) return false;
    q.push_back({recipe, station, 0.0f});
    return true;
}

void CraftManager::enqueuePending(const CraftingRecipe* recipe, CraftingStation station) {
    pending[station].push_back({recipe, station, 0.0f});
}

// Skips the slot check of enqueue, so the caller must count the slots itself, as loadCraftJobs
// does.
void CraftManager::enqueueRestored(const CraftingRecipe* recipe, CraftingStation station, float elapsed) {
    active[station].push_back({recipe, station, elapsed});
}

void CraftManager::enqueuePendingRestored(const CraftingRecipe* recipe, CraftingStation station) {
    enqueuePending(recipe, station);
}

void CraftManager::fillSlots(CraftingStation station, int limit) {
    auto waiting = pending.find(station);
    if (waiting == pending.end()) return;
    // Jobs go from the front of the waiting queue to the back of the running one, so they start in
    // the order they were filed. The number of used slots is read anew for each job.
    while (!waiting->second.empty() && usedSlots(station) < limit) {
        active[station].push_back(waiting->second.front());
        waiting->second.pop_front();
    }
    // This erase invalidates iterators to the pending entry, so no caller may loop over pending
    // while calling here.
    if (waiting->second.empty()) pending.erase(waiting);
}

bool CraftManager::cancelJob(CraftingStation station, int index, const Skills& skills) {
    auto it = active.find(station);
    if (it == active.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
    // The index counts running jobs only, and one that is not cancellable stays. Nothing is paid
    // back here; the result only tells the caller whether the job went.
    if (!it->second[static_cast<std::size_t>(index)].cancellable()) return false;
    it->second.erase(it->second.begin() + index);
    // An empty entry is dropped first, after which the iterator is dead; fillSlots looks the
    // station up afresh and makes a new entry if a waiting job moves up.
    if (it->second.empty()) active.erase(it);
    fillSlots(station, slotsFor(station, skills));
    return true;
}

void CraftManager::cancelAll(CraftingStation station) {
    active.erase(station);
    pending.erase(station);
}

void CraftManager::cancelUnfinished(CraftingStation station) {
    pending.erase(station);
    auto it = active.find(station);
    if (it == active.end()) return;
    // Waiting jobs all go, while running ones that are not cancellable keep their place and order.
    std::erase_if(it->second, [](const CraftJob& job) { return job.cancellable(); });
    if (it->second.empty()) active.erase(it);
}

// All running jobs of all stations advance side by side by the full dt. gearRoom is a budget for
// this one call, shared by the stations in map order, so it must be the bag's free places at the
// time of the call. The returned jobs have left their queues and still have to be booked through
// applyResult.
std::vector<CraftJob> CraftManager::update(float dt, const Skills& skills, std::size_t gearRoom) {
    std::vector<CraftJob> finished;
    for (auto it = active.begin(); it != active.end();) {
        auto& q = it->second;
        for (auto job = q.begin(); job != q.end();) {
            job->elapsed += dt;
            // holdsForRoom uses up a place when it lets gear go, so it may run only once per job
            // here. The next branch therefore asks isDone alone.
            if (job->isDone() && holdsForRoom(*job, gearRoom)) {
                // Held at exactly the craft time, so a waiting job stays done without its time
                // growing each frame.
                job->elapsed = job->recipe->craftSeconds;
                ++job;
            } else if (job->isDone()) {
                finished.push_back(*job);
                job = q.erase(job);
            } else {
                ++job;
            }
        }
        it = q.empty() ? active.erase(it) : std::next(it);
    }
    // Waiting jobs were paid when they were filed: fill every free slot.
    std::vector<CraftingStation> waiting;
    // The station keys are copied first, because fillSlots may erase the entry a loop over pending
    // would be standing on.
    for (const auto& [station, q] : pending) waiting.push_back(station);
    for (CraftingStation station : waiting) fillSlots(station, slotsFor(station, skills));
    return finished;
}

// Works off an absence in steps from one finish to the next instead of in frames, station by
// station, each with the full time. Take 20 seconds, a 10 second job at 4, a 30 second job at 0
// and a waiting 5 second job. The first step is 6 and finishes the first job, and the waiting one
// moves up. The next step is 5 and finishes that one. The last 9 seconds bring the long job to 20.
std::vector<CraftJob> CraftManager::simulateOffline(float seconds, std::size_t gearRoom) {
    std::vector<CraftingStation> stations;
    for (const auto& [station, q] : active) stations.push_back(station);
    for (const auto& [station, q] : pending) {
        // A station with nothing but waiting jobs must be visited too, and one found in both maps
        // only once.
        if (active.count(station) == 0) stations.push_back(station);
    }

    std::vector<CraftJob> finished;
    for (CraftingStation station : stations) {
        // The square brackets create missing entries, so both queues can be used directly; the end
        // of the loop erases those left empty.
        auto& q = active[station];
        auto& waiting = pending[station];
        // A save reads no more running jobs than kMaxSlots, so none more run here.
        auto moveUp = [&] {
            if (waiting.empty() || q.size() >= static_cast<std::size_t>(kMaxSlots)) return false;
            q.push_back(waiting.front());
            waiting.pop_front();
            return true;
        };
        // A step of 0 (a building, or a restored job already past its time)
        // still finishes jobs and moves one up; only a step that changes
        // nothing ends the station, so the whole absence is worked off.
        float left = seconds;
        while (left > 0.0f) {
            if (q.empty() && !moveUp()) break;
            // Stands for no finish in sight. If every running job is held for room, it is cut to
            // the time left and the station ends after one step.
            float step = 1e9f;
            for (const CraftJob& job : q) {
                if (job.isDone() && gearRoom == 0 && isGear(*job.recipe)) continue;  // waits for the bag, not the clock
                float remaining = job.recipe != nullptr ? job.recipe->craftSeconds - job.elapsed : 0.0f;
                step = std::min(step, remaining);
            }
            // The lower bound turns the negative remainder of a job restored past its time into 0,
            // and the upper one keeps the step inside the absence.
            step = std::min(std::max(step, 0.0f), left);
            const std::size_t finishedBefore = finished.size();
            for (auto job = q.begin(); job != q.end();) {
                // Taken before the time is added: for the job that set the step the remainder
                // equals the step exactly, which the sum afterwards need not show.
                bool reached = job->recipe != nullptr && job->recipe->craftSeconds - job->elapsed <= step;
                job->elapsed += step;
                // The job that set the step finishes even when the float
                // sum falls a hair short of its craft time.
                bool const done = job->recipe != nullptr && (reached || job->elapsed >= job->recipe->craftSeconds);
                if (done && holdsForRoom(*job, gearRoom)) {
                    job->elapsed = job->recipe->craftSeconds;
                    ++job;
                } else if (done) {
                    finished.push_back(*job);
                    job = q.erase(job);
                } else {
                    ++job;
                }
            }
            const bool movedUp = moveUp();
            left -= step;
            // A step of 0 leaves the time left unchanged, so without this exit the loop would run
            // forever once nothing finishes or moves up.
            if (step <= 0.0f && finished.size() == finishedBefore && !movedUp) break;
        }
        if (waiting.empty()) pending.erase(station);
        if (q.empty()) active.erase(station);
    }
    return finished;
}

// Books one job that has left its queue. The roll for failure comes first and ends the call when
// it hits; then the job becomes either one rolled piece of gear or a number of counted items.
// Experience is paid on each of these paths, and the result carries the text to show.
CraftManager::CraftResult CraftManager::applyResult(const CraftJob& job, Player& player, int completedQuests,
                                                    core::Rng& rng) {
    CraftResult result;
    if (job.recipe == nullptr) return result;
    const CraftingRecipe& recipe = *job.recipe;
    const StationRules rules = stationRules(job.station);
    Skills& skills = player.skills;
    const float luck = static_cast<float>(player.luck);

    // A building cannot fail, and it draws no random number here.
    if (!recipe.isBuilding) {
        // Luck takes 0.002 off per point and at most 0.2, which 100 points reach. A miss chance of
        // 0.15 with luck 50 becomes 0.05.
        float chance = std::max(0.0f, (skills.*rules.missChance)() - std::min(0.2f, luck * 0.002f));
        if (rng.nextFloat() < chance) {
            result.levelUp = skills.addXp(rules.failSkill, rules.failXp);
            result.message = i18n::tr("craft.failed", "⚠ {{what}} fehlgeschlagen! Material verloren.",
                                      {{"what", stationVerb(job.station)}});
            result.failed = true;
            return result;
        }
    }

    const ItemInfo& output = itemInfo(recipe.output);
    const std::string name = recipeDisplayName(recipe);
    if (isGear(recipe)) {
        // Read before the experience is added, so a level gained by this piece counts from the
        // next one on.
        int level = skills.level(rules.gearSkill);
        StatRoll stats = StatRoll::roll(output.equipSlot, job.station, level, completedQuests, rng);
        std::shared_ptr<ItemInstance> piece = makeItemInstance(recipe.output, stats);
        // The sockets depend on the stars, so the stats must have been rolled and stored in the
        // piece first.
        piece->socketCount = ItemInstance::rollSocketCount(piece->starCount(), rng);
        // The bag's room is not tested here; it rests on the gearRoom given to update or
        // simulateOffline, which keep a piece queued until there is a place.
        player.bag.push_back(piece);
        result.levelUp = skills.addXp(rules.gearSkill, rules.gearXp);
        result.message = i18n::tr("craft.done_gear", "{{icon}} {{name}} [{{stars}}] fertig!",
                                  {{"icon", output.icon}, {"name", name}, {"stars", piece->starString()}});
        return result;
    }

    // A building recipe yields one placeable building item; its output is
    // only the icon that stands for it in lists.
    ItemType made = recipe.output;
    int count = recipe.outputCount;
    if (recipe.isBuilding) {
        ItemType building = buildingItemType(recipe.buildObject);
        // Without an item for the building, the recipe's own output is given instead.
        if (building != kNoItem) made = building;
        count = 1;
    } else if (rng.nextFloat() < rules.bonusChance(skills) + luck * 0.001f) {
        // Luck adds 0.001 per point to the station's chance, so 0.10 with luck 50 becomes 0.15.
        // The bonus is one unit, whatever the recipe's output count.
        ++count;
    }
    {
        // The reason lives until the end of this block, which holds just the addItem calls.
        Player::Reason reason(player, i18n::tr("log.crafted", "hergestellt"));
        for (int i = 0; i < count; ++i) player.addItem(made, 1);
    }
    result.levelUp = skills.addXp(rules.outputSkill, rules.outputXp);
    // A building always counts 1 whatever its recipe says, so it is kept out of the comparison
    // that detects a bonus.
    std::string bonus = count > recipe.outputCount && !recipe.isBuilding ? i18n::tr("craft.bonus", " +Bonus!") : "";
    result.message = i18n::tr("craft.done", "{{icon}} {{name}} ×{{n}}{{bonus}} fertig!",
                              {{"icon", output.icon}, {"name", name}, {"n", std::to_string(count)}, {"bonus", bonus}});
    return result;
}

// Queues are written front to back, so loading them in text order restores their order. A job is
// stored by the id of its output, not by its recipe, and recipeForJob finds the recipe again. Only
// running jobs carry a time, since waiting ones have not started.
CraftJobTexts saveCraftJobs(const CraftManager& hand, const World& world) {
    CraftJobTexts texts;
    for (const CraftJob& job : hand.queue(CraftingStation::HAND)) {
        if (job.recipe == nullptr) continue;
        appendElement(texts.craftJobs, std::string("HAND|") + itemInfo(job.recipe->output).id + "|" +
                                           secondsText(job.elapsed));
    }
    for (const CraftJob& job : hand.pendingJobs(CraftingStation::HAND)) {
        if (job.recipe == nullptr) continue;
        appendElement(texts.pendingJobs, std::string("HAND|") + itemInfo(job.recipe->output).id);
    }
    for (const auto& object : world.objects.all()) {
        if (object == nullptr || object->craftManager == nullptr) continue;
        const CraftManager& manager = *object->craftManager;
        const CraftingStation station = object->craftingStation();
        const std::string key = objectKey(*object);
        // Only the queues of the object's own station are written, because the key names the
        // object and loading takes the station from it.
        for (const CraftJob& job : manager.queue(station)) {
            if (job.recipe == nullptr) continue;
            appendElement(texts.buildingCraftJobs,
                          key + "|" + itemInfo(job.recipe->output).id + "|" + secondsText(job.elapsed));
        }
        for (const CraftJob& job : manager.pendingJobs(station)) {
            if (job.recipe == nullptr) continue;
            appendElement(texts.buildingPendingJobs, key + "|" + itemInfo(job.recipe->output).id);
        }
    }
    return texts;
}

// The first match wins, with the general recipes before the unlockable lists. Two recipes with the
// same output and station therefore load as the earlier one. The result points into the registry,
// which has to outlive the jobs that use it.
const CraftingRecipe* recipeForJob(const ItemRegistry& registry, ItemType output, CraftingStation station) {
    if (output == kNoItem) return nullptr;
    for (const CraftingRecipe& r : registry.recipes) {
        if (r.output == output && r.station == station) return &r;
    }
    for (const auto* list : {&registry.shopRecipes, &registry.questRecipes, &registry.jewelerRecipes,
                             &registry.woodRecipes}) {
        for (const UnlockableRecipe& u : *list) {
            if (u.recipe.output == output && u.recipe.station == station) return &u.recipe;
        }
    }
    return nullptr;
}

std::size_t loadCraftJobs(const CraftJobTexts& texts, CraftManager& hand, World& world,
                          const ItemRegistry& registry) {
    // Only the hand's queues are emptied. Those of the stations are added to, so the world's
    // stations should hold no jobs before this call.
    hand.cancelAll(CraftingStation::HAND);
    std::size_t leftOut = 0;
    // A running job beyond the slots the highest skill gives is none play made.
    auto restoreActive = [&leftOut](CraftManager& manager, const CraftingRecipe* recipe, CraftingStation station,
                                    float elapsed) {
        // Only running jobs over the slot limit are counted in leftOut; elements that cannot be
        // read or matched are dropped without being counted.
        if (manager.usedSlots(station) >= CraftManager::kMaxSlots)
            ++leftOut;
        else
            manager.enqueueRestored(recipe, station, elapsed);
    };
    auto handRecipe = [&registry](const std::vector<std::string>& parts) -> const CraftingRecipe* {
        // Reads parts[1] as well, so both callers check the number of parts first.
        if (parts[0] != "HAND") return nullptr;
        return recipeForJob(registry, itemFromId(parts[1]), CraftingStation::HAND);
    };
    forEachElement(texts.craftJobs, [&](const std::vector<std::string>& parts) {
        if (parts.size() != 3) return;
        if (const CraftingRecipe* r = handRecipe(parts))
            restoreActive(hand, r, CraftingStation::HAND, leadingSeconds(parts[2]));
    });
    forEachElement(texts.pendingJobs, [&](const std::vector<std::string>& parts) {
        if (parts.size() != 2) return;
        if (const CraftingRecipe* r = handRecipe(parts)) hand.enqueuePendingRestored(r, CraftingStation::HAND);
    });

    // The object, its manager and the recipe for its station, or nulls.
    const StationsByTile stations(world);
    auto stationJob = [&](const std::vector<std::string>& parts) -> std::pair<CraftManager*, const CraftingRecipe*> {
        WorldObject* object = stations.find(parts[0]);
        if (object == nullptr || object->craftManager == nullptr) return {nullptr, nullptr};
        // The station comes from the object standing there now, so the recipe found belongs to it
        // and recipe->station can serve as the queue's key below.
        return {object->craftManager.get(), recipeForJob(registry, itemFromId(parts[1]), object->craftingStation())};
    };
    forEachElement(texts.buildingCraftJobs, [&](const std::vector<std::string>& parts) {
        if (parts.size() != 3) return;
        auto [manager, recipe] = stationJob(parts);
        if (manager != nullptr && recipe != nullptr)
            restoreActive(*manager, recipe, recipe->station, leadingSeconds(parts[2]));
    });
    forEachElement(texts.buildingPendingJobs, [&](const std::vector<std::string>& parts) {
        if (parts.size() != 2) return;
        auto [manager, recipe] = stationJob(parts);
        // Waiting jobs are restored without a limit, just as they are filed.
        if (manager != nullptr && recipe != nullptr) manager->enqueuePendingRestored(recipe, recipe->station);
    });
    return leftOut;
}

}  // namespace game
