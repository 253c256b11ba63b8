// Delivery quests from the quest giver (Blechbüchse, the village robot): the
// quests on offer, the accepted ones, the hand-ins with the giver's levels
// and chests, and the save text of the active quests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/items/item_type.h"

namespace game {

class HUD;
class Player;

// One thing to deliver. The kind is kept and saved, but delivering only
// looks at the count.
struct QuestRequirement {
    static constexpr int kCollect = 0;  // save word "SAMMELN"
    static constexpr int kCraft = 1;    // save word "HERSTELLEN"

    ItemType item = kNoItem;
    int count = 0;
    int kind = kCollect;
};

struct Quest {
    int id = 0;  // from the manager's running counter; not saved
    std::vector<QuestRequirement> requirements;
    int rewardCoins = 0;

    // Every requirement is covered by the inventory plus bag pieces; true
    // for a quest without requirements.
    bool canComplete(Player const& player) const;
};

class QuestManager {
public:
    // One row of the pool quests are drawn from.
    struct PoolRow {
        ItemType item;
        int min;
        int max;
        int kind;
    };

    static constexpr int kPoolSize = 73;
    static constexpr int kOfferCount = 4;
    static constexpr int kMaxActive = 10;
    // A quest asks for one or two things.
    static constexpr std::size_t kMaxRequirements = 2;
    static const PoolRow kPool[kPoolSize];

    // A fresh random quest with the given id: one or two distinct pool rows.
    // The lists and the id counter stay as they are.
    Quest makeQuest(int id) const;
    // Replaces the offers by four new quests with ids from the counter.
    void generateOffered();
    // Copies the quest into the active list; false with ten active quests or
    // when a quest with its id is active already.
    bool accept(Quest const& quest);
    // Drops every active quest with the quest's id; nothing is paid back.
    void cancelActive(Quest const& quest);
    // Takes the pieces (inventory first, then bag pieces), pays the reward,
    // counts the hand-in, shows the banner and drops the quest from the
    // active list. False, changing nothing, when the player lacks pieces;
    // false too when the backpack cannot take the whole reward (the coins,
    // and the giver's chest at a tenth level), which "inv.full" then says.
    bool handIn(Quest const& quest, Player& player, HUD& hud);

    // "ITEM:count:SAMMELN|HERSTELLEN,...|reward"; the id is not written.
    static std::string serializeQuest(Quest const& quest);
    // The active quests' texts joined by ";".
    std::string serializeActive() const;
    // False for a text without a reward field, without one readable
    // requirement or with more than a quest asks for, or with a count below
    // 1 or a reward below 0; *out is left alone then.
    static bool deserializeQuest(std::string const& text, int id, Quest* out);
    // Replaces the active list, with at most kMaxActive quests; every piece
    // up to the last one kept takes an id from the counter, also one that
    // cannot be read. Returns how many readable quests found no place.
    std::size_t deserializeActive(std::string const& text);

    std::vector<Quest> offered;
    std::vector<Quest> active;  // in order of acceptance
    int completed = 0;          // quests handed in
    int nextId = 0;
};

}  // namespace game
