// Placing and catching with an item in hand, pressed through the idle
// activity on a small grass world: the rules' outcomes taken up (the rules
// themselves are tested with the model), the presses they pass on, and a
// dock, a pen and a wall built by presses and drawn.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/states/building_state.h"
#include "game/states/play_screen_probes.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/substates/walking_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/critters.h"
#include "game/world/guard_dog.h"
#include "game/world/night_mob.h"
#include "game/world/roaming_animals.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "game/view/object_pictures.h"

namespace {

using game::FaceDir;
using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::WorldObject;

constexpr int kT = 48;
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kDefence = 0xff96c8ffu;

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// A grass world of 32 x 32 tiles of 48 px with the camera at its corner, so
// tile (x, y) lies under screen pixel (48 x, 48 y); the player waits on
// (10, 10) facing down, with an empty hotbar and slot 0 in hand.
struct PlaceTest : ::testing::Test {
    game::GameView view;
    std::unique_ptr<game::IdleSubState> idle;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.world = std::make_unique<game::World>(32, 32, kT, game::World::BareGround{});
        game::SoundManagerProbe::holdStill(view.soundManager);
        placePlayer(10, 10);
        fresh();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    // A new idle activity, with the banners and sounds of the last press gone.
    void fresh() {
        idle = std::make_unique<game::IdleSubState>(view);
        idle->onEnter();
        view.hud.banners.clear();
        game::SoundManagerProbe::silence(view.soundManager);
    }
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
        player().faceDir = FaceDir::DOWN;
    }
    bool press(int x, int y) {
        return idle->onTouch(input::MotionEvent(0, static_cast<float>(x * kT + 20), static_cast<float>(y * kT + 30)));
    }
    // Puts the item into the slot in hand; held pieces go into the backpack.
    void inHand(ItemType item, int held) {
        player().hotbar[static_cast<std::size_t>(game::handSlot(player()))] = item;
        if (held > 0) player().addItem(item, held);
    }
    int count(ItemType item) const { return view.player->itemCount(item); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    Banners banners() const {
        Banners out;
        for (auto const& b : view.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    game::WalkingSubState* walk() const { return dynamic_cast<game::WalkingSubState*>(idle->next.get()); }
    void expectWaiting(char const* what) {
        EXPECT_FALSE(idle->isDone()) << what;
        EXPECT_EQ(idle->next, nullptr) << what;
        EXPECT_EQ(idle->pendingScreen, nullptr) << what;
        EXPECT_EQ(idle->selectedId, 0u) << what;
    }
    // A walk to a tile next to (x, y) that uses (x, y) on arrival.
    void expectWalkBeside(int x, int y, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        game::WalkingSubState* w = walk();
        ASSERT_NE(w, nullptr) << what;
        EXPECT_TRUE(w->hasInteractTarget) << what;
        EXPECT_EQ(w->interactX, x) << what;
        EXPECT_EQ(w->interactY, y) << what;
        EXPECT_LE(std::abs(w->targetX - x), 1) << what;
        EXPECT_LE(std::abs(w->targetY - y), 1) << what;
    }
    // The press opened the placement mode for a new object of the kind,
    // paid for with an item already taken.
    void expectPlacementMode(ObjectType kind, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        EXPECT_EQ(idle->next, nullptr) << what;
        ASSERT_NE(idle->pendingScreen, nullptr) << what;
        EXPECT_STREQ(idle->pendingScreen->name(), "Building") << what;
        auto const* placing = dynamic_cast<game::BuildingScreen const*>(idle->pendingScreen.get());
        ASSERT_NE(placing, nullptr) << what;
        EXPECT_EQ(placing->objectType(), kind) << what;
        EXPECT_TRUE(placing->buildCost().empty()) << what;
        EXPECT_EQ(placing->movedId(), 0u) << what;
        EXPECT_TRUE(placing->takenFromStock()) << what;
    }
    std::size_t objectCount() const { return view.world->objects.all().size(); }
    void water(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) world().ground.setTile(x, y, TileType::Water);
    }
};

// ---- The outcome taken up ------------------------------------------------------

// The item rules (tested with the model) ask; the activity walks, opens the
// placement mode, plays the sound or ends as they say.
TEST_F(PlaceTest, TheItemRulesOutcomeIsTakenUp) {
    inHand(ItemType::TRAP, 2);
    EXPECT_TRUE(press(12, 10));
    expectWalkBeside(12, 10, "a trap two tiles away");

    fresh();
    EXPECT_TRUE(press(11, 10));
    expectWaiting("a trap set");
    ASSERT_NE(world().objects.trapAt(11, 10), nullptr);

    player().inventory.clear();
    inHand(ItemType::BUILDING_WORKBENCH, 1);
    fresh();
    EXPECT_TRUE(press(20, 20));
    expectPlacementMode(ObjectType::WORKBENCH, "a building item");

    inHand(ItemType::TESLA_COIL, 1);
    fresh();
    EXPECT_TRUE(press(11, 12));
    expectWaiting("a coil");
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
}

TEST_F(PlaceTest, AMerchantPressedWithAFishTrapItemInHandIsStillWalkedTo) {
    world().objects.add(ObjectType::SHOP_NPC, 4, 20);
    inHand(ItemType::BUILDING_FISH_TRAP_SALMON, 1);
    EXPECT_TRUE(press(4, 20));
    ASSERT_NE(walk(), nullptr);
    EXPECT_EQ(count(ItemType::BUILDING_FISH_TRAP_SALMON), 1);
}

// ---- Presses the rules pass on -----------------------------------------------------

// A press that no placing rule takes goes on to the next rule and, in the
// end, to the swallowing of a placeable item or to the fallback.
TEST_F(PlaceTest, PressesTheRulesPassOn) {
    enum class Outcome { Swallowed, WalkTo, WalkBeside, Screen };
    struct Case {
        char const* what;
        ItemType item;
        int held;
        int x, y;    // the press
        int px, py;  // the player
        Outcome outcome;
    };
    world().objects.add(ObjectType::CHEST, 12, 12);
    world().ground.setTile(8, 8, TileType::Dirt);
    world().critters.horses.emplace_back(22, 22, game::HorseColor::BLACK, world().surroundings());
    Case const cases[] = {
        {"a trap on the chest", ItemType::TRAP, 2, 12, 12, 10, 10, Outcome::Swallowed},
        {"a trap none held", ItemType::TRAP, 0, 11, 10, 10, 10, Outcome::Swallowed},
        {"a dog on the chest, next to it", ItemType::GUARD_DOG, 1, 12, 12, 11, 11, Outcome::Screen},
        {"a dog none held", ItemType::GUARD_DOG, 0, 11, 11, 10, 10, Outcome::WalkTo},
        {"a dog on the chest", ItemType::GUARD_DOG, 1, 12, 12, 10, 10, Outcome::WalkBeside},
        {"a bear trap on the chest", ItemType::BEAR_TRAP, 1, 12, 12, 11, 11, Outcome::Swallowed},
        {"a house on dirt", ItemType::HOUSE, 1, 8, 8, 10, 10, Outcome::Swallowed},
        {"a house on the chest", ItemType::HOUSE, 1, 12, 12, 10, 10, Outcome::Swallowed},
        {"a cow on the chest", ItemType::COW, 1, 12, 12, 11, 11, Outcome::Swallowed},
        {"a coil on its own tile", ItemType::TESLA_COIL, 1, 10, 10, 10, 10, Outcome::Swallowed},
        {"a coil three tiles away", ItemType::TESLA_COIL, 1, 13, 10, 10, 10, Outcome::Swallowed},
        {"a coil on the chest", ItemType::TESLA_COIL, 1, 12, 12, 11, 11, Outcome::Swallowed},
        {"a fence on the chest", ItemType::FENCE, 2, 12, 12, 11, 11, Outcome::Swallowed},
        {"a fence on its own tile", ItemType::FENCE, 2, 10, 10, 10, 10, Outcome::Swallowed},
        {"a fence three tiles away", ItemType::FENCE, 2, 4, 4, 4, 7, Outcome::Swallowed},
        {"a wall three tiles away", ItemType::WALL_BRICK, 2, 7, 10, 10, 10, Outcome::Swallowed},
        {"a wall none held", ItemType::WALL_IRON, 0, 11, 10, 10, 10, Outcome::Swallowed},
        {"a workbench none held", ItemType::BUILDING_WORKBENCH, 0, 12, 11, 10, 10, Outcome::WalkTo},
        {"a horse too far from the press", game::kNoItem, 0, 21, 21, 18, 18, Outcome::WalkTo},
        {"a horse two tiles from the press", game::kNoItem, 0, 20, 20, 18, 18, Outcome::WalkTo},
        {"a plank on grass", ItemType::DOCK_PLANK, 3, 11, 10, 10, 10, Outcome::Swallowed},
    };
    for (Case const& c : cases) {
        player().inventory.clear();
        player().hasGuardDog = false;
        world().guardDog.reset();
        inHand(c.item, c.held);
        view.wallVariant = 0;
        placePlayer(c.px, c.py);
        std::size_t const objects = objectCount();
        std::size_t const horses = world().critters.horses.size();
        fresh();
        EXPECT_TRUE(press(c.x, c.y)) << c.what;
        EXPECT_TRUE(banners().empty()) << c.what;
        EXPECT_EQ(objectCount(), objects) << c.what;
        EXPECT_EQ(count(c.item), c.held) << c.what;
        EXPECT_FALSE(world().critters.horses.front().caught) << c.what;
        EXPECT_EQ(world().critters.horses.size(), horses) << c.what;
        EXPECT_EQ(world().guardDog, nullptr) << c.what;
        switch (c.outcome) {
        case Outcome::Swallowed: expectWaiting(c.what); break;
        case Outcome::WalkTo:
            EXPECT_TRUE(idle->isDone()) << c.what;
            ASSERT_NE(walk(), nullptr) << c.what;
            EXPECT_FALSE(walk()->hasInteractTarget) << c.what;
            EXPECT_EQ(walk()->targetX, c.x) << c.what;
            EXPECT_EQ(walk()->targetY, c.y) << c.what;
            break;
        case Outcome::WalkBeside: expectWalkBeside(c.x, c.y, c.what); break;
        case Outcome::Screen:
            ASSERT_NE(idle->pendingScreen, nullptr) << c.what;
            EXPECT_STREQ(idle->pendingScreen->name(), "Chest") << c.what;
            break;
        }
        if (c.outcome == Outcome::Swallowed) {
            EXPECT_EQ(game::itemInHand(player()), c.item) << c.what;
        }
    }
}

}  // namespace

namespace {

// Presses that build a dock from the shore, a fenced pen with a gate and a
// brick wall with a wall gate, drawn with the world for a look
// (TARROWBY_TEST_PICTURES) and checked where the pieces stand.
struct PlacedPicture : PlaceTest {
    gfxtest::Env env{false, 64, 64};

    void pressPieces(ItemType item, int variant, std::initializer_list<std::pair<int, int>> tiles) {
        inHand(item, static_cast<int>(tiles.size()));
        view.fenceVariant = variant;
        view.wallVariant = variant;
        for (auto [x, y] : tiles) {
            EXPECT_TRUE(press(x, y)) << x << "," << y;
            EXPECT_FALSE(idle->isDone()) << x << "," << y;
        }
        EXPECT_EQ(count(item), 0) << game::itemInfo(item).id;
    }
};

TEST_F(PlacedPicture, ADockAPenAndAWallBuiltByPresses) {
    ASSERT_NE(env.renderer, nullptr);
    water(10, 0, 15, 12);

    placePlayer(9, 5);
    pressPieces(ItemType::DOCK_PLANK, 0, {{10, 5}, {11, 5}});
    placePlayer(11, 5);
    pressPieces(ItemType::DOCK_PLANK, 0, {{12, 5}, {13, 5}});

    // The pen, built from inside: corners, rails and a gate in the bottom row.
    placePlayer(3, 3);
    pressPieces(ItemType::FENCE, 4, {{1, 1}});
    pressPieces(ItemType::FENCE, 0, {{2, 1}, {3, 1}, {4, 1}, {2, 5}, {4, 5}});
    pressPieces(ItemType::FENCE, 5, {{5, 1}});
    pressPieces(ItemType::FENCE, 1, {{1, 2}, {1, 3}, {1, 4}, {5, 2}, {5, 3}, {5, 4}});
    pressPieces(ItemType::FENCE, 3, {{1, 5}});
    pressPieces(ItemType::FENCE, 2, {{5, 5}});
    pressPieces(ItemType::FENCE, 6, {{3, 5}});

    placePlayer(3, 10);
    pressPieces(ItemType::WALL_BRICK, 3, {{1, 9}});
    pressPieces(ItemType::WALL_BRICK, 0, {{2, 9}, {4, 9}, {5, 9}});
    pressPieces(ItemType::WALL_BRICK, 1, {{1, 10}, {1, 11}});
    pressPieces(ItemType::WALL_GATE, 0, {{3, 9}});
    placePlayer(7, 12);

    EXPECT_EQ(world().ground.bridgeTiles.size(), 4u);
    EXPECT_EQ(objectCount(), 16u + 7u);
    ASSERT_NE(world().objects.objectAt(3, 5), nullptr);
    EXPECT_EQ(world().objects.objectAt(3, 5)->type, ObjectType::GATE);
    ASSERT_NE(world().objects.objectAt(1, 9), nullptr);
    EXPECT_EQ(world().objects.objectAt(1, 9)->type, ObjectType::WALL_BRICK_CORNER);
    ASSERT_NE(world().objects.objectAt(3, 9), nullptr);
    EXPECT_EQ(world().objects.objectAt(3, 9)->type, ObjectType::WALL_GATE);

    objtest::Picture const pic = objtest::render(
        16 * kT, 13 * kT, 0xff000000u, [&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(world(), view.worldSight(), c, p); },
        "placed_dock_pen_wall.png");
    ASSERT_EQ(pic.w, 16 * kT);
    // The planks are drawn where open water was, the pieces over the grass.
    auto centre = [&](int x, int y) { return pic.at(x * kT + kT / 2, y * kT + kT / 2); };
    EXPECT_GT(gfxtest::channelDiff(centre(12, 5), centre(12, 8)), 24) << "plank against water";
    EXPECT_GT(gfxtest::channelDiff(pic.at(2 * kT + kT / 2, 1 * kT + kT / 2), centre(7, 3)), 24) << "rail";
    EXPECT_GT(gfxtest::channelDiff(centre(4, 9), centre(7, 9)), 24) << "brick wall";
}

}  // namespace
