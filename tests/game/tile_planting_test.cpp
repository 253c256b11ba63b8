// Setting sprinklers and saplings down, taking trees and sprinklers away, and
// what hangs on a well, on a small grass world without a window.
#include "game/tile_planting.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/field_clearing.h"
#include "game/game_model.h"
#include "game/well_rules.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::FarmState;
using game::ItemType;
using game::ObjectType;
using game::PlacedKind;
using game::TileType;
using game::WorldObject;

using Sounds = std::vector<std::string>;

// A grass world of 16 x 12 tiles, the player on (1, 10) with nothing.
struct TilePlantingTest : ::testing::Test {
    // The model is given a fresh temporary directory. Googletest builds a new fixture for each
    // test, so no world, player or banner carries over from one test to the next.
    game::GameModel model{testsupport::makeTempDir("planting")};

    // resetWorld runs first, and the world it leaves is then swapped for the small bare one. The
    // banners are cleared last, so a later comparison sees only what the tested call adds.
    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(16, 12, model.tileSize, game::World::BareGround{});
        player().inventory.clear();
        standOn(1, 10);
        model.hud.banners.clear();
    }

    game::Player& player() { return *model.player; }
    game::World& world() { return *model.world; }
    // Tile and pixel position are separate fields of the player, so both are set here. Setting one
    // alone would leave the figure drawn away from its tile and spoil the pixel checks after a
    // step.
    void standOn(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * model.tileSize);
        player().pixelY = static_cast<float>(y * model.tileSize);
    }
    // A field consists of two records, the ground tile and the plot in farmTiles, and this sets
    // both. Planted ground gets a GROWING plot, any other ground a TILLED one.
    void field(int x, int y, TileType ground) {
        world().ground.setTile(x, y, ground);
        world().farmTiles[game::tileKey(x, y)].state =
            ground == TileType::Planted ? FarmState::GROWING : FarmState::TILLED;
    }
    // Looks the key up with count, because operator[] would create the very plot whose absence is
    // being tested.
    bool hasPlot(int x, int y) const { return model.world->farmTiles.count(game::tileKey(x, y)) == 1; }
    // Returns every banner in order, so a comparison with a one-element list also fails when a
    // second banner appears.
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> out;
        for (auto const& b : model.hud.banners) out.push_back(b.text);
        return out;
    }
};

// A tree on (x, y) covers columns x and x + 1 and rows y - 2 to y. On row 2 that is rows 0 to 2,
// which just fits; on row 1 it would need row -1, and on column 15 it would need column 16 of a
// map that ends at 15.
TEST_F(TilePlantingTest, ATreesAreaFitsOnlyInsideTheMapOnWalkableUncoveredTiles) {
    struct Case {
        char const* what;
        int x, y;
        bool fits;
    };
    // Each obstacle lies on one tile of a case's area. The tree on (8, 8) covers columns 8 and 9
    // from row 6 and so meets the water on (9, 6), the one on (3, 8) meets the rock on (4, 7), and
    // the one on (11, 9) covers the field on (12, 8), which does not stop it.
    world().ground.setTile(9, 6, TileType::Water);
    world().objects.add(ObjectType::ROCK, 4, 7);
    field(12, 8, TileType::Planted);
    Case const cases[] = {
        {"open grass", 6, 9, true},
        {"the top rows on row 2", 6, 2, true},
        {"row 1", 6, 1, false},
        {"row 0", 6, 0, false},
        {"the last column", 15, 9, false},
        {"next to the last column", 14, 9, true},
        {"over a field", 11, 9, true},
        {"a rock in the right column", 3, 8, false},
        {"water in the top row", 8, 8, false},
    };
    for (Case const& c : cases) EXPECT_EQ(game::treeFits(world(), c.x, c.y), c.fits) << c.what;
}

TEST_F(TilePlantingTest, ASaplingClearsItsAreaAndStandsYoungOnTheTile) {
    // Fields on all six tiles of (6, 9)'s area and one beside it.
    for (int c = 6; c <= 7; ++c)
        for (int r = 7; r <= 9; ++r) field(c, r, r == 9 ? TileType::Planted : TileType::Tilled);
    // This is the first column right of the area, so clearing one column too many would take this
    // plot and fail the check below.
    field(8, 9, TileType::Tilled);
    player().addItem(ItemType::SAPLING_PEAR, 2);

    // Whether the tree fits is decided by the caller and handed over as the last argument. With
    // false the same call refuses, as RefusalsOnlySayWhy shows.
    game::RuleOutcome const out =
        game::plantSapling(model, 6, 9, {ItemType::SAPLING_PEAR, ObjectType::FRUIT_TREE_PEAR}, true);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(testsupport::soundNames(out), Sounds{"item_place"});
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"🌱 Birnensetzling gepflanzt"});
    EXPECT_EQ(player().itemCount(ItemType::SAPLING_PEAR), 1);
    for (int c = 6; c <= 7; ++c) {
        for (int r = 7; r <= 9; ++r) {
            EXPECT_FALSE(hasPlot(c, r)) << c << "," << r;
            EXPECT_EQ(world().ground.tileAt(c, r), TileType::Grass) << c << "," << r;
        }
    }
    EXPECT_TRUE(hasPlot(8, 9));
    // Stops the test here on a wrong count, because front() on an empty list would be undefined.
    ASSERT_EQ(world().objects.all().size(), 1u);
    WorldObject const& tree = *world().objects.all().front();
    EXPECT_EQ(tree.type, ObjectType::FRUIT_TREE_PEAR);
    EXPECT_EQ(tree.x(), 6);
    EXPECT_EQ(tree.y(), 9);
    EXPECT_EQ(tree.growthStage, 0);
    EXPECT_EQ(player().tileX, 1) << "a player outside the area stays";
}

// The neighbours are tried below, left, right and then the corners, and tiles under the new tree
// do not count as free. From (7, 8) both below (7, 9) and left (6, 8) belong to the tree, so the
// player lands on (8, 8). From (6, 9) the tree takes three of the eight neighbours; with the other
// five under water there is nowhere to go, yet the planting still finishes.
TEST_F(TilePlantingTest, APlayerInTheAreaStepsToTheFirstFreeTileAroundInOrder) {
    struct Case {
        char const* what;
        int px, py;
        std::vector<std::pair<int, int>> blocked;  // turned to water
        int tx, ty;
    };
    // The tree on (6, 9) covers columns 6 and 7, rows 7 to 9.
    Case const cases[] = {
        {"below first", 6, 9, {}, 6, 10},
        {"then left of the bottom corner", 6, 9, {{6, 10}}, 5, 9},
        {"in the middle: right, past the tree", 7, 8, {}, 8, 8},
        {"the corners last", 6, 9, {{6, 10}, {5, 9}, {5, 8}}, 5, 10},
        {"all eight blocked: stays", 6, 9, {{6, 10}, {5, 9}, {5, 8}, {5, 10}, {7, 10}}, 6, 9},
    };
    for (Case const& c : cases) {
        // All cases share one world, so the tree and the water of the previous case have to go
        // first.
        world().objects.clear();
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 12; ++y) world().ground.setTile(x, y, TileType::Grass);
        for (auto [x, y] : c.blocked) world().ground.setTile(x, y, TileType::Water);
        standOn(c.px, c.py);
        // One sapling is added per case and planting uses it up, so the stock is the same at the
        // start of each.
        player().addItem(ItemType::SAPLING_APPLE, 1);
        EXPECT_TRUE(game::plantSapling(model, 6, 9, game::kSaplings[0], true).finished) << c.what;
        EXPECT_EQ(player().tileX, c.tx) << c.what;
        EXPECT_EQ(player().tileY, c.ty) << c.what;
        // The step must move the pixel position along with the tile.
        EXPECT_EQ(player().pixelX, static_cast<float>(c.tx * world().tileSize)) << c.what;
        EXPECT_EQ(player().pixelY, static_cast<float>(c.ty * world().tileSize)) << c.what;
    }
}

TEST_F(TilePlantingTest, ASprinklerGoesDownWithAWellOnAFreeTileOrOnGrass) {
    world().objects.add(ObjectType::WELL, 10, 5);
    field(5, 5, TileType::Tilled);
    player().addItem(ItemType::COPPER_SPRINKLER, 3);
    standOn(5, 5);
    // Asking once brings the cover up to date while there is no sprinkler. Without this the
    // question further down might be the first one, and would pass even if placing had not marked
    // the cover stale.
    EXPECT_FALSE(world().objects.isSprinkled(5, 7));  // the cover is up to date before
    std::uint64_t const stamp = world().ground.groundStamp();

    // After the kind come three verdicts from the caller: a well is near, the field is free, the
    // tile is grass. placeSprinkler acts on these flags.
    game::SprinklerPlacement row{game::kSprinklers[1], true, true, false};
    game::RuleOutcome const out = game::placeSprinkler(model, 5, 5, row);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(testsupport::soundNames(out), Sounds{"item_place"});
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"💦 Kupfersprinkler aufgestellt (2 Felder)"});
    EXPECT_EQ(player().itemCount(ItemType::COPPER_SPRINKLER), 2);
    EXPECT_FALSE(hasPlot(5, 5));
    EXPECT_EQ(world().ground.tileAt(5, 5), TileType::Grass);
    EXPECT_NE(world().ground.groundStamp(), stamp);
    // Objects are appended, so the last one is the new sprinkler and the first is the well.
    WorldObject const& s = *world().objects.all().back();
    EXPECT_EQ(s.type, ObjectType::COPPER_SPRINKLER);
    EXPECT_EQ(s.growthStage, 4);
    EXPECT_TRUE(world().objects.isSprinkled(5, 7)) << "the cover was marked stale";
    EXPECT_EQ(player().tileY, 6) << "stepped off below";

    // On grass the free test is skipped.
    row.onGrass = true;
    // With onGrass left false, this value would bring the refusal for an occupied field.
    row.free = false;
    EXPECT_TRUE(game::placeSprinkler(model, 9, 9, row).finished);
    EXPECT_EQ(player().itemCount(ItemType::COPPER_SPRINKLER), 1);
}

TEST_F(TilePlantingTest, RefusalsOnlySayWhy) {
    struct Case {
        char const* what;
        // A std::function lets one table hold calls of both placeSprinkler and plantSapling.
        std::function<game::RuleOutcome(game::GameModel&)> act;
        char const* banner;
    };
    // The lambdas capture this by reference, so it has to be declared before the table and live as
    // long as it.
    PlacedKind const gold = game::kSprinklers[4];
    Case const cases[] = {
        {"no well", [&](game::GameModel& m) { return game::placeSprinkler(m, 5, 5, {gold, false, true, true}); },
         "Ein Sprinkler braucht einen Brunnen in der Nähe!"},
        {"occupied field",
         [&](game::GameModel& m) { return game::placeSprinkler(m, 5, 5, {gold, true, false, false}); },
         "Auf diesem Feld steht etwas."},
        {"no room",
         [](game::GameModel& m) { return game::plantSapling(m, 5, 5, game::kSaplings[2], false); },
         "Kein Platz für einen Baum (2×3 Felder)"},
    };
    // Field and items are all in place, so the flag in each call is the only ground for its
    // refusal. The first case has free and grass both true and lacks just the well.
    field(5, 5, TileType::Tilled);
    player().addItem(ItemType::GOLD_SPRINKLER, 1);
    player().addItem(ItemType::SAPLING_CHERRY, 1);
    for (Case const& c : cases) {
        model.hud.banners.clear();
        game::RuleOutcome const out = c.act(model);
        EXPECT_FALSE(out.finished) << c.what;
        EXPECT_TRUE(testsupport::soundNames(out).empty()) << c.what;
        EXPECT_EQ(bannerTexts(), std::vector<std::string>{c.banner}) << c.what;
    }
    // Checked once after all three refusals: none may have changed objects, plot, ground or stock.
    EXPECT_TRUE(world().objects.all().empty());
    EXPECT_TRUE(hasPlot(5, 5));
    EXPECT_EQ(world().ground.tileAt(5, 5), TileType::Tilled);
    EXPECT_EQ(player().itemCount(ItemType::GOLD_SPRINKLER), 1);
    EXPECT_EQ(player().itemCount(ItemType::SAPLING_CHERRY), 1);
}

TEST_F(TilePlantingTest, ARemovedTreeTakesTheFieldsOfItsAreaEvenBeyondTheMapAndGivesNothing) {
    // On the last column and row 1: two of its tiles lie outside the map.
    WorldObject* tree = world().objects.add(ObjectType::FRUIT_TREE_APPLE, 15, 1, 3);
    // The area is columns 15 and 16, rows -1 to 1, of which only (15, 0) and (15, 1) are on the
    // map. The plots are written straight into farmTiles, which takes any key, while setTile is
    // called just for the two real tiles. (14, 1) is the neighbour that must survive.
    for (auto [x, y] : {std::pair{15, -1}, {15, 0}, {15, 1}, {16, -1}, {16, 0}, {16, 1}, {14, 1}})
        world().farmTiles[game::tileKey(x, y)].state = FarmState::TILLED;
    world().ground.setTile(15, 0, TileType::Tilled);
    world().ground.setTile(15, 1, TileType::Planted);

    game::RuleOutcome const out = game::removeFruitTree(model, *tree);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(testsupport::soundNames(out), Sounds{"complete"});
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{"🌳 Baum entfernt"});
    EXPECT_TRUE(world().objects.all().empty());
    // The inventory started empty, so even a returned sapling would show here.
    EXPECT_TRUE(player().inventory.empty());
    for (auto [x, y] : {std::pair{15, -1}, {15, 0}, {15, 1}, {16, -1}, {16, 0}, {16, 1}}) EXPECT_FALSE(hasPlot(x, y));
    EXPECT_TRUE(hasPlot(14, 1));
    EXPECT_EQ(world().ground.tileAt(15, 0), TileType::Grass);
    EXPECT_EQ(world().ground.tileAt(15, 1), TileType::Grass);
}

TEST_F(TilePlantingTest, ADismantledSprinklerComesBackAsTheItemOfItsKind) {
    struct Case {
        ObjectType kind;
        ItemType item;
    };
    // The last row hands over a kind that is no sprinkler and pins the fallback, which is the
    // plain sprinkler item.
    Case const cases[] = {
        {ObjectType::SPRINKLER, ItemType::SPRINKLER},
        {ObjectType::COPPER_SPRINKLER, ItemType::COPPER_SPRINKLER},
        {ObjectType::SILVER_SPRINKLER, ItemType::SILVER_SPRINKLER},
        {ObjectType::BRASS_SPRINKLER, ItemType::BRASS_SPRINKLER},
        {ObjectType::GOLD_SPRINKLER, ItemType::GOLD_SPRINKLER},
        {ObjectType::WELL, ItemType::SPRINKLER},  // any other kind
    };
    world().objects.add(ObjectType::WELL, 3, 3);
    field(4, 4, TileType::Tilled);
    for (Case const& c : cases) {
        player().inventory.clear();
        WorldObject* s = world().objects.add(c.kind, 4, 4);
        // This also refreshes the cover while the sprinkler stands, so the check after dismantling
        // would catch a cover that was not marked stale. For the well the expected value is false.
        EXPECT_EQ(world().objects.isSprinkled(4, 5), game::isSprinkler(c.kind));
        game::RuleOutcome const out = game::dismantleSprinkler(model, *s);
        EXPECT_TRUE(out.finished);
        EXPECT_EQ(testsupport::soundNames(out), Sounds{"complete"});
        EXPECT_EQ(player().itemCount(c.item), 1);
        EXPECT_EQ(world().objects.all().size(), 1u) << "the well stays";
        EXPECT_FALSE(world().objects.isSprinkled(4, 5)) << "the cover was marked stale";
        // Dismantling differs from placing here: placing turns the field to grass and drops its
        // plot, dismantling touches neither.
        EXPECT_EQ(world().ground.tileAt(4, 4), TileType::Tilled) << "the ground stays";
        EXPECT_TRUE(hasPlot(4, 4));
    }
}

// The well on (2, 5); a sprinkler exactly ten steps off, one eleven off, one
// diagonal at five and five. The second well lies ten or eleven steps from
// the first sprinkler and far from the diagonal one.
TEST_F(TilePlantingTest, AWellCountsEverySprinklerInReachAndHoldsThoseNoOtherWellReaches) {
    // The default 16 columns are too few for wells on columns 22 and 23. The swap comes before the
    // first add, since the returned pointers belong to the world they were made in.
    model.world = std::make_unique<game::World>(40, 20, model.tileSize, game::World::BareGround{});
    WorldObject* well = world().objects.add(ObjectType::WELL, 2, 5);
    world().objects.add(ObjectType::SPRINKLER, 12, 5);
    world().objects.add(ObjectType::GOLD_SPRINKLER, 13, 5);
    world().objects.add(ObjectType::COPPER_SPRINKLER, 7, 10);
    // One step from the well and still not counted, because only sprinklers are.
    world().objects.add(ObjectType::ROCK, 3, 5);
    struct Case {
        int otherX;  // of a well on row 5
        int orphans;
    };
    // Distance is columns plus rows, with ten still in reach. From column 22 the other well is 10
    // steps from the sprinkler on (12, 5) and takes it over, which leaves only the one on (7, 10)
    // as an orphan. From column 23 it is 11 steps, so both are orphans.
    for (Case c : {Case{22, 1}, Case{23, 2}}) {
        WorldObject* other = world().objects.add(ObjectType::WELL, c.otherX, 5);
        game::WellSprinklers const n = game::wellSprinklers(world(), *well);
        EXPECT_EQ(n.reached, 2) << c.otherX;
        EXPECT_EQ(n.orphans, c.orphans) << c.otherX;
        model.hud.banners.clear();
        game::RuleOutcome const held = game::holdWellForSprinklers(model, *well);
        EXPECT_TRUE(held.handled);
        EXPECT_EQ(testsupport::soundNames(held), Sounds{"ui_close"});
        // The banner names the orphans and not all sprinklers in reach, so it reads 1 for the
        // first case although two are reached.
        EXPECT_EQ(bannerTexts(), std::vector<std::string>{"⚠ " + std::to_string(c.orphans) +
                                                          " Sprinkler bräuchte(n) diesen Brunnen — erst einen "
                                                          "zweiten Brunnen bauen!"});
        // If the well on column 22 stayed, it would still reach (12, 5) in the second case and the
        // count would be 1 again.
        world().objects.remove(other);
    }
    // With a second well beside it, nothing hangs on this one.
    world().objects.add(ObjectType::WELL, 7, 5);
    model.hud.banners.clear();
    game::RuleOutcome const free = game::holdWellForSprinklers(model, *well);
    // Unhandled, with neither sound nor banner: (12, 5) and (7, 10) are each five steps from the
    // new well, so there are no orphans to hold this one for.
    EXPECT_FALSE(free.handled);
    EXPECT_TRUE(testsupport::soundNames(free).empty());
    EXPECT_TRUE(model.hud.banners.empty());
}

}  // namespace
