// The coop's and the stable's rules without a window: the kinds and horses
// the pickers offer, putting animals in and taking them out, and a horse's
// two forms (carried and item) staying one horse.
#include "game/coop_stable_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/pen_rules.h"
#include "game/world/chicken_types.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::HorseColor;
using game::ItemType;
using game::PenTap;

// The three building pointers point into the current world's objects, so a test that reset the
// world again would have to fetch them anew. The helpers build animals with just the fields a test
// cares about and leave the rest at their defaults.
struct CoopStableRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("coop")};
    game::WorldObject* coop = nullptr;
    game::WorldObject* stable = nullptr;
    game::WorldObject* chest = nullptr;

    void SetUp() override {
        // The banners and labels are compared as German text, so the language has to be fixed
        // before anything is written.
        i18n::setLanguage("de");
        model.resetWorld();
        // Item counts are compared as exact numbers, so nothing from the start of a game may
        // remain in the backpack.
        player().inventory.clear();
        coop = model.world->objects.add(game::ObjectType::CHICKEN_COOP, 4, 4);
        stable = model.world->objects.add(game::ObjectType::HORSE_STABLE, 12, 4);
        chest = model.world->objects.add(game::ObjectType::CHEST, 20, 4);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would
        // otherwise dereference a null building.
        ASSERT_TRUE(coop && stable && chest);
    }
    game::Player& player() { return *model.player; }
    // The newest banner's text, or an empty string when there is none, since back() on an empty
    // container is undefined.
    std::string banner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }

    static game::CoopChicken hen(ItemType kind, int level) {
        game::CoopChicken c;
        c.chickenType = kind;
        c.level = level;
        return c;
    }
    static game::StableHorse horse(HorseColor colour, int level, int xp = 0) {
        game::StableHorse h;
        h.color = colour;
        h.level = level;
        h.xp = xp;
        return h;
    }
    // Horse items of every colour in the backpack and in the chest.
    int horseItemsOwned() {
        // Counts items alone: a horse standing in the stable or carried in horseBag adds nothing.
        // The total therefore rises by one when a horse is taken out and falls again when it is
        // stabled.
        int n = 0;
        for (int c = 0; c < game::kHorseColorCount; ++c) {
            ItemType const item = game::stableHorseItem(static_cast<HorseColor>(c));
            n += player().itemCount(item);
            // Looks up with find because operator[] would add a zero entry to the chest merely by
            // counting.
            auto const it = chest->storage.find(item);
            if (it != chest->storage.end()) n += it->second;
        }
        return n;
    }
};

TEST(ChickenTypesTest, TheTableKeepsThePickersOrderAndAnyOtherKindIsWhite) {
    ASSERT_EQ(game::kChickenTypes.size(), 4u);
    EXPECT_EQ(game::kChickenTypes[0].kind, ItemType::CHICKEN_WHITE);
    EXPECT_EQ(game::kChickenTypes[1].kind, ItemType::CHICKEN_RED);
    EXPECT_EQ(game::kChickenTypes[2].kind, ItemType::CHICKEN_BLACK);
    EXPECT_EQ(game::kChickenTypes[3].kind, ItemType::CHICKEN_GOLDEN);
    EXPECT_EQ(game::chickenType(ItemType::CHICKEN_BLACK).body, 0xff2d2a28u);
    EXPECT_EQ(game::chickenType(ItemType::CHICKEN_GOLDEN).shade, 0xffaf8714u);
    // An egg is no chicken kind, so the lookup falls back to the white row instead of failing; the
    // label of a cow does the same below.
    EXPECT_EQ(game::chickenType(ItemType::EGG).body, 0xffebe1cdu);
    i18n::setLanguage("de");
    EXPECT_EQ(game::chickenLabel(ItemType::CHICKEN_BLACK), "Schwarz");
    EXPECT_EQ(game::chickenLabel(ItemType::COW), "Weiß");
}

TEST(HorseItemTest, EachColourHasItsItemAndAColourOutsideTheTableIsBrown) {
    EXPECT_EQ(game::stableHorseItem(HorseColor::BROWN), ItemType::HORSE_BROWN);
    EXPECT_EQ(game::stableHorseItem(HorseColor::BLACK), ItemType::HORSE_BLACK);
    EXPECT_EQ(game::stableHorseItem(HorseColor::WHITE), ItemType::HORSE_WHITE);
    EXPECT_EQ(game::stableHorseItem(HorseColor::SPOTTED), ItemType::HORSE_SPOTTED);
    // One value past the end and one below zero, so both bounds of the lookup are covered.
    EXPECT_EQ(game::stableHorseItem(static_cast<HorseColor>(9)), ItemType::HORSE_BROWN);
    EXPECT_EQ(game::stableHorseItem(static_cast<HorseColor>(-1)), ItemType::HORSE_BROWN);
}

TEST_F(CoopStableRulesTest, KindsAvailableComeFromTheBagAndTheItemsInTableOrder) {
    EXPECT_TRUE(game::availableChickenKinds(player()).empty());
    player().addItem(ItemType::CHICKEN_GOLDEN, 1);
    player().chickenBag.push_back(hen(ItemType::CHICKEN_RED, 3));
    // Red is now both carried and held as an item but must be listed once. Golden was added first
    // and still comes second, because the table decides the order.
    player().addItem(ItemType::CHICKEN_RED, 2);
    EXPECT_EQ(game::availableChickenKinds(player()),
              (std::vector<ItemType>{ItemType::CHICKEN_RED, ItemType::CHICKEN_GOLDEN}));
}

TEST_F(CoopStableRulesTest, AnEmptySlotPutsInTheOnlyKindAtOnceOrAsksForThePicker) {
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 0), PenTap::Nothing);
    EXPECT_EQ(banner(), "Kein Huhn im Rucksack!");

    player().addItem(ItemType::CHICKEN_RED, 1);
    // The tapped slot only has to be empty: with no hens inside, a tap on slot 3 puts the new one
    // at index 0, since the list has no gaps.
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 3), PenTap::PutIn);
    ASSERT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(coop->chickens[0].chickenType, ItemType::CHICKEN_RED);
    // A hen made from an item starts at level 1, having no record of its own to bring along.
    EXPECT_EQ(coop->chickens[0].level, 1);
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_RED), 0);
    EXPECT_EQ(banner(), std::string(game::itemInfo(ItemType::CHICKEN_RED).icon) + " " +
                            game::itemName(ItemType::CHICKEN_RED) + " eingesetzt!");

    player().addItem(ItemType::CHICKEN_WHITE, 1);
    player().addItem(ItemType::CHICKEN_BLACK, 1);
    // Two kinds make the choice ambiguous, so the tap moves nothing and leaves the placing to a
    // later placeChicken call with the picked kind.
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 1), PenTap::OpenPicker);
    EXPECT_EQ(coop->chickens.size(), 1u);
}

TEST_F(CoopStableRulesTest, PlacingTakesTheFirstCarriedHenOfTheKindAndKeepsTheItems) {
    // Two white hens of different levels behind a black one show that the kind is matched and the
    // earlier of the two wins, rather than the front of the bag or the highest level.
    player().chickenBag = {hen(ItemType::CHICKEN_BLACK, 7), hen(ItemType::CHICKEN_WHITE, 4),
                           hen(ItemType::CHICKEN_WHITE, 9)};
    player().addItem(ItemType::CHICKEN_WHITE, 2);
    EXPECT_EQ(game::placeChicken(model, *coop, ItemType::CHICKEN_WHITE), PenTap::PutIn);
    ASSERT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(coop->chickens[0].level, 4);
    // A carried hen goes in before an item is used up, so both items stay; the item path is for
    // when no hen of that kind is carried.
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 2);
    ASSERT_EQ(player().chickenBag.size(), 2u);
    EXPECT_EQ(player().chickenBag[1].level, 9);
    // A carried hen's level appears in the banner, unlike the banner for a hen made from an item.
    EXPECT_EQ(banner(), std::string(game::itemInfo(ItemType::CHICKEN_WHITE).icon) + " " +
                            game::itemName(ItemType::CHICKEN_WHITE) + " Lv4 eingesetzt!");

    // Neither carried nor held: nothing, and no word about it.
    std::size_t const banners = model.hud.banners.size();
    EXPECT_EQ(game::placeChicken(model, *coop, ItemType::CHICKEN_RED), PenTap::Nothing);
    EXPECT_EQ(model.hud.banners.size(), banners);

    // Fills the coop with default hens up to its limit of six. A white hen and two items are still
    // at hand, so the refusal can only come from the full coop, and it must not take the hen from
    // the bag.
    coop->chickens.resize(6);
    EXPECT_EQ(game::placeChicken(model, *coop, ItemType::CHICKEN_WHITE), PenTap::Nothing);
    EXPECT_EQ(banner(), "Stall ist voll! (6/6)");
    EXPECT_EQ(player().chickenBag.size(), 2u);
}

TEST_F(CoopStableRulesTest, TakingOutAHenSendsItToTheBagsEndWithItsLevelAndNoItem) {
    coop->chickens = {hen(ItemType::CHICKEN_WHITE, 1), hen(ItemType::CHICKEN_RED, 5), hen(ItemType::CHICKEN_BLACK, 2)};
    // The age marks this one hen, so finding 40 in the bag later shows that the whole record moved
    // and not just kind and level.
    coop->chickens[0].ageDays = 40;
    player().chickenBag = {hen(ItemType::CHICKEN_GOLDEN, 3)};
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 0), PenTap::TakenOut);
    ASSERT_EQ(coop->chickens.size(), 2u);
    // Removal closes the gap: red moves from index 1 to 0, so slot numbers after the removed hen
    // shift by one.
    EXPECT_EQ(coop->chickens[0].chickenType, ItemType::CHICKEN_RED);
    EXPECT_EQ(coop->chickens[1].chickenType, ItemType::CHICKEN_BLACK);
    ASSERT_EQ(player().chickenBag.size(), 2u);
    EXPECT_EQ(player().chickenBag[1].chickenType, ItemType::CHICKEN_WHITE);
    EXPECT_EQ(player().chickenBag[1].ageDays, 40);
    // Unlike a horse, a hen taken out brings no item; otherwise the bag's record and the item
    // could each be placed as a hen.
    EXPECT_EQ(player().itemCount(ItemType::CHICKEN_WHITE), 0);
    EXPECT_EQ(banner(), "🐔 Weißes Huhn Lv1 zurück in den Rucksack");
}

TEST_F(CoopStableRulesTest, CollectingEmptiesTheEggStockIntoTheBackpack) {
    coop->eggsStored = 0;
    // With no eggs the call returns 0 and stays silent, which is why the banner list is checked
    // and not just the text.
    EXPECT_EQ(game::collectCoopEggs(model, *coop), 0);
    EXPECT_TRUE(model.hud.banners.empty());
    coop->eggsStored = 12;
    EXPECT_EQ(game::collectCoopEggs(model, *coop), 12);
    EXPECT_EQ(coop->eggsStored, 0);
    EXPECT_EQ(player().itemCount(ItemType::EGG), 12);
    EXPECT_EQ(banner(), "🥚 12 Eier eingesammelt!");
    EXPECT_EQ(model.hud.banners.back().colour, game::kPenInfoColour);
}

TEST_F(CoopStableRulesTest, TheStablesChoicesListCarriedHorsesThenTheItemsByColour) {
    player().horseBag = {horse(HorseColor::WHITE, 3), horse(HorseColor::BROWN, 12)};
    player().addItem(ItemType::HORSE_SPOTTED, 2);
    player().addItem(ItemType::HORSE_BLACK, 1);
    std::vector<game::HorseChoice> const c = game::horseChoices(player());
    // Carried horses get a card each, in bag order, while items are grouped into one card per
    // colour. Two carried horses, black and spotted make four cards; black precedes spotted
    // although it was added later.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].color, HorseColor::WHITE);
    EXPECT_EQ(c[0].label, "L3");
    EXPECT_EQ(c[1].label, "L12");
    EXPECT_EQ(c[2].color, HorseColor::BLACK);
    EXPECT_EQ(c[2].label, "neu ×1");
    EXPECT_EQ(c[3].color, HorseColor::SPOTTED);
    EXPECT_EQ(c[3].label, "neu ×2");
    // Counts animals, not cards: two carried horses, one black item and two spotted ones.
    EXPECT_EQ(game::horsesAvailable(player()), 5);
}

TEST_F(CoopStableRulesTest, AnEmptyStableSlotRefusesStablesTheOnlyItemOrAsksForThePicker) {
    EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::Nothing);
    EXPECT_EQ(banner(), "Kein Pferd im Rucksack!");

    player().addItem(ItemType::HORSE_WHITE, 1);
    EXPECT_EQ(game::tapStableSlot(model, *stable, 2), PenTap::PutIn);
    ASSERT_EQ(stable->horses.size(), 1u);
    EXPECT_EQ(stable->horses[0].color, HorseColor::WHITE);
    EXPECT_EQ(stable->horses[0].level, 1);
    EXPECT_EQ(player().itemCount(ItemType::HORSE_WHITE), 0);
    EXPECT_EQ(banner(), "🐴 " + game::horseColorName(HorseColor::WHITE) + " Lv1 eingestellt!");

    // Taking a level-3 black horse out gives the carried horse and its item.
    stable->horses.push_back(horse(HorseColor::BLACK, 3, 17));
    EXPECT_EQ(game::tapStableSlot(model, *stable, 1), PenTap::TakenOut);
    ASSERT_EQ(player().horseBag.size(), 1u);
    // The experience of 17 shows that the carried horse is the one that stood in the stable, not a
    // fresh one of the same colour and level.
    EXPECT_EQ(player().horseBag[0].xp, 17);
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BLACK), 1);
    EXPECT_EQ(banner(), "🐴 Schwarzes Pferd Lv3 herausgeholt");
    // The single black horse now appears twice, as carried and as an item, and those two choices
    // are enough to open the picker.
    EXPECT_EQ(game::tapStableSlot(model, *stable, 1), PenTap::OpenPicker);

    // Either card of black stables the carried horse with its item.
    EXPECT_EQ(game::stableHorse(model, *stable, HorseColor::BLACK), PenTap::PutIn);
    ASSERT_EQ(stable->horses.size(), 2u);
    EXPECT_EQ(stable->horses[1].level, 3);
    // The bag entry and the item have to go together; if either stayed behind, it could be stabled
    // as a second horse.
    EXPECT_TRUE(player().horseBag.empty());
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BLACK), 0);
    EXPECT_EQ(banner(), "🐴 Schwarzes Pferd Lv3 eingestellt!");

    // Four horses fill the stable, so the brown item must be refused and not used up.
    stable->horses.resize(4);
    player().addItem(ItemType::HORSE_BROWN, 1);
    EXPECT_EQ(game::stableHorse(model, *stable, HorseColor::BROWN), PenTap::Nothing);
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BROWN), 1);
}

// Taking out gives the carried horse and an item; were the carried horse
// stabled alone, an item put away in between would be a horse made from
// nothing on every round.
TEST_F(CoopStableRulesTest, ACarriedHorseGoesInOnlyWithItsItemSoNoRoundMakesHorses) {
    stable->horses.push_back(horse(HorseColor::SPOTTED, 8));
    // The baseline is taken while the horse is in the stable, where it has no item; each round has
    // to end at this number again.
    int const owned = horseItemsOwned();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::TakenOut);
        // Asserted, because a failed removal followed by the deposit below would itself make an
        // extra item and spoil the count.
        ASSERT_TRUE(player().removeItem(ItemType::HORSE_SPOTTED, 1));
        chest->storage[ItemType::HORSE_SPOTTED] += 1;

        // Without the item the carried horse is the only choice, so the tap tries to stable it at
        // once and is refused; stable and bag must both be left as they were.
        EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::Nothing);
        EXPECT_EQ(banner(), "🐴 Dafür fehlt das Pferde-Item im Rucksack!");
        EXPECT_EQ(model.hud.banners.back().colour, 0xffffe650u);
        EXPECT_TRUE(stable->horses.empty());
        ASSERT_EQ(player().horseBag.size(), 1u);
        EXPECT_LE(horseItemsOwned(), owned + 1) << "one horse: the carried one and its item in the chest";

        // The item fetched back from the chest lets the horse in again.
        chest->storage[ItemType::HORSE_SPOTTED] -= 1;
        player().addItem(ItemType::HORSE_SPOTTED, 1);
        // With the item back, the horse shows as two choices again, hence the picker instead of a
        // direct placing.
        EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::OpenPicker);
        EXPECT_EQ(game::stableHorse(model, *stable, HorseColor::SPOTTED), PenTap::PutIn);
        EXPECT_EQ(stable->horses.size(), 1u);
        // Stabling has used up the fetched item, so nothing is left over for the next round to
        // build on.
        EXPECT_EQ(horseItemsOwned(), owned);
    }
}

// A load reads kMaxCarriedAnimals of a kind: at that many the hen or the
// horse stays in its building and "full" says so; one place less and it comes.
TEST_F(CoopStableRulesTest, ACarryingBagAtItsLimitLeavesTheAnimalInItsBuilding) {
    coop->chickens = {hen(ItemType::CHICKEN_RED, 5)};
    // Filled with hens of another kind than the one in the coop, so the limit is shown to hold for
    // the bag as a whole and not per kind.
    player().chickenBag.assign(game::kMaxCarriedAnimals, hen(ItemType::CHICKEN_WHITE, 1));
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 0), PenTap::Nothing);
    EXPECT_EQ(coop->chickens.size(), 1u);
    EXPECT_EQ(player().chickenBag.size(), game::kMaxCarriedAnimals);
    EXPECT_EQ(banner(), std::string(game::itemInfo(ItemType::CHICKEN_RED).icon) + " Voll — mehr passt nicht!");

    stable->horses = {horse(HorseColor::BLACK, 4)};
    player().horseBag.assign(game::kMaxCarriedAnimals, horse(HorseColor::WHITE, 1));
    EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::Nothing);
    EXPECT_EQ(stable->horses.size(), 1u);
    // The full bag has to be noticed before the item is handed out, or repeated taps would yield
    // items while the horse stayed inside.
    EXPECT_EQ(player().itemCount(ItemType::HORSE_BLACK), 0) << "no item without the horse";
    EXPECT_EQ(banner(), std::string(game::itemInfo(ItemType::HORSE_BLACK).icon) + " Voll — mehr passt nicht!");

    // The horse item's count at the end of int leaves the horse in too.
    player().horseBag.pop_back();
    // The bag has a free place again, so only the item count stands in the way: one more would
    // overflow a 32-bit int.
    player().addItem(ItemType::HORSE_BLACK, 2147483647);
    EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::Nothing);
    EXPECT_EQ(stable->horses.size(), 1u);
    // At 2147483646 there is room for exactly one more, and the same tap now succeeds.
    player().removeItem(ItemType::HORSE_BLACK, 1);
    EXPECT_EQ(game::tapStableSlot(model, *stable, 0), PenTap::TakenOut);
    // The last free place may be used, so the bag ends at the limit itself and not one below it.
    EXPECT_EQ(player().horseBag.size(), game::kMaxCarriedAnimals);

    // The same edge for hens: with one place free the red hen refused earlier now comes out and
    // lands at the end of the bag.
    player().chickenBag.pop_back();
    EXPECT_EQ(game::tapCoopSlot(model, *coop, 0), PenTap::TakenOut);
    EXPECT_EQ(player().chickenBag.size(), game::kMaxCarriedAnimals);
    EXPECT_EQ(player().chickenBag.back().chickenType, ItemType::CHICKEN_RED);
}

}  // namespace
