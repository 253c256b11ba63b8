// The chest's rules: the order both lists show, and moving items between the
// backpack and the chest with what it tells.
#include "game/chest_rules.h"

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// Moves and refusals are told in this same colour.
constexpr std::uint32_t kInfo = 0xffffe650u;

TEST(StockByNameTest, KeepsCountsAboveZeroSortedByNameByteByByte) {
    // Holz, Mehl, Münzen, Stein, Zwiebel: "Mehl" before "Münzen" as bytes
    // ('e' is below the first byte of "ü"); type order would differ.
    std::map<ItemType, int> const stock{{ItemType::ONION, 2}, {ItemType::COIN, 7},  {ItemType::STONE, 1},
                                        {ItemType::WOOD, 30}, {ItemType::FLOUR, 4}, {ItemType::WHEAT, 0},
                                        {ItemType::APPLE, -3}};
    // WHEAT at 0 and APPLE at -3 give no row, which leaves five of the seven entries. Bytes
    // compare as unsigned values here: in UTF-8 "ü" begins with 0xC3, above the 0x65 of "e".
    std::vector<game::StockRow> const rows = game::stockByName(stock);
    std::vector<ItemType> types;
    std::vector<int> counts;
    for (game::StockRow const& r : rows) {
        types.push_back(r.type);
        counts.push_back(r.count);
    }
    EXPECT_EQ(types, (std::vector<ItemType>{ItemType::WOOD, ItemType::FLOUR, ItemType::COIN, ItemType::STONE,
                                            ItemType::ONION}));
    EXPECT_EQ(counts, (std::vector<int>{30, 4, 7, 1, 2}));
    EXPECT_TRUE(game::stockByName({}).empty());
}

struct ChestRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("chest")};
    game::WorldObject* chest = nullptr;

    // Backpack and messages are emptied so that the rows start from known counts. The chest
    // belongs to the world's objects, so the pointer holds only as long as this world does.
    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(16, 16, model.tileSize, game::World::BareGround{});
        model.player->inventory.clear();
        model.hud.reset();
        chest = model.world->objects.add(game::ObjectType::CHEST, 5, 6);
        ASSERT_NE(chest, nullptr);
    }
    game::Player& player() { return *model.player; }
    // Checks the colour of each banner while collecting the texts, so the tests need to compare
    // only texts.
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) {
            EXPECT_EQ(b.colour, kInfo) << b.text;
            texts.push_back(b.text);
        }
        return texts;
    }
};

TEST_F(ChestRulesTest, MovesWhatExistsUpToTheAmountBothWays) {
    struct Case {
        char const* what;
        // Telling -1 from 0 matters, because an entry of 0 is left in place while a stack emptied
        // by a move loses its entry.
        int held, stored;  // WOOD before, -1 stored: no entry
        int n;
        bool fromChest;
        int moved, heldAfter, storedAfter;  // -1 stored after: no entry
        char const* banner;                 // null: none
    };
    // What moves is the smallest of the amount asked for, what the source holds and what the
    // target still has room for. With INT_MAX - 3 held, 10 stored and 10 asked for, the room is 3,
    // so 3 move and 7 stay. An empty source is silent; a full target moves nothing either but says
    // so.
    Case const cases[] = {
        {"part of the chest's stack", 0, 12, 5, true, 5, 5, 7, "🌲 ×5 aus Kiste genommen"},
        {"the whole stack erases the entry", 2, 12, 12, true, 12, 14, -1, "🌲 ×12 aus Kiste genommen"},
        {"more than stored takes what is there", 0, 3, 10, true, 3, 3, -1, "🌲 ×3 aus Kiste genommen"},
        {"no entry: nothing", 4, -1, 5, true, 0, 4, -1, nullptr},
        {"an entry of 0: nothing", 4, 0, 5, true, 0, 4, 0, nullptr},
        {"into a chest without the type makes the entry", 9, -1, 5, false, 5, 4, 5, "🌲 ×5 in Kiste gelegt"},
        {"into a stack adds to it", 9, 3, 10, false, 9, 0, 12, "🌲 ×9 in Kiste gelegt"},
        {"nothing held: nothing", 0, 3, 1, false, 0, 0, 3, nullptr},
        // Counts stop at the end of int: only what still fits moves, and a
        // side that holds no more says so rather than swallowing the rest.
        {"the backpack takes what it still holds", INT_MAX - 3, 10, 10, true, 3, INT_MAX, 7,
         "🌲 ×3 aus Kiste genommen"},
        {"a full backpack takes nothing", INT_MAX, 10, 5, true, 0, INT_MAX, 10, "🌲 Voll — mehr passt nicht!"},
        {"a full chest takes nothing", 5, INT_MAX, 5, false, 0, 5, INT_MAX, "🌲 Voll — mehr passt nicht!"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        player().inventory.clear();
        if (c.held > 0) player().addItem(ItemType::WOOD, c.held);
        chest->storage.clear();
        // For -1 no key is written, so the map really has no entry for the type.
        if (c.stored >= 0) chest->storage[ItemType::WOOD] = c.stored;
        model.hud.reset();

        EXPECT_EQ(game::moveChestItems(model, *chest, ItemType::WOOD, c.n, c.fromChest), c.moved);
        EXPECT_EQ(player().itemCount(ItemType::WOOD), c.heldAfter);
        // Looked up with find, because operator[] would add an entry of 0 and hide that it was
        // missing.
        auto it = chest->storage.find(ItemType::WOOD);
        EXPECT_EQ(it == chest->storage.end() ? -1 : it->second, c.storedAfter);
        // The whole list is compared, so a second banner or an unexpected one fails the row too.
        EXPECT_EQ(bannerTexts(), c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
    }
}

TEST_F(ChestRulesTest, AChestStackNearTheTopOfIntTakesWhatFitsAndTheOtherEntriesAreLeftAlone) {
    chest->storage[ItemType::WOOD] = INT_MAX - 1;
    chest->storage[ItemType::STONE] = 4;
    player().addItem(ItemType::WOOD, 5);
    // Room for one is left: of the 5 asked for 1 moves, and 5 - 1 = 4 stay with the player. Adding
    // all five would overflow int.
    EXPECT_EQ(game::moveChestItems(model, *chest, ItemType::WOOD, 5, false), 1);
    EXPECT_EQ(chest->storage[ItemType::WOOD], INT_MAX);
    EXPECT_EQ(chest->storage[ItemType::STONE], 4);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 4) << "the rest stays in the backpack";
}

}  // namespace
