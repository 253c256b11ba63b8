// Using a placed object from the idle activity: the rule's outcome (its
// cases are tested with the model) is taken up: the screen made with its
// arguments, gathering followed at the tile, an object picked, the sounds
// played, the activity ended or left waiting.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/states/building_state.h"
#include "game/states/crafting_state.h"
#include "game/states/farm_tile_state.h"
#include "game/states/merchant_state.h"
#include "game/states/mine_state.h"
#include "game/states/play_screen_probes.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/states/treasure_open_state.h"
#include "game/substates/gathering_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::FaceDir;
using game::ItemType;
using game::ObjectType;
using game::ScreenKind;
using game::WorldObject;

// The player waits on (10, 10) of a grass world of 32 x 32 tiles, facing
// down; objects stand on (10, 6).
struct InteractTest : ::testing::Test {
    // Declared before idle, which is built on it, so the activity is destroyed before its view.
    game::GameView view;
    std::unique_ptr<game::IdleSubState> idle;

    // onResize comes first because player() dereferences view.player, and the world is made with
    // the view's tile size. fresh() comes last, so the activity starts on the finished world and
    // player.
    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().tileX = player().tileY = 10;
        player().faceDir = FaceDir::DOWN;
        game::SoundManagerProbe::holdStill(view.soundManager);
        fresh();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    // Replaces the activity so that its done flag, next activity, pending screen and picked id
    // don't carry over between steps, and empties banners and sounds so that sounds() reports just
    // the coming use. World, backpack and facing stay as they are; callers clear the objects
    // themselves.
    void fresh() {
        idle = std::make_unique<game::IdleSubState>(view);
        view.hud.banners.clear();
        game::SoundManagerProbe::silence(view.soundManager);
    }
    // Four rows above the player, so using the object must turn the figure from down to up.
    WorldObject* put(ObjectType kind) { return world().objects.add(kind, 10, 6); }
    // Hands the kind and tile straight to the activity, with no walking or clicking. The kind is
    // not read from the object here, so it has to match the one given to put().
    void use(ObjectType kind) { idle->interact(kind, 10, 6); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    // The three ways an ended activity can hand something on: a following activity, a screen to
    // open, or a picked object, where id 0 stands for none. It says nothing about isDone(), which
    // callers check separately.
    bool nothingLeft() const { return !idle->next && !idle->pendingScreen && idle->selectedId == 0; }
};

// The steps share one world and player. Each clears the objects, puts its own and calls fresh(),
// so raw pointers taken from idle or from the objects hold only within their step.
TEST_F(InteractTest, EachOutcomeIsTakenUp) {
    // A screen, with the arguments the rule gave.
    WorldObject* bench = put(ObjectType::FURNACE);
    use(ObjectType::FURNACE);
    EXPECT_EQ(player().faceDir, FaceDir::UP);
    EXPECT_TRUE(idle->isDone());
    ASSERT_NE(idle->pendingScreen, nullptr);
    // The pending screen is held by its base type, and the cast both proves which screen was made
    // and opens its getters. The pointer stays owned by idle.
    auto const* crafting = dynamic_cast<game::CraftingScreen const*>(idle->pendingScreen.get());
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(crafting->craftingStation(), bench->craftingStation());
    // Compared by address: the screen must work on the furnace's own manager, not on another one
    // with equal contents.
    EXPECT_EQ(crafting->craftManager(), bench->craftManager.get());
    EXPECT_EQ(crafting->stationObjectId(), bench->id());
    EXPECT_EQ(idle->next, nullptr);

    // Gathering at the used tile.
    world().objects.clear();
    put(ObjectType::OAK_TREE);
    fresh();
    use(ObjectType::OAK_TREE);
    EXPECT_TRUE(idle->isDone());
    auto const* gathering = dynamic_cast<game::GatheringSubState const*>(idle->next.get());
    ASSERT_NE(gathering, nullptr);
    // The target must be the used tile (10, 6), not the player's (10, 10); the differing rows tell
    // them apart.
    EXPECT_EQ(gathering->progress.targetX, 10);
    EXPECT_EQ(gathering->progress.targetY, 6);
    EXPECT_EQ(idle->pendingScreen, nullptr);

    // A picked object, with the gate's sound.
    world().objects.clear();
    WorldObject* gate = put(ObjectType::WALL_GATE);
    fresh();
    use(ObjectType::WALL_GATE);
    EXPECT_TRUE(idle->isDone());
    // Picking hands over the object's id while next and pendingScreen stay empty, so one use leads
    // to a single follow-up.
    EXPECT_EQ(idle->selectedId, gate->id());
    EXPECT_EQ(idle->next, nullptr);
    EXPECT_EQ(idle->pendingScreen, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});

    // A change of the world alone ends the activity with nothing left.
    world().objects.clear();
    put(ObjectType::LOOT_BAG)->loot = {{ItemType::BONE, 1}};
    fresh();
    use(ObjectType::LOOT_BAG);
    // Done with nothing left is what separates this case from the hut below, where nothing is left
    // either but the activity goes on.
    EXPECT_TRUE(idle->isDone());
    EXPECT_TRUE(nothingLeft());
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    // An exact count, which relies on the player starting without bones, as SetUp does not empty
    // the backpack. The crabs below rest on the same condition.
    EXPECT_EQ(player().itemCount(ItemType::BONE), 1);

    // A kind without use leaves the activity waiting.
    world().objects.clear();
    put(ObjectType::HUT);
    fresh();
    use(ObjectType::HUT);
    EXPECT_FALSE(idle->isDone());
    EXPECT_TRUE(nothingLeft());

    // A fish trap emptied from the water: its sound, and the activity waits on.
    world().objects.clear();
    // Directly right of the player on (10, 10), so the figure must turn right; the uses before it
    // left the figure facing up or down.
    WorldObject* trap = world().objects.add(ObjectType::FISH_TRAP_CRAB, 11, 10);
    trap->fishCaught = 2;
    fresh();
    // Takes the trap itself instead of a kind and tile. Both caught crabs move to the backpack in
    // one call, and unlike the loot bag this leaves the activity running.
    idle->interactFishTrap(*trap);
    EXPECT_EQ(player().itemCount(ItemType::CRAB), 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    EXPECT_FALSE(idle->isDone());
    EXPECT_TRUE(nothingLeft());
}

// Every screen a rule may ask for is made by its factory, with the request's
// arguments.
TEST_F(InteractTest, EveryRequestedScreenIsMadeWithItsArguments) {
    // A single workbench serves every request below and has to stay in the world for the whole
    // loop, since the requests point at it and at its craft manager.
    WorldObject* object = put(ObjectType::WORKBENCH);
    struct Case {
        ScreenKind kind;
        char const* name;
    };
    // The list is kept by hand: a new ScreenKind is tested only once it is added here with the
    // name its screen reports.
    Case const cases[] = {
        {ScreenKind::Building, "Building"},     {ScreenKind::Repair, "Repair"},
        {ScreenKind::HouseMenu, "HouseMenu"},   {ScreenKind::Teleporter, "Teleporter"},
        {ScreenKind::Well, "Well"},             {ScreenKind::Windmill, "Windmill"},
        {ScreenKind::Chest, "Chest"},           {ScreenKind::SocketBench, "SocketBench"},
        {ScreenKind::ChickenCoop, "ChickenCoop"}, {ScreenKind::CowBarn, "CowBarn"},
        {ScreenKind::PigBarn, "PigBarn"},       {ScreenKind::SheepPen, "SheepPen"},
        {ScreenKind::BeeHive, "BeeHive"},       {ScreenKind::HorseStable, "HorseStable"},
        {ScreenKind::Crafting, "Crafting"},     {ScreenKind::FarmTile, "FarmTile"},
        {ScreenKind::Merchant, "Merchant"},     {ScreenKind::JobBoard, "JobBoard"},
        {ScreenKind::Quest, "Quest"},           {ScreenKind::Mine, "Mine"},
        {ScreenKind::Arcade, "Arcade"},         {ScreenKind::SlotMachine, "SlotMachine"},
        {ScreenKind::Morris, "Morris"},         {ScreenKind::Basketball, "Basketball"},
        {ScreenKind::Achievements, "Achievements"}, {ScreenKind::TreasureOpen, "TreasureOpen"},
        {ScreenKind::GameOver, "GameOver"},
    };
    for (Case const& c : cases) {
        // Every kind gets the same fully filled request, and each factory takes what it needs. The
        // values differ from the workbench's own, tile (7, 9) against (10, 6) and TORCH against
        // WORKBENCH, so an argument read from the object instead of the request would show.
        game::ScreenRequest r;
        r.kind = c.kind;
        r.object = object;
        r.objectType = ObjectType::TORCH;
        r.station = object->craftingStation();
        r.craftManager = object->craftManager.get();
        r.merchant = game::MerchantKind::Cook;
        r.x = 7;
        r.y = 9;
        // One field with a meaning that depends on the kind: the mine screen reports it as its
        // mine kind, the treasure screen as its chest slot.
        r.index = 2;
        r.fromStock = true;
        std::unique_ptr<game::GameState> screen = game::makeRequestedScreen(view, r);
        // Stops the whole test at the first kind without a screen, because the lines below
        // dereference the result.
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_STREQ(screen->name(), c.name);

        // The casts pick the checks by the screen's real type and give null for other types, so
        // each block runs just for its own screen. Kinds without a block have only their name
        // compared.
        if (auto const* crafting = dynamic_cast<game::CraftingScreen const*>(screen.get())) {
            EXPECT_EQ(crafting->craftingStation(), object->craftingStation());
            EXPECT_EQ(crafting->craftManager(), object->craftManager.get());
            EXPECT_EQ(crafting->stationObjectId(), object->id());
        }
        if (auto const* shop = dynamic_cast<game::MerchantScreen const*>(screen.get())) {
            EXPECT_EQ(shop->merchantKind(), game::MerchantKind::Cook);
        }
        if (auto const* mine = dynamic_cast<game::MineScreen const*>(screen.get())) {
            EXPECT_EQ(mine->mineKind(), 2);
        }
        if (auto const* treasure = dynamic_cast<game::TreasureOpenScreen const*>(screen.get())) {
            EXPECT_EQ(treasure->chestSlot(), 2);
        }
        if (auto const* farm = dynamic_cast<game::FarmTileScreen const*>(screen.get())) {
            EXPECT_EQ(farm->tileX(), 7);
            EXPECT_EQ(farm->tileY(), 9);
        }
        if (auto const* placing = dynamic_cast<game::BuildingScreen const*>(screen.get())) {
            // The type to place comes from the request, while the moved id comes from the object.
            // With an object given, the expected cost is empty.
            EXPECT_EQ(placing->objectType(), ObjectType::TORCH);
            EXPECT_TRUE(placing->buildCost().empty());
            EXPECT_EQ(placing->movedId(), object->id());
            EXPECT_TRUE(placing->takenFromStock());
        }
    }
    // A request left at its defaults asks for no screen, so the factory must answer null.
    EXPECT_EQ(game::makeRequestedScreen(view, game::ScreenRequest{}), nullptr);
}

}  // namespace
