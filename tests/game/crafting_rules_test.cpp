// The crafting screen's rules: how many pieces the holdings pay for, the
// missing list, starting jobs into slots and the waiting list round by
// round, making a building item, cancelling a job and moving a station, and
// a finished piece that waits for room in the bag through both.
#include "game/crafting_rules.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/building_rules.h"
#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/building_item.h"
#include "game/play_step.h"
#include "game/save_test_game.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::CraftingStation;
using game::Ingredient;
using game::ItemType;

// Runs the crafting rules on a real GameModel with a temporary data folder and checks what they
// leave behind: inventory counts, running and waiting jobs, banners and sounds. The fixture
// empties the inventory and the HUD before each of its tests. A test then sets its holdings, fills
// queue slots where it needs them, calls a rule and reads the result back through small helpers.
// Banners stay on the HUD until it is reset, so a later stage must allow for earlier ones. The
// final test uses a save-test game instead, because its job goes through a save and a load.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kRefusal = 0xffff643cu;

// Holds just the text and colour of a HUD banner, so a test can compare a whole list of banners in
// one EXPECT_EQ.
struct Banner {
    std::string text;
    std::uint32_t colour;
    // Compares both fields, so the right text in the wrong colour still fails.
    bool operator==(Banner const&) const = default;
};

// GoogleTest finds this through the namespace of Banner and prints a failed comparison with it,
// the colour in hex like the constants above.
std::ostream& operator<<(std::ostream& out, Banner const& b) { return out << b.text << " #" << std::hex << b.colour; }

// GoogleTest builds a new fixture for each test, so model, queue and recipe never carry over from
// one test to the next.
struct CraftingRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("crafting")};
    // Separate from model.craftManager. Rules that take a queue are handed this one, while
    // advanceCrafting takes just the model, so tests that let time pass use the model's or the
    // station's own queue.
    game::CraftManager jobs;
    // Two pieces of wood and one of stone a craft, 30 s.
    game::CraftingRecipe axe = game::makeRecipe(ItemType::AXE, {{ItemType::WOOD, 2}, {ItemType::STONE, 1}},
                                                CraftingStation::WORKBENCH, 1, 0);

    // The clearing comes after resetWorld, so whatever the reset puts into the inventory or on the
    // HUD cannot distort the expected counts.
    void SetUp() override {
        model.resetWorld();
        model.player->inventory.clear();
        model.hud.reset();
    }
    game::Player& player() { return *model.player; }
    // Sets the count instead of adding to it: with 1 wood left, hold(WOOD, 2) makes 2, not 3.
    void hold(ItemType item, int n) { player().inventory[item] = n; }
    // Copies the banners in HUD order, including those from earlier calls since the last reset.
    std::vector<Banner> banners() const {
        std::vector<Banner> out;
        for (auto const& b : model.hud.banners) out.push_back({b.text, b.colour});
        return out;
    }
    // Turns the C strings into std::string so that the comparison looks at the characters and not
    // at the pointers.
    std::vector<std::string> sounds(game::RuleOutcome const& o) const {
        std::vector<std::string> out;
        // An entry may be null, and a std::string must not be built from a null pointer.
        for (char const* s : o.sounds)
            if (s) out.emplace_back(s);
        return out;
    }
    // A CRAFTING level whose slot limit is `slots`.
    void craftingSlots(int slots) {
        // Turns the slot formula around: 1 slot gives level 0, 2 slots level 20, 6 slots level
        // 100. The XP is then 20 times the level squared, so 2 slots need 20 * 20 * 20 = 8000.
        int const level = 20 * (slots - 1);
        player().skills.get(game::SkillType::CRAFTING).xp = 20 * level * level;
        // Checks the arithmetic above against the real rule, so a changed level curve or slot
        // limit shows up here and not as a puzzling queue count. A failed ASSERT leaves this
        // helper, not the test that called it.
        ASSERT_EQ(game::CraftManager::maxSlots(game::craftingLevel(player().skills, CraftingStation::WORKBENCH)),
                  slots);
    }
};

// Each ingredient allows held / needed pieces, rounded down, and the smallest of these wins,
// capped at kMaxCraftPieces.
TEST_F(CraftingRulesTest, TheLeastShareOfAnyIngredientIsWhatTheHoldingsPayFor) {
    struct Case {
        char const* what;
        std::vector<Ingredient> needs;
        int wood, stone;
        int pieces;
    };
    // Traced: 10 / 3 and 7 / 2 both give 3; 50 / 1 and 9 / 4 give 50 and 2, so 2; a single stone
    // against a need of 2 gives 0. An ingredient needed 0 times has to be passed over, since it
    // would otherwise mean a division by zero, which leaves 10 / 5 = 2.
    Case const cases[] = {
        {"10 of 3 and 7 of 2", {{ItemType::WOOD, 3}, {ItemType::STONE, 2}}, 10, 7, 3},
        {"the second ingredient limits", {{ItemType::WOOD, 1}, {ItemType::STONE, 4}}, 50, 9, 2},
        {"one short", {{ItemType::WOOD, 3}, {ItemType::STONE, 2}}, 10, 1, 0},
        {"no ingredients", {}, 0, 0, game::kMaxCraftPieces},
        {"plenty stops at the most a start offers", {{ItemType::WOOD, 1}}, 5000, 0, game::kMaxCraftPieces},
        {"a count of 0 limits nothing", {{ItemType::WOOD, 0}, {ItemType::STONE, 5}}, 0, 10, 2},
    };
    // The model is not reset between cases, so both holdings are written every time, zeros
    // included.
    for (Case const& c : cases) {
        hold(ItemType::WOOD, c.wood);
        hold(ItemType::STONE, c.stone);
        game::CraftingRecipe r = game::makeRecipe(ItemType::AXE, c.needs, CraftingStation::HAND, 1, 0);
        EXPECT_EQ(game::affordablePieces(player(), r), c.pieces) << c.what;
    }
}

// Entries read held/needed, and an ingredient that is covered leaves no trace in the list.
TEST_F(CraftingRulesTest, TheMissingListNamesOnlyTheShortIngredientsInRecipeOrder) {
    // The covered fiber stands between two short ingredients, which shows that skipping it leaves
    // no stray comma.
    game::CraftingRecipe r = game::makeRecipe(
        ItemType::AXE, {{ItemType::WOOD, 5}, {ItemType::FIBER, 1}, {ItemType::STONE, 3}}, CraftingStation::HAND, 1, 0);
    hold(ItemType::WOOD, 2);
    hold(ItemType::FIBER, 4);
    EXPECT_EQ(game::missingIngredients(player(), r), "Holz (2/5), Stein (0/3)");

    // True means something was missing and the banner was posted, so a caller can stop there.
    EXPECT_TRUE(game::reportMissing(model, r));
    EXPECT_EQ(banners(), (std::vector<Banner>{{"Fehlt: Holz (2/5), Stein (0/3)", kRefusal}}));
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 2) << "nothing is taken";

    hold(ItemType::WOOD, 5);
    hold(ItemType::STONE, 3);
    // Holding exactly the needed amount is enough: 5 of 5 and 3 of 3.
    EXPECT_EQ(game::missingIngredients(player(), r), "");
    EXPECT_FALSE(game::reportMissing(model, r));
    // The HUD was not reset, so this one banner is still that of the first call and the second
    // added none.
    EXPECT_EQ(banners().size(), 1u);
}

// A start pays for its pieces at once, puts as many as fit into free slots and sends the rest to
// the waiting list.
TEST_F(CraftingRulesTest, PiecesBeyondTheFreeSlotsWaitAndTheBannerCountsThem) {
    craftingSlots(2);
    // Takes one of the two slots. The 20 is the crafting level that craftingSlots(2) sets, and a
    // queue at its limit would refuse the job.
    ASSERT_TRUE(jobs.enqueue(&axe, CraftingStation::WORKBENCH, 20));
    hold(ItemType::WOOD, 9);
    hold(ItemType::STONE, 5);

    game::CraftStart const start = game::startCrafting(model, jobs, axe, CraftingStation::WORKBENCH, 4);
    // Counts all paid pieces, running or not: one went into the free slot and three wait.
    EXPECT_EQ(start.started, 4);
    EXPECT_EQ(start.waiting, 3);
    EXPECT_EQ(jobs.usedSlots(CraftingStation::WORKBENCH), 2);
    EXPECT_EQ(jobs.pendingCount(CraftingStation::WORKBENCH), 3);
    // Waiting pieces are paid for up front too: 9 - 4 * 2 = 1 wood and 5 - 4 * 1 = 1 stone.
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 1) << "the materials of all four are taken";
    EXPECT_EQ(player().itemCount(ItemType::STONE), 1);
    // One sound for the whole batch, not one for each piece.
    EXPECT_EQ(sounds(start.outcome), std::vector<std::string>{"craft_start"});
    EXPECT_EQ(banners(), (std::vector<Banner>{{"4× gestartet · 3 warten", kInfo}}));

    // Room for every piece: they all run and nothing is said.
    model.hud.reset();
    // Together with the 1 stone left over from the first start this pays for exactly one axe.
    hold(ItemType::WOOD, 2);
    // A fresh queue, since both slots of the first one are taken and the piece would have to wait
    // there.
    game::CraftManager hand;
    game::CraftStart const fits = game::startCrafting(model, hand, axe, CraftingStation::WORKBENCH, 1);
    EXPECT_EQ(fits.started, 1);
    EXPECT_EQ(fits.waiting, 0);
    EXPECT_EQ(hand.usedSlots(CraftingStation::WORKBENCH), 1);
    EXPECT_EQ(sounds(fits.outcome), std::vector<std::string>{"craft_start"});
    EXPECT_TRUE(banners().empty());
}

// The dialog offered three, but one round's materials went elsewhere while
// it was open (the play screen runs on below): only paid rounds start.
TEST_F(CraftingRulesTest, OnlyRoundsWhoseIngredientsAreAllHeldStart) {
    craftingSlots(1);
    // Enough for three axes at 2 wood and 1 stone each, until a stone is taken away below.
    hold(ItemType::WOOD, 6);
    hold(ItemType::STONE, 3);
    ASSERT_EQ(game::affordablePieces(player(), axe), 3);
    player().removeItem(ItemType::STONE, 1);

    // Asks for three although two can be paid. Wood goes 6, 4, 2 and stone 2, 1, 0; the third
    // round lacks its stone and must not take the wood that is still there.
    game::CraftStart const start = game::startCrafting(model, jobs, axe, CraftingStation::WORKBENCH, 3);
    EXPECT_EQ(start.started, 2);
    EXPECT_EQ(start.waiting, 1);
    // One runs and one waits, so the unpaid third piece reached neither list.
    EXPECT_EQ(jobs.usedSlots(CraftingStation::WORKBENCH) + jobs.pendingCount(CraftingStation::WORKBENCH), 2);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 2);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 0);
    EXPECT_EQ(banners(), (std::vector<Banner>{{"2× gestartet · 1 warten", kInfo}}));

    // Nothing left to pay a round with: the missing banner and no sound.
    model.hud.reset();
    game::CraftStart const none = game::startCrafting(model, jobs, axe, CraftingStation::WORKBENCH, 3);
    EXPECT_EQ(none.started, 0);
    EXPECT_TRUE(sounds(none.outcome).empty());
    EXPECT_EQ(jobs.usedSlots(CraftingStation::WORKBENCH) + jobs.pendingCount(CraftingStation::WORKBENCH), 2);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 2);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 0);
    // The list is worked out for a single piece, hence 0/1 and not 0/3. The 2 wood left cover one
    // axe, so wood is not named.
    EXPECT_EQ(banners(), (std::vector<Banner>{{"Fehlt: Stein (0/1)", kRefusal}}));
}

// A building item is made on the spot, without a job, and it is paid for completely or not at all.
TEST_F(CraftingRulesTest, ABuildingRecipePutsItsItemIntoTheBackpackEvenWithEverySlotBusy) {
    game::CraftingRecipe well = game::makeBuildingRecipe(ItemType::STONE, {{ItemType::STONE, 4}, {ItemType::WOOD, 2}},
                                                         game::ObjectType::WELL, CraftingStation::HAND, 0);
    ItemType const item = game::buildingItemType(game::ObjectType::WELL);
    // Without this check a well with no item of its own would look the same as a refusal, which
    // also returns kNoItem.
    ASSERT_NE(item, game::kNoItem);
    craftingSlots(1);
    ASSERT_TRUE(jobs.enqueue(&axe, CraftingStation::HAND, 0));
    hold(ItemType::STONE, 9);
    hold(ItemType::WOOD, 2);

    game::BuildingMade const made = game::makeBuildingItem(model, well);
    // The item follows from the object type WELL, not from the STONE given to the recipe as its
    // first argument.
    EXPECT_EQ(made.item, item);
    EXPECT_EQ(sounds(made.outcome), std::vector<std::string>{"craft_done"});
    EXPECT_EQ(player().itemCount(item), 1);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 5) << "one set of materials";
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(jobs.usedSlots(CraftingStation::HAND), 1) << "no job";
    EXPECT_EQ(jobs.pendingCount(CraftingStation::HAND), 0);
    EXPECT_TRUE(banners().empty());

    // A second one lacks the wood: refused with the missing banner.
    game::BuildingMade const refused = game::makeBuildingItem(model, well);
    EXPECT_EQ(refused.item, game::kNoItem);
    EXPECT_TRUE(sounds(refused.outcome).empty());
    EXPECT_EQ(player().itemCount(item), 1);
    // The 5 stone would cover the 4 needed, but with the wood short nothing is taken.
    EXPECT_EQ(player().itemCount(ItemType::STONE), 5);
    EXPECT_EQ(banners(), (std::vector<Banner>{{"Fehlt: Holz (0/2)", kRefusal}}));
}

// Filling the queue directly takes no materials, so the inventory is empty from the start and a
// refund would show up as 2 wood and 1 stone.
TEST_F(CraftingRulesTest, ACancelledJobLosesItsMaterialsAndSaysSo) {
    craftingSlots(1);
    ASSERT_TRUE(jobs.enqueue(&axe, CraftingStation::WORKBENCH, 0));
    jobs.enqueuePending(&axe, CraftingStation::WORKBENCH);

    // The index counts running jobs. The waiting job is not number 1, and a refused cancel posts
    // no banner.
    EXPECT_FALSE(game::cancelCraftJob(model, jobs, CraftingStation::WORKBENCH, 1)) << "no running job there";
    EXPECT_TRUE(banners().empty());

    EXPECT_TRUE(game::cancelCraftJob(model, jobs, CraftingStation::WORKBENCH, 0));
    EXPECT_EQ(banners(), (std::vector<Banner>{{"Auftrag abgebrochen. Material verloren.", kInfo}}));
    EXPECT_TRUE(player().inventory.empty()) << "nothing is given back";
    // The queue moves a waiting job into the freed slot.
    EXPECT_EQ(jobs.usedSlots(CraftingStation::WORKBENCH), 1);
    EXPECT_EQ(jobs.pendingCount(CraftingStation::WORKBENCH), 0);
}

// Crafting at level 100 (six slots, no failures) with the bag full.
void fillTheBagAndMaster(game::Player& player) {
    // The same formula as in craftingSlots, giving 200000 XP.
    player.skills.get(game::SkillType::CRAFTING).xp = 20 * 100 * 100;
    // Replaces the whole bag with hats, so a sword at its end can only be the crafted one.
    player.bag.assign(game::kMaxBagPieces, game::makeItemInstance(ItemType::HAT, {}));
}

// A piece finished while the bag is full waits in its slot: its cancel is
// refused without a word of lost material, the unfinished job beside it
// still goes, and the piece comes out once the bag has room.
TEST_F(CraftingRulesTest, AFinishedPieceWaitingForRoomIsNeverCancelled) {
    fillTheBagAndMaster(player());
    game::CraftingRecipe sword = game::makeRecipe(ItemType::SWORD, {}, CraftingStation::HAND, 1, 0);
    sword.craftSeconds = 1.0f;
    game::CraftingRecipe slow = game::makeRecipe(ItemType::AXE, {}, CraftingStation::HAND, 1, 0);
    slow.craftSeconds = 100.0f;
    // This has to be the model's own queue, because advanceCrafting is given nothing but the
    // model.
    game::CraftManager& hand = model.craftManager;
    ASSERT_TRUE(hand.enqueue(&sword, CraftingStation::HAND, 100));
    ASSERT_TRUE(hand.enqueue(&slow, CraftingStation::HAND, 100));
    core::Rng rng(1);
    // Two seconds finish the sword, which takes 1, and leave the axe far from its 100.
    game::advanceCrafting(model, rng, 2.0f);
    // The finished sword still holds its slot, because it has nowhere to go.
    ASSERT_EQ(hand.usedSlots(CraftingStation::HAND), 2);
    ASSERT_TRUE(hand.queue(CraftingStation::HAND)[0].waitsForRoom());
    // Drops whatever the advance may have announced, so the check below sees the cancel alone.
    model.hud.reset();

    EXPECT_FALSE(game::cancelCraftJob(model, hand, CraftingStation::HAND, 0));
    EXPECT_TRUE(banners().empty());
    ASSERT_EQ(hand.usedSlots(CraftingStation::HAND), 2);
    // Compares recipe pointers: the sword kept its place at the front, which is why the axe is
    // still number 1 in the next call.
    EXPECT_EQ(hand.queue(CraftingStation::HAND)[0].recipe, &sword);
    EXPECT_TRUE(game::cancelCraftJob(model, hand, CraftingStation::HAND, 1)) << "the unfinished one";
    EXPECT_EQ(player().bag.size(), game::kMaxBagPieces);

    player().bag.pop_back();
    // No time passes here. Handing over a finished piece depends on room in the bag, not on
    // progress.
    game::advanceCrafting(model, rng, 0.0f);
    EXPECT_EQ(player().bag.back()->type, ItemType::SWORD);
    EXPECT_FALSE(hand.hasAnyJob());
}

// Moving clears the jobs filed under the given station and returns a request for the Building
// screen; the bench itself does not move yet.
TEST_F(CraftingRulesTest, MovingAStationDropsItsJobsThereAndAsksForThePlacementMode) {
    game::WorldObject* bench = model.world->objects.add(game::ObjectType::WORKBENCH, 30, 30);
    ASSERT_NE(bench, nullptr);
    ASSERT_TRUE(bench->craftManager);
    game::CraftManager& own = *bench->craftManager;
    own.enqueue(&axe, CraftingStation::WORKBENCH, 0);
    own.enqueuePending(&axe, CraftingStation::WORKBENCH);
    // One queue keeps jobs for several stations apart, so this HAND job must survive a move of the
    // WORKBENCH.
    own.enqueue(&axe, CraftingStation::HAND, 0);

    game::RuleOutcome const out = game::moveStation(*bench, &own, CraftingStation::WORKBENCH);
    EXPECT_EQ(own.usedSlots(CraftingStation::WORKBENCH), 0);
    EXPECT_EQ(own.pendingCount(CraftingStation::WORKBENCH), 0);
    EXPECT_EQ(own.usedSlots(CraftingStation::HAND), 1) << "only the station's own jobs go";
    EXPECT_EQ(sounds(out), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(out.screen.kind, game::ScreenKind::Building);
    // The request carries the existing bench, so the placement can move this object.
    EXPECT_EQ(out.screen.object, bench);
    EXPECT_EQ(out.screen.objectType, game::ObjectType::WORKBENCH);
    EXPECT_FALSE(out.screen.fromStock);
    EXPECT_TRUE(banners().empty()) << "the dropped jobs are not announced";

    // Without a queue of its own nothing is dropped anywhere.
    model.craftManager.enqueue(&axe, CraftingStation::WORKBENCH, 0);
    // With a null queue the rule must not fall back on the model's queue, whose job stays.
    game::moveStation(*bench, nullptr, CraftingStation::WORKBENCH);
    EXPECT_EQ(model.craftManager.usedSlots(CraftingStation::WORKBENCH), 1);
}

// The queue moves with its station: a piece finished while the bag is full
// stays in it through the move (the unfinished jobs go, as on every move),
// is saved and loaded under the station's new tile, and comes out once the
// bag has room.
TEST(StationMoveTest, AFinishedPieceMovesWithItsStationAndThroughASaveUntilTheBagHasRoom) {
    savetest::Game g;
    fillTheBagAndMaster(*g.player);
    game::WorldObject* bench = g.world->objects.add(game::ObjectType::WORKBENCH, 20, 8);
    ASSERT_TRUE(bench && bench->craftManager);
    // These recipes come from the registry and are not built here, since the job later has to come
    // back from a save.
    game::CraftingRecipe const* sword = game::recipeForJob(g.itemRegistry, ItemType::SWORD, CraftingStation::WORKBENCH);
    game::CraftingRecipe const* axe = game::recipeForJob(g.itemRegistry, ItemType::AXE, CraftingStation::WORKBENCH);
    ASSERT_TRUE(sword && axe);
    game::CraftManager& own = *bench->craftManager;
    // The third argument is the time already worked. The sword has its full time and is finished
    // at the next advance, while the axe has done just one second.
    own.enqueueRestored(sword, CraftingStation::WORKBENCH, sword->craftSeconds);
    own.enqueueRestored(axe, CraftingStation::WORKBENCH, 1.0f);
    own.enqueuePending(axe, CraftingStation::WORKBENCH);
    core::Rng rng(1);
    game::advanceCrafting(g, rng, 0.5f);
    ASSERT_TRUE(own.queue(CraftingStation::WORKBENCH).front().waitsForRoom());

    // Drops the running axe and the waiting one; the finished sword stays, so one slot remains in
    // use.
    game::moveStation(*bench, &own, CraftingStation::WORKBENCH);
    ASSERT_EQ(own.usedSlots(CraftingStation::WORKBENCH), 1);
    EXPECT_EQ(own.queue(CraftingStation::WORKBENCH)[0].recipe, sword);
    // Naming the bench in the order makes this a move: afterwards the same object stands at x 24.
    game::BuildOrder const order{game::ObjectType::WORKBENCH, nullptr, bench, 0};
    EXPECT_EQ(game::placeBuilding(g, order, 24, 8).end, game::PlacementEnd::Done);
    ASSERT_EQ(bench->x(), 24);

    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_EQ(g.world->objects.objectAt(20, 8), nullptr);
    // Looked up by its new tile, because bench and own point into the world from before the load.
    game::WorldObject* moved = g.world->objects.objectAt(24, 8);
    ASSERT_TRUE(moved && moved->craftManager);
    game::CraftManager& loaded = *moved->craftManager;
    ASSERT_EQ(loaded.usedSlots(CraftingStation::WORKBENCH), 1);
    // The finished state survives the save: the piece neither starts again nor gets lost.
    EXPECT_TRUE(loaded.queue(CraftingStation::WORKBENCH)[0].waitsForRoom());
    game::advanceCrafting(g, rng, 0.5f);
    EXPECT_EQ(loaded.usedSlots(CraftingStation::WORKBENCH), 1) << "the bag is still full";

    g.player->bag.pop_back();
    // As in the test above, room in the bag is enough and no time has to pass.
    game::advanceCrafting(g, rng, 0.0f);
    EXPECT_EQ(g.player->bag.back()->type, ItemType::SWORD);
    EXPECT_FALSE(loaded.hasAnyJob());
}

}  // namespace
