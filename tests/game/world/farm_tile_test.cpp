/*
 * Checks the day cycle and harvest of a farm plot, and the footprint, type test and text form of
 * house furniture. The plot cases build a tile in a chosen state, run advanceDay or harvest on it
 * and read back its state and counters. The furniture cases compare sizes and types with fixed
 * tables, then pass pieces through serialize and deserialize. No state is shared between the
 * tests, so they can run in any order.
 */
#include "game/world/farm_tile.h"

#include <gtest/gtest.h>

#include "game/world/house_furniture.h"

namespace {

using game::FarmState;
using game::FarmTile;
using game::HouseFurniture;
using game::ItemType;
using game::Season;

// growDays keeps its default of 3. The crop is set even for states that normally hold none, so a
// test can tell whether a call left it alone.
FarmTile plot(FarmState s, int daysLeft, int waterDays) {
    FarmTile t;
    t.state = s;
    t.crop = ItemType::CARROT;
    t.daysLeft = daysLeft;
    t.waterDays = waterDays;
    return t;
}

TEST(FarmTileTest, Defaults) {
    FarmTile t;
    EXPECT_EQ(t.state, FarmState::NONE);
    EXPECT_EQ(t.crop, game::kNoItem);
    EXPECT_EQ(t.growDays, 3);
    EXPECT_EQ(t.daysLeft, 0);
    EXPECT_EQ(t.waterDays, 0);
}

TEST(FarmTileTest, WateredCropGrowsAndStaysGrown) {
    FarmTile t = plot(FarmState::GROWING, 1, 1);
    // A watered day takes one from both counters. Here 1 and 1 become 0 and 0, and a daysLeft of 0
    // turns the plot GROWN.
    t.advanceDay(Season::Summer);
    EXPECT_EQ(t.state, FarmState::GROWN);
    EXPECT_EQ(t.daysLeft, 0);
    EXPECT_EQ(t.waterDays, 0);
    // waterDays is 0 now, which would turn a growing plot DRY; a grown one needs no water.
    t.advanceDay(Season::Summer);
    EXPECT_EQ(t.state, FarmState::GROWN);

    // Planted and watered for max(3, daysLeft) days: grows without more care.
    FarmTile p = plot(FarmState::PLANTED, 4, 4);
    // The first watered day already moves PLANTED to GROWING. Three days bring daysLeft from 4 to
    // 1, and the fourth finishes the crop.
    for (int d = 0; d < 3; ++d) {
        p.advanceDay(Season::Spring);
        EXPECT_EQ(p.state, FarmState::GROWING);
    }
    p.advanceDay(Season::Autumn);
    EXPECT_EQ(p.state, FarmState::GROWN);
}

TEST(FarmTileTest, TwoDryDaysKillACrop) {
    FarmTile t = plot(FarmState::GROWING, 5, 0);
    t.advanceDay(Season::Spring);
    EXPECT_EQ(t.state, FarmState::DRY);
    // A dry day pauses growth without undoing it, so the days still needed stay at 5.
    EXPECT_EQ(t.daysLeft, 5);
    t.advanceDay(Season::Spring);
    EXPECT_EQ(t.state, FarmState::WITHERED);
    // Withering is final: later water neither revives the plot nor gets used up.
    t.waterDays = 3;
    t.advanceDay(Season::Spring);
    EXPECT_EQ(t.state, FarmState::WITHERED);
    EXPECT_EQ(t.waterDays, 3);

    // A dry plot that gets water recovers.
    FarmTile d = plot(FarmState::DRY, 3, 2);
    // The day of recovery counts as a growing day too, so daysLeft goes from 3 to 2 and waterDays
    // from 2 to 1.
    d.advanceDay(Season::Summer);
    EXPECT_EQ(d.state, FarmState::GROWING);
    EXPECT_EQ(d.daysLeft, 2);
    EXPECT_EQ(d.waterDays, 1);
}

TEST(FarmTileTest, WinterOnlyDrainsWater) {
    FarmTile t = plot(FarmState::GROWING, 4, 5);
    t.advanceDay(Season::Winter);
    EXPECT_EQ(t.state, FarmState::GROWING);
    EXPECT_EQ(t.daysLeft, 4);
    EXPECT_EQ(t.waterDays, 4);
    // In winter a plot without water stays GROWING; the same day in spring would make it DRY.
    FarmTile dry = plot(FarmState::GROWING, 4, 0);
    dry.advanceDay(Season::Winter);
    EXPECT_EQ(dry.state, FarmState::GROWING);
    FarmTile tilled = plot(FarmState::TILLED, 0, 0);
    tilled.advanceDay(Season::Winter);
    EXPECT_EQ(tilled.state, FarmState::TILLED);
    // The winter drain stops at 0 and never goes negative.
    EXPECT_EQ(tilled.waterDays, 0);
}

TEST(FarmTileTest, RestingStatesDoNotChange) {
    // Outside winter these states skip the day altogether, so even the water stays at 2.
    for (FarmState s : {FarmState::NONE, FarmState::TILLED, FarmState::GROWN, FarmState::WITHERED}) {
        FarmTile t = plot(s, 2, 2);
        t.advanceDay(Season::Summer);
        EXPECT_EQ(t.state, s);
        EXPECT_EQ(t.daysLeft, 2);
        EXPECT_EQ(t.waterDays, 2);
    }
}

TEST(FarmTileTest, HarvestOnlyGrownPlots) {
    FarmTile t = plot(FarmState::GROWN, 0, 1);
    EXPECT_EQ(t.harvest(), ItemType::CARROT);
    EXPECT_EQ(t.state, FarmState::TILLED);
    EXPECT_EQ(t.crop, game::kNoItem);
    // Harvesting clears the crop but leaves the water in the soil. The second call finds a TILLED
    // plot and yields no item.
    EXPECT_EQ(t.waterDays, 1);
    EXPECT_EQ(t.harvest(), game::kNoItem);

    FarmTile growing = plot(FarmState::GROWING, 2, 1);
    EXPECT_EQ(growing.harvest(), game::kNoItem);
    EXPECT_EQ(growing.state, FarmState::GROWING);
    EXPECT_EQ(growing.crop, ItemType::CARROT);
}


TEST(HouseFurnitureTest, SizesAndTypes) {
    struct Row {
        ItemType item;
        int w;
        int h;
    };
    // The last two rows are not furniture and fall back to a size of 1 by 1.
    const Row rows[] = {{ItemType::FURNITURE_TABLE, 2, 2},    {ItemType::FURNITURE_CHAIR, 1, 1},
                        {ItemType::FURNITURE_BED, 2, 3},      {ItemType::FURNITURE_BOOKSHELF, 3, 2},
                        {ItemType::FURNITURE_RUG, 3, 3},      {ItemType::FURNITURE_LAMP, 1, 1},
                        {ItemType::FURNITURE_WARDROBE, 2, 1}, {ItemType::FURNITURE_STOVE, 2, 2},
                        {ItemType::WOOD, 1, 1},               {game::kNoItem, 1, 1}};
    for (const Row& r : rows) {
        HouseFurniture f{r.item, 0, 0, 0};
        EXPECT_EQ(f.baseWidth(), r.w);
        EXPECT_EQ(f.baseHeight(), r.h);
    }
    const auto& types = HouseFurniture::furnitureTypes();
    ASSERT_EQ(types.size(), 8u);
    // The list must follow the enum order, with values 300 to 307 and no gaps.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<int>(types[static_cast<size_t>(i)]), 300 + i);
    // Equal addresses show that each call returns the same list, not a copy.
    EXPECT_EQ(&types, &HouseFurniture::furnitureTypes());
    EXPECT_FALSE(HouseFurniture::isFurniture(ItemType::HOUSE));
    EXPECT_TRUE(HouseFurniture::isFurniture(ItemType::FURNITURE_TABLE));
    EXPECT_TRUE(HouseFurniture::isFurniture(ItemType::FURNITURE_STOVE));
    // 308 is the first value past the stove, the upper edge of the furniture range.
    EXPECT_FALSE(HouseFurniture::isFurniture(static_cast<ItemType>(308)));
}

TEST(HouseFurnitureTest, TextForm) {
    HouseFurniture stove{ItemType::FURNITURE_STOVE, 5, 7, 3};
    EXPECT_EQ(stove.serialize(), "FURNITURE_STOVE;5;7;3");
    EXPECT_EQ((HouseFurniture{ItemType::FURNITURE_BED, 4, 2, 1}).serialize(), "FURNITURE_BED;4;2;1");

    // Reading accepts semicolons or commas and ignores fields after the fourth, while serialize
    // writes semicolons.
    for (const char* text : {"FURNITURE_LAMP;3;0;2", "FURNITURE_LAMP,3,0,2", "FURNITURE_LAMP;3;0;2;extra"}) {
        HouseFurniture f;
        ASSERT_TRUE(HouseFurniture::deserialize(text, &f)) << text;
        EXPECT_EQ(f.type, ItemType::FURNITURE_LAMP);
        EXPECT_EQ(f.x, 3);
        EXPECT_EQ(f.y, 0);
        EXPECT_EQ(f.rotation, 2);
    }

    // One piece is reused for all the bad texts: a failed read must leave its target as it was,
    // even when only the last field is wrong.
    HouseFurniture untouched{ItemType::FURNITURE_BED, 4, 2, 1};
    // A number that does not parse is no place of a piece, not cell 0.
    for (const char* bad : {"FURNITURE_LAMP;3;0", "UNKNOWN_THING;1;2;3", "furniture_lamp;1;2;3", "", ";;;",
                            "FURNITURE_RUG;a;1;0", "FURNITURE_CHAIR;;2x;1", "FURNITURE_LAMP;abc;0;0",
                            "FURNITURE_LAMP;0;nan;0", "FURNITURE_LAMP;1e3;0;0", "FURNITURE_LAMP;1;1;x"}) {
        EXPECT_FALSE(HouseFurniture::deserialize(bad, &untouched)) << bad;
        EXPECT_EQ(untouched.type, ItemType::FURNITURE_BED);
        EXPECT_EQ(untouched.x, 4);
        EXPECT_EQ(untouched.rotation, 1);
    }

    // Round trip.
    HouseFurniture back;
    ASSERT_TRUE(HouseFurniture::deserialize(stove.serialize(), &back));
    EXPECT_EQ(back.type, stove.type);
    EXPECT_EQ(back.x, 5);
    EXPECT_EQ(back.y, 7);
    EXPECT_EQ(back.rotation, 3);
}

}  // namespace
