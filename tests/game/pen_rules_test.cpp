// The animal buildings' rules without a window: the pen's yield step and the
// troughs, the stores and the slots on what a save may have left in a
// building.
#include "game/pen_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// The rules work on plain values, such as a trough level, a store or a list of animals, plus the
// model for the player's goods and the banners. The backpack is emptied in SetUp so that item
// counts in the tests start from zero.
struct PenRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("pens")};
    void SetUp() override {
        model.resetWorld();
        model.player->inventory.clear();
    }
    game::Player& player() { return *model.player; }
    std::string banner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
};

TEST(PenYieldBonusTest, OneUnitPerFiveLevelsAboveTheFirstWithinTheLevelRange) {
    struct Case {
        int level, bonus;
    };
    // The bonus is (level - 1) / 5 in whole numbers, with the level first held to 1 to 99: level 6
    // gives 5 / 5 = 1 and level 99 gives 98 / 5 = 19. Level 150 would give 29 if it were not held.
    for (Case c : {Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{10, 1}, Case{11, 2}, Case{99, 19}, Case{0, 0}, Case{-40, 0},
                   Case{150, 19}})
        EXPECT_EQ(game::penYieldBonus(c.level), c.bonus) << c.level;
}

// The building decides what its enclosure costs, not the screen.
TEST_F(PenRulesTest, TheEnclosureCostsWhatItsBuildingAsks) {
    struct Case {
        game::ObjectType building;
        int price;
    };
    for (Case const c : {Case{game::ObjectType::COW_BARN, 1000}, Case{game::ObjectType::PIG_BARN, 1000},
                         Case{game::ObjectType::SHEEP_PEN, 1000}, Case{game::ObjectType::HORSE_STABLE, 1500}}) {
        EXPECT_EQ(game::enclosurePrice(c.building), c.price);
        bool owned = false;
        // One coin too few is the closest refusal, and the banner must name this building's own
        // price. The second try has 7 coins over, so the 7 left show that exactly the price was
        // taken.
        player().inventory[game::ItemType::COIN] = c.price - 1;
        game::buyPenEnclosure(model, c.building, owned, "gebaut", 0xff00ff00u);
        EXPECT_FALSE(owned);
        EXPECT_EQ(banner(), "Nicht genug Münzen! (" + std::to_string(c.price) + " G nötig)");
        player().inventory[game::ItemType::COIN] = c.price + 7;
        game::buyPenEnclosure(model, c.building, owned, "gebaut", 0xff00ff00u);
        EXPECT_TRUE(owned);
        EXPECT_EQ(player().itemCount(game::ItemType::COIN), 7);
        EXPECT_EQ(banner(), "gebaut");
    }
}

TEST_F(PenRulesTest, TroughLevelsOutsideTheirRangeAreFilledFromZeroOrRefusedAsFull) {
    player().addItem(ItemType::HAY, 10);
    // A level below zero counts as empty: 5 hay from the bag make 5, not 2. A level above the
    // limit counts as full, so 31 stays as it is and no hay is used up.
    int hay = -3;
    game::addTroughHay(model, hay, 20);
    EXPECT_EQ(hay, 5);
    EXPECT_EQ(player().itemCount(ItemType::HAY), 5);
    EXPECT_EQ(banner(), "🌿 5 Heu eingelegt! (5/20)");
    hay = 31;
    game::addTroughHay(model, hay, 20);
    EXPECT_EQ(hay, 31);
    EXPECT_EQ(player().itemCount(ItemType::HAY), 5);

    int water = -8;
    game::addTroughWater(model, water, 20);
    EXPECT_EQ(water, 5);
    water = 44;
    game::addTroughWater(model, water, 20);
    EXPECT_EQ(water, 44);
    // The message shows the level held to the trough's size, 20 of 20, although 44 is what the
    // value keeps.
    EXPECT_EQ(banner(), "Wassertrog voll! (20/20)");
}

TEST_F(PenRulesTest, AStoreBelowOneGivesNothing) {
    int store = -5;
    // The store is left at -5 and not set to zero, and no banner appears: with nothing to collect,
    // the call changes nothing.
    EXPECT_EQ(game::collectPenStore(
                  model, store, ItemType::MILK, [](int n) { return std::to_string(n); }, 0),
              0);
    EXPECT_EQ(store, -5);
    EXPECT_EQ(player().itemCount(ItemType::MILK), 0);
    EXPECT_TRUE(model.hud.banners.empty());
}

TEST_F(PenRulesTest, ABuildingHoldingMoreThanItsPlacesTakesNoneInButGivesOut) {
    // The texts are made by callables, two of which receive the animal's level, so each kind of
    // building can word its own banners while the slot rule stays shared.
    game::PenSlotTexts const texts{[](int l) { return "back " + std::to_string(l); },
                                   [](int l) { return "in " + std::to_string(l); }, [] { return std::string("new"); },
                                   [] { return std::string("none"); }};
    std::vector<game::BarnCow> herd(3);
    std::vector<game::BarnCow> bag(1);
    player().addItem(ItemType::COW, 1);
    // Three animals fill the indexes 0 to 2, so slot 3 is an empty one, but 3 animals are already
    // more than the 2 places. Neither the cow in the bag list nor the COW item may be used up by
    // the refusal.
    EXPECT_EQ(game::tapPenSlot(model, herd, bag, 3, 2, ItemType::COW, texts), game::PenSlotResult::Full);
    EXPECT_EQ(banner(), "Stall ist voll! (2/2)");
    EXPECT_EQ(herd.size(), 3u);
    EXPECT_EQ(bag.size(), 1u);
    EXPECT_EQ(player().itemCount(ItemType::COW), 1);
    // Slot 2 lies beyond the two places yet holds the third animal. It must still be handed out,
    // or an overfull building could never get back to its size.
    EXPECT_EQ(game::tapPenSlot(model, herd, bag, 2, 2, ItemType::COW, texts), game::PenSlotResult::TakenOut);
    EXPECT_EQ(herd.size(), 2u);
    EXPECT_EQ(bag.size(), 2u);
}

// A load reads kMaxCarriedAnimals of a kind, so taking one out stops there:
// the animal stays in the building and "full" names its item.
TEST_F(PenRulesTest, TakingOutStopsWhenTheBagCarriesItsLimit) {
    game::PenSlotTexts const texts{[](int l) { return "back " + std::to_string(l); },
                                   [](int l) { return "in " + std::to_string(l); }, [] { return std::string("new"); },
                                   [] { return std::string("none"); }};
    std::vector<game::PenSheep> herd(2);
    std::vector<game::PenSheep> bag(game::kMaxCarriedAnimals);
    // Slot 0 is occupied, so the tap means taking out, and that is refused before either list
    // changes; the animal would otherwise be lost at the next load.
    EXPECT_EQ(game::tapPenSlot(model, herd, bag, 0, 4, ItemType::SHEEP_WHITE, texts), game::PenSlotResult::BagFull);
    EXPECT_EQ(herd.size(), 2u);
    EXPECT_EQ(bag.size(), game::kMaxCarriedAnimals);
    EXPECT_EQ(banner(), std::string(game::itemInfo(ItemType::SHEEP_WHITE).icon) + " Voll — mehr passt nicht!");
    // An empty slot still takes one from the full bag.
    EXPECT_EQ(game::tapPenSlot(model, herd, bag, 3, 4, ItemType::SHEEP_WHITE, texts), game::PenSlotResult::PutIn);
    EXPECT_EQ(game::tapPenSlot(model, herd, bag, 0, 4, ItemType::SHEEP_WHITE, texts), game::PenSlotResult::TakenOut);
    EXPECT_EQ(bag.size(), game::kMaxCarriedAnimals);
}

}  // namespace
