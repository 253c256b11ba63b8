/*
 * Prices and carries out trades with the merchants. buildMerchantLists makes the sorted rows;
 * startPurchase and startSale take one row and either trade at once through executeBuy or
 * executeSell, or ask for a quantity dialog first. Recipes go through buyRecipe instead, one at a
 * time. Each completed trade passes its coins to registerSpent, which counts them towards the
 * merchant's shop level. A merchant's row in kDefs selects the price list, recipe list and loyalty
 * account used throughout.
 */
#include "game/merchant_catalogue.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "core/saturate.h"
#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/item_instance.h"
#include "game/items/building_item.h"
#include "game/items/item_registry.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Rows are indexed by MerchantKind, so their order must match it. The number is recipeSource: 1, 2
// and 3 select a recipe list and its unlock calls, 0 means the merchant sells no recipes. The last
// text is the loyaltyId under which spending and discount are kept.
constexpr MerchantDef kDefs[kMerchantKindCount] = {
    {price::Merchant::Shop, "merchant.shop", "🏪  Shop von Klimperhannes", 1, "klimperhannes"},
    {price::Merchant::Jeweler, "merchant.jeweler", "💍 Kreidling — Schmuckhändlerin", 2, "kreidling"},
    {price::Merchant::Wood, "merchant.wood", "🌳 Shop von Puppelinche", 3, "puppelinche"},
    {price::Merchant::Cook, "merchant.cook", "🍲 Restaurant zum verrückten Mungo", 0, "mungo"},
    {price::Merchant::Armorer, "merchant.armorer", "⚔  Rüstmeister Messerkett", 0, "ruestmeister"},
};

// Indexed by MerchCat. Row 0 doubles as the fallback for invalid values.
constexpr MerchCatInfo kInfos[kMerchCatCount] = {
    {"inv.cat.all", "Alle", "📦"},         {"inv.cat.seed", "Samen", "🌱"},
    {"inv.cat.building", "Gebäude", "🏠"}, {"inv.cat.tool", "Werkzeug", "🔧"},
    {"inv.cat.animal", "Tiere", "🐔"},     {"inv.cat.food", "Essen", "🍞"},
    {"inv.cat.potion", "Tränke", "🧪"},    {"merchant.cat.gem", "Edelsteine", "💎"},
    {"merchant.cat.other", "Sonstiges", "✨"},
};

// Indexed by the result of itemCategory, 0 to 6. The row order is also the order of the groups in
// the buy and sell lists, and the last row serves unknown numbers.
constexpr MerchGroupInfo kItemGroups[kItemGroupCount] = {
    {"merchant.grp.seeds", "Samen & Setzlinge"}, {"inv.cat.building", "Gebäude"},
    {"merchant.grp.tools", "Werkzeuge"},         {"inv.cat.animal", "Tiere"},
    {"merchant.grp.food", "Essen & Ernte"},      {"inv.cat.potion", "Tränke"},
    {"merchant.cat.other", "Sonstiges"},
};

// Indexed by the result of recipeCategory, 0 to 10. Inserting a row means renumbering the returns
// there.
constexpr MerchGroupInfo kRecipeGroups[kRecipeGroupCount] = {
    {"inv.cat.building", "Gebäude"}, {"merchant.grp.furniture", "Möbel"},  {"merchant.grp.tools", "Werkzeuge"},
    {"merchant.grp.weapons", "Waffen"}, {"merchant.grp.sprinkler", "Sprinkler"},
    {"merchant.grp.fence", "Zaun & Tor"}, {"inv.cat.potion", "Tränke"}, {"merchant.grp.alchemy", "Alchemie"},
    {"inv.cat.food", "Essen"},       {"merchant.grp.traps", "Fallen"},    {"merchant.cat.other", "Sonstiges"},
};

// A gem missing here would fall under Other in the filter and would be sold without the dialog
// that startSale opens for a single gem with stats.
constexpr ItemType kGems[] = {ItemType::RUBY,    ItemType::SAPPHIRE, ItemType::EMERALD,
                              ItemType::DIAMOND, ItemType::AMETHYST, ItemType::TOPAZ};

bool isGem(ItemType item) { return std::find(std::begin(kGems), std::end(kGems), item) != std::end(kGems); }

bool isSeedOrSapling(ItemType item) { return idStartsWith(item, "SEED_") || idStartsWith(item, "SAPLING_"); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int saturate(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// The rows sorted by group, then by name; each name is looked up once.
template <typename Row, typename Group, typename Name>
void sortRows(std::vector<Row>& rows, Group group, Name name) {
    // The index leads back to the unsorted row, so sorting moves only keys and the rows are put in
    // order once at the end.
    struct Key {
        int group;
        std::string name;
        std::size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.push_back({group(rows[i]), name(rows[i]), i});
    // Stable, so rows equal in group and name keep the order of the source list. Names compare
    // byte by byte, which puts a name starting with an umlaut after those starting with Z.
    std::stable_sort(keys.begin(), keys.end(), [](Key const& a, Key const& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.name < b.name;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (Key const& k : keys) sorted.push_back(rows[k.index]);
    rows = std::move(sorted);
}

}  // namespace

MerchantDef const& merchantDef(MerchantKind kind) {
    int const i = static_cast<int>(kind);
    // An invalid kind is treated as the first merchant rather than reading past the table.
    return kDefs[i >= 0 && i < kMerchantKindCount ? i : 0];
}

MerchCatInfo const& merchCatInfo(MerchCat cat) {
    int const i = static_cast<int>(cat);
    return kInfos[i >= 0 && i < kMerchCatCount ? i : 0];
}

// Tests the item's id, not its translated name, so the grouping is the same in every language.
bool idStartsWith(ItemType item, char const* prefix) { return core::startsWith(itemInfo(item).id, prefix); }

bool idContains(ItemType item, char const* text) { return std::strstr(itemInfo(item).id, text) != nullptr; }

bool isTradeAnimal(ItemType item) {
    // The word may stand anywhere in the id. itemCategory asks this only after seeds, buildings
    // and tools are sorted out; merchMatches asks it directly.
    return idContains(item, "CHICKEN") || idContains(item, "COW") || idContains(item, "PIG") ||
           idContains(item, "SHEEP") || idContains(item, "HORSE") || item == ItemType::BEE_COLONY;
}

// The filters are independent tests, so one item can match several of them, whereas itemCategory
// gives each item exactly one group.
bool merchMatches(ItemType item, MerchCat cat) {
    ItemInfo const& info = itemInfo(item);
    switch (cat) {
    case MerchCat::All:
        return true;
    case MerchCat::Seed:
        return isSeedOrSapling(item);
    case MerchCat::Building:
        return isBuildingItem(item);
    case MerchCat::Tool:
        return info.isTool;
    case MerchCat::Animal:
        return isTradeAnimal(item);
    case MerchCat::Food:
        // A tool with a food value counts as a tool only.
        return info.food > 0 && !info.isTool;
    case MerchCat::Potion:
        return idStartsWith(item, "POTION_");
    case MerchCat::Gem:
        return isGem(item);
    case MerchCat::Other:
        // Has to rule out the other filters one by one. A new category needs its test added here
        // too, or its items show up under both.
        return !isSeedOrSapling(item) && !isBuildingItem(item) && !info.isTool && info.food == 0 &&
               !idStartsWith(item, "POTION_") && !isTradeAnimal(item) && !isGem(item);
    }
    // Reached only for a value outside the enum, which matches nothing.
    return false;
}

// The first match wins, so the order of the tests matters: a POTION_ item with food above 0 lands
// in group 4, not 5. The number is both sort key and index into kItemGroups.
int itemCategory(ItemType item) {
    if (isSeedOrSapling(item)) return 0;
    if (idStartsWith(item, "BUILDING_") || item == ItemType::HOUSE || item == ItemType::TELEPORTER) return 1;
    ItemInfo const& info = itemInfo(item);
    if (info.isTool) return 2;
    if (isTradeAnimal(item)) return 3;
    if (info.food > 0) return 4;
    if (idStartsWith(item, "POTION_")) return 5;
    return 6;
}

// Also first match wins. A sword flagged as a tool goes to 2 before the weapon test at 3, and a
// potion made at the alchemy bench goes to 6 before the station test at 7.
int recipeCategory(CraftingRecipe const& recipe) {
    ItemType const out = recipe.output;
    if (recipe.isBuilding) return 0;
    if (idStartsWith(out, "FURNITURE_")) return 1;
    if (itemInfo(out).isTool) return 2;
    if (idContains(out, "SWORD") || idContains(out, "BOW")) return 3;
    if (idContains(out, "SPRINKLER")) return 4;
    if (idStartsWith(out, "FENCE") || out == ItemType::GATE) return 5;
    if (idStartsWith(out, "POTION_")) return 6;
    if (recipe.station == CraftingStation::ALCHEMY_BENCH) return 7;
    if (recipe.station == CraftingStation::CAMPFIRE) return 8;
    if (out == ItemType::BEAR_TRAP) return 9;
    return 10;
}

MerchGroupInfo const& itemGroupInfo(int group) {
    // Unknown groups get the last row, the catch-all, not the first.
    return kItemGroups[group >= 0 && group < kItemGroupCount ? group : kItemGroupCount - 1];
}

MerchGroupInfo const& recipeGroupInfo(int group) {
    return kRecipeGroups[group >= 0 && group < kRecipeGroupCount ? group : kRecipeGroupCount - 1];
}

std::vector<UnlockableRecipe> const& recipeList(ItemRegistry const& registry, MerchantKind kind) {
    // Static, because the function returns a reference that must outlive the call.
    static std::vector<UnlockableRecipe> const kNone;
    switch (merchantDef(kind).recipeSource) {
    case 1:
        return registry.shopRecipes;
    case 2:
        return registry.jewelerRecipes;
    case 3:
        return registry.woodRecipes;
    default:
        return kNone;
    }
}

// Each recipe source has its own unlock state, so the same recipe may be unlocked with one
// merchant and not another. The cases must pair up with recipeList and buyRecipe.
bool isRecipeUnlocked(RecipeBook const& book, MerchantKind kind, CraftingRecipe const* recipe) {
    switch (merchantDef(kind).recipeSource) {
    case 1:
        return book.isShopRecipeUnlocked(recipe);
    case 2:
        return book.isJewelerRecipeUnlocked(recipe);
    case 3:
        return book.isWoodRecipeUnlocked(recipe);
    default:
        return false;
    }
}

// Makes selling a crafted item pay at least one and a half times its ingredients. Two at 10 and
// one at 5 sum to 25, times 1.5 is 37.5, cut to 37: a listed 30 becomes 37, a listed 50 stays. The
// first recipe with this output counts; with no recipe or no ingredients the listed price stands.
int craftSellPrice(ItemRegistry const& registry, price::Merchant list, ItemType item, int listed) {
    auto const it = std::find_if(registry.recipes.begin(), registry.recipes.end(),
                                 [item](CraftingRecipe const& r) { return r.output == item; });
    if (it == registry.recipes.end() || it->ingredients.empty()) return listed;
    long long sum = 0;
    for (Ingredient const& ing : it->ingredients) {
        int const own = price::sellPrice(list, ing.item);
        // An ingredient this merchant has no sell price for counts with its general value. The
        // product is taken in 64 bits so large counts do not overflow.
        sum += static_cast<long long>(ing.count) * (own != 0 ? own : itemInfo(ing.item).value);
    }
    int const craft = saturate(static_cast<long long>(static_cast<float>(sum) * 1.5f));
    return std::max(listed, craft);
}

MerchantLists buildMerchantLists(ItemRegistry const& registry, MerchantKind kind) {
    MerchantDef const& def = merchantDef(kind);
    MerchantLists lists;
    for (auto const& [item, coins] : price::buyList(def.priceList)) lists.buy.push_back({item, coins});
    for (auto const& [item, coins] : price::sellList(def.priceList))
        lists.sell.push_back({item, craftSellPrice(registry, def.priceList, item, coins)});
    // Rows point into the registry's own vector, so the registry must outlive the lists and its
    // recipe vectors must not change meanwhile.
    for (UnlockableRecipe const& r : recipeList(registry, kind)) lists.recipes.push_back({&r, r.unlockValue});

    auto group = [](MerchItemRow const& r) { return itemCategory(r.item); };
    auto name = [](MerchItemRow const& r) { return itemName(r.item); };
    sortRows(lists.buy, group, name);
    sortRows(lists.sell, group, name);
    sortRows(
        lists.recipes, [](MerchRecipeRow const& r) { return recipeCategory(r.recipe->recipe); },
        [](MerchRecipeRow const& r) { return recipeDisplayName(r.recipe->recipe); });
    return lists;
}

int buyUnit(int listed, float discount) {
    // The fraction is cut off: 15 at a discount of 0.25 gives 11.25, so 11. The floor of 1 keeps
    // cheap goods from becoming free and lets startPurchase divide by the result.
    return std::max(1, static_cast<int>(static_cast<float>(listed) * (1.0f - discount)));
}

int sellPriceWithBonus(int base, float discount) {
    float const raised = static_cast<float>(base) * (1.0f + discount);
    // The loyalty discount works as a bonus here: 15 at 0.25 gives 18.75, so 18. The limit is
    // tested before the cast, because converting a float too large for int is undefined. Taking
    // the larger of the two also stops float rounding from lowering a big base.
    return std::max(base, raised >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(raised));
}

// Adds the bonus, then caps the price at what any merchant would charge this player for the same
// item, so buying and reselling brings no gain before quality bonuses. Base 16 at 0.25 gives 20,
// but if a seller lists the item at 20 and discounts it by 0.25, the result is 15.
int sellUnit(Player const& player, MerchantKind kind, ItemType item, int base) {
    int unit = sellPriceWithBonus(base, player.shopDiscount(merchantDef(kind).loyaltyId));
    for (MerchantDef const& seller : kDefs) {
        int const listed = price::buyPrice(seller.priceList, item);
        // Sellers without the item must be skipped: buyUnit turns a listed 0 into 1, which would
        // cap every sale at one coin.
        if (listed > 0) unit = std::min(unit, buyUnit(listed, player.shopDiscount(seller.loyaltyId)));
    }
    return unit;
}

int countValuableGems(Player const& player, ItemType item) {
    if (!isGem(item)) return 0;
    return static_cast<int>(std::count_if(player.bag.begin(), player.bag.end(), [item](auto const& piece) {
        if (!piece || piece->type != item) return false;
        StatRoll const& s = piece->stats;
        // Summed in 64 bits, so large rolls cannot overflow. Negative stats offset positive ones;
        // only a sum above 0 counts.
        return static_cast<long long>(s.speed) + s.strength + s.life + s.luck > 0;
    }));
}

std::string sellPriceText(Player const& player, MerchantKind kind, MerchItemRow const& row) {
    int const unit = sellUnit(player, kind, row.item, row.price);
    // With no matching piece in the bag, high stays -1 and the plain unit price is shown.
    int low = 7, high = -1;
    for (auto const& piece : player.bag) {
        if (!piece || piece->type != row.item) continue;
        low = std::min(low, piece->starCount());
        high = std::max(high, piece->starCount());
    }
    if (high < 2) return std::to_string(unit) + " G";
    int const lowBonus = price::qualitySellBonus(low), highBonus = price::qualitySellBonus(high);
    if (lowBonus == highBonus) return std::to_string(core::addSaturated(unit, lowBonus)) + " G";
    // Shows a range when the weakest and the best piece earn different bonuses: unit 10 with
    // bonuses 5 and 20 reads "15–30 G".
    return std::to_string(core::addSaturated(unit, lowBonus)) + "–" + std::to_string(core::addSaturated(unit, highBonus)) +
           " G";
}

// A negative count gives 0, and the product is clamped: 100000 times 50000 gives 2147483647.
// Quality bonuses are not part of this sum.
int sellTotal(int unit, int n) { return saturate(static_cast<long long>(unit) * std::max(0, n)); }

void registerSpent(GameModel& game, MerchantKind kind, int coins) {
    char const* id = merchantDef(kind).loyaltyId;
    // The level is read before and after booking, because only a rise shows the banner. A jump
    // over several levels shows one banner with the final level. Sales book their earnings here as
    // well, not just purchases.
    int const before = game.player->shopLevel(id);
    game.player->addShopSpent(id, coins);
    int const after = game.player->shopLevel(id);
    if (after > before)
        game.hud.showBanner(i18n::tr("merchant.level_up", "⭐ Shop Lv.{{lv}}! Preise sinken!",
                                     {{"lv", std::to_string(after)}}),
                            kLevelUpColour);
}

TradeResult executeBuy(GameModel& game, MerchantKind kind, ItemType item, int unit, int n) {
    Player& player = *game.player;
    // One guard dog per player, whether already active or still in the inventory.
    if (item == ItemType::GUARD_DOG && (player.hasGuardDog || player.itemCount(ItemType::GUARD_DOG) > 0)) {
        game.hud.showBanner(i18n::tr("dog.already", "🐕 Du hast bereits einen Wachhund!"), kInfoColour);
        return {};
    }
    int const coins = player.itemCount(ItemType::COIN);
    // Buys as many as the coins allow rather than refusing: 50 coins at 12 each with n = 10 gives
    // 4 pieces for 48. A unit of 0 or less yields no pieces and avoids the division.
    int const pieces = unit > 0 ? std::min(n, coins / unit) : 0;
    if (pieces <= 0) {
        game.hud.showBanner(i18n::tr("merchant.no_coins", "Zu wenig Münzen!"), kInfoColour);
        return {};
    }
    int const cost = unit * pieces;  // at most the coins held
    {
        // The block limits the life of this object to the booking, so paying and receiving both
        // happen under the same reason text.
        Player::Reason const reason(player, i18n::tr("log.bought", "gekauft"));
        player.removeItem(ItemType::COIN, cost);
        registerSpent(game, kind, cost);
        player.addItem(item, pieces);
    }
    game.hud.showBanner(i18n::tr("merchant.bought", "{{icon}} {{what}} ×{{n}} gekauft! −{{c}} G",
                                 {{"icon", itemInfo(item).icon},
                                  {"what", itemName(item)},
                                  {"n", std::to_string(pieces)},
                                  {"c", std::to_string(cost)}}),
                        kInfoColour);
    return {pieces, cost, "craft_done"};
}

// Takes the base price, not the final one; bonus and cap are applied inside. Individual pieces
// from the bag go first, then the counted stock, and both stop when the purse is full.
TradeResult executeSell(GameModel& game, MerchantKind kind, ItemType item, int base, int n) {
    Player& player = *game.player;
    int const count = std::min(player.totalCount(item), n);
    if (count < 1) {
        game.hud.showBanner(i18n::tr("merchant.nothing", "Keins im Inventar!"), kInfoColour);
        return {};
    }
    MerchantDef const& def = merchantDef(kind);
    // Rows from buildMerchantLists already carry this raise. Applying it again changes nothing,
    // since it takes a maximum and does not multiply the listed price.
    base = craftSellPrice(game.itemRegistry, def.priceList, item, base);
    int const unit = sellUnit(player, kind, item, base);

    // A separate list of shared pointers, so the loop below can erase from the bag without
    // disturbing its own iteration.
    std::vector<std::shared_ptr<ItemInstance>> pieces;
    for (auto const& piece : player.bag)
        if (piece && piece->type == item) pieces.push_back(piece);
    // Fewest stars first, so a partial sale leaves the player the best pieces.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](auto const& a, auto const& b) { return a->starCount() < b->starCount(); });

    // Only as many are sold as the coins they bring still fit in the purse.
    long long const room = player.roomFor(ItemType::COIN);
    long long total = 0;
    int remaining = count;
    for (auto const& piece : pieces) {
        if (remaining <= 0) break;
        long long const paid = static_cast<long long>(unit) + price::qualitySellBonus(piece->starCount());
        // Checked before the piece leaves the bag. With room for 100 coins and 40 per piece, two
        // are sold and the third, which would make 120, stays.
        if (total + paid > room) break;
        total += paid;
        player.bag.erase(std::find(player.bag.begin(), player.bag.end(), piece));
        --remaining;
    }
    if (remaining > 0) {
        // Counted stock earns no quality bonus, so some may still fit after a starred piece did
        // not. Room 100 with 40 already earned and unit 25 leaves 60 / 25 = 2. A unit of 0 takes
        // no room and must not be divided by.
        long long const fits = unit > 0 ? (room - total) / unit : remaining;
        int const k = static_cast<int>(std::min<long long>({remaining, player.itemCount(item), fits}));
        if (k >= 1) {
            player.removeItem(item, k);
            total += static_cast<long long>(k) * unit;
            remaining -= k;
        }
    }
    int const sold = count - remaining;
    // Nothing fitted, and nothing has been removed at this point, so leaving here costs the player
    // nothing.
    if (sold < 1) {
        showInventoryFull(game.hud, ItemType::COIN);
        return {};
    }
    int earned = saturate(total);
    {
        Player::Reason const reason(player, i18n::tr("log.sold", "verkauft"));
        earned = player.addWhatFits(ItemType::COIN, earned);  // all of it: only what fits was sold
    }
    registerSpent(game, kind, earned);
    // Comes after the coins are added, so the achievements see the new balance.
    game.achievements.onCoinsChanged(player.itemCount(ItemType::COIN));
    game.hud.showBanner(i18n::tr("merchant.sold", "{{icon}} {{what}} ×{{n}} verkauft! +{{c}} G",
                                 {{"icon", itemInfo(item).icon},
                                  {"what", itemName(item)},
                                  {"n", std::to_string(sold)},
                                  {"c", std::to_string(earned)}}),
                        kInfoColour);
    return {sold, earned, "complete"};
}

TradeStart startPurchase(GameModel& game, MerchantKind kind, MerchItemRow const& row) {
    TradeStart start;
    // Already discounted, and handed to executeBuy as the final price, which must not be
    // discounted again.
    start.unit = buyUnit(row.price, game.player->shopDiscount(merchantDef(kind).loyaltyId));
    int const coins = game.player->itemCount(ItemType::COIN);
    if (coins < start.unit) {
        game.hud.showBanner(i18n::tr("merchant.no_coins_n", "Zu wenig Münzen! ({{n}} G benötigt)",
                                     {{"n", std::to_string(start.unit)}}),
                            kInfoColour);
        return start;
    }
    // A dialog is pointless when only one can be had: 30 coins at 20 buy one at once, 45 coins
    // open the dialog with a maximum of 2.
    if (row.item == ItemType::GUARD_DOG || coins / start.unit < 2) {
        start.trade = executeBuy(game, kind, row.item, start.unit, 1);
        return start;
    }
    start.openDialog = true;
    start.maxQuantity = coins / start.unit;
    return start;
}

TradeStart startSale(GameModel& game, MerchantKind kind, MerchItemRow const& row) {
    TradeStart start;
    // Unlike in startPurchase, this is the price before the loyalty bonus, because executeSell
    // works that out from the base.
    start.unit = row.price;
    int const count = game.player->totalCount(row.item);
    if (count < 1) {
        game.hud.showBanner(i18n::tr("merchant.nothing", "Keins im Inventar!"), kInfoColour);
        return start;
    }
    // A lone item is sold without asking, except a gem with stats, which goes through the dialog
    // so it is not lost by one click.
    if (count == 1 && countValuableGems(*game.player, row.item) == 0) {
        start.trade = executeSell(game, kind, row.item, row.price, 1);
        return start;
    }
    start.openDialog = true;
    // Ignores how many coins still fit; executeSell trims the number.
    start.maxQuantity = count;
    return start;
}

RecipePurchase buyRecipe(GameModel& game, MerchantKind kind, MerchRecipeRow const& row) {
    RecipePurchase purchase;
    if (merchantDef(kind).recipeSource == 0) return purchase;  // sells no recipes
    // Points at the recipe inside the merchant's list; the same address serves the ownership check
    // and the unlocking.
    CraftingRecipe const* recipe = &row.recipe->recipe;
    // Must come before the payment, or the player would pay twice for one recipe.
    if (isRecipeUnlocked(*game.recipeBook, kind, recipe)) {
        game.hud.showBanner(i18n::tr("merchant.already_owned", "Das Rezept hast du schon."), kInfoColour);
        return purchase;
    }
    Player& player = *game.player;
    // A negative price counts as free, so the removal below never gets a negative amount.
    int const cost = std::max(0, row.price);
    if (player.itemCount(ItemType::COIN) < cost) {
        game.hud.showBanner(i18n::tr("merchant.no_coins_n", "Zu wenig Münzen! ({{n}} G benötigt)",
                                     {{"n", std::to_string(cost)}}),
                            kInfoColour);
        return purchase;
    }
    {
        Player::Reason const reason(player, i18n::tr("log.recipe_bought", "Bauplan gekauft"));
        player.removeItem(ItemType::COIN, cost);
    }
    registerSpent(game, kind, cost);
    // Must unlock in the same place isRecipeUnlocked reads for this source, or the recipe would
    // stay on sale after being paid for.
    switch (merchantDef(kind).recipeSource) {
    case 1:
        game.recipeBook->unlockShopRecipe(recipe);
        break;
    case 2:
        game.recipeBook->unlockJewelerRecipe(recipe);
        break;
    case 3:
        game.recipeBook->unlockWoodRecipe(recipe);
        break;
    default:
        break;
    }
    std::string const what = recipeDisplayName(*recipe);
    std::string const c = std::to_string(cost);
    // Set only once payment and unlocking are done; the earlier exits return the purchase
    // untouched.
    purchase.bought = true;
    purchase.sound = "craft_done";
    purchase.flash = i18n::tr("merchant.recipe_flash", "✓ Rezept „{{what}}“ erworben! (−{{c}} G)",
                              {{"what", what}, {"c", c}});
    game.hud.showBanner(i18n::tr("merchant.recipe_bought_long",
                                 "📜 Rezept „{{what}}“ erworben! An der Werkbank herstellen. −{{c}} G",
                                 {{"what", what}, {"c", c}}),
                        kInfoColour);
    return purchase;
}

}  // namespace game
