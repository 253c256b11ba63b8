// The placement mode's rules without a window, on small grass worlds: the
// placement check line by line, then placing, paying, moving, turning fence
// pieces and stepping the player out of the new walls.
#include "game/building_rules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/world/world.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::PlacementEnd;
using game::TileType;
using game::World;
using game::WorldObject;

// Tile size in pixels. The worlds and the player's pixel position must use the same value.
constexpr int kT = 48;
// Colour of the banners that placing puts up, for success and refusal alike.
constexpr std::uint32_t kInfo = 0xffffe650u;

constexpr char const* kWaterOnly = "Nur im Wasser platzierbar!";
constexpr char const* kOccupied = "Dieses Feld ist belegt!";
constexpr char const* kShore = "Muss am Ufer platziert werden!";
constexpr char const* kNotFree = "Dieses Feld ist nicht frei!";
constexpr char const* kPen = "Das Gehege passt hier nicht!";
constexpr char const* kTrapped = "Du würdest eingesperrt werden!";

using Banners = std::vector<std::pair<std::string, std::uint32_t>>;

// Both corners belong to the rectangle, so 20 to 24 is five tiles wide.
void fill(World& w, int x0, int y0, int x1, int y1, TileType t) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) w.ground.setTile(x, y, t);
}

// ---- The check, one fixture world per line ------------------------------------

// A 32 x 32 grass world, the player on (10, 10); each line changes it and
// checks one anchor.
struct CheckLine {
    char const* what;
    // The returned pointer belongs to the world passed in and is valid only as long as that world.
    // Null means that a new object is being placed.
    std::function<WorldObject*(World&)> setUp;  // returns the object being moved, or null
    ObjectType type;
    int x, y;
    // Compared with the whole message, so a line also shows which rule spoke first when several
    // would fail.
    char const* refusal;  // null: the check passes
};

// Lines are independent: the loop at the end makes a new world for each, lets the line change it,
// and then asks about one anchor. To cover a new rule, add a line whose earlier rules pass, or one
// that breaks two rules to fix their order.
TEST(BuildingCheckTest, TheFirstFailingRuleWinsAndLeavesItsText) {
    auto none = [](World&) -> WorldObject* { return nullptr; };
    // Everything water except a row of `tiles` grass tiles from the player east.
    auto corridor = [](int tiles) {
        // The count is captured by value because the inner function runs later, when the call to
        // corridor has long returned.
        return [tiles](World& w) -> WorldObject* {
            fill(w, 0, 0, 31, 31, TileType::Water);
            // The player's own tile is the first of the row: 21 tiles run from x 10 to 30, so a
            // bench on 30 leaves 20, and with 20 tiles a bench on 29 leaves 19.
            fill(w, 10, 10, 10 + tiles - 1, 10, TileType::Grass);
            return nullptr;
        };
    };
    CheckLine const lines[] = {
        // Fish traps: water, free, and walkable ground beside the anchor.
        {"a trap on grass", none, ObjectType::FISH_TRAP_SALMON, 12, 10, kWaterOnly},
        {"a trap off the map", none, ObjectType::FISH_TRAP_CRAB, -1, 10, kWaterOnly},
        {"a trap on a taken water tile",
         [](World& w) -> WorldObject* {
             fill(w, 20, 20, 24, 24, TileType::Water);
             // The tile is also surrounded by water, so the shore rule would refuse it too. The
             // answer kOccupied shows that the taken tile is checked first; the next line has the
             // same anchor without the trap and gets kShore.
             w.objects.add(ObjectType::FISH_TRAP_SALMON, 22, 22);
             return nullptr;
         },
         ObjectType::FISH_TRAP_CRAB, 22, 22, kOccupied},
        {"a trap amid water",
         [](World& w) -> WorldObject* {
             fill(w, 20, 20, 24, 24, TileType::Water);
             return nullptr;
         },
         ObjectType::FISH_TRAP_SALMON, 22, 22, kShore},
        {"a trap at the shore",
         [](World& w) -> WorldObject* {
             // The anchor (22, 20) is in the pool's top row, with grass directly above it at (22,
             // 19).
             fill(w, 20, 20, 24, 24, TileType::Water);
             return nullptr;
         },
         ObjectType::FISH_TRAP_SALMON, 22, 20, nullptr},
        {"a trap beside ground, the player shut in (no flood fill for traps)",
         [](World& w) -> WorldObject* {
             fill(w, 0, 0, 31, 31, TileType::Water);
             // The player can reach just two tiles, far fewer than the 20 asked of other kinds.
             // The trap still passes because (11, 10) beside it is walkable.
             fill(w, 10, 10, 11, 10, TileType::Grass);
             return nullptr;
         },
         ObjectType::FISH_TRAP_CRAB, 12, 10, nullptr},
        {"the trap being moved stays where it is",
         [](World& w) -> WorldObject* {
             fill(w, 20, 20, 24, 24, TileType::Water);
             // Returning the trap marks it as the object being moved, so its own tile doesn't
             // count as taken.
             return w.objects.add(ObjectType::FISH_TRAP_SALMON, 22, 20);
         },
         ObjectType::FISH_TRAP_SALMON, 22, 20, nullptr},

        // Other kinds: walkable before free, then the pen strip, then room.
        {"a bench on water", [](World& w) -> WorldObject* { w.ground.setTile(13, 10, TileType::Water); return nullptr; },
         ObjectType::WORKBENCH, 13, 10, kNotFree},
        {"a bench on a rock", [](World& w) -> WorldObject* { w.objects.add(ObjectType::ROCK, 13, 10); return nullptr; },
         ObjectType::WORKBENCH, 13, 10, kNotFree},
        {"a bench on a flower",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::FLOWER_RED, 13, 10); return nullptr; },
         ObjectType::WORKBENCH, 13, 10, kOccupied},
        {"a bench on grass", none, ObjectType::WORKBENCH, 13, 10, nullptr},
        {"a bench off the map", none, ObjectType::WORKBENCH, 32, 10, kNotFree},
        {"the teleporter moved onto its own tile (it blocks no walking)",
         [](World& w) -> WorldObject* { return w.objects.add(ObjectType::TELEPORTER, 14, 14); },
         ObjectType::TELEPORTER, 14, 14, nullptr},
        {"another teleporter on that tile",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TELEPORTER, 14, 14); return nullptr; },
         ObjectType::TELEPORTER, 14, 14, kOccupied},
        {"a house moved by one tile (it blocks its own tiles)",
         [](World& w) -> WorldObject* { return w.objects.add(ObjectType::HOUSE, 14, 6); },
         ObjectType::HOUSE, 15, 6, kNotFree},
        {"a house moved clear of itself",
         [](World& w) -> WorldObject* { return w.objects.add(ObjectType::HOUSE, 14, 6); },
         ObjectType::HOUSE, 18, 6, nullptr},
        {"a fruit tree's third row on water",
         [](World& w) -> WorldObject* { w.ground.setTile(15, 16, TileType::Water); return nullptr; },
         ObjectType::FRUIT_TREE_APPLE, 14, 14, kNotFree},
        {"a fruit tree below that water", [](World& w) -> WorldObject* { w.ground.setTile(15, 16, TileType::Water); return nullptr; },
         ObjectType::FRUIT_TREE_APPLE, 14, 17, nullptr},

        // The 5 x 5 strip below a pen building: columns x-1..x+3, rows y+3..y+7.
        {"a tree at the strip's top left",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TREE, 13, 17); return nullptr; },
         ObjectType::COW_BARN, 14, 14, kPen},
        {"a tree at its bottom right",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TREE, 17, 21); return nullptr; },
         ObjectType::PIG_BARN, 14, 14, kPen},
        {"a flower in it (taken, though walkable)",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::FLOWER_RED, 15, 19); return nullptr; },
         ObjectType::SHEEP_PEN, 14, 14, kPen},
        {"water in it", [](World& w) -> WorldObject* { w.ground.setTile(16, 20, TileType::Water); return nullptr; },
         ObjectType::HORSE_STABLE, 14, 14, kPen},
        {"a tree left of the strip",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TREE, 12, 17); return nullptr; },
         ObjectType::COW_BARN, 14, 14, nullptr},
        {"a tree below the strip",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TREE, 15, 22); return nullptr; },
         ObjectType::COW_BARN, 14, 14, nullptr},
        {"a tree below a coop (no pen)",
         [](World& w) -> WorldObject* { w.objects.add(ObjectType::TREE, 14, 16); return nullptr; },
         ObjectType::CHICKEN_COOP, 14, 14, nullptr},
        {"a tree in the barn itself and in its strip: the footprint first",
         [](World& w) -> WorldObject* {
             // The barn covers (14, 14) to (16, 16), so the first tree stands in the building and
             // the second in the strip that starts at row 17. Either alone would refuse it; the
             // footprint's text must win.
             w.objects.add(ObjectType::TREE, 15, 15);
             w.objects.add(ObjectType::TREE, 15, 18);
             return nullptr;
         },
         ObjectType::COW_BARN, 14, 14, kNotFree},

        // Room around the player: 20 tiles reached pass, 19 fail.
        {"a bench closing a corridor of 21 down to 20", corridor(21), ObjectType::WORKBENCH, 30, 10, nullptr},
        {"a bench closing a corridor of 20 down to 19", corridor(20), ObjectType::WORKBENCH, 29, 10, kTrapped},
        {"a house round the player", none, ObjectType::HOUSE, 9, 9, kTrapped},
        {"a barn whose pen strip cuts the player off from the rest",
         [](World& w) -> WorldObject* {
             fill(w, 0, 0, 31, 31, TileType::Water);
             // The grass is 5 x 12 tiles. The barn takes rows 1 to 3 and its strip rows 4 to 8,
             // leaving rows 9 to 11 around the player, 15 tiles. If the fill could cross the strip
             // it would reach 51 and pass.
             fill(w, 8, 0, 12, 11, TileType::Grass);  // 15 tiles below the strip
             return nullptr;
         },
         ObjectType::COW_BARN, 9, 1, kTrapped},
        {"the moved object still blocks its old tiles for the fill",
         [](World& w) -> WorldObject* {
             fill(w, 0, 0, 31, 31, TileType::Water);
             fill(w, 10, 10, 31, 10, TileType::Grass);
             // With its old tile at 14 still blocked the player reaches only 10 to 13, four tiles.
             // If the fill treated that tile as free, it would count 10 to 29, which is 20 and
             // would pass.
             return w.objects.add(ObjectType::WORKBENCH, 14, 10);
         },
         ObjectType::WORKBENCH, 30, 10, kTrapped},
    };

    for (CheckLine const& line : lines) {
        World world(32, 32, kT, World::BareGround{});
        // The set-up runs on the new world before the check, and the object it returns stays in
        // that world.
        WorldObject const* moved = line.setUp(world);
        // The last two arguments are the player's tile, from which the room is counted. The
        // corridors above are laid out around (10, 10).
        game::PlacementCheck const check = game::checkCanPlace(world, line.type, moved, line.x, line.y, 10, 10);
        EXPECT_EQ(check.ok, line.refusal == nullptr) << line.what;
        // A check that passes leaves an empty message, not an old or general one.
        EXPECT_EQ(check.message, line.refusal ? line.refusal : "") << line.what;
    }
}

TEST(BuildingCheckTest, FootprintsAndTurns) {
    struct Size {
        ObjectType type;
        int w, h;
    };
    // Sizes in tiles, width before height. The fruit tree is the one shape here that isn't square,
    // so it would expose swapped sides.
    for (Size s : {Size{ObjectType::COW_BARN, 3, 3}, Size{ObjectType::HOUSE, 3, 3}, Size{ObjectType::WINDMILL, 3, 3},
                   Size{ObjectType::HORSE_STABLE, 3, 3}, Size{ObjectType::CHICKEN_COOP, 2, 2},
                   Size{ObjectType::ROASTERY, 2, 2}, Size{ObjectType::BEE_HIVE, 2, 2},
                   Size{ObjectType::FRUIT_TREE_PLUM, 2, 3}, Size{ObjectType::WORKBENCH, 1, 1},
                   Size{ObjectType::HUT, 1, 1}, Size{ObjectType::TELEPORTER, 1, 1}}) {
        game::PlacementFootprint const f = game::placementFootprint(s.type);
        EXPECT_EQ(f.w, s.w) << static_cast<int>(s.type);
        EXPECT_EQ(f.h, s.h) << static_cast<int>(s.type);
    }
    // These four kinds are the ones the strip rule in the check above applies to. The coop stands
    // for a building that holds animals but has no strip.
    for (ObjectType t : {ObjectType::COW_BARN, ObjectType::PIG_BARN, ObjectType::SHEEP_PEN, ObjectType::HORSE_STABLE})
        EXPECT_TRUE(game::hasEnclosure(t));
    EXPECT_FALSE(game::hasEnclosure(ObjectType::CHICKEN_COOP));

    // Corners connect as their glyphs show (┘ 2, └ 3, ┌ 0, ┐ 1); straight
    // pieces and gates run across (0) or along (1).
    EXPECT_EQ(game::rotationCount(ObjectType::FENCE_CORNER), 4);
    EXPECT_EQ(game::rotationCount(ObjectType::FENCE), 2);
    EXPECT_EQ(game::rotationCount(ObjectType::GATE), 2);
    // A kind that can't be turned reports one rotation and not zero.
    EXPECT_EQ(game::rotationCount(ObjectType::CHEST), 1);
    std::vector<int> corners;
    // The turn is an index into the selector's order and the connection is what the piece stores,
    // so the two must not be mixed up: turn 0 of a corner stores 2.
    for (int r = 0; r < 4; ++r) corners.push_back(game::rotationConnection(ObjectType::FENCE_CORNER, r));
    EXPECT_EQ(corners, (std::vector<int>{2, 3, 0, 1}));
    for (ObjectType t : {ObjectType::FENCE, ObjectType::GATE}) {
        EXPECT_EQ(game::rotationConnection(t, 0), 0);
        EXPECT_EQ(game::rotationConnection(t, 1), 1);
    }
}

// ---- Placing ------------------------------------------------------------------

// A grass world of 32 x 32 tiles with the player on (10, 10), an empty
// backpack and slot 0 in hand.
struct PlaceBuildingTest : ::testing::Test {
    // The model is given a directory made for the test, so the tests don't share files through it.
    game::GameModel model{testsupport::makeTempDir("building")};
    // Kept in the fixture because place passes its address. It starts empty, which makes an object
    // free until a test sets a price.
    std::map<ItemType, int> cost;

    void SetUp() override {
        // The reset runs first so that the world, tile size and backpack set below have the last
        // word.
        model.resetWorld();
        model.tileSize = kT;
        model.world = std::make_unique<World>(32, 32, kT, World::BareGround{});
        model.player->inventory.clear();
        model.player->activeSlot = 0;
        // Tile and pixel position are set together, because stepping out of a wall is checked on
        // both.
        placePlayer(10, 10);
        model.hud.banners.clear();
    }
    World& world() { return *model.world; }
    game::Player& player() { return *model.player; }
    // Pixels are the tile times the tile size. Setting just the tile would leave the two positions
    // contradicting each other.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
    }
    // Without the last two arguments this builds a new object in its first turn. Passing an object
    // moves that one instead.
    game::PlacementResult place(ObjectType type, int x, int y, WorldObject* moved = nullptr, int rotation = 0) {
        return game::placeBuilding(model, {type, &cost, moved, rotation}, x, y);
    }
    // Copies text and colour in order, so that a test can compare the whole list and notice an
    // extra banner as well as a missing one.
    Banners banners() const {
        Banners out;
        for (auto const& b : model.hud.banners) out.emplace_back(b.text, b.colour);
        return out;
    }
    std::size_t countOf(ObjectType type) const {
        std::size_t n = 0;
        // The comparison adds 1 or 0 to the count.
        for (auto const& o : model.world->objects.all()) n += o->type == type;
        return n;
    }
};

// Follows one paid building from the request to the model: the object stands on its anchor, the
// price is gone from the backpack, one sound and one banner are given, and the selection leaves
// the slot in hand.
TEST_F(PlaceBuildingTest, ANewObjectIsBuiltPaidForAndTheSelectionMovesOff) {
    cost = {{ItemType::WOOD, 5}, {ItemType::STONE, 3}};
    player().addItem(ItemType::WOOD, 12);
    player().addItem(ItemType::STONE, 3);

    game::PlacementResult const r = place(ObjectType::CHEST, 14, 12);
    EXPECT_EQ(r.end, PlacementEnd::Done);
    EXPECT_EQ(testsupport::soundNames(r.outcome), std::vector<std::string>{"item_place"});
    EXPECT_EQ(banners(), (Banners{{"Gebaut!", kInfo}}));
    WorldObject const* chest = world().objects.objectAt(14, 12);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->type, ObjectType::CHEST);
    // 12 - 5 leaves 7 wood, and 3 - 3 leaves no stone, so a price equal to the stock can be paid.
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 7);
    EXPECT_EQ(player().itemCount(ItemType::STONE), 0);
    EXPECT_EQ(player().activeSlot, 1) << "off slot 0 to slot 1";

    // Any slot but 0 would do. The rule is a choice between two targets: from slot 0 to slot 1,
    // and from elsewhere to slot 0.
    player().activeSlot = 5;
    place(ObjectType::CHEST, 16, 12);
    EXPECT_EQ(player().activeSlot, 0) << "off any other slot to slot 0";
}

TEST_F(PlaceBuildingTest, ASprinklerNeedsAWellWithinTenTiles) {
    // Distance is counted as steps across plus steps down, and 10 itself is still allowed.
    world().objects.add(ObjectType::WELL, 20, 20);

    game::PlacementResult r = place(ObjectType::COPPER_SPRINKLER, 14, 15);  // 6 + 5 = 11 away
    // StaysOpen lets the player try another tile with the same selection, so there is no sound, no
    // object and no change of slot.
    EXPECT_EQ(r.end, PlacementEnd::StaysOpen);
    EXPECT_TRUE(testsupport::soundNames(r.outcome).empty());
    EXPECT_EQ(banners(), (Banners{{"Kein Brunnen in der Nähe! (höchstens 10 Felder)", kInfo}}));
    EXPECT_EQ(countOf(ObjectType::COPPER_SPRINKLER), 0u);
    EXPECT_EQ(player().activeSlot, 0);

    model.hud.banners.clear();
    // Six across and four down make exactly 10.
    r = place(ObjectType::COPPER_SPRINKLER, 14, 16);  // 10 away
    EXPECT_EQ(r.end, PlacementEnd::Done);
    EXPECT_EQ(banners(), (Banners{{"Gebaut!", kInfo}}));
    EXPECT_EQ(countOf(ObjectType::COPPER_SPRINKLER), 1u);
    // Watering is looked up on a neighbouring tile, not on the sprinkler's own, right after
    // placing and without a day passing.
    EXPECT_TRUE(world().objects.isSprinkled(15, 16)) << "the new sprinkler waters at once";
}

TEST_F(PlaceBuildingTest, ATeleporterIsRefusedOnceTwoStand) {
    // The limit counts the teleporters standing in the world, whoever put them there, so this one
    // leaves room for just one more.
    world().objects.add(ObjectType::TELEPORTER, 3, 3);  // the village's
    EXPECT_EQ(place(ObjectType::TELEPORTER, 14, 12).end, PlacementEnd::Done);
    EXPECT_EQ(countOf(ObjectType::TELEPORTER), 2u);

    model.hud.banners.clear();
    // The price is set only now, together with stock that would cover it, so that the refusal can
    // be seen to come before payment.
    cost = {{ItemType::WOOD, 1}};
    player().addItem(ItemType::WOOD, 1);
    game::PlacementResult const r = place(ObjectType::TELEPORTER, 18, 12);
    // Refused is a different end from the sprinkler's StaysOpen: another tile would not help here,
    // since the limit holds for the whole world.
    EXPECT_EQ(r.end, PlacementEnd::Refused);
    EXPECT_TRUE(testsupport::soundNames(r.outcome).empty());
    EXPECT_EQ(banners(), (Banners{{"Du hast bereits einen Teleporter platziert!", kInfo}}));
    EXPECT_EQ(countOf(ObjectType::TELEPORTER), 2u);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 1) << "nothing paid";
}

// Moving must keep the same object, with its id and its contents, and only change where it stands.
// Unlike a new barn, a moved one has no building time.
TEST_F(PlaceBuildingTest, AMovedBarnIsFinishedAndKeepsEverythingItHolds) {
    WorldObject* barn = world().objects.add(ObjectType::COW_BARN, 4, 4);
    // Confirms that a barn just added is still under construction; otherwise the zero days after
    // the move would prove nothing.
    ASSERT_GT(barn->constructionDaysLeft, 0);
    barn->cows.resize(3);
    // The values are unusual on purpose of comparison: a barn rebuilt at the new place would be
    // unlikely to hold them.
    barn->milkStored = 12;
    barn->buildingHealth = 77;
    barn->pen.level = 4;
    std::uint64_t const id = barn->id();
    // (5, 5) is the middle of the 3 x 3 footprint at (4, 4). It is checked before the move so that
    // finding it free afterwards has a meaning.
    ASSERT_FALSE(world().ground.isWalkable(5, 5, false, false));

    game::PlacementResult const r = place(ObjectType::COW_BARN, 20, 4, barn);
    EXPECT_EQ(r.end, PlacementEnd::Done);
    EXPECT_EQ(banners(), (Banners{{"Umgesetzt!", kInfo}}));
    EXPECT_EQ(testsupport::soundNames(r.outcome), std::vector<std::string>{"item_place"});
    ASSERT_EQ(world().objects.all().size(), 1u) << "moved, not copied";
    // The id still leads to the same address, so pointers held to the barn stay valid through a
    // move.
    EXPECT_EQ(world().objects.byId(id), barn);
    EXPECT_EQ(barn->x(), 20);
    EXPECT_EQ(barn->y(), 4);
    EXPECT_EQ(barn->constructionDaysLeft, 0);
    EXPECT_TRUE(barn->isConstructed());
    EXPECT_EQ(barn->cows.size(), 3u);
    EXPECT_EQ(barn->milkStored, 12);
    EXPECT_EQ(barn->buildingHealth, 77);
    EXPECT_EQ(barn->pen.level, 4);
    EXPECT_TRUE(world().ground.isWalkable(5, 5, false, false)) << "the old tiles are free";
    // The middle of the new footprint, (20 + 1, 4 + 1), is blocked now, so both the ground and the
    // object lookup have followed the move.
    EXPECT_FALSE(world().ground.isWalkable(21, 5, false, false));
    EXPECT_EQ(world().objects.objectAt(20, 4), barn);
}

TEST_F(PlaceBuildingTest, AMovedPieceKeepsItsContentsAndConnection) {
    WorldObject* chest = world().objects.add(ObjectType::CHEST, 4, 4);
    chest->storage[ItemType::WOOD] = 40;
    WorldObject* fence = world().objects.add(ObjectType::FENCE_CORNER, 6, 4);
    // For a new corner, turn 0 would store connection 2. Starting from 3 makes it visible if the
    // move applied the turn passed below.
    fence->fenceDir = 3;
    fence->buildingHealth = 50;

    place(ObjectType::CHEST, 20, 20, chest);
    place(ObjectType::FENCE_CORNER, 22, 20, fence, 0);  // the turn is for new pieces only
    EXPECT_EQ(chest->storage.at(ItemType::WOOD), 40);
    EXPECT_EQ(fence->fenceDir, 3);
    EXPECT_EQ(fence->buildingHealth, 50);
    EXPECT_EQ(world().objects.objectAt(22, 20), fence);
}

TEST_F(PlaceBuildingTest, NewFencePiecesStandAsTurnedAndRepeatWhilePaid) {
    // Empty cost: every piece leaves the mode waiting for the next one.
    struct Piece {
        ObjectType type;
        int rotation, connection;
    };
    // Pieces are set two tiles apart, so no piece takes the tile of another.
    int x = 14;
    for (Piece p : {Piece{ObjectType::FENCE_CORNER, 0, 2}, Piece{ObjectType::FENCE_CORNER, 1, 3},
                    Piece{ObjectType::FENCE_CORNER, 2, 0}, Piece{ObjectType::FENCE_CORNER, 3, 1},
                    Piece{ObjectType::FENCE, 1, 1}, Piece{ObjectType::GATE, 0, 0}, Piece{ObjectType::GATE, 1, 1}}) {
        // NextPiece tells the caller to stay in the mode. It is given after each fence, corner and
        // gate here because an empty price can be paid again and again.
        EXPECT_EQ(place(p.type, x, 14, nullptr, p.rotation).end, PlacementEnd::NextPiece);
        WorldObject const* piece = world().objects.objectAt(x, 14);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->type, p.type);
        // The stored connection, not the turn, is compared: corner turn 0 gives 2, while gate turn
        // 0 gives 0.
        EXPECT_EQ(piece->fenceDir, p.connection) << static_cast<int>(p.type) << " turn " << p.rotation;
        x += 2;
    }
    EXPECT_EQ(player().activeSlot, 0) << "the selection stays while pieces follow";

    // Paid pieces repeat while another can be paid, then the mode closes.
    cost = {{ItemType::FENCE, 1}};
    // Two fences in stock: after the first piece one is left and pays for another, so the mode
    // goes on. After the second none is left, so the end is Done.
    player().addItem(ItemType::FENCE, 2);
    EXPECT_EQ(place(ObjectType::FENCE, 14, 18).end, PlacementEnd::NextPiece);
    EXPECT_EQ(place(ObjectType::FENCE, 16, 18).end, PlacementEnd::Done);
    EXPECT_EQ(player().itemCount(ItemType::FENCE), 0);
    // The selection moves only now, with Done; the free pieces before left it on slot 0.
    EXPECT_EQ(player().activeSlot, 1);
}

// The house covers (9, 7) to (11, 9). A player inside looks for a free neighbouring tile, the four
// sides before the four diagonals, and is put there in both tile and pixel position.
TEST_F(PlaceBuildingTest, APlayerInTheNewFootprintStepsOutSidesFirst) {
    struct Case {
        char const* what;
        int px, py;  // the player, inside the house to come at (9, 7)
        int toX, toY;
        // Rocks block the neighbouring tiles that would be chosen earlier. In the sixth case (8,
        // 8) to the south-west is free as well, so the result (10, 6) shows that north-east is
        // tried before it.
        std::vector<std::pair<int, int>> rocks;  // in the way
    };
    Case const cases[] = {
        {"top edge: north", 10, 7, 10, 6, {}},
        {"bottom edge: south, north being the house", 10, 9, 10, 10, {}},
        {"left edge: west", 9, 8, 8, 8, {}},
        {"right edge: east", 11, 8, 12, 8, {}},
        {"top left corner, north blocked: west", 9, 7, 8, 7, {{9, 6}}},
        {"top left corner, north, west and north-west blocked: north-east", 9, 7, 10, 6, {{9, 6}, {8, 7}, {8, 6}}},
        {"bottom right corner, only south-east free", 11, 9, 12, 10, {{11, 10}, {12, 9}, {10, 10}, {12, 8}}},
    };
    for (Case const& c : cases) {
        // Clears the house and rocks of the previous case. The player is set only after that, and
        // before the house comes down on that tile.
        world().objects.clear();
        for (auto [x, y] : c.rocks) world().objects.add(ObjectType::ROCK, x, y);
        placePlayer(c.px, c.py);
        place(ObjectType::HOUSE, 9, 7);
        EXPECT_EQ(player().tileX, c.toX) << c.what;
        EXPECT_EQ(player().tileY, c.toY) << c.what;
        EXPECT_EQ(player().pixelX, static_cast<float>(c.toX * kT)) << c.what;
        EXPECT_EQ(player().pixelY, static_cast<float>(c.toY * kT)) << c.what;
    }

    // The middle of a house has only house around it: the player stays.
    world().objects.clear();
    // The search goes just one tile far: all eight neighbours of (10, 8) belong to the house, so
    // there is nowhere to step to.
    placePlayer(10, 8);
    place(ObjectType::HOUSE, 9, 7);
    EXPECT_EQ(player().tileX, 10);
    EXPECT_EQ(player().tileY, 8);

    // Outside the footprint nobody moves.
    world().objects.clear();
    // (12, 7) touches the house's right edge at 11 without lying in it, the closest a player can
    // be without being moved.
    placePlayer(12, 7);
    place(ObjectType::HOUSE, 9, 7);
    EXPECT_EQ(player().tileX, 12);
}

TEST_F(PlaceBuildingTest, AnUnplacedItemFromStockGoesBackIntoTheBackpack) {
    game::returnUnplacedItem(model, ObjectType::CHICKEN_COOP);
    EXPECT_EQ(player().itemCount(ItemType::BUILDING_CHICKEN_COOP), 1);
    // The number of entries is compared, so even an entry with a count of zero for the tree would
    // be noticed.
    std::size_t const kinds = player().inventory.size();
    game::returnUnplacedItem(model, ObjectType::TREE);
    EXPECT_EQ(player().inventory.size(), kinds) << "a tree has no building item";
}

}  // namespace
