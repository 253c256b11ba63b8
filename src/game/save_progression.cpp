// The progression entries of a save slot: achievements, quests, the job
// board, the message log, recipe unlocks and the crafting queues.
#include "game/save_progression.h"

#include <string>
#include <vector>

#include "game/game_model.h"
#include "game/save_text.h"
#include "game/world/count_limits.h"
#include "platform/kv_store.h"

namespace game {

namespace {

struct RecipeEntry {
    char const* entry;
    std::vector<std::string> (RecipeBook::*names)() const;
    void (RecipeBook::*load)(std::vector<std::string> const&);
};

// Shop, quest, jeweler and wood, the order of saving and loading.
constexpr RecipeEntry kRecipeEntries[] = {
    {"shop_recipes", &RecipeBook::unlockedShopRecipeNames, &RecipeBook::loadUnlockedShopRecipes},
    {"quest_recipes", &RecipeBook::unlockedQuestRecipeNames, &RecipeBook::loadUnlockedQuestRecipes},
    {"jeweler_recipes", &RecipeBook::unlockedJewelerRecipeNames, &RecipeBook::loadUnlockedJewelerRecipes},
    {"wood_recipes", &RecipeBook::unlockedWoodRecipeNames, &RecipeBook::loadUnlockedWoodRecipes},
};

// The current entry, or the older one it replaced when the current one is
// empty; the older entries are never written, so a slot keeps them.
std::string currentOrOlder(SlotReader const& slot, char const* current, char const* older) {
    std::string text = slot.getString(current);
    return text.empty() ? slot.getString(older) : text;
}

void appendNames(std::string const& text, std::vector<std::string>& names) {
    for (std::string& name : save_text::split(text, '|'))
        if (!name.empty()) names.push_back(std::move(name));
}

void readRecipes(SlotReader const& slot, GameModel& game, platform::Prefs const& older) {
    RecipeBook& book = *game.recipeBook;
    SlotReader const olderSlot(older, slot.slot());
    for (RecipeEntry const& e : kRecipeEntries) {
        std::vector<std::string> names;
        appendNames(slot.getString(e.entry), names);
        appendNames(olderSlot.getString(e.entry), names);
        (book.*e.load)(names);
    }
    book.unlockByBuiltObjects(builtObjectKinds(*game.world));
}

}  // namespace

void writeProgressionEntries(SlotWriter& slot, GameModel const& game) {
    slot.putString("achievements", game.achievements.serializeUnlocked());
    slot.putString("achievement_counters", game.achievements.serializeCounters());
    slot.putString("quest_active", game.quests.serializeActive());
    slot.putInt("quest_completed", game.quests.completed);
    slot.putString("job_board", game.jobBoard.serialize());
    slot.putString("message_log", game.hud.log.serialize());
    for (RecipeEntry const& e : kRecipeEntries)
        slot.putString(e.entry, save_text::join(((*game.recipeBook).*e.names)(), '|'));
    CraftJobTexts const jobs = saveCraftJobs(game.craftManager, *game.world);
    slot.putString("craft_jobs", jobs.craftJobs);
    slot.putString("pending_jobs", jobs.pendingJobs);
    slot.putString("building_craft_jobs", jobs.buildingCraftJobs);
    slot.putString("building_pending_jobs", jobs.buildingPendingJobs);
}

void readProgressionEntries(SlotReader const& slot, GameModel& game, platform::Prefs const& olderSaves) {
    game.achievements.deserialize(slot.getString("achievements"), slot.getString("achievement_counters"));
    slot.leaveOut(game.quests.deserializeActive(currentOrOlder(slot, "quest_active", "quests_active")));
    int completed = slot.getInt("quest_completed", -1, 0, kMaxTally);
    if (completed < 0) completed = slot.getInt("quests_completed", 0, 0, kMaxTally);
    game.quests.completed = completed;
    // The player's entries came first, so the board is read at their level.
    slot.leaveOut(game.jobBoard.deserialize(currentOrOlder(slot, "job_board", "jobs"),
                                            game.player->skills.level(SkillType::MANAGEMENT)));
    game.hud.log.deserialize(slot.getString("message_log"));
    readRecipes(slot, game, olderSaves);
    // The hand queues are dropped first; the stations were made empty by the
    // object load, so their jobs are only added.
    CraftJobTexts const jobs{slot.getString("craft_jobs"), slot.getString("pending_jobs"),
                             slot.getString("building_craft_jobs"), slot.getString("building_pending_jobs")};
    slot.leaveOut(loadCraftJobs(jobs, game.craftManager, *game.world, game.itemRegistry));
}

void writeProgressionGroup(SlotWriter& slot, GameModel const& game, SaveStamp const&) {
    writeProgressionEntries(slot, game);
}

void readProgressionGroup(SlotReader const& slot, GameModel& game, float*) {
    // The plain store the sealed one replaced still holds the recipe names of
    // old slots: read on every load, never written.
    platform::Prefs const olderSaves = platform::openLegacySaves(game.saveManager.dataDir());
    readProgressionEntries(slot, game, olderSaves);
}

}  // namespace game
