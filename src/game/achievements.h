// The 25 achievements: the fixed table the achievements screen lists, and the
// manager that remembers what the player unlocked, keeps the step counters,
// takes the events reported from all over the game, derives what a loaded
// game already earns, and reads and writes the two save texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/items/item_type.h"

namespace game {

class Player;
class World;

// One row of the fixed table. nameKey is "ach." + id + ".name", descKey
// "ach." + id + ".desc".
struct AchievementInfo {
    char const* id;  // stable id, also the save form
    char const* nameKey;
    char const* nameDe;
    char const* descKey;
    char const* descDe;
    char const* icon;  // UTF-8
    char const* categoryKey;
    char const* categoryDe;
};

namespace achievement {

// The 25 rows in the order of the achievements screen.
std::vector<AchievementInfo> const& all();

}  // namespace achievement

class AchievementManager {
public:
    // Steps an id needs before increment unlocks it; 0 unlocks at once.
    static int stepsNeeded(std::string const& id);

    bool isUnlocked(std::string const& id) const;
    // The id's counter; 0 when it has none.
    int progress(std::string const& id) const;

    // Appends the id; false for "" and for an id already unlocked. Any id is
    // taken, in the table or not.
    bool unlock(std::string const& id);
    // Counts n steps (n >= 1) and unlocks once the counter reaches the steps
    // the id needs; the counter keeps growing afterwards.
    bool increment(std::string const& id, int n);

    // Event triggers; each returns true when something was newly unlocked.
    // count is the number held right after the event.
    bool onItemCollected(ItemType item, int count);
    bool onCoinsChanged(int coins);
    bool onSkillLevelUp(int level);
    bool onQuestCompleted(int completed);

    // Unlocks what the state of a running or freshly loaded game earns:
    // buildings in the world, held wood, ingots, coins and jewellery (not
    // worn pieces), and skill levels.
    void retroCheck(World const& world, Player const& player);

    // Takes both lists over as they are, then migrateIds.
    void restore(std::vector<std::string> ids, std::map<std::string, int> counterValues);
    // Renames retired ids, then sorts the unlocked ids and drops duplicates.
    void migrateIds();

    // Save texts: "achievements" is the unlocked ids joined by "|";
    // "achievement_counters" is "id:count" per counter joined by "|".
    std::string serializeUnlocked() const;
    std::string serializeCounters() const;
    // Reads both save texts (empty when absent) and restores from them.
    void deserialize(std::string const& unlockedText, std::string const& countersText);

    std::vector<std::string> unlocked;  // in the order of unlocking
    std::map<std::string, int> counters;
};

}  // namespace game
