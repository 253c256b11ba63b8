// The backpack's model: which chips list an item, the three orders of the
// list, the count text of a cell and deleting a stack.
#include "game/backpack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/building_item.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/stat_roll.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::InvCategory;
using game::InvSort;
using game::ItemType;

using Listed = std::vector<std::pair<ItemType, int>>;

// Each row is checked by building a string with one mark per category and comparing it whole, so a
// failure shows the item's complete set of chips and not just the first wrong one.
TEST(BackpackCategories, EachItemIsListedUnderItsChipsAndAll) {
    // Chips in table order: All, Buildings, Tools, Food, Seeds, Materials,
    // Animals, Potions.
    struct Case {
        ItemType item;
        // The mark at position i answers for the category whose enum value is i, so the strings
        // depend on the enum order and must be rewritten if that order changes.
        char const* chips;  // one mark per chip
    };
    Case const cases[] = {
        {ItemType::BUILDING_WORKBENCH, "XX......"},
        {ItemType::BUILDING_WINDMILL, "XX......"},
        {ItemType::TELEPORTER, "XX......"},
        {ItemType::FENCE, "XX......"},
        {ItemType::FENCE_CORNER, "XX......"},
        {ItemType::GATE, "XX......"},
        {ItemType::HOUSE, "XX......"},
        {ItemType::DOCK_PLANK, "X....X.."},  // built by its own placer, a material here
        {ItemType::AXE, "X.X....."},
        {ItemType::SWORD, "X.X....."},  // a tool that is gear too
        {ItemType::BREAD, "X..X...."},
        {ItemType::APPLE, "X..X...."},
        {ItemType::SEED_WHEAT, "X...X..."},
        {ItemType::SAPLING_APPLE, "X...X..."},
        {ItemType::COIN, "X....X.."},
        {ItemType::WOOD, "X....X.."},
        {ItemType::HAT, "X......."},  // gear
        {ItemType::CHICKEN_WHITE, "X.....X."},
        {ItemType::CHICKEN_GOLDEN, "X.....X."},
        {ItemType::COW, "X.....X."},
        {ItemType::PIG, "X.....X."},
        {ItemType::SHEEP_WHITE, "X.....X."},
        {ItemType::BEE_COLONY, "X.....X."},
        {ItemType::POTION_SPEED, "X......X"},
        {ItemType::TRAP, "X......."},
        {ItemType::BEAR_TRAP, "X......."},
        {ItemType::TREASURE_CHEST, "X......."},
    };
    for (Case const& c : cases) {
        std::string got;
        // The loop runs to kInvCategoryCount while the expected strings are eight marks long, so a
        // category added to the enum fails each row until its mark is added.
        for (int i = 0; i < game::kInvCategoryCount; ++i)
            got += game::inCategory(c.item, static_cast<InvCategory>(i)) ? 'X' : '.';
        EXPECT_EQ(got, c.chips) << game::itemInfo(c.item).id;
    }
}

// Two things are pinned here: the label and translation key of each chip, and the agreement
// between the placement mode and the Buildings chip over the whole item range.
TEST(BackpackCategories, ChipTableAndBuildingTestCoverTheCatalogue) {
    char const* const labels[] = {"Alle", "Gebäude", "Werkzeug", "Essen", "Samen", "Material", "Tiere", "Tränke"};
    // Both tables are indexed by the category value up to kInvCategoryCount, so a new category
    // needs an entry in each of them at the same position.
    char const* const keys[] = {"inv.cat.all",  "inv.cat.building", "inv.cat.tool",   "inv.cat.food",
                                "inv.cat.seed", "inv.cat.material", "inv.cat.animal", "inv.cat.potion"};
    for (int i = 0; i < game::kInvCategoryCount; ++i) {
        EXPECT_STREQ(game::categoryInfo(static_cast<InvCategory>(i)).label, labels[i]);
        EXPECT_STREQ(game::categoryInfo(static_cast<InvCategory>(i)).key, keys[i]);
    }
    // Values just outside the table on either side, 8 and -1, fall back to the entry of All, so a
    // bad cast still yields a usable chip.
    EXPECT_STREQ(game::categoryInfo(static_cast<InvCategory>(8)).key, "inv.cat.all");
    EXPECT_STREQ(game::categoryInfo(static_cast<InvCategory>(-1)).key, "inv.cat.all");
    // Every item the placement mode builds from stock is a building item,
    // and every building item is listed under Buildings alone of the chips
    // that filter by kind.
    for (int t = 0; t < game::kItemCount; ++t) {
        auto const item = static_cast<ItemType>(t);
        // The rule runs one way only: an item with an object to build must be a building item.
        // DOCK_PLANK is excepted because the table above lists it as a material, although it too
        // may have such an object.
        if (game::buildingObjectType(item) != game::kNoObjectType && item != ItemType::DOCK_PLANK) {
            EXPECT_TRUE(game::isBuildingItem(item)) << game::itemInfo(item).id;
        }
        if (game::isBuildingItem(item)) {
            // Material is the chip tested because it is the one DOCK_PLANK falls under; an item
            // counted in both groups would show up twice while filtering.
            EXPECT_FALSE(game::inCategory(item, InvCategory::Material)) << game::itemInfo(item).id;
        }
    }
}

struct BackpackListTest : ::testing::Test {
    game::Player player{5, 5};
    // The inventory is emptied so that a test can compare whole lists; anything a new player might
    // carry would otherwise appear in them.
    void SetUp() override { player.inventory.clear(); }
};

TEST_F(BackpackListTest, OrdersByTypeByNameByteWiseAndByCount) {
    // German names: Bauernfrühstück, Bratwurstbratgerät, Bärenfell, Zwiebel.
    // Byte order puts the umlaut after every plain letter; a dictionary order
    // would put Bärenfell first.
    player.addItem(ItemType::ONION, 7);
    player.addItem(ItemType::BEAR_FUR, 30);
    player.addItem(ItemType::FARMER_BREAKFAST, 2);
    player.addItem(ItemType::BUILDING_SOCKET_BENCH, 12);
    player.addItem(ItemType::WOOD, 0);  // an empty entry is never listed
    // Written straight into the map to plant a negative count. The list must keep entries with a
    // count above zero, which is stricter than merely leaving out zero.
    player.inventory[ItemType::STONE] = -3;

    Listed byType = game::backpackItems(player, InvCategory::All, InvSort::Default);
    // The expected list is taken from the inventory's own iteration, so Default means the
    // container's order with the non-positive entries skipped, whatever order the items were added
    // in.
    Listed expectedType;
    for (auto const& [type, count] : player.inventory)
        if (count > 0) expectedType.emplace_back(type, count);
    EXPECT_EQ(byType, expectedType);

    // The three names with B are decided by their second character: 'a' is 0x61, 'r' is 0x72 and
    // the first UTF-8 byte of 'ä' is 0xC3, which gives Bauern, Bratwurst, Bären. Zwiebel follows
    // because of its first letter.
    EXPECT_EQ(game::backpackItems(player, InvCategory::All, InvSort::Name),
              (Listed{{ItemType::FARMER_BREAKFAST, 2},
                      {ItemType::BUILDING_SOCKET_BENCH, 12},
                      {ItemType::BEAR_FUR, 30},
                      {ItemType::ONION, 7}}));
    // Counts run from large to small: 30, 12, 7, 2.
    EXPECT_EQ(game::backpackItems(player, InvCategory::All, InvSort::Count),
              (Listed{{ItemType::BEAR_FUR, 30},
                      {ItemType::BUILDING_SOCKET_BENCH, 12},
                      {ItemType::ONION, 7},
                      {ItemType::FARMER_BREAKFAST, 2}}));
    // Filter and order work together: of the four items held only the socket bench is a building,
    // and a category without a match gives an empty list.
    EXPECT_EQ(game::backpackItems(player, InvCategory::Building, InvSort::Name),
              (Listed{{ItemType::BUILDING_SOCKET_BENCH, 12}}));
    EXPECT_TRUE(game::backpackItems(player, InvCategory::Potion, InvSort::Name).empty());
}

// Gear lives in player.bag as single instances and stacks live in player.inventory. Two hats and a
// sword make three pieces of two types, and the list, which reads stacks, stays empty even under
// All.
TEST_F(BackpackListTest, GearInTheBagIsCountedNotListed) {
    EXPECT_EQ(game::bagPieceCount(player), 0);
    game::StatRoll const stats{1, 2, 3, 4};
    player.bag.push_back(std::make_shared<game::ItemInstance>(ItemType::HAT, stats));
    player.bag.push_back(std::make_shared<game::ItemInstance>(ItemType::HAT, stats));
    player.bag.push_back(std::make_shared<game::ItemInstance>(ItemType::SWORD, stats));
    EXPECT_EQ(game::bagPieceCount(player), 3) << "pieces, not their types";
    EXPECT_TRUE(game::backpackItems(player, InvCategory::All, InvSort::Name).empty());
}

TEST(BackpackCells, CountsAboveFourDigitsReadInThousands) {
    struct Case {
        int count;
        char const* text;
    };
    // Up to 9999 the number is written out. From 10000 on it is divided by 1000 without rounding,
    // so 12345 gives 12k, and the largest int gives 2147483k with no larger unit.
    for (Case c : {Case{1, "1"}, Case{9999, "9999"}, Case{10000, "10k"}, Case{12345, "12k"},
                   Case{2147483647, "2147483k"}}) {
        EXPECT_EQ(game::countText(c.count), c.text) << c.count;
    }
}

TEST(BackpackCells, TheHotbarBadgeNamesTheFirstSlotHoldingTheItem) {
    game::Player player{5, 5};
    player.hotbar.fill(game::kNoItem);
    EXPECT_EQ(game::firstHotbarIndex(player, ItemType::AXE), -1);
    // The higher index is filled first, so a search that went by the order of assignment would
    // answer 36; the lowest index, 20, has to win.
    player.hotbar[36] = ItemType::AXE;
    player.hotbar[20] = ItemType::AXE;
    EXPECT_EQ(game::firstHotbarIndex(player, ItemType::AXE), 20);
}

// The smallest model that deleting a stack and editing the hotbar are tested with: a bare world, a
// player and an empty banner list. HotbarEditTest below builds on it.
struct DeleteStackTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("backpack")};
    void SetUp() override {
        model.world = std::make_unique<game::World>(16, 16, model.tileSize, game::World::BareGround{});
        model.player = std::make_unique<game::Player>(4, 4);
        // Cleared last so that the banner counts in the tests include only what the tested call
        // added.
        model.hud.banners.clear();
    }
};

TEST_F(DeleteStackTest, RemovesWhatIsHeldNowAndSaysSo) {
    model.player->addItem(ItemType::WOOD, 17);
    // The return value is the number of pieces removed. The whole stack goes, so the 17 added come
    // back as 17 and the item count drops to zero.
    EXPECT_EQ(game::deleteStack(model, ItemType::WOOD), 17);
    EXPECT_EQ(model.player->itemCount(ItemType::WOOD), 0);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners.back().text, "🗑 🌲 Holz ×17 gelöscht");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffff643cu);

    // Nothing left: nothing said.
    EXPECT_EQ(game::deleteStack(model, ItemType::WOOD), 0);
    // The banner of the first deletion is still the only one, so the second call, which returned
    // 0, added none.
    EXPECT_EQ(model.hud.banners.size(), 1u);
}

}  // namespace

namespace {

// The hotbar editor's two rules on row 3 (index 16 is its first slot).
struct HotbarEditTest : DeleteStackTest {
    // The base set-up must run first because it creates the player written to here. Row 2 counts
    // from zero and has eight slots, so slot s of it is index 2 x 8 + s. The active slot 6 is one
    // that no test assigns or clears, which makes any change of the selection visible.
    void SetUp() override {
        DeleteStackTest::SetUp();
        model.player->hotbar.fill(game::kNoItem);
        model.player->hotbarRow = 2;
        model.player->activeSlot = 6;
    }
    game::Player& player() { return *model.player; }
};

TEST_F(HotbarEditTest, AssigningWritesTheCurrentRowsSlotAndKeepsOtherSlots) {
    player().hotbar[17] = ItemType::WOOD;
    player().hotbar[3] = ItemType::AXE;  // row 1 holds it already
    struct Case {
        int slot;
        std::size_t index;
    };
    for (Case c : {Case{0, 16u}, Case{1, 17u}}) {  // 17 held WOOD: replaced without a question
        model.hud.banners.clear();
        game::RuleOutcome const out = game::assignToHotbar(model, ItemType::AXE, c.slot);
        EXPECT_TRUE(out.handled);
        EXPECT_EQ(out.sounds[0], nullptr) << "no sound";
        EXPECT_EQ(player().hotbar[c.index], ItemType::AXE);
        // Assigning also selects the slot, so the active slot moves from 6 to 0 and then to 1.
        EXPECT_EQ(player().activeSlot, c.slot);
        ASSERT_EQ(model.hud.banners.size(), 1u);
        // Row and slot are shown counted from one: row 2 reads as Leiste 3, slot 0 as Platz 1.
        EXPECT_EQ(model.hud.banners[0].text, "🪓 Axt → Leiste 3 Platz " + std::to_string(c.slot + 1));
        EXPECT_EQ(model.hud.banners[0].colour, 0xff50c878u);
    }
    EXPECT_EQ(player().hotbar[3], ItemType::AXE) << "the type stays where it was";
    // The second assignment went to index 17 and left index 16 alone, so one item type may stand
    // in several slots, even within a row.
    EXPECT_EQ(player().hotbar[16], ItemType::AXE);
}

TEST_F(HotbarEditTest, AnUnmetRequirementIsRefusedWithItsHint) {
    player().skills.addXp(game::SkillType::FISHING, 2000);  // level 10; the silver rod needs 15
    ASSERT_EQ(player().skills.level(game::SkillType::FISHING), 10);
    // Slot 4 of the current row is index 16 + 4 = 20. It is filled beforehand so that a refusal
    // that still wrote or emptied the slot would be noticed.
    player().hotbar[20] = ItemType::WOOD;
    game::RuleOutcome const out = game::assignToHotbar(model, ItemType::SILVER_ROD, 4);
    // A refusal differs from a success in three ways: handled is false, a sound is named, and
    // neither the slot nor the selection changes.
    EXPECT_FALSE(out.handled);
    EXPECT_STREQ(out.sounds[0], "ui_close");
    EXPECT_EQ(player().hotbar[20], ItemType::WOOD);
    EXPECT_EQ(player().activeSlot, 6);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "🔒 Silberangel braucht Angeln Stufe 15 — du hast 10");
    EXPECT_EQ(model.hud.banners[0].colour, 0xffdc965au);
}

TEST_F(HotbarEditTest, ClearingEmptiesTheCurrentRowsSlotOnly) {
    // Index 21 is slot 5 of the current row, 16 + 5, and index 5 is the same slot of the first
    // row. Using the slot number as an index would empty the wrong one.
    player().hotbar[21] = ItemType::WOOD;
    player().hotbar[5] = ItemType::WOOD;
    game::clearHotbarSlot(model, 5);
    EXPECT_EQ(player().hotbar[21], game::kNoItem);
    EXPECT_EQ(player().hotbar[5], ItemType::WOOD);
    EXPECT_EQ(player().activeSlot, 6);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "Aus der Leiste genommen");
    EXPECT_EQ(model.hud.banners[0].colour, 0xffffe650u);
    // An empty slot, or one outside the row, says nothing.
    for (int slot : {5, -1, 8}) game::clearHotbarSlot(model, slot);
    // Slot 5 was emptied above. Slots -1 and 8 would be indices 15 and 24, which belong to the
    // neighbouring rows, so they must be turned away before the index is worked out.
    EXPECT_EQ(model.hud.banners.size(), 1u);
}

}  // namespace
