// Placing and catching with an item in hand, without a window, each rule
// given a press as the idle activity makes it on a small grass world: dock
// planks, fish trap items, traps, the guard dog, wild horses, building
// items, the house, animals, tesla coils, walls, fences and the check that
// no piece closes the player in.
#include "game/placing_rules.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/world/critters.h"
#include "game/world/guard_dog.h"
#include "game/world/night_mob.h"
#include "game/world/roaming_animals.h"
#include "game/world/world.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::FaceDir;
using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::WorldObject;

// Both the world's tile size and the factor that turns tiles into pixels. Presses, player
// positions and herd boxes are all worked out from this one value, so a press on tile (x, y) keeps
// hitting that tile only while they agree.
constexpr int kT = 48;
// Banners are compared as exact pairs of text and colour, so a rule that keeps its wording but
// changes its colour fails these tests too.
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kDefence = 0xff96c8ffu;

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// A grass world of 32 x 32 tiles of 48 px with the camera at its corner, so
// tile (x, y) lies under screen pixel (48 x, 48 y); the player waits on
// (10, 10) facing down, with an empty hotbar and slot 0 in hand.
struct PlacingRulesTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so every test gets its own model and asks for
    // its own temporary directory; nothing carries over between tests.
    game::GameModel model{testsupport::makeTempDir("placing")};
    // Outcome of the latest press. The expect helpers and sounds() read it, so they must be called
    // before the next press replaces it.
    game::RuleOutcome last;
    // Row index handed to placeOrCatch with each press. Tests set it directly, also below zero or
    // beyond the last row, to reach the clamping.
    int wallVariant = 0;
    int fenceVariant = 0;

    void SetUp() override {
        // Runs first, because the lines after it overwrite the tile size, the world and the
        // player's items. Any pointer or reference into the previous world is dead once the new
        // one is assigned.
        model.resetWorld();
        model.tileSize = kT;
        model.world = std::make_unique<game::World>(32, 32, kT, game::World::BareGround{});
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().activeSlot = 0;
        placePlayer(10, 10);
        fresh();
    }

    // Dereferences without a null check, as world() does, so both are only for use once SetUp has
    // run.
    game::Player& player() { return *model.player; }
    game::World& world() { return *model.world; }
    // The banners and sounds of the last press gone.
    void fresh() {
        // Every press assigns last anew, but pressScreen does not clear the HUD. A test that
        // compares banners after several presses has to call this in between, or older banners
        // would still be in the list.
        last = {};
        model.hud.banners.clear();
    }
    // Tile and pixel position are set together so that the two never disagree. The facing goes
    // back to DOWN, which lets a later check for RIGHT prove that the press itself turned the
    // player.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
        player().faceDir = FaceDir::DOWN;
    }
    // A press on the screen point as the idle activity hands it to the item
    // rules; true when a rule took it.
    bool pressScreen(std::pair<float, float> at) {
        game::TilePress p;
        p.sx = at.first;
        p.sy = at.second;
        // Fills p.tx and p.ty, which every lookup below depends on. With the camera at the corner,
        // screen point (596, 510) gives tile (12, 10), since 596 / 48 is 12.4 and 510 / 48 is
        // 10.6.
        model.camera.screenToTile(p.sx, p.sy, world().tileSize, p.tx, p.ty);
        p.px = player().tileX;
        p.py = player().tileY;
        p.object = world().objects.objectAt(p.tx, p.ty);
        p.ground = world().ground.tileAt(p.tx, p.ty);
        p.hand = game::itemInHand(player());
        // The target is simply the pressed tile and whatever stands on it; no press here is
        // redirected to another tile.
        p.targetX = p.tx;
        p.targetY = p.ty;
        p.target = p.object;
        // Planks reach their own rule only with at least one held and water under the press;
        // otherwise they fall through to placeOrCatch. Fish trap items go to their rule whatever
        // the ground and even with none held, which the empty-slot case relies on.
        if (p.hand == ItemType::DOCK_PLANK && game::holds(player(), p.hand) && p.ground == TileType::Water)
            last = game::layDockPlank(model, p);
        else if (p.hand == ItemType::BUILDING_FISH_TRAP_SALMON || p.hand == ItemType::BUILDING_FISH_TRAP_CRAB)
            last = game::setOutFishTrap(model, p);
        else
            last = game::placeOrCatch(model, p, wallVariant, fenceVariant);
        // Says only that some rule took the press, not that anything was placed. A refused or
        // swallowed press also returns true, so tests check the outcome separately.
        return last.handled;
    }
    // The offsets 20 and 30 stay below the tile size of 48, so the point lies inside tile (x, y)
    // and off its centre: press(12, 10) becomes screen point (596, 510).
    bool press(int x, int y) {
        return pressScreen({static_cast<float>(x * kT + 20), static_cast<float>(y * kT + 30)});
    }
    // Puts the item into the slot in hand; held pieces go into the backpack.
    void inHand(ItemType item, int held) {
        // The slot only names an item; the pieces are counted in the backpack. With held at 0 the
        // slot names an item the player may not own. Pieces are added to those already there, so
        // tests that check a count often clear the inventory first.
        player().hotbar[static_cast<std::size_t>(game::handSlot(player()))] = item;
        if (held > 0) player().addItem(item, held);
    }
    int count(ItemType item) const { return model.player->itemCount(item); }
    std::vector<std::string> sounds() const { return testsupport::soundNames(last); }
    Banners banners() const {
        Banners out;
        for (auto const& b : model.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    // The press ended on the spot: no walk, no screen, and the activity not finished. It does not
    // tell a success from a refusal, so callers also check banners, counts or the world.
    void expectWaiting(char const* what) {
        EXPECT_FALSE(last.finished) << what;
        EXPECT_FALSE(last.walk.wanted) << what;
        EXPECT_FALSE(last.screen.wanted()) << what;
    }
    // A walk beside (x, y) that uses (x, y) on arrival.
    void expectWalkBeside(int x, int y, char const* what) {
        // The walk carries the pressed tile as its goal, so x and y are compared with the press
        // and not with the tile where the player will stop.
        EXPECT_TRUE(last.walk.wanted) << what;
        EXPECT_TRUE(last.walk.thenUse) << what;
        EXPECT_EQ(last.walk.x, x) << what;
        EXPECT_EQ(last.walk.y, y) << what;
        EXPECT_FALSE(last.screen.wanted()) << what;
    }
    // The press asked for the placement mode for a new object of the kind,
    // paid for with an item already taken.
    void expectPlacementMode(ObjectType kind, char const* what) {
        EXPECT_FALSE(last.walk.wanted) << what;
        EXPECT_EQ(last.screen.kind, game::ScreenKind::Building) << what;
        EXPECT_EQ(last.screen.objectType, kind) << what;
        // A null object marks a new piece rather than one being moved, and fromStock tells that
        // its item has already left the backpack. Callers check that count themselves.
        EXPECT_EQ(last.screen.object, nullptr) << what;
        EXPECT_TRUE(last.screen.fromStock) << what;
    }
    // Counts objects, not covered tiles: a house over nine tiles adds one.
    std::size_t objectCount() const { return model.world->objects.all().size(); }
    // Both corners are included, so water(12, 0, 20, 31) floods columns 12 to 20 over the full
    // height of the map.
    void water(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) world().ground.setTile(x, y, TileType::Water);
    }
};

// ---- Dock planks and fish trap items ----------------------------------------

TEST_F(PlacingRulesTest, DockPlanksGrowFromTheShoreOneByOne) {
    // Column 11 becomes the shore. The straight neighbours of (13, 5) are all water, and only the
    // islet set next, at (12, 4), touches it across a corner.
    water(12, 0, 20, 31);
    world().ground.setTile(12, 4, TileType::Grass);  // a lone islet, diagonal to (13, 5)
    inHand(ItemType::DOCK_PLANK, 2);

    // Only a diagonal neighbour is walkable: refused, wherever the player is.
    placePlayer(11, 5);
    EXPECT_TRUE(press(13, 5));
    expectWaiting("diagonal shore");
    EXPECT_EQ(banners(), (Banners{{"Muss neben dem Ufer oder einem Steg sein!", kInfo}}));
    EXPECT_EQ(world().ground.tileAt(13, 5), TileType::Water);

    // Beside the shore but three tiles away: the player walks beside it.
    placePlayer(9, 10);
    fresh();
    EXPECT_TRUE(press(12, 10));
    expectWalkBeside(12, 10, "three tiles away");
    // Being sent on a walk costs nothing; a plank is spent only when it is laid.
    EXPECT_EQ(count(ItemType::DOCK_PLANK), 2);

    // Within two: one plank becomes a bridge tile at once.
    placePlayer(10, 10);
    fresh();
    EXPECT_TRUE(press(12, 10));
    expectWaiting("first plank");
    EXPECT_EQ(world().ground.tileAt(12, 10), TileType::Bridge);
    // A laid plank is recorded twice, as the tile's type and as an entry in bridgeTiles. Both are
    // checked because they have to stay in step.
    EXPECT_EQ(world().ground.bridgeTiles, (std::vector<std::pair<int, int>>{{12, 10}}));
    EXPECT_EQ(count(ItemType::DOCK_PLANK), 1);
    EXPECT_EQ(game::itemInHand(player()), ItemType::DOCK_PLANK);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
    EXPECT_EQ(banners(), (Banners{{"Bootssteg platziert!", kInfo}}));

    // The next plank leans on the first; the last one empties its slot.
    model.hud.banners.clear();
    placePlayer(11, 10);
    // The only walkable straight neighbour of (13, 10) is the bridge tile laid at (12, 10), so
    // this press succeeds only if a bridge counts as shore.
    EXPECT_TRUE(press(13, 10));
    expectWaiting("second plank");
    EXPECT_EQ(world().ground.tileAt(13, 10), TileType::Bridge);
    EXPECT_EQ(world().ground.bridgeTiles.size(), 2u);
    EXPECT_EQ(count(ItemType::DOCK_PLANK), 0);
    EXPECT_EQ(game::itemInHand(player()), game::kNoItem);
    EXPECT_EQ(banners(), (Banners{{"Bootssteg platziert!", kInfo}}));
}

// The press only opens the placement mode and the spot is chosen there, so water, an occupied tile
// and grass far out of reach must all give the same result.
TEST_F(PlacingRulesTest, AFishTrapItemOpensThePlacementModeWhereverThePressLands) {
    water(14, 0, 20, 31);
    world().objects.add(ObjectType::CHEST, 11, 9);
    struct Case {
        ItemType item;
        ObjectType kind;
        int x, y;
        char const* what;
    };
    for (Case c : {Case{ItemType::BUILDING_FISH_TRAP_SALMON, ObjectType::FISH_TRAP_SALMON, 15, 10, "water"},
                   Case{ItemType::BUILDING_FISH_TRAP_CRAB, ObjectType::FISH_TRAP_CRAB, 11, 9, "the chest"},
                   Case{ItemType::BUILDING_FISH_TRAP_CRAB, ObjectType::FISH_TRAP_CRAB, 3, 25, "far grass"}}) {
        // Emptied for each case so that the final count of 1 means exactly one of the two items
        // was taken when the mode opened.
        player().inventory.clear();
        inHand(c.item, 2);
        fresh();
        EXPECT_TRUE(press(c.x, c.y)) << c.what;
        expectPlacementMode(c.kind, c.what);
        EXPECT_EQ(count(c.item), 1) << c.what;
    }

    // None left: the slot empties and nothing else happens, not even on water.
    player().inventory.clear();
    inHand(ItemType::BUILDING_FISH_TRAP_SALMON, 0);
    fresh();
    EXPECT_TRUE(press(15, 10));
    expectWaiting("none held");
    EXPECT_EQ(game::itemInHand(player()), game::kNoItem);
    EXPECT_TRUE(banners().empty());
}

// ---- Traps and the guard dog -------------------------------------------------

TEST_F(PlacingRulesTest, ARabbitTrapIsSetWithinOneTileAndTheSelectionMovesOff) {
    // Reach is one tile here: (12, 10) is two columns from the player at (10, 10), so the press
    // becomes a walk and all three traps stay in the backpack.
    inHand(ItemType::TRAP, 3);
    EXPECT_TRUE(press(12, 10));
    expectWalkBeside(12, 10, "two tiles away");
    EXPECT_EQ(world().objects.trapAt(12, 10), nullptr);
    EXPECT_EQ(count(ItemType::TRAP), 3);

    // Slot 0 moves to 1, any other slot to 0.
    for (auto [slot, after, x] : {std::tuple{0, 1, 11}, {1, 0, 9}, {5, 0, 10}}) {
        player().activeSlot = slot;
        // Written straight into the hotbar instead of through inHand, because the traps are
        // already in the backpack and adding more would spoil the final count.
        player().hotbar[static_cast<std::size_t>(slot)] = ItemType::TRAP;
        fresh();
        EXPECT_TRUE(press(x, 11)) << slot;
        expectWaiting("trap set");
        ASSERT_NE(world().objects.trapAt(x, 11), nullptr) << slot;
        EXPECT_EQ(player().activeSlot, after) << slot;
        EXPECT_EQ(banners(), (Banners{{"Falle aufgestellt", kInfo}})) << slot;
    }
    EXPECT_EQ(count(ItemType::TRAP), 0);
}

TEST_F(PlacingRulesTest, ABearTrapNeedsItsTwoByTwoTilesFree) {
    inHand(ItemType::BEAR_TRAP, 2);
    // The trap pressed at (12, 10) also covers column 13, so the rock blocks it although the
    // pressed tile itself is free.
    world().objects.add(ObjectType::ROCK, 13, 10);  // right of (12, 10)

    EXPECT_TRUE(press(12, 10));
    expectWaiting("blocked within two");
    EXPECT_EQ(banners(), (Banners{{"Nicht genug Platz! (2×2 Felder nötig)", kInfo}}));
    EXPECT_EQ(world().objects.bearTrapAt(12, 10), nullptr);

    // Now four tiles away. Distance is judged before room, so the player is sent walking and hears
    // about the lack of space only when near.
    placePlayer(8, 10);
    fresh();
    EXPECT_TRUE(press(12, 10));
    expectWalkBeside(12, 10, "blocked from afar");
    EXPECT_TRUE(banners().empty());

    placePlayer(10, 10);
    fresh();
    EXPECT_TRUE(press(11, 11));
    expectWaiting("room");
    ASSERT_NE(world().objects.bearTrapAt(11, 11), nullptr);
    EXPECT_EQ(count(ItemType::BEAR_TRAP), 1);
    // Setting the trap moves the selection off slot 0, although one bear trap is still left.
    EXPECT_EQ(player().activeSlot, 1);
    EXPECT_EQ(banners(), (Banners{{"Bärenfalle aufgestellt", kInfo}}));
}

TEST_F(PlacingRulesTest, TheGuardDogIsPlacedOnceAndASecondItemIsUsedUp) {
    inHand(ItemType::GUARD_DOG, 2);
    EXPECT_TRUE(press(14, 10));
    expectWalkBeside(14, 10, "four tiles away");
    EXPECT_FALSE(player().hasGuardDog);

    fresh();
    // Two columns across and one row up is near enough, while the four columns of the press before
    // were not.
    EXPECT_TRUE(press(12, 9));
    expectWaiting("placed");
    EXPECT_TRUE(player().hasGuardDog);
    // The home is kept by the world as well as by the dog, and the two must match.
    EXPECT_EQ(world().guardDogHomeX, 12);
    EXPECT_EQ(world().guardDogHomeY, 9);
    ASSERT_NE(world().guardDog, nullptr);
    // Kept to compare addresses after the second press: the same pointer proves that the dog was
    // not replaced by a new one.
    game::GuardDog const* dog = world().guardDog.get();
    EXPECT_EQ(dog->homeX, 12);
    EXPECT_EQ(dog->homeY, 9);
    EXPECT_EQ(count(ItemType::GUARD_DOG), 1);
    EXPECT_EQ(player().activeSlot, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"dog_bark"});
    EXPECT_EQ(banners(), (Banners{{"🐕 Wachhund platziert!", 0xff78dc50u}}));

    // The first placement moved the selection to slot 1, so the item has to be taken back in hand
    // before the next press.
    player().activeSlot = 0;
    fresh();
    EXPECT_TRUE(press(11, 11));
    expectWaiting("a second dog");
    EXPECT_EQ(world().guardDog.get(), dog);
    EXPECT_EQ(world().guardDogHomeX, 12);
    // The second item is spent although nothing is placed, and the selection stays on slot 0,
    // unlike after a real placement.
    EXPECT_EQ(count(ItemType::GUARD_DOG), 0);
    EXPECT_EQ(player().activeSlot, 0);
    EXPECT_EQ(banners(), (Banners{{"🐕 Du hast bereits einen Wachhund!", kInfo}}));
}

// ---- Wild horses ---------------------------------------------------------------

TEST_F(PlacingRulesTest, AWildHorseBesideThePressedTileIsCaughtByChance) {
    // Tallies over 40 seeds, each with and without a speed boost. They make sure at the end that
    // both outcomes really occurred, so neither branch of the checks went untested.
    int caught = 0, missed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (bool spedUp : {false, true}) {
            world().critters.horses.clear();
            // A caught one comes first.
            world().critters.horses.emplace_back(6, 20, game::HorseColor::BROWN, world().surroundings());
            world().critters.horses.back().caught = true;
            // Runs through the values 0 to 3 so that all four horse items turn up among the
            // catches.
            game::HorseColor const colour = static_cast<game::HorseColor>(seed % 4);
            world().critters.horses.emplace_back(13, 11, colour, world().surroundings());
            player().coffeeTimer = 0.0f;
            player().buffs.clear();
            // Coffee or the speed potion, turn about.
            if (spedUp && seed % 2 == 0) player().coffeeTimer = 5.0f;
            if (spedUp && seed % 2 == 1) player().buffs.push_back({game::BuffType::SPEED_BOOST, 30.0f, 0.25f});
            player().inventory.clear();
            // Every third seed holds four fences. A catch must come before placing, so the count
            // of 4 is checked again at the end of the round.
            inHand(seed % 3 == 0 ? ItemType::FENCE : game::kNoItem, seed % 3 == 0 ? 4 : 0);

            // What the horse's own roll gives for this seed.
            core::rng().engine().seed(seed);
            bool const success =
                world().critters.horses[1].tryCatch(spedUp, player().skills.level(game::SkillType::HUNTING)).success;
            core::rng().engine().seed(seed);
            // A second generator with the same seed, moved on by one draw. If the press also drew
            // exactly once, the next values of both agree; no draw or an extra one would put them
            // out of step.
            core::Rng same(seed);
            same.next();

            fresh();
            EXPECT_TRUE(press(12, 10)) << seed;  // the horse stands diagonally beside it
            EXPECT_EQ(core::rng().next(), same.next()) << "one draw";
            // Catching finishes the activity whether it succeeds or not, unlike placing, which is
            // why expectWaiting is not used here.
            EXPECT_TRUE(last.finished) << seed;
            EXPECT_FALSE(last.walk.wanted) << seed;
            EXPECT_EQ(player().faceDir, FaceDir::RIGHT) << seed;
            EXPECT_EQ(world().critters.horses[1].caught, success) << seed;
            if (success) {
                ++caught;
                ItemType const item = colour == game::HorseColor::BROWN   ? ItemType::HORSE_BROWN
                                      : colour == game::HorseColor::BLACK ? ItemType::HORSE_BLACK
                                      : colour == game::HorseColor::WHITE ? ItemType::HORSE_WHITE
                                                                          : ItemType::HORSE_SPOTTED;
                EXPECT_EQ(count(item), 1) << seed;
                EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
                EXPECT_EQ(banners(), (Banners{{"🐴 " + game::horseColorName(colour) + " eingefangen!", 0xffc8a03cu}}));
            } else {
                ++missed;
                Banners const expected =
                    spedUp ? Banners{{"🐴 Knapp daneben! Versuch es nochmal.", 0xffc8a028u}}
                           : Banners{{"🐴 Zu langsam! Brauche Kaffee oder Schnelligkeitstrank!", 0xffc86428u}};
                EXPECT_EQ(banners(), expected) << seed;
            }
            EXPECT_EQ(count(ItemType::FENCE), seed % 3 == 0 ? 4 : 0) << "no fence was set";
        }
    }
    EXPECT_GT(caught, 0);
    EXPECT_GT(missed, 0);
    EXPECT_EQ(game::horseColorName(game::HorseColor::WHITE), "Schimmel");
}

// ---- Building items and the house --------------------------------------------

TEST_F(PlacingRulesTest, ABuildingItemOpensThePlacementModeWhereverThePressLands) {
    world().objects.add(ObjectType::CHEST, 11, 9);
    // An occupied tile, one far out of reach and the player's own tile: none of them matters,
    // since the press only opens the placement mode.
    for (auto [x, y] : {std::pair{11, 9}, {25, 25}, {10, 10}}) {
        player().inventory.clear();
        inHand(ItemType::BUILDING_WORKBENCH, 1);
        fresh();
        EXPECT_TRUE(press(x, y));
        expectPlacementMode(ObjectType::WORKBENCH, "workbench");
        EXPECT_EQ(count(ItemType::BUILDING_WORKBENCH), 0);
    }
}

// The pressed tile is the top left of the nine. A house at (11, 10) would cover columns 11 to 13
// and rows 10 to 12, and so take in the dirt at (13, 11).
TEST_F(PlacingRulesTest, AHouseNeedsNineFreeGrassTilesAndMovesAPlayerInsideOut) {
    inHand(ItemType::HOUSE, 2);
    world().ground.setTile(13, 11, TileType::Dirt);

    EXPECT_TRUE(press(11, 10));  // its nine tiles reach the dirt
    expectWaiting("no room");
    EXPECT_EQ(banners(), (Banners{{"Nicht genug Platz! (3×3 Felder Gras nötig)", kInfo}}));

    fresh();
    // These nine tiles would reach the dirt as well, but no banner comes up: at three tiles the
    // walk is decided before the room is checked.
    EXPECT_TRUE(press(13, 9));
    expectWalkBeside(13, 9, "three tiles away");

    // A player inside the nine tiles leaves at once, upward when it can.
    struct Case {
        int px, py;  // inside the house to come at (9, 7)
        int toX, toY;
    };
    // The house covers (9, 7) to (11, 9). From (9, 7) the tile above is free. From (10, 9) the one
    // above is still inside, so the player leaves downward. From (11, 8) both are inside, as is
    // the left one, which leaves the right.
    for (Case c : {Case{9, 7, 9, 6}, Case{10, 9, 10, 10}, Case{11, 8, 12, 8}}) {
        player().inventory.clear();
        inHand(ItemType::HOUSE, 2);
        // Removes the house of the previous case; with it still standing, the rule of one house
        // would refuse the next.
        world().objects.clear();
        placePlayer(c.px, c.py);
        fresh();
        EXPECT_TRUE(press(9, 7));
        expectWaiting("built");
        WorldObject const* house = world().objects.objectAt(9, 7);
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->type, ObjectType::HOUSE);
        EXPECT_FALSE(house->isConstructed());
        EXPECT_EQ(count(ItemType::HOUSE), 1);
        EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
        EXPECT_EQ(banners(), (Banners{{"🏠 Haus wird gebaut! (2 Tage)", kInfo}}));
        EXPECT_EQ(player().tileX, c.toX) << c.px << "," << c.py;
        EXPECT_EQ(player().tileY, c.toY) << c.px << "," << c.py;
        // The pixel position jumps along with the tile, so the player is not left drawn inside the
        // house.
        EXPECT_EQ(player().pixelX, static_cast<float>(c.toX * kT));
        EXPECT_EQ(player().pixelY, static_cast<float>(c.toY * kT));
    }

    // One house is all: nothing placed, nothing spent.
    placePlayer(20, 20);
    fresh();
    EXPECT_TRUE(press(21, 21));
    expectWaiting("a second house");
    EXPECT_EQ(banners(), (Banners{{"Du hast bereits ein Haus!", kInfo}}));
    EXPECT_EQ(count(ItemType::HOUSE), 1);
    // The house from the last case is still the only object, and the second item is kept, unlike a
    // second guard dog's.
    EXPECT_EQ(objectCount(), 1u);
}

// ---- Animals ---------------------------------------------------------------------

TEST_F(PlacingRulesTest, AnAnimalIsLetOutOnlyBesideAFence) {
    inHand(ItemType::COW, 2);
    EXPECT_TRUE(press(12, 10));
    expectWaiting("no fence");
    EXPECT_EQ(banners(), (Banners{{"Stell dich neben einen Zaun!", kInfo}}));
    EXPECT_TRUE(world().herd.roamingCows.empty());

    // A gate counts as a fence, and closeness is measured from the player, not from the pressed
    // tile: the later press on (13, 7) succeeds though no fence is near it.
    world().objects.add(ObjectType::GATE, 9, 11);  // diagonal to the player
    fresh();
    EXPECT_TRUE(press(10, 10));
    expectWaiting("own tile");
    EXPECT_TRUE(world().herd.roamingCows.empty());
    // Swallowed without a word, like the press on the player's own tile. There is no fresh()
    // between the two, so the empty banner list covers both.
    EXPECT_TRUE(press(14, 10));
    EXPECT_TRUE(world().herd.roamingCows.empty()) << "four tiles away";
    EXPECT_TRUE(banners().empty());

    // Three columns across and three rows up is still in reach, so the larger of the two distances
    // counts, not their sum.
    EXPECT_TRUE(press(13, 7));
    expectWaiting("let out");
    ASSERT_EQ(world().herd.roamingCows.size(), 1u);
    EXPECT_EQ(world().herd.roamingCows[0].tileX, 13);
    EXPECT_EQ(world().herd.roamingCows[0].tileY, 7);
    EXPECT_EQ(count(ItemType::COW), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});

    player().inventory.clear();
    inHand(ItemType::CHICKEN_GOLDEN, 1);
    EXPECT_TRUE(press(11, 11));
    ASSERT_EQ(world().herd.roamingChickens.size(), 1u);
    EXPECT_EQ(world().herd.roamingChickens[0].color, game::ChickenColor::GOLDEN);
    EXPECT_TRUE(world().herd.roamingChickens[0].tame);
    EXPECT_EQ(world().herd.roamingChickens[0].tileX(), 11);
    inHand(ItemType::SHEEP_WHITE, 1);
    EXPECT_TRUE(press(8, 8));
    ASSERT_EQ(world().herd.roamingSheep.size(), 1u);
    EXPECT_EQ(world().herd.roamingSheep[0].tileX, 8);
}

// A herd at its cap takes no more: the animal stays in hand, as a save beyond
// the cap would not be read.
TEST_F(PlacingRulesTest, AFullHerdTakesNoMoreAnimals) {
    // Satisfies the fence rule, so that only the cap can refuse the animal.
    world().objects.add(ObjectType::GATE, 9, 11);
    for (std::size_t i = 0; i < game::kMaxRoamingHerd; ++i) {
        world().herd.roamingSheep.emplace_back(30, 30, world().surroundings());
        world().herd.roamingChickens.emplace_back(30, 30, game::ChickenColor::WHITE, world().surroundings(), true);
    }
    inHand(ItemType::SHEEP_WHITE, 1);
    EXPECT_TRUE(press(13, 7));
    EXPECT_EQ(world().herd.roamingSheep.size(), game::kMaxRoamingHerd);
    EXPECT_EQ(count(ItemType::SHEEP_WHITE), 1);
    EXPECT_EQ(banners(), (Banners{{"Hier laufen schon genug Tiere frei herum!", kInfo}}));
    EXPECT_TRUE(sounds().empty());

    // Sheep and chickens are both full, yet a cow goes out on the very same tile.
    inHand(ItemType::COW, 1);
    fresh();
    EXPECT_TRUE(press(13, 7));
    EXPECT_EQ(world().herd.roamingCows.size(), 1u) << "each herd has its own cap";
}

TEST_F(PlacingRulesTest, APressOnARoamingAnimalAnywhereOnScreenPacksItUp) {
    model.camera.x = 96.0f;  // two tiles: the boxes move with the camera
    world().herd.roamingChickens.emplace_back(24, 3, game::ChickenColor::RED, world().surroundings(), true);
    world().herd.roamingCows.emplace_back(20, 12, world().surroundings());
    world().herd.roamingSheep.emplace_back(3, 14, world().surroundings());
    // Turns a world pixel into the screen point that shows it. The cow's far corner at (1008, 624)
    // is pressed at (912, 624).
    auto at = [&](float wx, float wy) { return std::pair{wx - 96.0f, wy}; };

    inHand(ItemType::FENCE, 3);  // a piece to place does not stop it
    // By plain division this point belongs to tile (21, 13), yet the cow on (20, 12) is hit, so
    // the box includes its far edge. The player stands ten columns away, which shows that packing
    // up has no reach limit here.
    EXPECT_TRUE(pressScreen(at(20 * kT + kT, 12 * kT + kT)));  // the box's far corner
    expectWaiting("cow");
    EXPECT_TRUE(world().herd.roamingCows.empty());
    EXPECT_EQ(count(ItemType::COW), 1);
    EXPECT_EQ(banners(), (Banners{{"🐄 eingepackt", kInfo}}));
    EXPECT_EQ(objectCount(), 0u);

    player().inventory.clear();
    inHand(game::kNoItem, 0);
    fresh();
    EXPECT_TRUE(pressScreen(at(3 * kT + 10, 14 * kT + 5)));
    EXPECT_TRUE(world().herd.roamingSheep.empty());
    EXPECT_EQ(count(ItemType::SHEEP_WHITE), 1);
    EXPECT_EQ(banners(), (Banners{{"🐑 eingepackt", kInfo}}));
    expectWaiting("sheep");

    // A cow in hand never catches: it is let out beside a fence, else the
    // press is swallowed.
    inHand(ItemType::COW, 1);
    placePlayer(23, 4);
    fresh();
    EXPECT_TRUE(pressScreen(at(24 * kT + 20, 3 * kT + 20)));
    EXPECT_EQ(world().herd.roamingChickens.size(), 1u);
    EXPECT_EQ(banners(), (Banners{{"Stell dich neben einen Zaun!", kInfo}}));
    // Beside the player at (23, 4). The same press that was refused before now lets the cow out,
    // and the chicken on that tile stays where it is.
    world().objects.add(ObjectType::FENCE, 22, 4);
    fresh();
    EXPECT_TRUE(pressScreen(at(24 * kT + 20, 3 * kT + 20)));
    EXPECT_EQ(world().herd.roamingChickens.size(), 1u);
    EXPECT_EQ(world().herd.roamingCows.size(), 1u);
    EXPECT_EQ(count(ItemType::COW), 0);

    // With a plain item in hand the chicken is packed up.
    inHand(ItemType::HOE, 1);
    fresh();
    EXPECT_TRUE(pressScreen(at(24 * kT + 20, 3 * kT + 20)));
    EXPECT_TRUE(world().herd.roamingChickens.empty());
    EXPECT_EQ(count(ItemType::CHICKEN_RED), 1);
    EXPECT_EQ(banners(), (Banners{{std::string(game::itemInfo(ItemType::CHICKEN_RED).icon) + " eingepackt", kInfo}}));
    expectWaiting("chicken");
}

// ---- Tesla coils, walls and fences ------------------------------------------------

TEST_F(PlacingRulesTest, ATeslaCoilStandsWithinTwoTilesAndTellsItsReachAndDamage) {
    // All three stand two rows below the player, at the limit of reach, on separate tiles so that
    // none blocks the next.
    for (auto [item, kind, x] : {std::tuple{ItemType::TESLA_COIL, ObjectType::TESLA_COIL, 12},
                                 {ItemType::TESLA_COIL_2, ObjectType::TESLA_COIL_2, 8},
                                 {ItemType::TESLA_COIL_3, ObjectType::TESLA_COIL_3, 11}}) {
        inHand(item, 1);
        fresh();
        EXPECT_TRUE(press(x, 12));
        expectWaiting("coil");
        WorldObject const* coil = world().objects.objectAt(x, 12);
        ASSERT_NE(coil, nullptr);
        EXPECT_EQ(coil->type, kind);
        EXPECT_EQ(count(item), 0);
        EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
        // The expected banner is built from the same figures the game uses, with the range cut to
        // a whole number. For the first coil it reads 3 tiles and 18 damage, the values pinned
        // after the loop.
        game::TeslaSpec const spec = game::teslaSpec(kind);
        EXPECT_EQ(banners(), (Banners{{"⚡ Abwehr steht — " + std::to_string(static_cast<int>(spec.rangeTiles)) +
                                           " Kacheln, " + std::to_string(spec.damage) + " Schaden",
                                       kDefence}}));
    }
    EXPECT_EQ(game::teslaSpec(ObjectType::TESLA_COIL).rangeTiles, 3.0f);
    EXPECT_EQ(game::teslaSpec(ObjectType::TESLA_COIL).damage, 18);
}

// The connection is not the row index: row 0 gives 0, row 1 gives 2 and row 2 gives 3, while rows
// 3 and 6 of the solid walls give corners. An index of -3 is treated as row 0.
TEST_F(PlacingRulesTest, WallsTakeTheirKindAndConnectionFromTheClampedPieceRow) {
    struct Case {
        ItemType item;
        int variant;
        ObjectType kind;
        int connection;
    };
    int x = 5;
    for (Case c : {Case{ItemType::WALL_BRICK, -3, ObjectType::WALL_BRICK, 0},
                   Case{ItemType::WALL_BRICK, 2, ObjectType::WALL_BRICK, 3},
                   Case{ItemType::WALL_BRICK, 3, ObjectType::WALL_BRICK_CORNER, 2},
                   Case{ItemType::WALL_IRON, 6, ObjectType::WALL_IRON_CORNER, 1},
                   Case{ItemType::WALL_IRON, 1, ObjectType::WALL_IRON, 2},
                   Case{ItemType::WALL_GATE, 2, ObjectType::WALL_GATE, 3},
                   Case{ItemType::WALL_GATE, 6, ObjectType::WALL_GATE, 0}}) {
        // The gate's index 6 is clamped to 3, its remove row: it takes the
        // wall just built back down.
        x += 2;
        // The player moves along by two columns each time, and the piece goes directly below. The
        // pieces therefore never touch, and none can close the player in.
        placePlayer(x, 10);
        inHand(c.item, 1);
        wallVariant = c.variant;
        fresh();
        EXPECT_TRUE(press(x, 11)) << c.variant;
        expectWaiting("wall");
        // With the remove row nothing is built on the pressed tile, and the one gate put in hand
        // stays in the backpack.
        if (c.item == ItemType::WALL_GATE && c.variant == 6) {
            EXPECT_EQ(world().objects.objectAt(x, 11), nullptr);
            EXPECT_EQ(count(ItemType::WALL_GATE), 1);
            continue;
        }
        WorldObject const* piece = world().objects.objectAt(x, 11);
        ASSERT_NE(piece, nullptr) << c.variant;
        EXPECT_EQ(piece->type, c.kind) << c.variant;
        EXPECT_EQ(piece->fenceDir, c.connection) << c.variant;
        EXPECT_EQ(count(c.item), 0) << c.variant;
        EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
        EXPECT_TRUE(banners().empty());
    }
}

// Straight piece, corner and gate all come from the same item at one piece each, so three fences
// are just enough. Index -1 acts as row 0, and 12 ends on a gate with connection 1.
TEST_F(PlacingRulesTest, FencesTakeTheirPieceFromTheClampedFenceRow) {
    inHand(ItemType::FENCE, 3);
    for (auto [variant, kind, connection, x] :
         {std::tuple{-1, ObjectType::FENCE, 0, 8}, {4, ObjectType::FENCE_CORNER, 0, 9}, {12, ObjectType::GATE, 1, 12}}) {
        fenceVariant = variant;
        // The next piece goes down at once.
        EXPECT_TRUE(press(x, 9)) << variant;
        expectWaiting("fence");
        WorldObject const* piece = world().objects.objectAt(x, 9);
        ASSERT_NE(piece, nullptr) << variant;
        EXPECT_EQ(piece->type, kind) << variant;
        EXPECT_EQ(piece->fenceDir, connection) << variant;
    }
    EXPECT_EQ(count(ItemType::FENCE), 0);
}

TEST_F(PlacingRulesTest, TheRemoveRowTakesAWallPartBackAndItsNightMobSeeksAnew) {
    world().objects.add(ObjectType::WALL_IRON_CORNER, 12, 10)->fenceDir = 2;
    WorldObject* brick = world().objects.add(ObjectType::WALL_BRICK_CORNER, 11, 9);
    WorldObject* chest = world().objects.add(ObjectType::CHEST, 15, 10);
    world().nightMobs.add(std::make_unique<game::Zombie>(13, 8, world().surroundings()));
    world().nightMobs.add(std::make_unique<game::Skeleton>(12, 12, world().surroundings()));
    // Both mobs point straight at the object about to be removed. The removal has to clear these
    // pointers, or the next update would follow one to an object that is gone.
    world().nightMobs.of(game::NightMobKind::Zombie)[0]->target = brick;
    world().nightMobs.of(game::NightMobKind::Skeleton)[0]->target = brick;
    wallVariant = 7;
    // None held on purpose: taking a wall down needs only the item's name in the slot, not a piece
    // in the backpack.
    inHand(ItemType::WALL_BRICK, 0);

    // Out of reach, or no wall part: nothing at all.
    EXPECT_TRUE(press(15, 10));
    expectWaiting("a chest");
    EXPECT_EQ(world().objects.objectAt(15, 10), chest);
    // A real wall part, but three tiles off, so here distance alone protects it.
    world().objects.add(ObjectType::WALL_BRICK, 13, 13);
    EXPECT_TRUE(press(13, 13));
    EXPECT_NE(world().objects.objectAt(13, 13), nullptr) << "three tiles away";

    EXPECT_TRUE(press(11, 9));
    expectWaiting("brick corner");
    EXPECT_EQ(world().objects.objectAt(11, 9), nullptr);
    // A corner comes back as the plain wall item, for there is one item for both shapes.
    EXPECT_EQ(count(ItemType::WALL_BRICK), 1);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);  // a diagonal turns sideways
    EXPECT_EQ(sounds(), std::vector<std::string>{"item_place"});
    EXPECT_EQ(banners(), (Banners{{game::itemName(ItemType::WALL_BRICK) + " zurück im Rucksack", kDefence}}));
    EXPECT_EQ(world().nightMobs.of(game::NightMobKind::Zombie)[0]->target, nullptr);
    EXPECT_EQ(world().nightMobs.of(game::NightMobKind::Skeleton)[0]->target, nullptr);
    // Their next frame looks for another building without touching the old one.
    world().nightMobs.of(game::NightMobKind::Zombie)[0]->update(0.1f, 5000.0f, 5000.0f);
    world().nightMobs.of(game::NightMobKind::Skeleton)[0]->update(0.1f, 5000.0f, 5000.0f);
    // The old pointer is only compared here; its object no longer exists and must not be read.
    EXPECT_NE(world().nightMobs.of(game::NightMobKind::Zombie)[0]->target, brick);

    fresh();
    EXPECT_TRUE(press(12, 10));
    // The item returned follows the piece taken down, not the hand: a brick wall is in hand, yet
    // an iron one comes back.
    EXPECT_EQ(count(ItemType::WALL_IRON), 1);
    EXPECT_EQ(banners(), (Banners{{game::itemName(ItemType::WALL_IRON) + " zurück im Rucksack", kDefence}}));
    EXPECT_EQ(world().objects.objectAt(12, 10), nullptr);
}

TEST_F(PlacingRulesTest, APieceThatWouldCloseThePlayerInIsTakenAwayAgainForFree) {
    // Walls on three sides; the diagonals stay open and do not count.
    world().objects.add(ObjectType::WALL_BRICK, 10, 9);
    world().objects.add(ObjectType::WALL_BRICK, 9, 10);
    world().objects.add(ObjectType::FENCE, 11, 10);
    // A gate is refused like a wall or a fence, so for this check it does not count as a way out.
    for (ItemType item : {ItemType::WALL_IRON, ItemType::FENCE, ItemType::WALL_GATE}) {
        player().inventory.clear();
        inHand(item, 2);
        wallVariant = 0;
        fresh();
        EXPECT_TRUE(press(10, 11));
        expectWaiting("closing in");
        EXPECT_EQ(world().objects.objectAt(10, 11), nullptr) << game::itemInfo(item).id;
        EXPECT_EQ(count(item), 2) << game::itemInfo(item).id;
        EXPECT_TRUE(sounds().empty());
        EXPECT_EQ(banners(), (Banners{{"Nicht möglich — du wärst eingesperrt!", kInfo}}));
        // Only the three pieces set up at the start remain, so the refused one is gone from the
        // object list as well as from its tile.
        EXPECT_EQ(objectCount(), 3u);
    }
    // With the way down open, a piece beside it is built and paid for.
    inHand(ItemType::WALL_BRICK, 1);
    fresh();
    // This tile touches the player only diagonally, so the step down to (10, 11) stays free.
    EXPECT_TRUE(press(11, 11));
    EXPECT_NE(world().objects.objectAt(11, 11), nullptr);
    EXPECT_EQ(count(ItemType::WALL_BRICK), 0);
    EXPECT_TRUE(banners().empty());
}

// Calls afterNothingPlaced directly, without a press. An animal or building item with none left is
// cleared from the slot, while fences and coils stay in hand even at zero; stone is no placeable
// item and stays too.
TEST_F(PlacingRulesTest, AnItemThatPlacedNothingSwallowsThePressOrLeavesTheHandWhenNoneIsLeft) {
    using N = game::NothingPlaced;
    struct Case {
        ItemType item;
        int held;
        N left;
    };
    Case const cases[] = {
        {ItemType::COW, 1, N::Swallowed},
        {ItemType::COW, 0, N::HandCleared},
        {ItemType::BUILDING_CHICKEN_COOP, 0, N::HandCleared},
        {ItemType::FENCE, 0, N::Swallowed},
        {ItemType::TESLA_COIL_2, 0, N::Swallowed},
        {ItemType::STONE, 0, N::NotPlaceable},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(game::itemName(c.item) + " held " + std::to_string(c.held));
        // The first case leaves a cow in the backpack. Without this the second would hold one as
        // well and never reach the case of none left.
        player().removeItem(c.item, count(c.item));
        inHand(c.item, c.held);
        EXPECT_EQ(game::afterNothingPlaced(model, c.item), c.left);
        EXPECT_EQ(game::itemInHand(player()), c.left == N::HandCleared ? game::kNoItem : c.item);
    }
}

}  // namespace
