/*
 * Checks which can a player waters with, which farm action a press on a field leads to, and which
 * tiles each can wets. The tests build a Player by hand, filling hotbar slots and inventory counts
 * separately, because a slot can name an item the player no longer holds. That player, with the
 * ground and plot where needed, goes to the rule functions, whose optional results are compared
 * with tables of cases. No world or game model is created.
 */
#include "game/watering_cans.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/player.h"
#include "game/world/farm_tile.h"

namespace {

TEST(WateringCansTest, SixCansFromBucketToGoldBuiltOnce) {
    using game::ItemType;
    // Bound by reference, so that the second call below can be compared by address: the same
    // vector must come back, not an equal copy.
    std::vector<ItemType> const& cans = game::allWateringCans();
    EXPECT_EQ(cans, (std::vector<ItemType>{ItemType::EIMER, ItemType::WATERING_CAN, ItemType::COPPER_WATERING_CAN,
                                           ItemType::BRASS_WATERING_CAN, ItemType::SILVER_WATERING_CAN,
                                           ItemType::GOLD_WATERING_CAN}));
    EXPECT_EQ(&game::allWateringCans(), &cans);
    // In list order each holds more when full.
    game::Player player(0, 0);
    // Starts at 1 because each can is compared with the one before it. The increase must be
    // strict, so two cans of equal capacity would fail.
    for (std::size_t i = 1; i < cans.size(); ++i)
        EXPECT_GT(player.maxWaterLevel(cans[i]), player.maxWaterLevel(cans[i - 1])) << i;
}
}  // namespace

namespace {

using game::FarmAction;
using game::FarmState;
using game::ItemType;
using game::TileType;

// Stands for "no seed" in the table of farm actions, where an empty optional seed is turned into
// this value before the comparison.
constexpr ItemType kNone = game::kNoItem;

// A player whose hand is on slot 9 (row 1, column 1).
game::Player handOnSlotNine() {
    game::Player player(0, 0);
    // Row and column together give the flat hotbar index: with eight slots to a row, 1 x 8 + 1 =
    // 9. The cases below put an item in hand by writing to index 9.
    player.hotbarRow = 1;
    player.activeSlot = 1;
    return player;
}

TEST(WateringCansTest, TheBestCanIsTheOneInHandElseTheBestOneHeldInTheHotbar) {
    // One hotbar entry of a case. A held count of 0 leaves the item in its slot without adding any
    // to the inventory, which is how a sold or stored can is set up.
    struct Slot {
        int index;
        ItemType item;
        int held;  // how many the player holds
    };
    struct Case {
        char const* what;
        std::vector<Slot> slots;
        std::optional<ItemType> can;
    };
    // Slots 0 to 5 lie outside the hand's row, as do 30 and 39, so these cases need a search of
    // the whole hotbar. Where several cans are held, the expected one often sits in the later
    // slot, so a search that stopped at the first can would fail.
    Case const cases[] = {
        {"an empty hotbar", {}, std::nullopt},
        {"no can at all", {{9, ItemType::AXE, 1}, {0, ItemType::FISHING_ROD, 1}}, std::nullopt},
        {"a bucket in hand before a gold can", {{9, ItemType::EIMER, 1}, {0, ItemType::GOLD_WATERING_CAN, 1}},
         ItemType::EIMER},
        {"gold before a bucket", {{0, ItemType::EIMER, 1}, {39, ItemType::GOLD_WATERING_CAN, 1}},
         ItemType::GOLD_WATERING_CAN},
        {"best first, not slot order",
         {{2, ItemType::WATERING_CAN, 1}, {3, ItemType::COPPER_WATERING_CAN, 1}, {30, ItemType::BRASS_WATERING_CAN, 1}},
         ItemType::BRASS_WATERING_CAN},
        {"silver before brass", {{4, ItemType::BRASS_WATERING_CAN, 1}, {5, ItemType::SILVER_WATERING_CAN, 1}},
         ItemType::SILVER_WATERING_CAN},
        {"a plain can before a bucket", {{4, ItemType::EIMER, 1}, {5, ItemType::WATERING_CAN, 1}},
         ItemType::WATERING_CAN},
        // A sold or stored-away can keeps its slot but no longer counts.
        {"a gold can no longer held", {{0, ItemType::GOLD_WATERING_CAN, 0}, {1, ItemType::EIMER, 1}}, ItemType::EIMER},
        {"a can in hand no longer held", {{9, ItemType::GOLD_WATERING_CAN, 0}, {1, ItemType::COPPER_WATERING_CAN, 1}},
         ItemType::COPPER_WATERING_CAN},
        {"only cans no longer held", {{9, ItemType::EIMER, 0}, {1, ItemType::WATERING_CAN, 0}}, std::nullopt},
    };
    for (Case const& c : cases) {
        // A new player for each case, so that slots and counts from one case cannot leak into the
        // next.
        game::Player player = handOnSlotNine();
        for (Slot const& s : c.slots) {
            player.hotbar[static_cast<std::size_t>(s.index)] = s.item;
            if (s.held > 0) player.addItem(s.item, s.held);
        }
        EXPECT_EQ(game::bestWateringCan(player), c.can) << c.what;
    }

    // The water level plays no part.
    game::Player player = handOnSlotNine();
    // Nothing is put in slot 9 here, so the hand does not decide and the ranking does. The gold
    // can has water level 0 and must still win over the bucket.
    player.hotbar[0] = ItemType::GOLD_WATERING_CAN;
    player.hotbar[1] = ItemType::EIMER;
    player.addItem(ItemType::GOLD_WATERING_CAN, 1);
    player.addItem(ItemType::EIMER, 1);
    player.canWater[ItemType::GOLD_WATERING_CAN] = 0;
    EXPECT_EQ(game::bestWateringCan(player), ItemType::GOLD_WATERING_CAN);
}

TEST(WateringCansTest, APressOnAFieldSuggestsTheActionItsGroundAndPlotAllow) {
    // One press: the ground, the plot on it, and what the player carries. An empty action means
    // that nothing is suggested, and the seed is then not compared.
    struct Case {
        char const* what;
        TileType ground;
        std::optional<FarmState> plot;  // none: no farm tile
        bool seeds;                     // SEED_POTATO in slot 6, SEED_WHEAT in slot 20
        bool can;                       // a held WATERING_CAN in slot 3
        std::optional<FarmAction> action;
        ItemType seed;
    };
    // Ground and plot must agree for planting and watering: Tilled ground needs a TILLED plot, and
    // Planted ground one that is PLANTED, GROWING or DRY. Grass, Dirt and Ripe ground decide
    // alone, so dirt with a GROWN plot is still tilled. Only watering needs a can.
    Case const cases[] = {
        {"grass", TileType::Grass, std::nullopt, true, true, FarmAction::Till, kNone},
        {"dirt", TileType::Dirt, FarmState::GROWN, false, false, FarmAction::Till, kNone},
        {"tilled with seeds", TileType::Tilled, FarmState::TILLED, true, false, FarmAction::Plant,
         ItemType::SEED_POTATO},
        {"tilled without seeds", TileType::Tilled, FarmState::TILLED, false, true, std::nullopt, kNone},
        {"tilled ground without a plot", TileType::Tilled, std::nullopt, true, true, std::nullopt, kNone},
        {"tilled ground, planted plot", TileType::Tilled, FarmState::PLANTED, true, true, std::nullopt, kNone},
        {"planted", TileType::Planted, FarmState::PLANTED, true, true, FarmAction::Water, kNone},
        {"growing", TileType::Planted, FarmState::GROWING, false, true, FarmAction::Water, kNone},
        {"dry", TileType::Planted, FarmState::DRY, false, true, FarmAction::Water, kNone},
        {"dry without a can", TileType::Planted, FarmState::DRY, true, false, std::nullopt, kNone},
        {"planted ground, grown plot", TileType::Planted, FarmState::GROWN, true, true, std::nullopt, kNone},
        {"planted ground, withered plot", TileType::Planted, FarmState::WITHERED, true, true, std::nullopt, kNone},
        {"planted ground without a plot", TileType::Planted, std::nullopt, true, true, std::nullopt, kNone},
        {"ripe", TileType::Ripe, FarmState::GROWN, false, false, FarmAction::Harvest, kNone},
        {"ripe whatever the plot says", TileType::Ripe, std::nullopt, false, false, FarmAction::Harvest, kNone},
        {"water", TileType::Water, std::nullopt, true, true, std::nullopt, kNone},
        {"stone", TileType::Stone, std::nullopt, true, true, std::nullopt, kNone},
        {"path", TileType::Path, FarmState::TILLED, true, true, std::nullopt, kNone},
        {"bridge", TileType::Bridge, std::nullopt, true, true, std::nullopt, kNone},
    };
    for (Case const& c : cases) {
        game::Player player = handOnSlotNine();
        // Two kinds of seed are in the hotbar at once, and the planting case expects the potato
        // from slot 6 rather than the wheat from slot 20.
        if (c.seeds) {
            player.hotbar[6] = ItemType::SEED_POTATO;
            player.hotbar[20] = ItemType::SEED_WHEAT;
            player.addItem(ItemType::SEED_WHEAT, 3);
        }
        if (c.can) {
            player.hotbar[3] = ItemType::WATERING_CAN;
            player.addItem(ItemType::WATERING_CAN, 1);
        }
        game::FarmTile tile;
        if (c.plot) tile.state = *c.plot;
        // The tile object exists in every case, but its address is passed only when the case has a
        // plot; a null pointer tells the rule that there is no farm tile.
        auto const choice = game::determineFarmAction(c.ground, c.plot ? &tile : nullptr, player);
        // Fatal on a mismatch, because the lines below dereference both optionals. Once they
        // agree, an empty choice means the case is done.
        ASSERT_EQ(choice.has_value(), c.action.has_value()) << c.what;
        if (!choice) continue;
        EXPECT_EQ(choice->action, *c.action) << c.what;
        EXPECT_EQ(choice->seed.value_or(kNone), c.seed) << c.what;
    }
}

TEST(WateringCansTest, EachCanWatersItsOwnPatternOfTiles) {
    using Offsets = std::vector<game::CanOffset>;
    struct Case {
        ItemType can;
        Offsets tiles;
    };
    // Vector equality also compares order, so the offsets must come in exactly this sequence. The
    // centre {0, 0} is in every pattern but not always first: gold starts with {0, -1}. HOE is no
    // can and still gets the single centre tile.
    Case const cases[] = {
        {ItemType::EIMER, {{0, 0}}},
        {ItemType::WATERING_CAN, {{0, 0}}},
        {ItemType::COPPER_WATERING_CAN, {{0, 0}, {1, 0}}},
        {ItemType::BRASS_WATERING_CAN, {{-1, 0}, {0, 0}, {1, 0}}},
        {ItemType::SILVER_WATERING_CAN, {{-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
        {ItemType::GOLD_WATERING_CAN, {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
        {ItemType::HOE, {{0, 0}}},
    };
    for (Case const& c : cases) EXPECT_EQ(game::wateringCanOffsets(c.can), c.tiles) << static_cast<int>(c.can);
}

}  // namespace
