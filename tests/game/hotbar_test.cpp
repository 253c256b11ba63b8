/*
 * Checks how a player's shown row and active column pick a slot of the bar, and that an item on
 * the bar counts as held only while the inventory has one.
 */
#include "game/hotbar.h"

#include <gtest/gtest.h>

#include "game/player.h"

namespace {

using game::ItemType;

TEST(HotbarTest, TheHandIsTheShownRowsActiveSlotClampedIntoTheBar) {
    game::Player player(0, 0);
    player.hotbar[0] = ItemType::AXE;
    player.hotbar[13] = ItemType::HOE;
    player.hotbar[39] = ItemType::SCYTHE;
    struct Case {
        int row, column, slot;
        ItemType item;
    };
    // Eight slots a row: row 1, column 5 is 1 * 8 + 5 = 13. Row 9, column 12 ends at slot 39,
    // negative values at 0.
    for (Case c : {Case{0, 0, 0, ItemType::AXE}, Case{1, 5, 13, ItemType::HOE}, Case{4, 7, 39, ItemType::SCYTHE},
                   Case{9, 12, 39, ItemType::SCYTHE}, Case{-3, -1, 0, ItemType::AXE}, Case{2, 2, 18, game::kNoItem}}) {
        player.hotbarRow = c.row;
        player.activeSlot = c.column;
        EXPECT_EQ(game::handSlot(player), c.slot) << c.row << "," << c.column;
        EXPECT_EQ(game::itemInHand(player), c.item) << c.row << "," << c.column;
    }
    // A slot counts only while one of its item is held.
    EXPECT_FALSE(game::hotbarHolds(player, ItemType::HOE));
    player.addItem(ItemType::HOE, 1);
    EXPECT_TRUE(game::hotbarHolds(player, ItemType::HOE));
    // Held but in no slot, so the bar does not hold it.
    player.addItem(ItemType::SPATEN, 1);
    EXPECT_FALSE(game::hotbarHolds(player, ItemType::SPATEN));
    EXPECT_FALSE(game::holds(player, game::kNoItem));
}

}  // namespace
