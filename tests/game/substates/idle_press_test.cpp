// What a press on the world means to the idle activity: the gate, a press
// just below a tall object, merchants, withered crops, farm mode, water,
// items in hand and the fallback. Where a press reaches an object, the
// object's use shows in what it leaves: a chest its screen, a fish trap its
// catch.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/states/farm_tile_state.h"
#include "game/states/merchant_state.h"
#include "game/states/states.h"
#include "game/states/play_screen_probes.h"
#include "game/substates/farming_sub_state.h"
#include "game/substates/fishing_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/substates/walking_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "support/probe.h"

namespace {

using game::FaceDir;
using game::FarmState;
using game::ItemType;
using game::ObjectType;
using game::TileType;

constexpr int kT = 48;
constexpr std::uint32_t kInfo = 0xffffe650u;

// A grass world of 32 x 32 tiles of 48 px with the camera at its corner, so
// tile (x, y) lies under screen pixel (48 x, 48 y); the player waits on
// (10, 10) with an empty hotbar.
struct IdlePressTest : ::testing::Test {
    game::GameView view;
    std::unique_ptr<game::IdleSubState> idle;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.world = std::make_unique<game::World>(32, 32, kT, game::World::BareGround{});
        placePlayer(10, 10);
        fresh();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    void fresh() {
        idle = std::make_unique<game::IdleSubState>(view);
        idle->onEnter();
    }
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
    }
    bool press(int x, int y, int action = 0) {
        return idle->onTouch(input::MotionEvent(action, static_cast<float>(x * kT + 20), static_cast<float>(y * kT + 30)));
    }
    // Puts the item into the slot in hand; held pieces go into the inventory.
    void inHand(ItemType item, int held) {
        player().hotbar[static_cast<std::size_t>(game::handSlot(player()))] = item;
        if (held > 0) player().addItem(item, held);
    }
    void inSlot(int slot, ItemType item, int held) {
        player().hotbar[static_cast<std::size_t>(slot)] = item;
        if (held > 0) player().addItem(item, held);
    }
    void plot(int x, int y, TileType ground, FarmState state) {
        world().ground.setTile(x, y, ground);
        world().farmTiles[game::tileKey(x, y)].state = state;
    }
    game::WalkingSubState* walk() const { return dynamic_cast<game::WalkingSubState*>(idle->next.get()); }
    // The idle activity left only the tilling of (x, y) behind.
    void expectTilling(int x, int y, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        auto const* farming = dynamic_cast<game::FarmingSubState*>(idle->next.get());
        ASSERT_NE(farming, nullptr) << what;
        EXPECT_EQ(farming->action, game::FarmAction::Till) << what;
        EXPECT_EQ(farming->tileX, x) << what;
        EXPECT_EQ(farming->tileY, y) << what;
        EXPECT_FALSE(farming->seed.has_value()) << what;
    }
    // The idle activity left only a walk to (x, y) behind; a use target of
    // (-1, -1) means none.
    void expectWalk(int x, int y, int useX, int useY, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        EXPECT_EQ(idle->pendingScreen, nullptr) << what;
        game::WalkingSubState* w = walk();
        ASSERT_NE(w, nullptr) << what;
        EXPECT_EQ(w->targetX, x) << what;
        EXPECT_EQ(w->targetY, y) << what;
        EXPECT_EQ(w->hasInteractTarget, useX >= 0) << what;
        if (useX >= 0) {
            EXPECT_EQ(w->interactX, useX) << what;
            EXPECT_EQ(w->interactY, useY) << what;
        }
    }
    void expectFarmTileScreen(int x, int y, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        EXPECT_EQ(idle->next, nullptr) << what;
        ASSERT_NE(idle->pendingScreen, nullptr) << what;
        EXPECT_STREQ(idle->pendingScreen->name(), "FarmTile") << what;
        auto const* farm = dynamic_cast<game::FarmTileScreen const*>(idle->pendingScreen.get());
        ASSERT_NE(farm, nullptr) << what;
        EXPECT_EQ(farm->tileX(), x) << what;
        EXPECT_EQ(farm->tileY(), y) << what;
    }
    // The press used the object: what it leaves is a screen of that name.
    void expectScreen(char const* name, char const* what) {
        EXPECT_TRUE(idle->isDone()) << what;
        EXPECT_EQ(idle->next, nullptr) << what;
        ASSERT_NE(idle->pendingScreen, nullptr) << what;
        EXPECT_STREQ(idle->pendingScreen->name(), name) << what;
    }
    void expectWaiting(char const* what) {
        EXPECT_FALSE(idle->isDone()) << what;
        EXPECT_EQ(idle->next, nullptr) << what;
        EXPECT_EQ(idle->pendingScreen, nullptr) << what;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : view.hud.banners) texts.push_back(b.text);
        return texts;
    }
};

TEST_F(IdlePressTest, IgnoredPressesReturnFalseAndChangeNothing) {
    world().objects.add(ObjectType::TREE, 12, 10);
    player().faceDir = FaceDir::UP;
    struct Case {
        char const* what;
        int action;
        float axisX, axisY;
        int x, y;
    };
    for (Case c : {Case{"right held", 0, 1.0f, 0.0f, 12, 10}, Case{"a pad barely off centre", 0, 0.0f, -0.01f, 11, 10},
                   Case{"a move", 2, 0.0f, 0.0f, 11, 10}, Case{"an up", 1, 0.0f, 0.0f, 11, 10},
                   Case{"a cancel", 3, 0.0f, 0.0f, 11, 10}, Case{"a second finger's up", 6, 0.0f, 0.0f, 11, 10},
                   Case{"right of the map", 0, 0.0f, 0.0f, 32, 10}, Case{"below the map", 0, 0.0f, 0.0f, 10, 32}}) {
        view.joystick.axisX = c.axisX;
        view.joystick.axisY = c.axisY;
        EXPECT_FALSE(press(c.x, c.y, c.action)) << c.what;
        expectWaiting(c.what);
    }
    EXPECT_TRUE(view.hud.banners.empty());
    EXPECT_EQ(player().faceDir, FaceDir::UP);

    // Left of and above the map the conversion truncates into row and
    // column 0: still a press on the map.
    view.joystick.axisX = view.joystick.axisY = 0.0f;
    EXPECT_TRUE(idle->onTouch(input::MotionEvent(0, -20.0f, -20.0f)));
    expectWalk(0, 0, -1, -1, "left of the map");
    // A second finger's down counts; an event without a pointer is a press
    // on the screen's corner.
    for (input::MotionEvent e : {input::MotionEvent(5, 13.0f * kT, 9.0f * kT), input::MotionEvent()}) {
        fresh();
        EXPECT_TRUE(idle->onTouch(e)) << e.action;
        EXPECT_TRUE(idle->isDone()) << e.action;
    }
}

TEST_F(IdlePressTest, APressJustBelowABlockingObjectActsOnTheObject) {
    world().objects.add(ObjectType::CHEST, 14, 9);
    ASSERT_EQ(world().objects.objectAt(14, 10), nullptr);
    ASSERT_FALSE(world().ground.isWalkable(14, 9, false, false));

    // From afar: a walk beside the chest, nearest to the player, using it on
    // arrival.
    EXPECT_TRUE(press(14, 10));
    ASSERT_NE(walk(), nullptr);
    expectWalk(walk()->targetX, walk()->targetY, 14, 9, "from afar");
    EXPECT_EQ(std::abs(walk()->targetX - 14) + std::abs(walk()->targetY - 9), 1);
    EXPECT_EQ(std::abs(walk()->targetX - 10) + std::abs(walk()->targetY - 10), 4);

    // Next to it, also diagonally and with a plain item in hand.
    inHand(ItemType::SEED_WHEAT, 5);
    for (auto [px, py] : {std::pair{13, 10}, {15, 10}, {13, 8}}) {
        placePlayer(px, py);
        fresh();
        EXPECT_TRUE(press(14, 10));
        expectScreen("Chest", "next to it");
    }

    // An object the player can walk over does not reach down: a flower
    // above leaves the press on the grass below.
    world().objects.add(ObjectType::FLOWER_RED, 20, 9);
    ASSERT_TRUE(world().ground.isWalkable(20, 9, false, false));
    placePlayer(20, 12);
    fresh();
    EXPECT_TRUE(press(20, 10));
    expectWalk(20, 10, -1, -1, "below a flower");
}

// A press on empty ground that the picture of an object standing below
// covers (a crown, a roof) reaches that object, the nearest below first;
// above the picture, beside it or over a sapling the press walks there.
TEST_F(IdlePressTest, APressOnThePictureOfAnObjectBelowReachesIt) {
    world().objects.add(ObjectType::TREE, 14, 14);  // the crown reaches 1.6 rows above
    world().objects.add(ObjectType::TREE, 20, 14);
    world().objects.add(ObjectType::TREE, 20, 15);
    world().objects.add(ObjectType::TREE, 24, 14, 0);  // a sapling stays on its tile
    world().objects.add(ObjectType::BLACKSMITH, 5, 20);  // its chimney 1.4 rows above
    placePlayer(10, 4);
    struct Case {
        char const* what;
        int x, y;
        float down;  // where in the tile, 0 its top, 1 its bottom
        int useX, useY;  // -1: a walk onto (x, y) with nothing to use
    };
    Case const cases[] = {
        {"the crown's top", 14, 12, 0.7f, 14, 14},
        {"the crown over the row above the trunk", 14, 13, 0.1f, 14, 14},
        {"just above the crown", 14, 12, 0.3f, -1, -1},
        {"beside the crown", 16, 12, 0.7f, -1, -1},
        {"two crowns, the nearer one's", 20, 13, 0.7f, 20, 14},
        {"above a sapling", 24, 13, 0.5f, -1, -1},
        {"the smithy's roof", 5, 19, 0.5f, 5, 20},
        {"the smithy's chimney", 5, 18, 0.8f, 5, 20},
    };
    for (Case const& c : cases) {
        fresh();
        ASSERT_EQ(world().objects.objectAt(c.x, c.y), nullptr) << c.what;
        EXPECT_TRUE(idle->onTouch(input::MotionEvent(0, static_cast<float>(c.x * kT + 20),
                                                      (static_cast<float>(c.y) + c.down) * static_cast<float>(kT))))
            << c.what;
        game::WalkingSubState* w = walk();
        ASSERT_NE(w, nullptr) << c.what;
        if (c.useX < 0) {
            expectWalk(c.x, c.y, -1, -1, c.what);
            continue;
        }
        EXPECT_TRUE(w->hasInteractTarget) << c.what;
        EXPECT_EQ(w->interactX, c.useX) << c.what;
        EXPECT_EQ(w->interactY, c.useY) << c.what;
    }
}

TEST_F(IdlePressTest, AMerchantIsWalkedToWhateverIsInHandAndUsedWhenNextToIt) {
    world().objects.add(ObjectType::SHOP_NPC, 20, 20);  // stands on 19..22 x 18..20
    struct Case {
        char const* what;
        ItemType hand;
        int held;
    };
    for (Case c : {Case{"an empty hand", game::kNoItem, 0}, Case{"a fence", ItemType::FENCE, 4},
                   Case{"a cow of which none is left", ItemType::COW, 0},
                   Case{"a dock plank", ItemType::DOCK_PLANK, 2}}) {
        view.player->inventory.clear();
        inHand(c.hand, c.held);
        placePlayer(10, 19);
        fresh();
        EXPECT_TRUE(press(20, 20)) << c.what;
        // The free tile beside its footprint nearest to the player.
        expectWalk(18, 19, 20, 20, c.what);

        placePlayer(23, 21);
        fresh();
        EXPECT_TRUE(press(21, 18)) << c.what;  // its hat: still the merchant
        expectScreen("Merchant", c.what);
        auto const* shop = dynamic_cast<game::MerchantScreen const*>(idle->pendingScreen.get());
        ASSERT_NE(shop, nullptr) << c.what;
        EXPECT_EQ(shop->merchantKind(), game::MerchantKind::Shop) << c.what;
        EXPECT_EQ(game::itemInHand(player()), c.hand) << "the slot stays: " << c.what;
    }

    // Just below it a press reaches it with an empty hand; an item to
    // place, or farm mode on soil, keeps the press on its own tile.
    view.player->inventory.clear();
    inHand(game::kNoItem, 0);
    placePlayer(10, 20);
    fresh();
    EXPECT_TRUE(press(20, 21));
    expectWalk(18, 20, 20, 20, "just below it");
    inHand(ItemType::FENCE, 1);
    fresh();
    EXPECT_TRUE(press(20, 21));
    expectWaiting("just below it with a fence");
    inHand(game::kNoItem, 0);
    view.hud.farmMode = true;
    plot(20, 21, TileType::Tilled, FarmState::TILLED);
    placePlayer(21, 22);
    fresh();
    EXPECT_TRUE(press(20, 21));
    expectFarmTileScreen(20, 21, "soil just below it in farm mode");
    view.hud.farmMode = false;

    // Walled in: nothing happens.
    for (int x = 18; x <= 23; ++x)
        for (int y = 17; y <= 21; ++y)
            if (x == 18 || x == 23 || y == 17 || y == 21) world().ground.setTile(x, y, TileType::Water);
    placePlayer(10, 10);
    fresh();
    EXPECT_TRUE(press(20, 20));
    expectWaiting("no free tile beside it");
}

TEST_F(IdlePressTest, TheOwnTileIsWithinEveryReachButNeverNextTo) {
    // A withered crop on the own tile opens its screen.
    plot(10, 10, TileType::Planted, FarmState::WITHERED);
    EXPECT_TRUE(press(10, 10));
    expectFarmTileScreen(10, 10, "withered crop on the own tile");

    // Farm mode: the own field is not next to the player, so it is not
    // worked: grass is walked onto, soil is walked beside.
    view.hud.farmMode = true;
    placePlayer(11, 11);
    fresh();
    EXPECT_TRUE(press(11, 11));
    expectWalk(11, 11, -1, -1, "own grass in farm mode");
    plot(11, 11, TileType::Tilled, FarmState::TILLED);
    fresh();
    EXPECT_TRUE(press(11, 11));
    ASSERT_NE(walk(), nullptr);
    expectWalk(walk()->targetX, walk()->targetY, 11, 11, "own soil in farm mode");
    EXPECT_EQ(std::abs(walk()->targetX - 11) + std::abs(walk()->targetY - 11), 1);

    // A sprinkler under the player opens its screen.
    world().objects.add(ObjectType::SPRINKLER, 11, 13);
    placePlayer(11, 13);
    fresh();
    EXPECT_TRUE(press(11, 13));
    expectFarmTileScreen(11, 13, "sprinkler under the player");

    // Outside farm mode the own tile is walked to.
    view.hud.farmMode = false;
    placePlayer(5, 5);
    fresh();
    EXPECT_TRUE(press(5, 5));
    expectWalk(5, 5, -1, -1, "own tile");
}

TEST_F(IdlePressTest, AWitheredCropWithinOneTileOpensItsScreenFartherAwayIsWalkedTo) {
    struct Case {
        int x, y;
        FaceDir facing;
    };
    for (Case c : {Case{11, 9, FaceDir::RIGHT}, Case{9, 10, FaceDir::LEFT}, Case{10, 11, FaceDir::DOWN}}) {
        world().farmTiles.clear();
        plot(c.x, c.y, TileType::Planted, FarmState::WITHERED);
        fresh();
        EXPECT_TRUE(press(c.x, c.y));
        expectFarmTileScreen(c.x, c.y, "within one");
        EXPECT_EQ(player().faceDir, c.facing) << c.x << "," << c.y;
    }
    // Farther away, also in farm mode and with a fence in hand: a walk
    // beside it, nearest to the player; the next press opens it.
    view.hud.farmMode = true;
    inHand(ItemType::FENCE, 3);
    world().farmTiles.clear();
    plot(14, 10, TileType::Planted, FarmState::WITHERED);
    fresh();
    EXPECT_TRUE(press(14, 10));
    expectWalk(13, 10, 14, 10, "farther away");
}

TEST_F(IdlePressTest, TheFallbackWalksToFreeGroundAndDoesNothingOnBlockedGround) {
    EXPECT_TRUE(press(15, 3));
    expectWalk(15, 3, -1, -1, "grass");

    // A smithy answers only on its anchor but blocks its 2 x 2: its right
    // half is blocked ground without an object.
    world().objects.add(ObjectType::BLACKSMITH, 15, 5);
    ASSERT_EQ(world().objects.objectAt(16, 5), nullptr);
    ASSERT_EQ(world().objects.objectAt(16, 4), nullptr);
    ASSERT_FALSE(world().ground.isWalkable(16, 5, false, false));
    fresh();
    EXPECT_TRUE(press(16, 5));
    expectWaiting("blocked ground");

    // An object next to the player is used; one farther away is walked to.
    world().objects.add(ObjectType::CHEST, 11, 11);
    world().objects.add(ObjectType::ROCK, 5, 10);
    fresh();
    EXPECT_TRUE(press(11, 11));
    expectScreen("Chest", "a chest next to the player");
    fresh();
    EXPECT_TRUE(press(5, 10));
    expectWalk(6, 10, 5, 10, "a rock farther away");

    // A new outcome drops the one a press before left.
    EXPECT_TRUE(press(13, 3));
    expectWalk(13, 3, -1, -1, "second press");
    plot(9, 9, TileType::Planted, FarmState::WITHERED);
    EXPECT_TRUE(press(9, 9));
    expectFarmTileScreen(9, 9, "third press");
}

TEST_F(IdlePressTest, WalkToThenInteractAndFaceToward) {
    // The walkable tile beside the target nearest to the player.
    EXPECT_TRUE(idle->walkToThenInteract(14, 10));
    expectWalk(13, 10, 14, 10, "beside the target");
    fresh();
    EXPECT_TRUE(idle->walkToThenInteract(10, 10));
    ASSERT_NE(walk(), nullptr);
    EXPECT_TRUE(walk()->hasInteractTarget);

    // On a map without a walkable tile nothing changes.
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) world().ground.setTile(x, y, TileType::Water);
    fresh();
    EXPECT_FALSE(idle->walkToThenInteract(16, 26));
    expectWaiting("nowhere to stand");

    struct Case {
        int dx, dy;
        FaceDir facing;
    };
    for (Case c : {Case{0, -2, FaceDir::UP}, Case{0, 3, FaceDir::DOWN}, Case{4, 0, FaceDir::RIGHT},
                   Case{-1, 0, FaceDir::LEFT}, Case{1, 2, FaceDir::DOWN}, Case{-2, -3, FaceDir::UP},
                   Case{2, -2, FaceDir::RIGHT}, Case{-1, 1, FaceDir::LEFT}, Case{-1, -1, FaceDir::LEFT},
                   Case{3, -1, FaceDir::RIGHT}, Case{0, 0, FaceDir::RIGHT}}) {
        player().faceDir = FaceDir::UP;
        if (c.facing == FaceDir::UP) player().faceDir = FaceDir::DOWN;
        idle->faceToward(10 + c.dx, 10 + c.dy);
        EXPECT_EQ(player().faceDir, c.facing) << c.dx << "," << c.dy;
    }
}

TEST_F(IdlePressTest, FarmSoilNextToThePlayerOpensItsScreenEvenBelowATreeOrWithASeed) {
    view.hud.farmMode = true;
    inSlot(5, ItemType::SEED_WHEAT, 5);
    inHand(ItemType::SEED_CARROT, 5);
    struct Case {
        TileType ground;
        FarmState state;
    };
    for (Case c : {Case{TileType::Tilled, FarmState::TILLED}, Case{TileType::Planted, FarmState::GROWING},
                   Case{TileType::Planted, FarmState::DRY}, Case{TileType::Ripe, FarmState::GROWN},
                   Case{TileType::Tilled, FarmState::NONE}}) {
        world().objects.clear();
        world().farmTiles.clear();
        world().objects.add(ObjectType::TREE, 11, 10);
        plot(11, 11, c.ground, c.state);
        fresh();
        player().faceDir = FaceDir::UP;
        EXPECT_TRUE(press(11, 11));
        expectFarmTileScreen(11, 11, "soil next to the player");
        EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    }

    // Farther away it is walked to beside it, nearest to the player.
    fresh();
    plot(13, 10, TileType::Tilled, FarmState::TILLED);
    EXPECT_TRUE(press(13, 10));
    expectWalk(12, 10, 13, 10, "soil farther away");
}

TEST_F(IdlePressTest, GrassInFarmModeIsTilledAtOnceUnlessASprinklerItemIsHeld) {
    view.hud.farmMode = true;
    world().objects.add(ObjectType::CHEST, 9, 10);  // the chest above the pressed tile (9, 11)

    // Without a sprinkler item tilling starts at once, the farming
    // activity's work: no screen, no walk, no use of the chest.
    EXPECT_TRUE(press(9, 11));
    EXPECT_EQ(idle->pendingScreen, nullptr);
    EXPECT_EQ(walk(), nullptr);
    expectTilling(9, 11, "grass without a sprinkler item");
    EXPECT_EQ(player().faceDir, FaceDir::LEFT);

    // With one held, grass or dirt no object covers opens the screen.
    player().addItem(ItemType::GOLD_SPRINKLER, 1);
    for (TileType ground : {TileType::Grass, TileType::Dirt}) {
        world().ground.setTile(9, 11, ground);
        fresh();
        EXPECT_TRUE(press(9, 11));
        expectFarmTileScreen(9, 11, "grass or dirt with a sprinkler item");
    }
    // Under an object the screen stays shut.
    world().objects.add(ObjectType::FLOWER_BLUE, 11, 9);
    fresh();
    EXPECT_TRUE(press(11, 9));
    EXPECT_EQ(idle->pendingScreen, nullptr);
    expectTilling(11, 9, "grass under a flower");

    // A sprinkler item that was put away counts no more.
    player().inventory.erase(ItemType::GOLD_SPRINKLER);
    player().hotbar[3] = ItemType::GOLD_SPRINKLER;
    fresh();
    EXPECT_TRUE(press(9, 11));
    EXPECT_EQ(idle->pendingScreen, nullptr);
    expectTilling(9, 11, "a sprinkler item put away");

    // Grass farther away is walked onto.
    fresh();
    EXPECT_TRUE(press(14, 14));
    expectWalk(14, 14, -1, -1, "grass farther away");
    // Any other ground falls through to the fallback, where a press just
    // below the chest reaches the chest.
    for (TileType ground : {TileType::Stone, TileType::Path, TileType::Bridge}) {
        world().ground.setTile(9, 11, ground);
        fresh();
        EXPECT_TRUE(press(9, 11));
        expectScreen("Chest", "other ground below the chest");
    }
}

TEST_F(IdlePressTest, FruitTreesAndSprinklersAreRoutedFirstInFarmMode) {
    view.hud.farmMode = true;
    world().objects.add(ObjectType::FRUIT_TREE_CHERRY, 11, 13);  // answers on 11..12 x 11..13
    world().objects.add(ObjectType::SPRINKLER, 9, 9);
    plot(11, 11, TileType::Tilled, FarmState::TILLED);

    // Its crown next to the player: the screen of the pressed tile.
    EXPECT_TRUE(press(11, 11));
    expectFarmTileScreen(11, 11, "fruit tree next to the player");
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    // Farther away: a walk beside the pressed tile.
    fresh();
    EXPECT_TRUE(press(12, 13));
    ASSERT_NE(walk(), nullptr);
    expectWalk(walk()->targetX, walk()->targetY, 12, 13, "fruit tree farther away");

    // A sprinkler next to the player opens the screen of its tile; farther
    // away it is walked to.
    fresh();
    EXPECT_TRUE(press(9, 9));
    expectFarmTileScreen(9, 9, "sprinkler next to the player");
    placePlayer(5, 9);
    fresh();
    EXPECT_TRUE(press(9, 9));
    expectWalk(8, 9, 9, 9, "sprinkler farther away");

    // Outside farm mode they are objects like any other, used when next to
    // the player: a sprinkler opens the screen of its own tile.
    view.hud.farmMode = false;
    placePlayer(10, 10);
    fresh();
    EXPECT_TRUE(press(9, 9));
    expectFarmTileScreen(9, 9, "sprinkler outside farm mode");
}

// Water on column 14 and beyond; the player stands on (12, 10), two tiles
// from the shore tile (14, 10).
struct WaterPressTest : IdlePressTest {
    void SetUp() override {
        IdlePressTest::SetUp();
        for (int x = 14; x < 32; ++x)
            for (int y = 0; y < 32; ++y) world().ground.setTile(x, y, TileType::Water);
        placePlayer(12, 10);
        fresh();
    }
};

TEST_F(WaterPressTest, ACanInHandIsFilledEvenWithARodInTheHotbar) {
    inHand(ItemType::WATERING_CAN, 1);
    inSlot(30, ItemType::GOLD_ROD, 1);
    player().canWater[ItemType::WATERING_CAN] = 1;
    EXPECT_TRUE(press(14, 11));
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Gießkanne befüllt 💧5/5"});
    EXPECT_EQ(view.hud.banners.back().colour, kInfo);
    EXPECT_EQ(player().getWaterLevel(ItemType::WATERING_CAN), 5);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    expectWaiting("a filled can");

    // The best can fills when none is in hand; its own size in the banner.
    view.hud.banners.clear();
    inHand(ItemType::AXE, 1);
    inSlot(5, ItemType::EIMER, 1);
    inSlot(6, ItemType::SILVER_WATERING_CAN, 1);
    player().inventory.erase(ItemType::GOLD_ROD);  // its slot stays, but it is gone
    player().canWater[ItemType::SILVER_WATERING_CAN] = 0;
    EXPECT_TRUE(press(14, 8));
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"Gießkanne befüllt 💧20/20"});
    EXPECT_EQ(player().getWaterLevel(ItemType::SILVER_WATERING_CAN), 20);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    expectWaiting("a filled can");
}

TEST_F(WaterPressTest, ARodStartsFishingBeforeACanInTheHotbar) {
    struct Case {
        char const* what;
        ItemType hand;
        ItemType other;
        ItemType rod;  // in the hotbar
    };
    for (Case c : {Case{"a rod in hand", ItemType::FISHING_ROD, ItemType::GOLD_WATERING_CAN, ItemType::GOLD_ROD},
                   Case{"only a gold rod in the hotbar", game::kNoItem, game::kNoItem, ItemType::GOLD_ROD},
                   Case{"a brass rod in the hotbar", ItemType::HOE, ItemType::EIMER, ItemType::BRASS_ROD}}) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().canWater.clear();
        player().canWater[ItemType::GOLD_WATERING_CAN] = 0;
        player().canWater[ItemType::EIMER] = 0;
        if (c.hand != game::kNoItem) inHand(c.hand, 1);
        if (c.other != game::kNoItem) inSlot(20, c.other, 1);
        inSlot(21, c.rod, 1);
        player().faceDir = FaceDir::LEFT;
        fresh();
        EXPECT_TRUE(press(14, 12)) << c.what;
        EXPECT_TRUE(view.hud.banners.empty()) << c.what;
        EXPECT_EQ(player().getWaterLevel(ItemType::GOLD_WATERING_CAN), 0) << c.what;
        EXPECT_EQ(player().getWaterLevel(ItemType::EIMER), 0) << c.what;
        EXPECT_EQ(player().faceDir, FaceDir::RIGHT) << c.what;
        EXPECT_TRUE(idle->isDone()) << c.what;
        EXPECT_EQ(idle->pendingScreen, nullptr) << c.what;
        auto const* fishing = dynamic_cast<game::FishingSubState*>(idle->next.get());
        ASSERT_NE(fishing, nullptr) << c.what;
        EXPECT_EQ(fishing->tileX, 14) << c.what;
        EXPECT_EQ(fishing->tileY, 12) << c.what;
    }
}

TEST_F(WaterPressTest, WithoutCanOrRodHeldTheBannerAsksForARod) {
    struct Case {
        char const* what;
        ItemType hand;
        int held;
        ItemType slot;
    };
    for (Case c : {Case{"an empty hand", game::kNoItem, 0, game::kNoItem},
                   Case{"an axe", ItemType::AXE, 1, game::kNoItem},
                   Case{"a can no longer held", ItemType::GOLD_WATERING_CAN, 0, game::kNoItem},
                   Case{"a rod no longer held", ItemType::FISHING_ROD, 0, game::kNoItem},
                   Case{"a rod in the hotbar no longer held", game::kNoItem, 0, ItemType::SILVER_ROD},
                   Case{"a can in the hotbar no longer held", game::kNoItem, 0, ItemType::EIMER}}) {
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        view.hud.banners.clear();
        inHand(c.hand, c.held);
        if (c.slot != game::kNoItem) inSlot(2, c.slot, 0);
        fresh();
        EXPECT_TRUE(press(14, 10)) << c.what;
        EXPECT_EQ(bannerTexts(), std::vector<std::string>{"🎣 Angelrute in die Hotbar legen!"}) << c.what;
        expectWaiting(c.what);
    }
}

TEST_F(WaterPressTest, WaterFartherThanTwoTilesIsWalkedToAndNothingElse) {
    struct Case {
        char const* what;
        ItemType hand;
    };
    for (Case c : {Case{"with a rod", ItemType::COPPER_ROD}, Case{"with a can", ItemType::COPPER_WATERING_CAN}}) {
        player().inventory.clear();
        view.hud.banners.clear();
        inHand(c.hand, 1);
        player().canWater[ItemType::COPPER_WATERING_CAN] = 2;
        placePlayer(10, 10);
        player().faceDir = FaceDir::DOWN;
        fresh();
        EXPECT_TRUE(press(14, 12)) << c.what;
        // The walkable neighbour of the water tile nearest to the player.
        expectWalk(13, 12, 14, 12, c.what);
        EXPECT_TRUE(view.hud.banners.empty()) << c.what;
        EXPECT_EQ(player().getWaterLevel(ItemType::COPPER_WATERING_CAN), 2) << c.what;
        EXPECT_EQ(player().faceDir, FaceDir::DOWN) << c.what;
    }
}

TEST_F(WaterPressTest, AFishTrapWithinOneTileIsEmptiedFartherAwayWalkedTo) {
    game::WorldObject* trap = world().objects.add(ObjectType::FISH_TRAP_CRAB, 14, 9);
    trap->fishCaught = 2;
    placePlayer(13, 10);
    fresh();
    EXPECT_TRUE(press(14, 9));
    EXPECT_EQ(player().itemCount(ItemType::CRAB), 2);
    EXPECT_EQ(trap->fishCaught, 0);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    expectWaiting("an emptied trap");

    trap->fishCaught = 1;
    placePlayer(10, 9);
    fresh();
    EXPECT_TRUE(press(14, 9));
    expectWalk(13, 9, 14, 9, "a trap farther away");
    EXPECT_EQ(trap->fishCaught, 1);
    EXPECT_EQ(player().itemCount(ItemType::CRAB), 2);
}

TEST_F(IdlePressTest, APlaceableItemSwallowsPressesThatDoNotPlaceIt) {
    world().objects.add(ObjectType::CHEST, 11, 9);
    struct Case {
        char const* what;
        ItemType item;
        int held;
    };
    // The press below the chest stays on its grass with an item to place.
    // Held fences are placed there; on the chest and far off they do nothing.
    for (Case c : {Case{"fences", ItemType::FENCE, 5}, Case{"a fence no longer held", ItemType::FENCE, 0},
                   Case{"a house no longer held", ItemType::HOUSE, 0},
                   Case{"a coil no longer held", ItemType::TESLA_COIL_3, 0},
                   Case{"a plank no longer held", ItemType::DOCK_PLANK, 0}}) {
        player().inventory.clear();
        inHand(c.item, c.held);
        for (auto [x, y] : {std::pair{11, 10}, {11, 9}, {20, 20}}) {
            if (c.held > 0 && x == 11 && y == 10) continue;
            fresh();
            EXPECT_TRUE(press(x, y)) << c.what;
            expectWaiting(c.what);
        }
        EXPECT_EQ(game::itemInHand(player()), c.item) << c.what;
    }
    EXPECT_TRUE(view.hud.banners.empty());
}

TEST_F(IdlePressTest, AnAnimalOrBuildingItemOfWhichNoneIsLeftDropsOutAndThePressGoesOn) {
    world().objects.add(ObjectType::CHEST, 11, 9);
    for (ItemType item : {ItemType::COW, ItemType::CHICKEN_GOLDEN, ItemType::SHEEP_WHITE, ItemType::BUILDING_WELL,
                          ItemType::TELEPORTER}) {
        player().inventory.clear();
        inHand(item, 0);
        fresh();
        EXPECT_TRUE(press(11, 10));
        // As with an empty hand, the press below the chest reaches it.
        expectScreen("Chest", game::itemInfo(item).id);
        EXPECT_EQ(game::itemInHand(player()), game::kNoItem) << game::itemInfo(item).id;
    }
    inHand(ItemType::CHICKEN_RED, 0);
    fresh();
    EXPECT_TRUE(press(15, 15));
    expectWalk(15, 15, -1, -1, "free grass");
    EXPECT_EQ(game::itemInHand(player()), game::kNoItem);
    // Slots other than the one in hand keep their item.
    inSlot(39, ItemType::COW, 0);
    fresh();
    EXPECT_TRUE(press(15, 15));
    EXPECT_EQ(player().hotbar[39], ItemType::COW);
}

}  // namespace

namespace {

// The presses of the tap diagnostics, on a smithy whose right half is
// blocked ground without an object, and a tree with grass below it.
struct TapScene : IdlePressTest {
    void SetUp() override {
        IdlePressTest::SetUp();
        world().objects.add(ObjectType::BLACKSMITH, 15, 5);
        world().objects.add(ObjectType::TREE, 12, 9);
        inHand(ItemType::HOE, 1);
    }
    void pressAll() {
        press(16, 5);  // blocked, no object: nothing
        fresh();
        press(12, 10);  // reaches the tree, walks beside it
        fresh();
        press(13, 12);  // free grass: walks there
        fresh();
        view.hud.farmMode = true;
        press(14, 14);  // farm mode walks onto far grass itself
        fresh();
        view.hud.farmMode = false;
        view.joystick.axisX = -1.0f;
        press(13, 12);  // ignored: prints nothing
    }
};

// The diagnostics read TARROW_DEBUG_TAP once per process, so the presses
// run in a fresh process: this binary again with only the probe below
// selected. Returns the probe's "[TAP] " lines.
std::string tapLines(bool debugTap) {
    std::string const out = testsupport::runProbe(debugTap ? "TARROW_DEBUG_TAP=1" : "env -u TARROW_DEBUG_TAP",
                                                  "TapSceneProbe.*", "2>/dev/null")
                                .text;
    std::string lines;
    for (std::size_t at = 0; at < out.size();) {
        std::size_t end = out.find('\n', at);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(at, 6, "[TAP] ") == 0) lines += out.substr(at, end - at);
        at = end;
    }
    return lines;
}

TEST_F(TapScene, EveryAcceptedPressPrintsOneLineAndTheFallbackItsOutcome) {
    char walk[128];
    std::snprintf(walk, sizeof walk, "[TAP] → gehen nach (13,12), Weg %zu Felder\n",
                  world().ground.findPath(10, 10, 13, 12).size());
    EXPECT_EQ(tapLines(true),
              std::string("[TAP] Feld (16,5) Boden=0 Objekt=- begehbar=0 Figur=(10,10) Ackermodus=0 inHand=HOE\n"
                          "[TAP] → nichts: Feld nicht begehbar und kein Objekt\n"
                          "[TAP] Feld (12,10) Boden=0 Objekt=TREE begehbar=1 Figur=(10,10) Ackermodus=0 inHand=HOE\n"
                          "[TAP] Feld (13,12) Boden=0 Objekt=- begehbar=1 Figur=(10,10) Ackermodus=0 inHand=HOE\n") +
                  walk + "[TAP] Feld (14,14) Boden=0 Objekt=- begehbar=1 Figur=(10,10) Ackermodus=1 inHand=HOE\n");
    EXPECT_EQ(tapLines(false), "");
}

// Probe: runs only when started by tapLines (see test_main.cpp).
struct TapSceneProbe : TapScene {};

TEST_F(TapSceneProbe, Presses) { pressAll(); }

}  // namespace
