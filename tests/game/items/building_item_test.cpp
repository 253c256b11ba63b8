/*
 * Checks that buildings in the world and the items that place them translate into each other in
 * both directions. One table lists the pairs; the test walks it forwards and backwards and
 * collects both sides in sets. The sets then tell the sweeps over the number ranges which values
 * must have no partner. A new building needs a row in the table and a higher expected count, or
 * the sweeps fail.
 */
#include "game/items/building_item.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using game::ItemType;
using game::ObjectType;

// The casts also produce numbers without a named value, such as -1, which the lookups must answer
// with their "none" value.
ObjectType ot(int v) { return static_cast<ObjectType>(v); }
ItemType it(int v) { return static_cast<ItemType>(v); }

TEST(BuildingItemTest, PairsMapBothWays) {
    struct Pair {
        ObjectType object;
        const char* itemId;
        int itemValue;
    };
    // The item's number is written out, so renumbering the items fails here. The id text only
    // labels a failure.
    const Pair pairs[] = {
        {ObjectType::WORKBENCH, "BUILDING_WORKBENCH", 273}, {ObjectType::FURNACE, "BUILDING_FURNACE", 274},
        {ObjectType::CHEST, "BUILDING_CHEST", 284}, {ObjectType::TEXTILE_BENCH, "BUILDING_TEXTILE", 275},
        {ObjectType::WELL, "BUILDING_WELL", 283}, {ObjectType::BLACKSMITH, "BUILDING_BLACKSMITH", 277},
        {ObjectType::CAMPFIRE, "BUILDING_CAMPFIRE", 278},
        {ObjectType::CHICKEN_COOP, "BUILDING_CHICKEN_COOP", 285},
        {ObjectType::COW_BARN, "BUILDING_COW_BARN", 286}, {ObjectType::CARPENTER, "BUILDING_CARPENTER", 276},
        {ObjectType::ROASTERY, "BUILDING_ROASTERY", 279}, {ObjectType::JEWELRY_BENCH, "BUILDING_JEWELRY", 280},
        {ObjectType::TELEPORTER, "TELEPORTER", 234}, {ObjectType::PIG_BARN, "BUILDING_PIG_BARN", 287},
        {ObjectType::SHEEP_PEN, "BUILDING_SHEEP_PEN", 288}, {ObjectType::ALCHEMY_BENCH, "BUILDING_ALCHEMY", 281},
        {ObjectType::HOUSE, "HOUSE", 299}, {ObjectType::BEE_HIVE, "BUILDING_BEE_HIVE", 289},
        {ObjectType::HORSE_STABLE, "BUILDING_HORSE_STABLE", 290},
        {ObjectType::FISH_TRAP_SALMON, "BUILDING_FISH_TRAP_SALMON", 291},
        {ObjectType::FISH_TRAP_CRAB, "BUILDING_FISH_TRAP_CRAB", 292},
        {ObjectType::SOCKET_BENCH, "BUILDING_SOCKET_BENCH", 282},
        {ObjectType::WINDMILL, "BUILDING_WINDMILL", 293}, {ObjectType::TORCH, "BUILDING_TORCH", 294},
        {ObjectType::BONFIRE, "BUILDING_BONFIRE", 295}, {ObjectType::LANTERN_IRON, "BUILDING_LANTERN_IRON", 296},
        {ObjectType::LANTERN_GOLD, "BUILDING_LANTERN_GOLD", 297},
    };
    std::set<int> builtObjects;
    std::set<int> buildingItems;
    for (const Pair& p : pairs) {
        EXPECT_EQ(game::buildingItemType(p.object), it(p.itemValue)) << p.itemId;
        EXPECT_EQ(game::buildingObjectType(it(p.itemValue)), p.object) << p.itemId;
        builtObjects.insert(game::toInt(p.object));
        buildingItems.insert(p.itemValue);
    }
    // A set drops duplicates, so an object listed twice would give fewer than 27.
    EXPECT_EQ(builtObjects.size(), 27u);
    // The sweep starts below zero and asks for each number that is not in the table.
    for (int i = -1; i <= 310; ++i) {
        if (!buildingItems.count(i)) {
            EXPECT_EQ(game::buildingObjectType(it(i)), game::kNoObjectType) << i;
        }
    }
    for (int k = -1; k <= 86; ++k) {
        if (!builtObjects.count(k)) {
            EXPECT_EQ(game::buildingItemType(ot(k)), game::kNoItem) << k;
        }
    }
    // Written by name, these checks hold whatever numbers the three items have.
    EXPECT_EQ(game::buildingObjectType(ItemType::DOCK_PLANK), game::kNoObjectType);
    EXPECT_EQ(game::buildingObjectType(ItemType::FENCE), game::kNoObjectType);
    EXPECT_EQ(game::buildingObjectType(ItemType::TESLA_COIL_3), game::kNoObjectType);
}

}  // namespace
