/*
 * Sorts a stock of counts for display and moves items between the player's backpack and a chest's
 * storage. A move first works out how many items the receiving side can hold, then books the same
 * number out of one side and into the other, so the sum of both stays constant.
 */
#include "game/chest_rules.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

std::vector<StockRow> stockByName(std::map<ItemType, int> const& stock) {
    struct Named {
        std::string name;
        StockRow row;
    };
    std::vector<Named> named;
    named.reserve(stock.size());
    for (auto const& [type, count] : stock)
        if (count > 0) named.push_back({itemName(type), {type, count}});
    // std::string compares as unsigned bytes, so UTF-8 names sort by code point.
    std::stable_sort(named.begin(), named.end(), [](Named const& a, Named const& b) { return a.name < b.name; });
    // The names serve only as sort keys, looked up once per entry rather than at each comparison.
    std::vector<StockRow> rows;
    rows.reserve(named.size());
    for (Named const& n : named) rows.push_back(n.row);
    return rows;
}

int moveChestItems(GameModel& game, WorldObject& chest, ItemType type, int n, bool fromChest) {
    if (!game.player) return 0;
    Player& player = *game.player;
    std::string const icon = itemInfo(type).icon;
    if (fromChest) {
        auto it = chest.storage.find(type);
        if (it == chest.storage.end()) return 0;
        if (std::min(n, it->second) >= 1 && player.roomFor(type) < 1) {
            showInventoryFull(game.hud, type);
            return 0;
        }
        // Only what the backpack still holds leaves the chest.
        int const moved = player.addWhatFits(type, std::min(n, it->second));
        if (moved < 1) return 0;
        it->second -= moved;
        // A used-up entry is erased so that storage keeps no row at zero.
        if (it->second < 1) chest.storage.erase(it);
        game.hud.showBanner(i18n::tr("chest.taken", "{{icon}} ×{{n}} aus Kiste genommen",
                                     {{"icon", icon}, {"n", std::to_string(moved)}}),
                            kInfoColour);
        return moved;
    }
    auto const kept = chest.storage.find(type);
    // A negative count is read as 0, which also keeps this subtraction from overflowing. With
    // INT_MAX - 3 stored and 10 offered, room is 3 and 3 move.
    int const room = INT_MAX - (kept == chest.storage.end() ? 0 : std::max(0, kept->second));
    if (std::min(n, player.itemCount(type)) >= 1 && room < 1) {
        showInventoryFull(game.hud, type);
        return 0;
    }
    // Only what the chest still holds leaves the backpack.
    int const moved = std::min({n, player.itemCount(type), room});
    // A zero or negative n ends here. The backpack must give the items up before storage[type]
    // below may create an entry.
    if (moved < 1 || !player.removeItem(type, moved)) return 0;
    int& stored = chest.storage[type];
    stored = core::addSaturated(std::max(0, stored), moved);
    game.hud.showBanner(
        i18n::tr("chest.stored", "{{icon}} ×{{n}} in Kiste gelegt", {{"icon", icon}, {"n", std::to_string(moved)}}),
        kInfoColour);
    return moved;
}

}  // namespace game
