// Merchant price tables and the small coin tables.
#include "game/items/price.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include <gtest/gtest.h>

namespace game::price {
namespace {

// A named view of one price table. The span copies nothing, so arrays of different lengths fit
// into one list.
struct Table {
    const char* name;
    std::span<const ItemPrice> rows;
};

// Integrity sees just the tables named here, so a new item price table needs a row. The building
// table is keyed by ObjectType and is checked separately.
const Table kItemTables[] = {
    {"kSHOP_BUY", kSHOP_BUY},
    {"kSHOP_SELL", kSHOP_SELL},
    {"kJEWELER_BUY", kJEWELER_BUY},
    {"kJEWELER_SELL", kJEWELER_SELL},
    {"kWOOD_BUY", kWOOD_BUY},
    {"kWOOD_SELL", kWOOD_SELL},
    {"kCOOK_SELL", kCOOK_SELL},
    {"kARMORER_SELL", kARMORER_SELL},
    {"kSHOP_RECIPE_UNLOCK", kSHOP_RECIPE_UNLOCK},
    {"kJEWELER_RECIPE_UNLOCK", kJEWELER_RECIPE_UNLOCK},
    {"kQUEST_COIN_PER", kQUEST_COIN_PER},
};

constexpr Merchant kMerchants[] = {Merchant::Shop, Merchant::Jeweler, Merchant::Wood, Merchant::Cook,
                                   Merchant::Armorer};

TEST(PriceTables, Integrity) {
    for (const Table& t : kItemTables) {
        SCOPED_TRACE(t.name);
        std::set<ItemType> seen;
        for (const ItemPrice& row : t.rows) {
            const int v = static_cast<int>(row.item);
            EXPECT_TRUE(v >= 0 && v < kItemCount) << v;
            // A lookup returns one price per item, so a second row for the same item would be dead
            // or contradict the first.
            EXPECT_TRUE(seen.insert(row.item).second) << itemInfo(row.item).id << " listed twice";
            // Lookups answer 0 for an item that is not listed; a row with 0 coins could not be
            // told from a missing one.
            EXPECT_GT(row.coins, 0) << itemInfo(row.item).id;
        }
    }
    std::set<ObjectType> buildings;
    for (const BuildingPrice& row : kBUILDING_RECIPE_UNLOCK) {
        EXPECT_TRUE(buildings.insert(row.object).second);
        EXPECT_GT(row.coins, 0);
    }
    EXPECT_EQ(buildings.size(), 16u);
    EXPECT_EQ(kQUALITY_SELL_BONUS[0], 0);
    // Equal neighbours pass, because is_sorted asks only that a higher tier never pays less.
    EXPECT_TRUE(std::is_sorted(std::begin(kQUALITY_SELL_BONUS), std::end(kQUALITY_SELL_BONUS)));

    // No merchant may pay more for an item than any merchant sells it for,
    // or buying and selling back would print coins.
    for (Merchant seller : kMerchants) {
        for (const auto& [item, cost] : buyList(seller)) {
            for (Merchant buyer : kMerchants) {
                // An item the buyer does not want has price 0 and passes. With 28, 6 and 10 items
                // on sale and five buyers, this compares 220 pairs, so a raised sell price at one
                // merchant can fail against a buy price at another.
                EXPECT_LE(sellPrice(buyer, item), cost)
                    << itemInfo(item).id << " bought from " << static_cast<int>(seller) << " sold to "
                    << static_cast<int>(buyer);
            }
        }
    }
}

TEST(PriceTables, RowCounts) {
    const std::pair<Merchant, std::pair<size_t, size_t>> counts[] = {
        {Merchant::Shop, {28, 193}}, {Merchant::Jeweler, {6, 19}}, {Merchant::Wood, {10, 9}},
        {Merchant::Cook, {0, 38}},   {Merchant::Armorer, {0, 45}},
    };
    for (const auto& [m, n] : counts) {
        EXPECT_EQ(buyList(m).size(), n.first) << static_cast<int>(m);
        EXPECT_EQ(sellList(m).size(), n.second) << static_cast<int>(m);
    }
    EXPECT_EQ(std::size(kSHOP_RECIPE_UNLOCK), 48u);
    EXPECT_EQ(std::size(kJEWELER_RECIPE_UNLOCK), 14u);
    EXPECT_EQ(std::size(kQUEST_COIN_PER), 73u);
    // Five merchants use 0 to 4, so 5 names none and must give empty lists.
    const auto odd = static_cast<Merchant>(5);
    EXPECT_TRUE(buyList(odd).empty());
    EXPECT_TRUE(sellList(odd).empty());
}

// The first and last rows are pinned because the lists follow the order of the tables, so sorting
// or regrouping a table changes what callers see.
TEST(PriceTables, ListsKeepTableOrder) {
    const auto jeweler = sellList(Merchant::Jeweler);
    ASSERT_EQ(jeweler.size(), 19u);
    EXPECT_EQ(jeweler.front(), std::make_pair(ItemType::AMBER_PENDANT, 30));
    EXPECT_EQ(jeweler.back(), std::make_pair(ItemType::IRON_BUCKLER, 60));
    const auto shop = buyList(Merchant::Shop);
    EXPECT_EQ(shop.front(), std::make_pair(ItemType::SEED_WHEAT, 5));
    EXPECT_EQ(shop.back(), std::make_pair(ItemType::BEE_COLONY, 1000));
    EXPECT_EQ(buyList(Merchant::Wood).back(), std::make_pair(ItemType::GUARD_DOG, 2500));
    EXPECT_EQ(sellList(Merchant::Armorer).back(), std::make_pair(ItemType::ICE_SKATES, 40));
}

// Buy and sell are named from the player's side: buyPrice is what the player pays, sellPrice what
// the merchant pays out. A result of 0 means no trade, so it must not be used as a price.
TEST(PriceTables, Lookups) {
    EXPECT_EQ(shopSell(ItemType::COIN), 0);
    EXPECT_EQ(buyPrice(Merchant::Cook, ItemType::BREAD), 0);
    EXPECT_EQ(buyPrice(Merchant::Armorer, ItemType::SWORD), 0);
    EXPECT_EQ(sellPrice(Merchant::Cook, ItemType::BREAD), 16);
    EXPECT_EQ(sellPrice(Merchant::Armorer, ItemType::GOLD_SWORD), 960);
    // The same sword brings 960 at the armorer and half of that here, so a price has no meaning
    // without its merchant.
    EXPECT_EQ(sellPrice(Merchant::Shop, ItemType::GOLD_SWORD), 480);
    EXPECT_EQ(sellPrice(Merchant::Jeweler, ItemType::EMERALD_RING), 220);
    EXPECT_EQ(sellPrice(Merchant::Wood, ItemType::OAK_WOOD), 6);
    EXPECT_EQ(buyPrice(Merchant::Jeweler, ItemType::SAPPHIRE), 200);
    EXPECT_EQ(buyPrice(Merchant::Shop, ItemType::COW), 5000);
    EXPECT_EQ(woodBuy(ItemType::GUARD_DOG), 2500);
    EXPECT_EQ(shopBuy(ItemType::GUARD_DOG), 0);
    EXPECT_EQ(shopRecipeUnlock(ItemType::GOLD_SPRINKLER), 12000);
    EXPECT_EQ(jewelerRecipeUnlock(ItemType::LUCKY_CHARM), 1500);
    EXPECT_EQ(questCoinPer(ItemType::TUSK_RING), 280);
    EXPECT_EQ(questCoinPer(ItemType::COIN), 0);
    EXPECT_EQ(cookBuy(ItemType::BREAD), 0);
    EXPECT_EQ(armorerBuy(ItemType::SWORD), 0);
    EXPECT_EQ(buildingRecipeUnlock(ObjectType::ALCHEMY_BENCH), 15000);
    EXPECT_EQ(buildingRecipeUnlock(ObjectType::LANTERN_GOLD), 6000);
    EXPECT_EQ(buildingRecipeUnlock(ObjectType::HUT), 0);
    // The teleporter has no row in the building table, although its recipe costs 1000 to unlock;
    // that price is looked up by item.
    EXPECT_EQ(buildingRecipeUnlock(ObjectType::TELEPORTER), 0);
    // Unknown merchants on either side of the range must trade nothing, whichever item is asked
    // for.
    for (int i = 0; i < kItemCount; ++i) {
        EXPECT_EQ(sellPrice(static_cast<Merchant>(5), static_cast<ItemType>(i)), 0);
        EXPECT_EQ(buyPrice(static_cast<Merchant>(-1), static_cast<ItemType>(i)), 0);
    }
    EXPECT_EQ(shopSell(kNoItem), 0);
}

// Buying a sheep and selling it back loses 2500 - 1200 = 1300 coins.
TEST(PriceTables, WhiteSheepIsBoughtBackBelowItsPrice) {
    EXPECT_EQ(shopBuy(ItemType::SHEEP_WHITE), 2500);
    EXPECT_EQ(shopSell(ItemType::SHEEP_WHITE), 1200);
    EXPECT_EQ(shopSell(ItemType::PIG), 1200);
    EXPECT_EQ(shopSell(ItemType::COW), 2500);
}

TEST(SmallTables, QualityBonusStakesAndSlots) {
    // Tiers outside the table are clamped to its ends: -1 is treated as 0 and 1000 as 6, so the
    // bonus never exceeds 500.
    const std::pair<int, int> bonus[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 50}, {3, 100},
                                         {4, 200}, {5, 350}, {6, 500}, {7, 500}, {1000, 500}};
    for (const auto& [tier, coins] : bonus) EXPECT_EQ(qualitySellBonus(tier), coins) << tier;

    int n = 0;
    // The count comes back through the pointer and the stakes as the address of a shared array. A
    // caller that passes null still gets the array, but must know its length.
    const int* stakes = gamblingBetOptions(&n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<int>(stakes, stakes + n), (std::vector<int>{10, 25, 50, 100}));
    EXPECT_EQ(gamblingBetOptions(nullptr), stakes);

    EXPECT_FLOAT_EQ(slotMultiplier("7"), 15.0f);
    EXPECT_FLOAT_EQ(slotMultiplier("🍒"), 2.0f);
    EXPECT_FLOAT_EQ(slotMultiplier("💎"), 8.0f);
    // A symbol must match as a whole, so "77" is not read as two sevens.
    for (const char* s : {"77", "", " 7", "⭐⭐"}) EXPECT_FLOAT_EQ(slotMultiplier(s), 0.0f) << s;
    // The explicit length keeps the zero byte in the text, so this is two characters and not "7".
    EXPECT_FLOAT_EQ(slotMultiplier(std::string("7\0", 2)), 0.0f);
}

}  // namespace
}  // namespace game::price
