// What the five merchants offer and the rules of trading with them: their
// definitions, the category chips and the groups that order the lists, the
// lists themselves, every price (loyalty discount and bonus, the craft value
// of a sold item, the cap that keeps a purchase and a sale from making coins,
// the extra for pieces with stats) and the three trades: buying items,
// selling items and buying a recipe. The screen shows the lists and plays
// what a trade reports.
#pragma once

#include <string>
#include <vector>

#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/items/price.h"
#include "game/merchants.h"

namespace game {

class GameModel;
class ItemRegistry;
class Player;
class RecipeBook;

// One merchant. The screen's colours are looked up by kind.
struct MerchantDef {
    price::Merchant priceList;
    char const* titleKey;
    char const* titleDe;
    int recipeSource;       // 0 none, 1 the registry's shop list, 2 jeweler, 3 wood
    char const* loyaltyId;  // key of the merchant in the player's turnover map
};
// The kind's row; a value outside 0..4 gives the shop's.
MerchantDef const& merchantDef(MerchantKind kind);

// The category chip above the lists; one filters all three tabs.
enum class MerchCat : int { All = 0, Seed, Building, Tool, Animal, Food, Potion, Gem, Other };
inline constexpr int kMerchCatCount = 9;

struct MerchCatInfo {
    char const* key;
    char const* label;  // German label
    char const* icon;
};
// The chip's row; a value outside 0..8 gives the All row.
MerchCatInfo const& merchCatInfo(MerchCat cat);
// Whether the item shows under the chip; a value outside 0..8 matches nothing.
bool merchMatches(ItemType item, MerchCat cat);

// Tests on the item's upper-case save id.
bool idStartsWith(ItemType item, char const* prefix);
bool idContains(ItemType item, char const* text);
// The animals a merchant deals in: every id naming CHICKEN, COW, PIG, SHEEP
// or HORSE, and BEE_COLONY (wider than the animals the player lets out).
bool isTradeAnimal(ItemType item);

// A list group: its header's catalogue key and German label.
struct MerchGroupInfo {
    char const* key;
    char const* label;
};
inline constexpr int kItemGroupCount = 7;
inline constexpr int kRecipeGroupCount = 11;
// The group 0..6 that orders an item in the buy and sell lists.
int itemCategory(ItemType item);
// The group 0..10 that orders a recipe in the recipe list.
int recipeCategory(CraftingRecipe const& recipe);
// Header rows; values outside the range give the last ("Sonstiges").
MerchGroupInfo const& itemGroupInfo(int group);
MerchGroupInfo const& recipeGroupInfo(int group);

struct MerchItemRow {
    ItemType item;
    int price;  // listed buy price, or the sell price raised to the craft value
};
struct MerchRecipeRow {
    UnlockableRecipe const* recipe;
    int price;  // the recipe's unlock value
};
struct MerchantLists {
    std::vector<MerchItemRow> buy;
    std::vector<MerchItemRow> sell;
    std::vector<MerchRecipeRow> recipes;
};
// The three lists, each sorted by group, then by the name in the current
// language byte by byte.
MerchantLists buildMerchantLists(ItemRegistry const& registry, MerchantKind kind);

// The registry's recipe list the merchant sells from; empty for source 0.
std::vector<UnlockableRecipe> const& recipeList(ItemRegistry const& registry, MerchantKind kind);
bool isRecipeUnlocked(RecipeBook const& book, MerchantKind kind, CraftingRecipe const* recipe);

// What the merchant pays for the item by the first base recipe making it:
// max(listed, int(1.5 x the ingredients' worth)), an ingredient worth this
// merchant's sell price when listed, else its base value.
int craftSellPrice(ItemRegistry const& registry, price::Merchant list, ItemType item, int listed);
// What a piece listed at p costs with discount d: max(1, int(p (1 - d))).
int buyUnit(int listed, float discount);
// The loyalty bonus on a sell price: max(base, int(base (1 + d))).
int sellPriceWithBonus(int base, float discount);
// The sell unit actually paid: the loyalty bonus on base, but never more
// than the lowest price any merchant would ask of the player for the item
// now, so that buying and selling back never makes coins.
int sellUnit(Player const& player, MerchantKind kind, ItemType item, int base);
// Gem pieces of the type in the bag whose own stats add up above 0; 0 for
// anything not a gem.
int countValuableGems(Player const& player, ItemType item);
// The sell row's price as shown: the unit, or with bag pieces of tier 2 and
// up the unit plus their tier extra ("140 G"), as a range from the weakest
// to the strongest when the extras differ ("140–440 G").
std::string sellPriceText(Player const& player, MerchantKind kind, MerchItemRow const& row);
// What n pieces fetch without the tier extras of bag pieces, saturated.
int sellTotal(int unit, int n);

// Books turnover at the merchant; a level rise shows one gold banner.
void registerSpent(GameModel& game, MerchantKind kind, int coins);

// The result of a trade; the banners are already on the HUD.
struct TradeResult {
    int pieces = 0;  // bought or sold; 0 when refused
    int coins = 0;   // paid or earned
    char const* sound = nullptr;  // "craft_done", "complete", or null when refused
};

// A tapped row: refused or traded at once, or the quantity dialog to open.
struct TradeStart {
    bool openDialog = false;
    int maxQuantity = 0;  // for the dialog
    int unit = 0;         // buy: discounted unit; sell: the row price handed on
    TradeResult trade;    // when traded at once
};

// Buys up to n pieces at unit coins each.
TradeResult executeBuy(GameModel& game, MerchantKind kind, ItemType item, int unit, int n);
// Sells up to n pieces of a row priced base: bag pieces weakest first, each
// with its tier extra, then from the stack.
TradeResult executeSell(GameModel& game, MerchantKind kind, ItemType item, int base, int n);
TradeStart startPurchase(GameModel& game, MerchantKind kind, MerchItemRow const& row);
TradeStart startSale(GameModel& game, MerchantKind kind, MerchItemRow const& row);

struct RecipePurchase {
    bool bought = false;
    char const* sound = nullptr;  // "craft_done" when bought
    std::string flash;            // the screen's flash text when bought
};
// Buys the recipe at its full price (no loyalty discount) and unlocks it.
RecipePurchase buyRecipe(GameModel& game, MerchantKind kind, MerchRecipeRow const& row);

}  // namespace game
