// Treasure chests: the break chance, the loot a whole chest rolls and the
// hand-over of that loot, with the chest gone meanwhile.
#include "game/treasure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::LootEntry;

// The expected values follow 0.2 - 0.002 x luck, never below 0.02. Luck 50 gives 0.2 - 0.1 = 0.1,
// luck 89 gives 0.022, and luck 90 meets the floor exactly, so the pair 89 and 90 pins where the
// floor begins.
TEST(TreasureBreakTest, TheChanceFallsWithLuckToItsFloor) {
    struct Case {
        int luck;
        float chance;
    };
    for (Case c : {Case{0, 0.2f}, Case{50, 0.1f}, Case{89, 0.022f}, Case{90, 0.02f}, Case{500, 0.02f}})
        EXPECT_NEAR(game::treasureBreakChance(c.luck), c.chance, 1e-6f) << c.luck;

    // The roll breaks that often, one draw a chest.
    for (Case c : {Case{0, 0.2f}, Case{50, 0.1f}, Case{90, 0.02f}}) {
        // The fixed seed makes the count the same on every run, so the tolerance below cannot fail
        // by chance now and then.
        core::Rng rng(11);
        int broken = 0;
        for (int i = 0; i < 20000; ++i) broken += game::rollTreasureBreak(c.luck, rng) ? 1 : 0;
        // A tolerance of 0.01 means 200 chests in 20000. At luck 0 about 4000 should break, and
        // 3800 to 4200 are accepted.
        EXPECT_NEAR(broken / 20000.0, c.chance, 0.01) << c.luck;
    }
}

// One run pinned: the first draw asks for four materials, which come off the
// shuffled pool with their counts, then the gold, then two gear pieces off
// the shuffled gear pool. The draw after the roll is pinned too, so a draw
// too many or too few shows.
TEST(TreasureLootTest, OneSeededRunGivesThisList) {
    core::Rng rng(5);
    game::TreasureLoot const loot = game::rollTreasureLoot(rng);
    // The display rows keep a fixed order: materials in rows 0 to 3, gold in row 4, gear in rows 5
    // and 6. Only gear carries a star string; the others leave it empty.
    std::vector<LootEntry> const rows = {
        {"🪨", "Eisenerz", 9, ""},       {"🔶", "Kupferbarren", 3, ""},         {"🧱", "Steinziegel", 10, ""},
        {"📦", "Holzplanke", 7, ""},     {"G", "Gold", 269, ""},                {"🛡", "Kupferschild", 1, "★☆☆☆☆☆"},
        {"🛡", "Holzschild", 1, "★☆☆☆☆☆"},
    };
    EXPECT_EQ(loot.entries, rows);
    using Material = std::pair<ItemType, int>;
    // The typed lists repeat the rows in the same order. The rows are for display, while the
    // hand-over books from these lists, so the two have to agree.
    EXPECT_EQ(loot.materials, (std::vector<Material>{{ItemType::IRON_ORE, 9},
                                                     {ItemType::COPPER_INGOT, 3},
                                                     {ItemType::STONE_BRICK, 10},
                                                     {ItemType::PLANK, 7}}));
    EXPECT_EQ(loot.coins, 269);
    // Asserted and not just expected, because the lines below index both pieces.
    ASSERT_EQ(loot.gear.size(), 2u);
    EXPECT_EQ(loot.gear[0]->type, ItemType::COPPER_BUCKLER);
    EXPECT_EQ(loot.gear[0]->stats, (game::StatRoll{1, 5, 3, 1}));
    EXPECT_EQ(loot.gear[1]->type, ItemType::WOODEN_BUCKLER);
    EXPECT_EQ(loot.gear[1]->stats, (game::StatRoll{3, 5, 4, 2}));
    EXPECT_EQ(loot.gear[0]->socketCount, 0);
    EXPECT_EQ(rng.next(), 2941690130u);
}

TEST(TreasureLootTest, EveryChestHoldsDistinctMaterialsGoldAndGearInRange) {
    // These sets gather what turned up over all seeds. The checks inside the loop only prove that
    // nothing falls outside its range; the sets prove at the end that the whole range occurs.
    std::set<std::size_t> materialCounts, gearCounts;
    std::set<ItemType> materialsSeen, gearSeen;
    int socketed = 0;
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
        core::Rng rng(seed);
        game::TreasureLoot const loot = game::rollTreasureLoot(rng);
        std::size_t const m = loot.materials.size();
        std::size_t const g = loot.gear.size();
        // The size checks are assertions because the loops below index entries by m and g, and a
        // wrong size would read past the end.
        ASSERT_GE(m, 2u);
        ASSERT_LE(m, 4u);
        ASSERT_GE(g, 1u);
        ASSERT_LE(g, 2u);
        // One row per material, one for gold, one per gear piece. With 3 materials and 2 pieces
        // that is 6 rows: gold at index 3, gear at 4 and 5.
        ASSERT_EQ(loot.entries.size(), m + 1 + g) << seed;
        materialCounts.insert(m);
        gearCounts.insert(g);

        // A set drops repeats, so its size equals m only when no material was rolled twice.
        std::set<ItemType> distinct;
        for (std::size_t i = 0; i < m; ++i) {
            auto const [type, count] = loot.materials[i];
            EXPECT_NE(std::find(game::kMaterialPool.begin(), game::kMaterialPool.end(), type),
                      game::kMaterialPool.end());
            EXPECT_GE(count, 3);
            EXPECT_LE(count, 10);
            // The display row must match its material in icon, name and count, at the same index.
            EXPECT_EQ(loot.entries[i], (LootEntry{game::itemInfo(type).icon, game::itemName(type), count, ""}));
            distinct.insert(type);
            materialsSeen.insert(type);
        }
        EXPECT_EQ(distinct.size(), m) << "no material twice, seed " << seed;

        EXPECT_GE(loot.coins, 50);
        EXPECT_LE(loot.coins, 500);
        EXPECT_EQ(loot.entries[m], (LootEntry{"G", "Gold", loot.coins, ""}));

        std::set<ItemType> kinds;
        for (std::size_t i = 0; i < g; ++i) {
            auto const& piece = *loot.gear[i];
            EXPECT_NE(std::find(game::kGearPool.begin(), game::kGearPool.end(), piece.type), game::kGearPool.end());
            // Gear rows start right behind the gold row, and their count is 1 for every piece.
            EXPECT_EQ(loot.entries[m + 1 + i],
                      (LootEntry{game::itemInfo(piece.type).icon, game::itemName(piece.type), 1, piece.starString()}));
            int const stars = piece.starCount();
            // The lowest socket count by stars: 0 up to one star, 1 for two, 2 for three or four,
            // 3 for five and 4 above that. From two stars on, one more socket is allowed, so a
            // four-star piece has 2 or 3 and a one-star piece has exactly 0.
            int const low = stars <= 1 ? 0 : stars == 2 ? 1 : stars <= 4 ? 2 : stars == 5 ? 3 : 4;
            EXPECT_TRUE(piece.socketCount == low || (stars > 1 && piece.socketCount == low + 1))
                << stars << " stars, " << piece.socketCount << " sockets";
            socketed += piece.socketCount > 0 ? 1 : 0;
            kinds.insert(piece.type);
            gearSeen.insert(piece.type);
        }
        EXPECT_EQ(kinds.size(), g) << "no gear type twice, seed " << seed;
    }
    EXPECT_EQ(materialCounts, (std::set<std::size_t>{2, 3, 4}));
    EXPECT_EQ(gearCounts, (std::set<std::size_t>{1, 2}));
    // Every type seen was found in the pool above, so equal sizes mean that the whole pool turned
    // up.
    EXPECT_EQ(materialsSeen.size(), game::kMaterialPool.size());
    EXPECT_EQ(gearSeen.size(), game::kGearPool.size()) << "every pool type is wearable and turns up";
    // Keeps the socket check from being empty: if every piece had at most one star, it would pass
    // with no socket ever rolled.
    EXPECT_GT(socketed, 0);
}

// The sounds a frame asks for, in order.
std::vector<std::string> soundsOf(game::RuleOutcome const& out) {
    std::vector<std::string> names;
    // Unused entries in sounds are null and are skipped, since building a std::string from a null
    // pointer is undefined.
    for (char const* s : out.sounds)
        if (s) names.emplace_back(s);
    return names;
}

TEST(TreasureTimelineTest, TheOpeningRevealsFromOneAndAHalfSecondsWithItsSoundsOnceEach) {
    using Sounds = std::vector<std::string>;
    game::TreasureTimeline clock;
    struct Frame {
        float to;  // elapsed after the frame, reached in exact sixteenths
        float reveal;
        Sounds sounds;
    };
    // The rows come in pairs around each threshold. The first sound is absent at 0.0625 s and
    // there by 0.125 s, the second comes between 1.1875 and 1.25 s, the third between 1.4375 and
    // 1.5 s. The reveal is the time past 1.5 s, capped at 1, so 2.4375 s gives 0.9375.
    Frame const frames[] = {
        {0.0625f, 0.0f, {}},           {0.125f, 0.0f, {"rock_hit"}}, {1.1875f, 0.0f, {}},
        {1.25f, 0.0f, {"gather"}},     {1.4375f, 0.0f, {}},          {1.5f, 0.0f, {"level_up"}},
        {2.0f, 0.5f, {}},              {2.4375f, 0.9375f, {}},       {2.5f, 1.0f, {}},
        {9.0f, 1.0f, {}},
    };
    for (Frame const& f : frames) {
        // Starts empty for each row, so a sound that came a second time would show up in a later
        // row that expects none.
        Sounds heard;
        // A sixteenth is exact in binary, so the sum lands precisely on f.to and the loop never
        // runs one frame too far.
        while (clock.elapsed < f.to) {
            game::RuleOutcome const out = clock.advance(0.0625f, 6);
            // Time alone does not finish the timeline, not even at 9 s; only collecting does.
            EXPECT_FALSE(out.finished);
            for (std::string const& s : soundsOf(out)) heard.push_back(s);
        }
        EXPECT_FLOAT_EQ(clock.reveal, f.reveal) << f.to;
        EXPECT_EQ(heard, f.sounds) << f.to;
    }
    // One long first frame asks for all three in their order.
    game::TreasureTimeline fast;
    EXPECT_EQ(soundsOf(fast.advance(2.0f, 6)), (Sounds{"rock_hit", "gather", "level_up"}));
}

TEST(TreasureTimelineTest, CollectingTakesARowEveryStepAndFinishesInTheFrameOfTheLast) {
    game::TreasureTimeline clock;
    // 2.4375 s is one sixteenth short of the full reveal, and the next step reaches 2.5 s exactly,
    // the first moment at which collecting may start.
    clock.advance(2.4375f, 6);
    EXPECT_FALSE(clock.startCollecting()) << "not open yet";
    EXPECT_FALSE(clock.collecting);
    clock.advance(0.0625f, 6);
    EXPECT_TRUE(clock.startCollecting());
    EXPECT_FALSE(clock.startCollecting()) << "once";

    // Frames of 1/20 s: rows at 0.15, 0.30, ... 0.90 s, one click each; the
    // frame that reaches 0.90 s takes the sixth and finishes.
    for (int frame = 1; frame <= 18; ++frame) {
        game::RuleOutcome const out = clock.advance(0.05f, 6);
        bool const takes = frame % 3 == 0;
        EXPECT_EQ(soundsOf(out), takes ? std::vector<std::string>{"ui_click"} : std::vector<std::string>{}) << frame;
        // Integer division gives the rows taken so far: frame 2 gives 0, frame 3 gives 1, frame 17
        // gives 5 and frame 18 gives 6.
        EXPECT_EQ(clock.rowsTaken, frame / 3) << frame;
        EXPECT_EQ(out.finished, frame == 18) << frame;
    }

    // One long frame takes several rows with one click.
    game::TreasureTimeline slow;
    slow.advance(2.5f, 4);
    ASSERT_TRUE(slow.startCollecting());
    // Half a second holds three steps of 0.15 s, the third at 0.45 s, so three of the four rows go
    // in this one frame.
    game::RuleOutcome out = slow.advance(0.5f, 4);
    EXPECT_EQ(soundsOf(out), std::vector<std::string>{"ui_click"});
    EXPECT_EQ(slow.rowsTaken, 3);
    EXPECT_FALSE(out.finished);
    // Far more time than the one remaining row needs. It still gives a single click, and the same
    // frame finishes.
    out = slow.advance(2.0f, 4);
    EXPECT_EQ(soundsOf(out), std::vector<std::string>{"ui_click"});
    EXPECT_TRUE(out.finished);
}

struct TreasureHandOverTest : ::testing::Test {
    static constexpr int kRow = 2;
    static constexpr int kSlot = 3;
    // The hotbar is one flat array with eight cells to a row, so column 3 of row 2 is cell 2 x 8 +
    // 3 = 19.
    static constexpr std::size_t kCell = kRow * 8 + kSlot;

    game::GameModel model{testsupport::makeTempDir("treasure")};
    // One call of onInventoryChange as the player reports it. The defaulted comparison lets a test
    // check the whole list of bookings at once, order included.
    struct Booking {
        ItemType type;
        int amount;
        std::string reason;
        bool operator==(Booking const&) const = default;
    };
    // Filled by the callback set in SetUp. SetUp itself does not empty it, so the tests clear it
    // after stocking the backpack.
    std::vector<Booking> bookings;

    // Also called from inside the tests to start a table row afresh. It replaces the player, and
    // with it the inventory, the bag and the hotbar.
    void SetUp() override {
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        model.player = std::make_unique<game::Player>(10, 10);
        game::Player& p = *model.player;
        p.hotbarRow = kRow;
        // The hotbar cell only names the item. No chest is in the inventory yet, so each test adds
        // as many as it needs.
        p.hotbar[kCell] = ItemType::TREASURE_CHEST;
        // Cell 3 is what code would touch if it took the slot for a cell and forgot the row, so it
        // must keep its chest throughout.
        p.hotbar[kSlot] = ItemType::TREASURE_CHEST;  // the same column of another row
        // A recognisable value, so the tests can see both that the hand-over books its chest under
        // it and that it is put back afterwards.
        p.inventoryReason = "vorher";
        p.onInventoryChange = [this](ItemType t, int n, std::string const& reason) {
            bookings.push_back({t, n, reason});
        };
        model.hud.banners.clear();
    }
    game::Player& player() { return *model.player; }

    // A fixed loot with two materials, gold and two gear pieces. The entries are written out by
    // hand in the order of the lists, because the hand-over shows them as banners.
    static game::TreasureLoot someLoot() {
        game::TreasureLoot loot;
        loot.materials = {{ItemType::WOOD, 4}, {ItemType::COAL, 9}};
        loot.coins = 120;
        loot.gear = {game::makeItemInstance(ItemType::GOLD_RING, {5, 5, 5, 5}),
                     game::makeItemInstance(ItemType::HAT, {0, 0, 1, 0})};
        loot.entries = {{"🪵", "Holz", 4, ""},
                        {"⬛", "Kohle", 9, ""},
                        {"G", "Gold", 120, ""},
                        {"💍", "Goldring", 1, "★★★☆☆☆"},
                        {"🎩", "Hut", 1, "★☆☆☆☆☆"}};
        return loot;
    }
};

TEST_F(TreasureHandOverTest, TheLootComesWithTheChestAndTheCellEmptiesWithTheLastOne) {
    // Held in one variable because the bag is compared with these very pieces below.
    game::TreasureLoot const loot = someLoot();
    // With two chests one is left and the cell keeps naming it; with one the stock falls to 0 and
    // the cell becomes kNoItem.
    for (int held : {2, 1}) {
        SetUp();
        bookings.clear();
        player().addItem(ItemType::TREASURE_CHEST, held);
        // Adding the chests is itself reported through the callback, and that booking is not part
        // of the expected list.
        bookings.clear();

        game::TreasureHandOver const out = game::handOverTreasure(model, kSlot, loot);
        EXPECT_TRUE(out.granted);
        // Ends the test on a null sound, because the string comparison that follows needs a real
        // one.
        ASSERT_NE(out.sound, nullptr);
        EXPECT_STREQ(out.sound, "complete");
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), held - 1);
        EXPECT_EQ(player().hotbar[kCell], held > 1 ? ItemType::TREASURE_CHEST : game::kNoItem) << held;
        EXPECT_EQ(player().hotbar[kSlot], ItemType::TREASURE_CHEST) << "another row's cell stays";
        EXPECT_EQ(player().itemCount(ItemType::WOOD), 4);
        EXPECT_EQ(player().itemCount(ItemType::COAL), 9);
        EXPECT_EQ(player().itemCount(ItemType::COIN), 120);
        ASSERT_EQ(player().bag.size(), 2u);
        EXPECT_EQ(player().bag[0], loot.gear[0]) << "the piece itself goes into the bag";
        EXPECT_EQ(player().bag[1], loot.gear[1]);
        // The chest under the reason in force, the loot under the chest's,
        // gear unreported; the reason before comes back.
        EXPECT_EQ(bookings, (std::vector<Booking>{{ItemType::TREASURE_CHEST, -1, "vorher"},
                                                  {ItemType::WOOD, 4, "Schatztruhe"},
                                                  {ItemType::COAL, 9, "Schatztruhe"},
                                                  {ItemType::COIN, 120, "Schatztruhe"}}));
        EXPECT_EQ(player().inventoryReason, "vorher");

        std::vector<std::tuple<std::string, std::uint32_t>> banners;
        for (auto const& b : model.hud.banners) banners.emplace_back(b.text, b.colour);
        // A heading and then one banner per entry, 1 + 5 = 6. Materials and gold end in their
        // count, gear in its stars, and the heading has its own colour.
        EXPECT_EQ(banners, (std::vector<std::tuple<std::string, std::uint32_t>>{
                               {"📦 Schatztruhe eingesammelt!", 0xffffd732u},
                               {"🪵 Holz ×4", 0xffc8b464u},
                               {"⬛ Kohle ×9", 0xffc8b464u},
                               {"G Gold ×120", 0xffc8b464u},
                               {"💍 Goldring ★★★☆☆☆", 0xffc8b464u},
                               {"🎩 Hut ★☆☆☆☆☆", 0xffc8b464u}}));
    }
}

// The loot lives only in the opened chest: what the backpack cannot all take
// leaves the chest closed in the backpack, every piece of the loot with it.
TEST_F(TreasureHandOverTest, AChestWhoseLootDoesNotAllFitStaysWithAllOfIt) {
    struct Case {
        char const* what;
        ItemType full;
        int held;
    };
    // Stock is capped at 2147483647. The coins leave room for 5 of 120, the coal for 7 of 9. Wood
    // comes before coal in the loot and would fit, so the empty bookings below prove that
    // everything is checked before anything is handed over.
    for (Case const c : {Case{"coins", ItemType::COIN, 2147483642}, Case{"a material", ItemType::COAL, 2147483640}}) {
        SetUp();
        player().addItem(ItemType::TREASURE_CHEST, 1);
        player().addItem(c.full, c.held);
        bookings.clear();
        game::TreasureHandOver const out = game::handOverTreasure(model, kSlot, someLoot());
        EXPECT_FALSE(out.granted) << c.what;
        EXPECT_EQ(out.sound, nullptr) << c.what;
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 1) << c.what;
        EXPECT_EQ(player().hotbar[kCell], ItemType::TREASURE_CHEST) << c.what;
        EXPECT_EQ(player().itemCount(c.full), c.held) << c.what;
        EXPECT_TRUE(player().bag.empty()) << c.what;
        EXPECT_TRUE(bookings.empty()) << c.what;
        // One refusal gives one banner, even though several kinds of loot stay behind.
        ASSERT_EQ(model.hud.banners.size(), 1u) << c.what;
        EXPECT_EQ(model.hud.banners[0].text, std::string(game::itemInfo(c.full).icon) + " Voll — mehr passt nicht!");
    }

    // The gear goes into the bag, which holds kMaxBagPieces: one place short
    // keeps the chest closed too, named by its first piece.
    SetUp();
    player().addItem(ItemType::TREASURE_CHEST, 1);
    auto const kept = game::makeItemInstance(ItemType::HAT, {});
    // One place is free and the loot has two pieces. The ring alone would fit, but the loot goes
    // as a whole or not at all.
    player().bag.assign(game::kMaxBagPieces - 1, kept);
    bookings.clear();
    EXPECT_FALSE(game::handOverTreasure(model, kSlot, someLoot()).granted);
    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 1);
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces - 1);
    EXPECT_TRUE(bookings.empty());
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "💍 Voll — mehr passt nicht!");
    // Frees the second place. The chest is still in the backpack after the refusal, so the same
    // call now succeeds and fills the bag to its limit exactly.
    player().bag.pop_back();
    EXPECT_TRUE(game::handOverTreasure(model, kSlot, someLoot()).granted);
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);

    // Just room enough: the whole loot goes.
    SetUp();
    player().addItem(ItemType::TREASURE_CHEST, 1);
    // 120 short of the limit, exactly the gold in the loot, so the sum reaches 2147483647 and must
    // still be accepted.
    player().addItem(ItemType::COIN, 2147483647 - 120);
    EXPECT_TRUE(game::handOverTreasure(model, kSlot, someLoot()).granted);
    EXPECT_EQ(player().itemCount(ItemType::COIN), 2147483647);
    EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), 0);
}

// A chest that left the backpack while its screen was open pays nothing.
TEST_F(TreasureHandOverTest, WithoutAChestThereIsNoLootOnlyTheEmptiedCellAndAWord) {
    // SetUp leaves the hotbar naming a chest while the inventory holds none, which is the state
    // this test needs.
    game::TreasureHandOver const out = game::handOverTreasure(model, kSlot, someLoot());
    EXPECT_FALSE(out.granted);
    EXPECT_EQ(out.sound, nullptr);
    // The cell is emptied although nothing was paid, so the hotbar stops naming an item that is
    // gone.
    EXPECT_EQ(player().hotbar[kCell], game::kNoItem);
    EXPECT_TRUE(player().inventory.empty());
    EXPECT_TRUE(player().bag.empty());
    EXPECT_TRUE(bookings.empty());
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "Keine Schatztruhe mehr im Rucksack!");
    EXPECT_EQ(model.hud.banners[0].colour, 0xffff643cu);
}

// A broken chest is used up the same way, loot or not.
TEST_F(TreasureHandOverTest, UsingAChestUpTakesOneAndEmptiesTheCellOnlyWithTheLast) {
    struct Case {
        int held;
        bool taken;
        ItemType cell;
    };
    // The row with 0 held shows that the return value and the cell are separate matters: nothing
    // is taken, so the result is false, yet the cell is emptied.
    for (Case c : {Case{3, true, ItemType::TREASURE_CHEST}, Case{1, true, game::kNoItem}, Case{0, false, game::kNoItem}}) {
        // Needed for each row, since the one before may have emptied the cell and left chests in
        // the inventory.
        SetUp();
        player().addItem(ItemType::TREASURE_CHEST, c.held);
        EXPECT_EQ(game::useUpTreasureChest(player(), kSlot), c.taken) << c.held;
        // The max keeps the expected count at 0 for the row that starts without a chest, where
        // held - 1 would be -1.
        EXPECT_EQ(player().itemCount(ItemType::TREASURE_CHEST), std::max(0, c.held - 1)) << c.held;
        EXPECT_EQ(player().hotbar[kCell], c.cell) << c.held;
        EXPECT_EQ(player().hotbar[kSlot], ItemType::TREASURE_CHEST) << c.held;
    }
    // A slot outside the row touches no cell.
    SetUp();
    // Slots run from 0 to 7. Taken as a column, 8 on row 2 would give 2 x 8 + 8 = 24, the first
    // cell of the next row.
    EXPECT_FALSE(game::useUpTreasureChest(player(), 8));
    EXPECT_EQ(player().hotbar[kCell + 1], game::kNoItem);
    EXPECT_EQ(player().hotbar[kCell], ItemType::TREASURE_CHEST);
}

}  // namespace
