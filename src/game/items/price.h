// The fixed coin amounts of the economy: what each merchant sells and pays,
// recipe prices, quest delivery values, minigame stakes, the gem quality
// bonus and the slot machine payouts. Pure lookups, no state.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"

namespace game::price {

// Selects a merchant's price lists.
enum class Merchant : int { Shop, Jeweler, Wood, Cook, Armorer };

// One row of a price table. An item stands at most once in a table and every
// price is above 0, so a lookup result of 0 means "not listed".
struct ItemPrice {
    ItemType item;
    int coins;
};

struct BuildingPrice {
    ObjectType object;
    int coins;
};

struct SlotSymbol {
    const char* symbol;
    float multiplier;
};

// Buy tables are a merchant's unlimited stock; sell tables are what the
// merchant pays the player. A merchant buys nothing outside its sell table.
extern const ItemPrice kSHOP_BUY[28];
extern const ItemPrice kSHOP_SELL[193];
extern const ItemPrice kJEWELER_BUY[6];
extern const ItemPrice kJEWELER_SELL[19];
extern const ItemPrice kWOOD_BUY[10];
extern const ItemPrice kWOOD_SELL[9];
extern const ItemPrice kCOOK_SELL[38];
extern const ItemPrice kARMORER_SELL[45];
extern const ItemPrice kSHOP_RECIPE_UNLOCK[48];
extern const ItemPrice kJEWELER_RECIPE_UNLOCK[14];
extern const BuildingPrice kBUILDING_RECIPE_UNLOCK[16];
extern const ItemPrice kQUEST_COIN_PER[73];

extern const int kQUALITY_SELL_BONUS[7];
extern const int kGAMBLING_BET_OPTIONS[4];
extern const SlotSymbol kSLOT_MULTIPLIERS[6];

// Per-table lookups: coins of the item's row, 0 when it is not listed.
int shopBuy(ItemType item);
int shopSell(ItemType item);
int jewelerBuy(ItemType item);
int jewelerSell(ItemType item);
int woodBuy(ItemType item);
int woodSell(ItemType item);
int cookBuy(ItemType item);  // the cook sells nothing: always 0
int cookSell(ItemType item);
int armorerBuy(ItemType item);  // the armorer sells nothing: always 0
int armorerSell(ItemType item);
int shopRecipeUnlock(ItemType output);
int jewelerRecipeUnlock(ItemType output);
int questCoinPer(ItemType item);
int buildingRecipeUnlock(ObjectType object);

// What the player pays the merchant; 0 for merchants without stock.
int buyPrice(Merchant merchant, ItemType item);
// What the merchant pays the player.
int sellPrice(Merchant merchant, ItemType item);

// The merchant's buy or sell table as (item, coins) pairs in table order;
// empty for a merchant without that table.
std::vector<std::pair<ItemType, int>> buyList(Merchant merchant);
std::vector<std::pair<ItemType, int>> sellList(Merchant merchant);

// The four minigame stakes; writes their count to *count when count is set.
const int* gamblingBetOptions(int* count);
// Extra coins per gem sold by quality tier 0..6; 0 below, 500 above.
int qualitySellBonus(int tier);
// Payout multiplier of a slot symbol (whole text, exact bytes); 0 if unknown.
float slotMultiplier(const std::string& symbol);

}  // namespace game::price
