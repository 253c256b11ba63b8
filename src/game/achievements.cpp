/*
 * Unlocks achievements by id and keeps two pieces of state, the list of unlocked ids and a map of
 * counters. The event hooks and retroCheck turn items, totals, levels and buildings into ids and
 * pass them to unlock, while increment adds to a counter and unlocks when it reaches the number
 * from stepsNeeded. Saved text comes in through deserialize, which hands the parsed values to
 * restore, and migrateIds then renames old ids and removes duplicates. The two serialize functions
 * write the "|"-separated form that deserialize reads.
 */
#include "game/achievements.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/fields.h"
#include "core/strings.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/world/world.h"

namespace game {

namespace {

// Table order is the order of the achievements screen.
const AchievementInfo kAchievements[] = {
    {"first_hut", "ach.first_hut.name", "Erste Hütte", "ach.first_hut.desc", "Baue deine erste Hütte", "🏠", "ach.cat.progress", "Fortschritt"},
    {"first_coop", "ach.first_coop.name", "Hühnerfreund", "ach.first_coop.desc", "Baue deinen ersten Hühnerstall", "🐔", "ach.cat.progress", "Fortschritt"},
    {"first_barn", "ach.first_barn.name", "Viehzüchter", "ach.first_barn.desc", "Baue deinen ersten Kuhstall", "🐄", "ach.cat.progress", "Fortschritt"},
    {"first_teleporter", "ach.first_teleporter.name", "Teleportation", "ach.first_teleporter.desc", "Baue deinen ersten Teleporter", "🌀", "ach.cat.progress", "Fortschritt"},
    {"quests_10", "ach.quests_10.name", "Auftragsanfänger", "ach.quests_10.desc", "Erledige 10 Aufträge", "📋", "ach.cat.progress", "Fortschritt"},
    {"quests_50", "ach.quests_50.name", "Fleißiger Helfer", "ach.quests_50.desc", "Erledige 50 Aufträge", "📋", "ach.cat.progress", "Fortschritt"},
    {"quests_100", "ach.quests_100.name", "Quest-Meister", "ach.quests_100.desc", "Erledige 100 Aufträge", "🏅", "ach.cat.progress", "Fortschritt"},
    {"wood_100", "ach.wood_100.name", "Holzfäller", "ach.wood_100.desc", "Sammle 100 Holz", "🪵", "ach.cat.gather", "Sammeln"},
    {"wood_1000", "ach.wood_1000.name", "Waldarbeiter", "ach.wood_1000.desc", "Sammle 1000 Holz", "🪓", "ach.cat.gather", "Sammeln"},
    {"first_gold_ingot", "ach.first_gold_ingot.name", "Goldschmied", "ach.first_gold_ingot.desc", "Stelle deinen ersten Goldbarren her", "🥇", "ach.cat.gather", "Sammeln"},
    {"first_jewelry", "ach.first_jewelry.name", "Juwelier", "ach.first_jewelry.desc", "Stelle deinen ersten Schmuck her", "💍", "ach.cat.gather", "Sammeln"},
    {"coins_1000", "ach.coins_1000.name", "Sparfuchs", "ach.coins_1000.desc", "Sammle 1.000 Münzen", "G", "ach.cat.economy", "Wirtschaft"},
    {"coins_10000", "ach.coins_10000.name", "Millionär", "ach.coins_10000.desc", "Sammle 10.000 Münzen", "💰", "ach.cat.economy", "Wirtschaft"},
    {"fuse_5", "ach.fuse_5.name", "Minenräumer", "ach.fuse_5.desc", "Erreiche Level 5 in Zündschnur", "💣", "ach.cat.minigames", "Minispiele"},
    {"fuse_10", "ach.fuse_10.name", "Sprengmeister", "ach.fuse_10.desc", "Erreiche Level 10 in Zündschnur", "🧨", "ach.cat.minigames", "Minispiele"},
    {"slot_jackpot", "ach.slot_jackpot.name", "Jackpot!", "ach.slot_jackpot.desc", "Gewinne den Jackpot am Automaten", "🎰", "ach.cat.minigames", "Minispiele"},
    {"memory_10", "ach.memory_10.name", "Gedächtnis-König", "ach.memory_10.desc", "Erreiche Level 10 beim Memory", "🃏", "ach.cat.minigames", "Minispiele"},
    {"any_skill_10", "ach.any_skill_10.name", "Lehrling", "ach.any_skill_10.desc", "Erreiche Level 10 in einem Skill", "⭐", "ach.cat.skills", "Fertigkeiten"},
    {"any_skill_25", "ach.any_skill_25.name", "Geselle", "ach.any_skill_25.desc", "Erreiche Level 25 in einem Skill", "🌟", "ach.cat.skills", "Fertigkeiten"},
    {"any_skill_50", "ach.any_skill_50.name", "Meister", "ach.any_skill_50.desc", "Erreiche Level 50 in einem Skill", "👑", "ach.cat.skills", "Fertigkeiten"},
    {"first_wolf_kill", "ach.first_wolf_kill.name", "Wolfsjäger", "ach.first_wolf_kill.desc", "Besiege deinen ersten Wolf", "🐺", "ach.cat.combat", "Kampf"},
    {"first_bear_kill", "ach.first_bear_kill.name", "Bärenbezwinger", "ach.first_bear_kill.desc", "Besiege deinen ersten Bären", "🐻", "ach.cat.combat", "Kampf"},
    {"golden_chicken", "ach.golden_chicken.name", "Goldenes Huhn", "ach.golden_chicken.desc", "Fange ein goldenes Huhn", "🌟", "ach.cat.combat", "Kampf"},
    {"first_harvest", "ach.first_harvest.name", "Erste Ernte", "ach.first_harvest.desc", "Ernte dein erstes Feld", "🌾", "ach.cat.farming", "Ackerbau"},
    {"harvests_100", "ach.harvests_100.name", "Ernte-König", "ach.harvests_100.desc", "Ernte 100 Felder", "👨🌾", "ach.cat.farming", "Ackerbau"},
};

// Retired ids and the ids that replaced them (the fuse game was once called
// minesweeper).
const std::pair<char const*, char const*> kUmbenannt[] = {
    {"minesweeper_5", "fuse_5"},
    {"minesweeper_10", "fuse_10"},
};

// Ids listed here are counted by increment; one that is missing unlocks at its first step. The
// wood and quest limits also stand in onItemCollected and onQuestCompleted, and the wood limits in
// retroCheck, so a new limit has to be set in each of them.
const std::pair<char const*, int> kStepsNeeded[] = {
    {"quests_10", 10}, {"quests_50", 50}, {"quests_100", 100},
    {"wood_100", 100}, {"wood_1000", 1000}, {"harvests_100", 100},
};

// A new kind of jewelry has to be added here, or retroCheck will not count it for first_jewelry.
const ItemType kJewelry[] = {
    ItemType::COPPER_RING,     ItemType::SILVER_RING,     ItemType::GOLD_RING,     ItemType::COPPER_NECKLACE,
    ItemType::SILVER_NECKLACE, ItemType::GOLD_NECKLACE,   ItemType::AMBER_PENDANT, ItemType::LUCKY_CHARM,
    ItemType::RUBY_RING,       ItemType::SAPPHIRE_RING,   ItemType::EMERALD_RING,
};

bool isJewelry(ItemType type) { return std::find(std::begin(kJewelry), std::end(kJewelry), type) != std::end(kJewelry); }

}  // namespace

namespace achievement {

// The vector is filled on the first call and not changed here afterwards, so the returned
// reference stays usable while the program runs.
std::vector<AchievementInfo> const& all() {
    static const std::vector<AchievementInfo> rows(std::begin(kAchievements), std::end(kAchievements));
    return rows;
}

}  // namespace achievement

// Zero means that the id has no step count, which increment takes as a reason to unlock at once.
int AchievementManager::stepsNeeded(std::string const& id) {
    for (auto const& [name, steps] : kStepsNeeded)
        if (id == name) return steps;
    return 0;
}

// The search is linear because unlock appends new ids at the end, so the sorted order left by
// migrateIds does not last.
bool AchievementManager::isUnlocked(std::string const& id) const {
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

// Looking up with find adds no entry for an unknown id; an added one would also turn up in
// serializeCounters.
int AchievementManager::progress(std::string const& id) const {
    auto it = counters.find(id);
    return it == counters.end() ? 0 : it->second;
}

// Returns true just for the call that adds the id, which also keeps the list free of duplicates.
// The id is not checked against kAchievements, so a misspelt one would be stored and saved too.
bool AchievementManager::unlock(std::string const& id) {
    if (id.empty() || isUnlocked(id)) return false;
    unlocked.push_back(id);
    return true;
}

// Returns true just for the call that unlocks. With quests_10 at 8, n = 3 makes 11 and unlocks it;
// another step counts on to 12 but returns false. Ids without a step count leave no entry in
// counters.
bool AchievementManager::increment(std::string const& id, int n) {
    // From here on n is at least 1, so INT_MAX - n below cannot overflow.
    if (n < 1 || id.empty()) return false;
    int steps = stepsNeeded(id);
    if (steps == 0) return unlock(id);
    int& counter = counters[id];
    // Saturate rather than wrap: a counter past the int range would read back
    // negative and could never unlock again.
    counter = counter > INT_MAX - n ? INT_MAX : counter + n;
    return counter >= steps ? unlock(id) : false;
}

// The count is compared as given and nothing is added to counters: a hundred calls with a count of
// 1 unlock no wood achievement, one call with 100 does.
bool AchievementManager::onItemCollected(ItemType item, int count) {
    switch (item) {
        case ItemType::GOLD_INGOT:
            return unlock("first_gold_ingot");
        case ItemType::CHICKEN_GOLDEN:
            return unlock("golden_chicken");
        case ItemType::WOOD: {
            bool any = false;
            // With |= both unlock calls run, so a count of 1200 unlocks both ids; any ||
            // unlock(...) would skip the second after the first succeeded.
            if (count >= 100) any |= unlock("wood_100");
            if (count >= 1000) any |= unlock("wood_1000");
            return any;
        }
        default:
            return false;
    }
}

// The limits are tested independently, so a jump from 500 to 12000 coins unlocks both ids in one
// call.
bool AchievementManager::onCoinsChanged(int coins) {
    bool any = false;
    if (coins >= 1000) any |= unlock("coins_1000");
    if (coins >= 10000) any |= unlock("coins_10000");
    return any;
}

bool AchievementManager::onSkillLevelUp(int level) {
    bool any = false;
    if (level >= 10) any |= unlock("any_skill_10");
    if (level >= 25) any |= unlock("any_skill_25");
    if (level >= 50) any |= unlock("any_skill_50");
    return any;
}

// Expects the total of completed quests and leaves counters alone. The same ids can be reached
// through increment; whichever comes second gets false from unlock.
bool AchievementManager::onQuestCompleted(int completed) {
    bool any = false;
    if (completed >= 10) any |= unlock("quests_10");
    if (completed >= 50) any |= unlock("quests_50");
    if (completed >= 100) any |= unlock("quests_100");
    return any;
}

// Derives achievements from what the world and the player hold at present. It can add ids but
// takes none away, and it drops the results of unlock, so the caller does not learn what was new.
// Quest, minigame, kill and harvest ids are not examined.
void AchievementManager::retroCheck(World const& world, Player const& player) {
    // The village's own teleporter stands here on every map; it is not the
    // player's.
    int villageX = world.width / 2 - 3;
    // On a 240 x 240 map this gives the tile (117, 122). It has to match where the village
    // teleporter is placed, or that one would unlock first_teleporter.
    int villageY = world.height / 2 + 2;
    for (auto const& object : world.objects.all()) {
        if (!object) continue;
        switch (object->type) {
            case ObjectType::HUT:
                unlock("first_hut");
                break;
            case ObjectType::CHICKEN_COOP:
                unlock("first_coop");
                break;
            case ObjectType::COW_BARN:
                unlock("first_barn");
                break;
            case ObjectType::TELEPORTER:
                // One differing coordinate is enough: on that map a teleporter at (117, 100)
                // counts as the player's.
                if (object->x() != villageX || object->y() != villageY) unlock("first_teleporter");
                break;
            default:
                break;
        }
    }

    int wood = player.itemCount(ItemType::WOOD);
    // For whole numbers, > 99 is the same limit as >= 100 in onItemCollected.
    if (wood > 99) unlock("wood_100");
    if (wood > 999) unlock("wood_1000");
    if (player.itemCount(ItemType::GOLD_INGOT) > 0) unlock("first_gold_ingot");
    int coins = player.itemCount(ItemType::COIN);
    if (coins > 999) unlock("coins_1000");
    if (coins > 9999) unlock("coins_10000");

    // Jewelry can be a count in the inventory or a single piece in the bag, so both are searched.
    // Inventory entries with a count of 0 and empty bag places do not count.
    bool jewelry = false;
    for (auto const& [type, count] : player.inventory)
        if (count > 0 && isJewelry(type)) jewelry = true;
    for (auto const& piece : player.bag)
        if (piece && isJewelry(piece->type)) jewelry = true;
    if (jewelry) unlock("first_jewelry");

    // The cast needs the SkillType values to run from 0 to kSkillCount - 1 without gaps.
    for (int i = 0; i < kSkillCount; ++i) {
        int level = player.skills.level(static_cast<SkillType>(i));
        if (level > 9) unlock("any_skill_10");
        if (level > 24) unlock("any_skill_25");
        if (level > 49) unlock("any_skill_50");
    }
}

// Replaces the whole state instead of merging into it, so anything unlocked before the call is
// lost unless ids contains it.
void AchievementManager::restore(std::vector<std::string> ids, std::map<std::string, int> counterValues) {
    unlocked = std::move(ids);
    counters = std::move(counterValues);
    migrateIds();
}

void AchievementManager::migrateIds() {
    for (auto const& [oldId, newId] : kUmbenannt) {
        std::replace(unlocked.begin(), unlocked.end(), std::string(oldId), std::string(newId));
        auto it = counters.find(oldId);
        if (it != counters.end()) {
            counters.emplace(newId, it->second);  // an existing entry stays
            // The entry is erased after emplace has read its count; inserting into a std::map
            // leaves the iterator valid.
            counters.erase(it);
        }
    }
    // Renaming can create duplicates: a list with both minesweeper_5 and fuse_5 now holds fuse_5
    // twice. std::unique removes just neighbouring equals, so the sort has to come first.
    std::sort(unlocked.begin(), unlocked.end());
    unlocked.erase(std::unique(unlocked.begin(), unlocked.end()), unlocked.end());
}

// An id must not contain "|", or deserialize would split it in two.
std::string AchievementManager::serializeUnlocked() const { return core::join(unlocked, "|"); }

// Writes text such as "quests_10:7|wood_100:40", in the key order of the map.
std::string AchievementManager::serializeCounters() const {
    std::string out;
    for (auto const& [id, count] : counters) {
        if (!out.empty()) out += '|';
        out += id;
        out += ':';
        out += core::intField(count);
    }
    return out;
}

void AchievementManager::deserialize(std::string const& unlockedText, std::string const& countersText) {
    std::vector<std::string> ids;
    // Splitting an empty text gives one empty piece, which must not become an id.
    for (std::string& piece : core::split(unlockedText, '|'))
        if (!piece.empty()) ids.push_back(std::move(piece));
    std::map<std::string, int> values;
    for (std::string const& piece : core::split(countersText, '|')) {
        // The last colon separates id and count, so "a:b:7" reads as the id "a:b" with 7. Pieces
        // without a colon are skipped, among them the empty piece of an empty text.
        size_t colon = piece.rfind(':');
        if (colon == std::string::npos) continue;
        // A count without digits reads as 0; a negative one is dropped.
        int count = 0;
        // readInt writes count just on success, so "quests_10:x" keeps the 0, while
        // "quests_10:12x" reads as 12 because trailing text is ignored. A number above INT_MAX is
        // dropped, not clamped.
        if (core::readInt(std::string_view(piece).substr(colon + 1), 0, INT_MAX, &count) ==
            core::FieldRead::OutOfRange)
            continue;
        // If an id occurs twice, the later count wins.
        values[piece.substr(0, colon)] = count;
    }
    restore(std::move(ids), std::move(values));
}

}  // namespace game
