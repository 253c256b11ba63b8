/*
 * Draws quests from a table of items, keeps the offered and active lists, trades the goods for
 * coins and turns active quests into save text and back. Offers get their ids from nextId; accept
 * copies a quest into the active list, and handIn or cancelActive removes it by that id. The save
 * text holds no ids, so loading takes new ones from the same counter. handIn makes all its checks
 * before it takes anything, and its count of completed quests sets the level and the chests.
 */
#include "game/quest_manager.h"

#include <algorithm>
#include <climits>

#include "core/fields.h"
#include "core/rng.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/hud.h"
#include "game/inventory_full.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// These words are part of the save text. If kCraftWord changed, craft quests in existing saves
// would load as collect quests, since deserializeQuest treats every other word as collecting.
constexpr char const* kCollectWord = "SAMMELN";
constexpr char const* kCraftWord = "HERSTELLEN";

// A saved quest asks for at least one piece and pays no less than nothing;
// the upper ends lie far above anything a generated quest holds.
constexpr int kMaxSavedCount = 1000000;
constexpr int kMaxSavedReward = 1000000000;

}  // namespace

// Each row gives the item, the smallest and largest count, both included, and the kind. The
// minimum must be at least 1 and not above the maximum. kPoolSize must match the number of rows:
// with fewer, the rest would be zeroed rows that makeQuest could still draw.
const QuestManager::PoolRow QuestManager::kPool[kPoolSize] = {
    {ItemType::WOOD, 10, 25, QuestRequirement::kCollect},
    {ItemType::STONE, 8, 20, QuestRequirement::kCollect},
    {ItemType::FIBER, 10, 25, QuestRequirement::kCollect},
    {ItemType::BERRY, 5, 15, QuestRequirement::kCollect},
    {ItemType::FLINT, 4, 12, QuestRequirement::kCollect},
    {ItemType::FIR_CONE, 4, 12, QuestRequirement::kCollect},
    {ItemType::COAL, 3, 8, QuestRequirement::kCollect},
    {ItemType::COPPER_ORE, 3, 8, QuestRequirement::kCollect},
    {ItemType::SILVER_ORE, 2, 5, QuestRequirement::kCollect},
    {ItemType::GOLD_ORE, 1, 3, QuestRequirement::kCollect},
    {ItemType::IRON_ORE, 3, 10, QuestRequirement::kCollect},
    {ItemType::WHEAT, 5, 12, QuestRequirement::kCollect},
    {ItemType::CARROT, 4, 10, QuestRequirement::kCollect},
    {ItemType::POTATO, 4, 10, QuestRequirement::kCollect},
    {ItemType::EGG, 4, 12, QuestRequirement::kCollect},
    {ItemType::FISH_SMALL, 3, 8, QuestRequirement::kCollect},
    {ItemType::FISH_MEDIUM, 2, 5, QuestRequirement::kCollect},
    {ItemType::FISH_LARGE, 1, 3, QuestRequirement::kCollect},
    {ItemType::FISH_RARE, 1, 2, QuestRequirement::kCollect},
    {ItemType::CRAB, 2, 6, QuestRequirement::kCollect},
    {ItemType::BEAVER_FUR, 1, 3, QuestRequirement::kCollect},
    {ItemType::BEAVER_TAIL, 1, 2, QuestRequirement::kCollect},
    {ItemType::RABBIT_FUR, 2, 4, QuestRequirement::kCollect},
    {ItemType::RABBIT_MEAT, 2, 4, QuestRequirement::kCollect},
    {ItemType::WOLF_PELT, 1, 2, QuestRequirement::kCollect},
    {ItemType::WOLF_MEAT, 1, 2, QuestRequirement::kCollect},
    {ItemType::DEER_HIDE, 1, 3, QuestRequirement::kCollect},
    {ItemType::DEER_MEAT, 1, 3, QuestRequirement::kCollect},
    {ItemType::ANTLER, 1, 2, QuestRequirement::kCollect},
    {ItemType::BOAR_HIDE, 1, 3, QuestRequirement::kCollect},
    {ItemType::BOAR_MEAT, 1, 3, QuestRequirement::kCollect},
    {ItemType::TUSK, 1, 2, QuestRequirement::kCollect},
    {ItemType::PLANK, 4, 12, QuestRequirement::kCraft},
    {ItemType::STONE_BRICK, 3, 10, QuestRequirement::kCraft},
    {ItemType::ROPE, 2, 6, QuestRequirement::kCraft},
    {ItemType::IRON_INGOT, 2, 5, QuestRequirement::kCraft},
    {ItemType::COPPER_INGOT, 2, 5, QuestRequirement::kCraft},
    {ItemType::BRASS_INGOT, 1, 4, QuestRequirement::kCraft},
    {ItemType::SILVER_INGOT, 1, 3, QuestRequirement::kCraft},
    {ItemType::GOLD_INGOT, 1, 2, QuestRequirement::kCraft},
    {ItemType::LINEN_FABRIC, 2, 5, QuestRequirement::kCraft},
    {ItemType::BREAD, 2, 5, QuestRequirement::kCraft},
    {ItemType::SOUP, 1, 3, QuestRequirement::kCraft},
    {ItemType::RABBIT_STEW, 1, 3, QuestRequirement::kCraft},
    {ItemType::WOLF_STEAK, 1, 2, QuestRequirement::kCraft},
    {ItemType::ROAST_DEER, 1, 2, QuestRequirement::kCraft},
    {ItemType::ROAST_BOAR, 1, 2, QuestRequirement::kCraft},
    {ItemType::WILD_GOULASH, 1, 2, QuestRequirement::kCraft},
    {ItemType::COOKED_FISH, 2, 4, QuestRequirement::kCraft},
    {ItemType::FISH_SOUP, 1, 3, QuestRequirement::kCraft},
    {ItemType::GRILLED_PIKE, 1, 2, QuestRequirement::kCraft},
    {ItemType::SALMON_FILLET, 1, 2, QuestRequirement::kCraft},
    {ItemType::FISH_PAN, 1, 2, QuestRequirement::kCraft},
    {ItemType::SUSHI, 1, 2, QuestRequirement::kCraft},
    {ItemType::COOKED_CRAB, 1, 3, QuestRequirement::kCraft},
    {ItemType::VEGETABLE_SOUP, 1, 3, QuestRequirement::kCraft},
    {ItemType::SHIRT, 1, 2, QuestRequirement::kCraft},
    {ItemType::PANTS, 1, 2, QuestRequirement::kCraft},
    {ItemType::HAT, 1, 2, QuestRequirement::kCraft},
    {ItemType::BOOTS, 1, 2, QuestRequirement::kCraft},
    {ItemType::FUR_VEST, 1, 2, QuestRequirement::kCraft},
    {ItemType::BEAR_COAT, 1, 1, QuestRequirement::kCraft},
    {ItemType::BEAR_HAT, 1, 1, QuestRequirement::kCraft},
    {ItemType::BEAR_PANTS, 1, 1, QuestRequirement::kCraft},
    {ItemType::BEAR_BOOTS, 1, 1, QuestRequirement::kCraft},
    {ItemType::BEAR_GLOVES, 1, 1, QuestRequirement::kCraft},
    {ItemType::BEAR_TOOTH_NECKLACE, 1, 1, QuestRequirement::kCraft},
    {ItemType::DEER_VEST, 1, 1, QuestRequirement::kCraft},
    {ItemType::DEER_HAT, 1, 1, QuestRequirement::kCraft},
    {ItemType::DEER_PANTS, 1, 1, QuestRequirement::kCraft},
    {ItemType::DEER_GLOVES, 1, 1, QuestRequirement::kCraft},
    {ItemType::ANTLER_PENDANT, 1, 1, QuestRequirement::kCraft},
    {ItemType::TUSK_RING, 1, 1, QuestRequirement::kCraft},
};

// Uses totalCount, so loose bag pieces count just as removeFromAll will later take them. A quest
// without requirements would pass at once, which is why deserializeQuest refuses one.
bool Quest::canComplete(Player const& player) const {
    for (QuestRequirement const& req : requirements)
        if (player.totalCount(req.item) < req.count) return false;
    return true;
}

Quest QuestManager::makeQuest(int id) const {
    core::Rng& rng = core::rng();
    Quest quest;
    quest.id = id;
    // A draw below 0.35 asks for two different items, otherwise one.
    int rows = rng.nextFloat() < 0.35f ? 2 : 1;
    std::vector<int> chosen;
    // Draws again until the rows differ; two demands for one item would each be checked against
    // the same stock. The number of rows must stay within the pool size, or the loop could not
    // end.
    while (static_cast<int>(chosen.size()) < rows) {
        int index = rng.nextInt(kPoolSize);
        if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
    }
    int sum = 0;
    for (int index : chosen) {
        PoolRow const& row = kPool[index];
        // The + 1 brings the maximum into reach: wood with 10 to 25 draws 0 to 15 and adds 10.
        int count = row.min + rng.nextInt(row.max - row.min + 1);
        quest.requirements.push_back({row.item, count, row.kind});
        sum += count * price::questCoinPer(row.item);
    }
    // Pays two and a half times the summed coin value, cut to whole coins, with a floor of 80: a
    // sum of 20 would give 50 and is raised to 80, while 101 gives 252.
    quest.rewardCoins = std::max(80, static_cast<int>(static_cast<float>(sum) * 2.5f));
    return quest;
}

void QuestManager::generateOffered() {
    offered.clear();
    // The counter moves on for offers nobody takes as well, so a later quest does not share an id
    // with one accepted from an earlier round.
    for (int i = 0; i < kOfferCount; ++i) offered.push_back(makeQuest(nextId++));
}

bool QuestManager::accept(Quest const& quest) {
    if (static_cast<int>(active.size()) >= kMaxActive) return false;
    // The offer stays in the offered list after it is accepted, so the same quest can be asked for
    // again; the id stops a second copy.
    for (Quest const& q : active)
        if (q.id == quest.id) return false;
    active.push_back(quest);
    return true;
}

void QuestManager::cancelActive(Quest const& quest) {
    // The quest may be an element of the list itself: compare by a copy.
    int id = quest.id;
    active.erase(std::remove_if(active.begin(), active.end(), [id](Quest const& q) { return q.id == id; }),
                 active.end());
}

bool QuestManager::handIn(Quest const& quest, Player& player, HUD& hud) {
    if (!quest.canComplete(player)) return false;
    // A reward is paid whole with its delivery: one the backpack cannot take
    // all of stays with the quest, and the goods with the player.
    int const n = countUp(completed, 1, kMaxTally);
    // Tells ahead whether this delivery earns a chest, so that its room can be checked in time.
    // Every fifth quest is a level and every tenth level brings a chest: n = 45 gives 45 / 5 + 1 =
    // 10, and the next is n = 95. The rule must match the level branch below, or a chest could be
    // announced that does not fit.
    bool const chest = n % 5 == 0 && (n / 5 + 1) % 10 == 0;
    if (quest.rewardCoins > player.roomFor(ItemType::COIN) ||
        (chest && player.roomFor(ItemType::TREASURE_CHEST) < 1)) {
        // When neither coins nor chest fit, the message names the coins.
        showInventoryFull(hud, quest.rewardCoins > player.roomFor(ItemType::COIN) ? ItemType::COIN
                                                                                   : ItemType::TREASURE_CHEST);
        return false;
    }
    // The caller usually passes an element of the active list, which the end
    // of this function removes: keep what is needed after that.
    Quest const delivered = quest;
    // canComplete has found enough for each requirement, inventory and bag together, and
    // removeFromAll draws on the same two places.
    for (QuestRequirement const& req : delivered.requirements) player.removeFromAll(req.item, req.count);
    // The room was checked above, so the whole reward goes in and the banners can name the full
    // sum.
    player.addWhatFits(ItemType::COIN, delivered.rewardCoins);
    // Stored only now, so a refused hand-in does not count; the callers read the new number after
    // the return.
    completed = n;
    std::string coins = std::to_string(delivered.rewardCoins);
    if (n % 5 == 0) {
        // The level starts at 1 and rises with every fifth quest: n = 5 gives 2, n = 10 gives 3.
        int level = n / 5 + 1;
        if (level % 10 == 0) {
            player.addWhatFits(ItemType::TREASURE_CHEST, 1);
            hud.showBanner("🤖 " + i18n::tr("quest.levelup_chest", "Blechbüchse Lv{{a}}! +{{b}} G + 📦 Schatztruhe!",
                                           {{"a", std::to_string(level)}, {"b", coins}}),
                           kLevelUpColour);
        } else {
            hud.showBanner("🤖 " + i18n::tr("quest.levelup", "Blechbüchse Lv{{a}}! +{{b}} G  (#{{c}})",
                                           {{"a", std::to_string(level)}, {"b", coins}, {"c", std::to_string(n)}}),
                           0xff3cdc64u);
        }
    } else {
        hud.showBanner(
            i18n::tr("quest.done", "Auftrag erfüllt! +{{a}} G  (#{{b}})", {{"a", coins}, {"b", std::to_string(n)}}),
            0xff3cdc64u);
    }
    // Matches by id, so a quest that is not in the active list removes nothing there.
    cancelActive(delivered);
    return true;
}

// Writes id:count:word for each requirement, joined by commas, then a bar and the reward. Items
// with the ids a and b could give a:10:SAMMELN,b:2:HERSTELLEN|250. An item id must not contain a
// separator, the semicolon of serializeActive included, or the text would split in the wrong
// place.
std::string QuestManager::serializeQuest(Quest const& quest) {
    std::string out;
    for (size_t i = 0; i < quest.requirements.size(); ++i) {
        QuestRequirement const& req = quest.requirements[i];
        if (i) out += ',';
        out += itemInfo(req.item).id;
        out += ':';
        out += core::intField(req.count);
        out += ':';
        out += req.kind == QuestRequirement::kCraft ? kCraftWord : kCollectWord;
    }
    out += '|';
    out += core::intField(quest.rewardCoins);
    return out;
}

std::string QuestManager::serializeActive() const {
    std::string out;
    for (size_t i = 0; i < active.size(); ++i) {
        if (i) out += ';';
        out += serializeQuest(active[i]);
    }
    return out;
}

// Writes to out only after the whole text has passed, so a failure leaves it as it was. With a
// null out it just tells whether the text is a valid quest.
bool QuestManager::deserializeQuest(std::string const& text, int id, Quest* out) {
    if (text.empty()) return false;
    std::vector<std::string> fields = core::splitLines(text, '|');
    if (fields.size() < 2) return false;
    // A field without digits reads as 0: a reward may be 0, a count may not.
    int reward = 0;
    if (core::readInt(fields[1], 0, kMaxSavedReward, &reward) == core::FieldRead::OutOfRange) return false;
    std::vector<QuestRequirement> requirements;
    for (std::string const& piece : core::splitLines(fields[0], ',')) {
        std::vector<std::string> parts = core::splitLines(piece, ':');
        // A piece without a count or with an unknown item is skipped and the quest lives on with
        // the others at its full reward. A bad count, in contrast, rejects the whole quest.
        if (parts.size() < 2) continue;
        ItemType item = itemFromId(parts[0]);
        if (item == kNoItem) continue;
        int count = 0;
        if (core::readInt(parts[1], 1, kMaxSavedCount, &count) != core::FieldRead::Ok) return false;
        int kind = parts.size() >= 3 && parts[2] == kCraftWord ? QuestRequirement::kCraft : QuestRequirement::kCollect;
        requirements.push_back({item, count, kind});
    }
    // Skipped pieces can leave the list empty, and such a quest could be handed in for its reward
    // without any goods.
    if (requirements.empty() || requirements.size() > kMaxRequirements) return false;
    if (out) {
        out->id = id;
        out->requirements = std::move(requirements);
        out->rewardCoins = reward;
    }
    return true;
}

// Replaces the active list. The result counts only quests that were readable but found no place;
// damaged pieces are dropped without being counted.
std::size_t QuestManager::deserializeActive(std::string const& text) {
    active.clear();
    std::size_t leftOut = 0;
    for (std::string const& piece : core::splitLines(text, ';')) {
        if (active.size() >= static_cast<std::size_t>(kMaxActive)) {
            // Past the limit the piece is only tested, with no target and no id used up.
            if (deserializeQuest(piece, 0, nullptr)) ++leftOut;
            continue;
        }
        // The id is taken before the piece is read, so a damaged one leaves a gap in the numbers;
        // ids need only differ, not follow on.
        int id = nextId++;
        Quest quest;
        if (deserializeQuest(piece, id, &quest)) active.push_back(std::move(quest));
    }
    return leftOut;
}

}  // namespace game
