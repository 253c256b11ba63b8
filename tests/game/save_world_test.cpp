// The world's entries of a save slot: mine cooldowns, docks, roaming animals,
// farm plots and the object records, as written and as read back (short
// records, bad numbers, places off the map), the village objects a load
// keeps, a world of every kind the player can own through a save and a
// load, and a damaged slot.
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/day_change.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/save_test_game.h"
#include "game/save_world.h"
#include "game/world/roaming_animals.h"
#include "game/world/store_caps.h"
#include "game/world/world.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::kNoItem;
using game::ObjectType;
using game::WorldObject;
using platform::Prefs;
using savetest::Game;

// Edge length of a tile in pixels. The roaming animal test multiplies by it: a cow on column 7
// must stand at pixel 7 * 48 = 336.
constexpr int kTile = 48;

// A bare 240 x 240 world, a player, and slot 0 of a store in memory.
struct Slot {
    // The members are built in this order and share one lifetime, so a test can write, change the
    // store and read again on the same Slot without setting anything up anew.
    Prefs store{testsupport::makeTempDir("slot") + "/never-written.txt", Prefs::PLAIN};
    game::World world{240, 240, kTile, game::World::BareGround{}};
    game::Player player{13, 8};

    // Puts each value under slot 0's prefix and then reads the whole slot. Nothing is cleared
    // first, so entries left by an earlier read() or written() are read again unless the map
    // replaces them. The SlotReader is a temporary and its count of left-out records goes with it;
    // tests that need the count make a reader of their own.
    void read(std::map<std::string, std::string> const& entries) {
        for (auto const& [entry, value] : entries) store.putString("s0_" + entry, value);
        game::readWorldEntries(game::SlotReader(store, 0), world, player);
    }
    // Writes the full set of world entries and hands back one of them. The other entries stay in
    // the store as well, where a later read() finds them. The fallback "?" tells an entry that was
    // never written from one written as an empty string.
    std::string written(std::string const& entry) {
        game::SlotWriter writer(store, 0);
        game::writeWorldEntries(writer, world, player);
        return store.getString("s0_" + entry, "?");
    }
    // Borrowed pointers in list order. The world owns the objects, so a pointer to an object that
    // the next load drops must not be used after that load.
    std::vector<WorldObject*> objects() const {
        std::vector<WorldObject*> out;
        for (auto const& o : world.objects.all()) out.push_back(o.get());
        return out;
    }
};

TEST(SaveWorldTest, MineCooldownsAreWrittenInKeyOrderAndReadAsWholeSecondsAtTheLastColon) {
    Slot s;
    // Given with key 2 first; the entry still comes out with key 0 in front.
    s.player.mineCooldowns = {{2, 3.0f}, {0, 12.5f}};
    EXPECT_EQ(s.written("mine_cooldowns"), "0:12.500000|2:3.000000");

    // Key 1 occurs three times and the last one counts: 99999999 is more than a day, so its 0
    // replaces the 45 and the 10 read before it. The 7 under key 0 is 7.5 with the fraction
    // dropped, from a record cut at its last colon. The "3" without a colon gives no entry.
    s.read({{"mine_cooldowns", "1:45.750000|1:10.000000|3||0:b:7.5|2:-2|1:99999999|3:5|-1:5|a:b:7.5"}});
    std::map<int, float> const expected = {{0, 7.0f}, {1, 0.0f}, {2, 0.0f}};
    EXPECT_EQ(s.player.mineCooldowns, expected) << "negative and beyond a day read as 0";
    // A second pass over the same store, with a named reader, because the count lives in the
    // reader. It starts from zero, so the 3 covers this pass alone.
    game::SlotReader const reader(s.store, 0);
    game::readWorldEntries(reader, s.world, s.player);
    EXPECT_EQ(reader.leftOut(), 3u) << "keys of no mine kind";

    // An empty entry is not the same as nothing to do: the cooldowns left by the reads above must
    // be gone.
    s.read({{"mine_cooldowns", ""}});
    EXPECT_TRUE(s.player.mineCooldowns.empty());
}

TEST(SaveWorldTest, DocksAreLaidAgainAndKeepTheirCountThroughAnotherRound) {
    Slot s;
    // A dock known only to the world before the load. It must not be in the list afterwards, which
    // shows that reading replaces the list instead of adding to it.
    s.world.ground.bridgeTiles = {{1, 1}};
    // "5" has no row and is dropped. With 240 columns and rows numbered from 0, column 300, column
    // -1 and row 240 lie outside; 240 is the first row past the edge. The repeated 5,9 is kept
    // twice, so the list may hold duplicates.
    s.read({{"docks", "5,9|5,9|5|300,9|-1,9|9,240|7,x"}});
    EXPECT_EQ(s.world.ground.tileAt(5, 9), game::TileType::Bridge);
    EXPECT_EQ(s.world.ground.tileAt(7, 0), game::TileType::Bridge) << "a row that does not parse is row 0";
    std::vector<std::pair<int, int>> const laid = {{5, 9}, {5, 9}, {7, 0}};
    EXPECT_EQ(s.world.ground.bridgeTiles, laid) << "off the map dropped; the list is replaced";

    // The row that did not parse is now written as a plain 0, so the second round reads the same
    // three docks from a text without bad numbers.
    std::string const text = s.written("docks");
    EXPECT_EQ(text, "5,9|5,9|7,0");
    s.read({{"docks", text}});
    EXPECT_EQ(s.world.ground.bridgeTiles, laid);
}

TEST(SaveWorldTest, RoamingChickensCowsAndSheepAreWrittenByTileAndReadBackKept) {
    Slot s;
    // The last argument makes the hen tame. Her record holds colour, column, row, level and
    // experience, which gives WHITE,12,40,3,17 below.
    game::Chicken hen(12, 40, game::ChickenColor::WHITE, s.world.surroundings(), true);
    hen.level = 3;
    hen.xp = 17;
    s.world.herd.roamingChickens.push_back(hen);
    s.world.herd.roamingCows.emplace_back(50, 61, s.world.surroundings());
    s.world.herd.roamingSheep.emplace_back(50, 61, s.world.surroundings());
    EXPECT_EQ(s.written("roaming_chickens"), "WHITE,12,40,3,17");
    // A new cow is written with level 1 and no experience, the same values that a record with only
    // a tile is read back with.
    EXPECT_EQ(s.written("roaming_cows"), "50,61,1,0");
    EXPECT_EQ(s.written("roaming_sheep"), "50,61,1,0");

    // Roaming animals are split at semicolons, not at bars. Of the six chickens WHITE,4 is too
    // short, and RED,240,3 and RED,3,-1 are off the map, which leaves three. The unknown colour
    // PURPLE does not cost the record its place: it is read as WHITE and keeps its level 2.
    s.read({{"roaming_chickens", "GOLDEN,4,4;PURPLE,4,4,2,0;WHITE,4;RED,240,3;RED,3,-1;BLACK,5,5,99,-4"},
            {"roaming_cows", "7,8;7,8,5,5;7;2147483647,8;-1,0"},
            {"roaming_sheep", "9,9;0,240"}});
    ASSERT_EQ(s.world.herd.roamingChickens.size(), 3u);
    // GOLDEN,4,4 ends after the tile, so level and experience must come from the defaults 1 and 0.
    game::Chicken const& rooster = s.world.herd.roamingChickens[0];
    EXPECT_EQ(rooster.color, game::ChickenColor::GOLDEN);
    EXPECT_EQ(rooster.tileX(), 4);
    EXPECT_EQ(rooster.tileY(), 4);
    EXPECT_EQ(rooster.level, 1);
    EXPECT_EQ(rooster.xp, 0);
    EXPECT_TRUE(rooster.tame);
    EXPECT_LT(rooster.lifetime, 0.0f) << "a kept rooster never runs away";
    EXPECT_EQ(s.world.herd.roamingChickens[1].color, game::ChickenColor::WHITE);
    EXPECT_EQ(s.world.herd.roamingChickens[1].level, 2);
    // A level out of range falls back to 1 and is not cut down to 20. The -4 in the same record
    // becomes 0 experience.
    EXPECT_EQ(s.world.herd.roamingChickens[2].level, 1) << "level 99 is beyond a chicken's 20";
    EXPECT_EQ(s.world.herd.roamingChickens[2].xp, 0);

    // "7" is too short, and columns 2147483647 and -1 are off the map. The two records for (7, 8)
    // both stay, since roaming animals may share a tile; the surplus 5,5 on the second does no
    // harm.
    ASSERT_EQ(s.world.herd.roamingCows.size(), 2u);
    for (game::RoamingCow const& cow : s.world.herd.roamingCows) {
        EXPECT_EQ(cow.tileX, 7);
        EXPECT_EQ(cow.tileY, 8);
        // The record holds only the tile, so the pixel position has to be derived from it: 7 * 48
        // = 336.
        EXPECT_EQ(cow.pixelX, 7.0f * kTile);
    }
    ASSERT_EQ(s.world.herd.roamingSheep.size(), 1u);
    EXPECT_EQ(s.world.herd.roamingSheep[0].tileX, 9);
}

TEST(SaveWorldTest, FarmPlotsAreWrittenInKeyOrderAndReadAfterTheObjects) {
    Slot s;
    game::FarmTile wheat;
    wheat.state = game::FarmState::GROWING;
    wheat.crop = ItemType::SEED_WHEAT;
    wheat.growDays = 4;
    wheat.daysLeft = 2;
    wheat.waterDays = 3;
    s.world.farmTiles[game::tileKey(14, 6)] = wheat;
    // A plot with nothing set, added after the wheat but written before it because its column 2 is
    // lower than 14. It also fixes the written defaults: state NONE, crop null, 3 days to grow and
    // two zeros.
    s.world.farmTiles[game::tileKey(2, 9)] = game::FarmTile{};
    EXPECT_EQ(s.written("farm_data"), "2,9,NONE,null,3,0,0|14,6,GROWING,SEED_WHEAT,4,2,3");

    // A plot that is in the world but in no full record with these numbers. If the load merged
    // with what was there, its 9 days left would show at (3, 4); the 2 expected below comes from
    // the record.
    game::FarmTile stale;
    stale.daysLeft = 9;
    s.world.farmTiles[game::tileKey(3, 4)] = stale;
    // The tree is anchored at (8, 30) and also covers the tile above, so the plot at (8, 29) can
    // only be dropped if the objects are in place before the plots are read.
    s.read({{"objects", "FRUIT_TREE_APPLE,8,30,999,2,0"},
            {"farm_data",
             "3,4,TILLED,null,0,0|3,4,GROWING,CARROT_SEEDS_X,x,2,1|5,5,TILLED,null,3,0,0|5,5,GROWN,CARROT,3,0,0|"
             "8,29,TILLED,null,3,0,0|-1,4,TILLED,null,3,0,0|4,-2147483648,TILLED,null,3,0,0|240,1,TILLED,null,3,0,0|"
             "6,6,DRY,CARROT,-4,2147483647,99999999999"}});
    // The first record for (3, 4) has six of the seven fields and is dropped; the second is whole
    // and is the one checked below. With (5, 5) and (6, 6) that makes three. The wheat and the
    // empty plot written earlier in this test are gone as well.
    ASSERT_EQ(s.world.farmTiles.size(), 3u) << "short, off the map and under the fruit tree: gone";
    game::FarmTile const& carrot = s.world.farmTiles.at(game::tileKey(3, 4));
    EXPECT_EQ(carrot.state, game::FarmState::GROWING);
    // CARROT_SEEDS_X names no item, so the plot is kept without a crop. The "x" in the next field
    // falls back to the 3 days of a new plot.
    EXPECT_EQ(carrot.crop, kNoItem);
    EXPECT_EQ(carrot.growDays, 3);
    EXPECT_EQ(carrot.daysLeft, 2);
    EXPECT_EQ(carrot.waterDays, 1);
    EXPECT_EQ(s.world.farmTiles.at(game::tileKey(5, 5)).state, game::FarmState::GROWN) << "the later record stays";
    // Three kinds of bad number in one record: -4 days to grow becomes the default 3, the
    // 2147483647 days left fits an int but is out of range and becomes 0, and 99999999999 fits no
    // int and becomes 0 too.
    game::FarmTile const& bad = s.world.farmTiles.at(game::tileKey(6, 6));
    EXPECT_EQ(bad.growDays, 3);
    EXPECT_EQ(bad.daysLeft, 0);
    EXPECT_EQ(bad.waterDays, 0);
    // The record alone does not change the ground; the load has to lay the soil of the plots it
    // read, or a plot would lie unseen under grass.
    EXPECT_NE(s.world.ground.tileAt(5, 5), game::TileType::Grass) << "the ground follows the plots";
}

// ---- Object records -----------------------------------------------------------

TEST(SaveWorldTest, ObjectRecordsAreWrittenExactlyAndTheVillageKindsNever) {
    Slot s;
    game::World& w = s.world;
    // The thirteen kinds that belong to the map. AWorldOfEveryOwnableKindComesBackEqual subtracts
    // the same 13, so a change to the village kinds has to be made in both places.
    ObjectType const village[] = {
        ObjectType::SHOP_NPC,           ObjectType::QUEST_ROBOT,   ObjectType::JEWELER_NPC, ObjectType::ARCADE,
        ObjectType::SLOT_MACHINE,       ObjectType::MORRIS_MACHINE, ObjectType::BASKETBALL_MACHINE,
        ObjectType::TROPHY_STATUE,      ObjectType::JOB_BOARD,     ObjectType::WOOD_NPC,    ObjectType::COOK_NPC,
        ObjectType::ARMORER_NPC,        ObjectType::MINE_ENTRANCE,
    };
    int n = 0;
    // Row 100, columns 100, 102 and so on up to 124. None of these may turn up in the expected
    // text, although they were added before everything that does.
    for (ObjectType kind : village) w.objects.add(kind, 100 + 2 * n++, 100);

    WorldObject* chest = w.objects.add(ObjectType::CHEST, 30, 18);
    // Filled with stone first, yet written as WOOD:12/STONE:3: the contents follow the order of
    // the item types and not the order in which they were put in.
    chest->storage = {{ItemType::STONE, 3}, {ItemType::WOOD, 12}};
    WorldObject* barn = w.objects.add(ObjectType::COW_BARN, 20, 10);
    // The barn field reads days left to build, milk, pen level, experience, troughs, hay and
    // water, so these lines give barn=0:5:2:40:1:12:8.
    barn->constructionDaysLeft = 0;
    barn->milkStored = 5;
    barn->pen.level = 2;
    barn->pen.xp = 40;
    barn->pen.troughs = true;
    barn->pen.hay = 12;
    barn->pen.water = 8;
    // The cows go into the field after barn= as level, experience and age. The second cow has only
    // its age set and is written COW:1:0:2.
    barn->cows.resize(2);
    barn->cows[0].level = 3;
    barn->cows[0].xp = 10;
    barn->cows[0].ageDays = 40;
    barn->cows[1].ageDays = 2;
    WorldObject* gate = w.objects.add(ObjectType::GATE, 21, 15);
    // The gate is opened through the object list, not on the object itself. The record then has
    // the open flag first and the direction second: gate=1:1.
    w.objects.setGateOpen(*gate, true);
    gate->fenceDir = 1;
    // The 3 is the growth stage and lands in the fifth field of the record. Objects added without
    // it are written with stage 4.
    WorldObject* apple = w.objects.add(ObjectType::FRUIT_TREE_APPLE, 8, 30, 3);
    apple->fruitDaysLeft = 0;
    apple->fruitWatered = true;
    // A barn left as it was built shows the defaults: 7 days to go, pen level 1, the rest 0. An
    // empty animal list is written as "_", so the field after barn= is there even without cows.
    w.objects.add(ObjectType::COW_BARN, 40, 30);
    w.objects.add(ObjectType::FENCE, 2, 2);  // fdir 0 is not written
    WorldObject* house = w.objects.add(ObjectType::HOUSE, 50, 50);
    // Pieces are joined by "/" and their numbers by ";", which keeps them clear of the comma
    // between fields and the bar between records.
    house->furniture = {{ItemType::FURNITURE_BED, 4, 2, 1}, {ItemType::FURNITURE_LAMP, 0, 0, 0}};
    WorldObject* bag = w.objects.add(ObjectType::LOOT_BAG, 60, 61);
    bag->loot = {{ItemType::STONE, 1}, {ItemType::WOOD, 3}};
    // An empty bag gets no loot field at all; its record ends after the six common fields.
    w.objects.add(ObjectType::LOOT_BAG, 62, 61);
    // The other pen buildings write the same pen fields in their own places.
    WorldObject* pig = w.objects.add(ObjectType::PIG_BARN, 70, 10);
    pig->porkStored = 6;
    // The order is level, experience, troughs, hay, water. With 6 days left to build and 6 pork in
    // front it gives pig=6:6:3:41:1:13:9.
    pig->pen = {3, 41, true, 13, 9};
    WorldObject* sheep = w.objects.add(ObjectType::SHEEP_PEN, 80, 10);
    sheep->woolStored = 7;
    // The sheep pen has two stores, wool before milk, so its pen numbers begin one place later
    // than the pig barn's: sheep=6:7:2:4:42:0:14:10.
    sheep->sheepMilkStored = 2;
    sheep->pen = {4, 42, false, 14, 10};
    WorldObject* stable = w.objects.add(ObjectType::HORSE_STABLE, 90, 10);
    // A stable stores no goods, so the pen level follows the days left directly:
    // horse=8:5:43:1:15:11.
    stable->pen = {5, 43, true, 15, 11};
    WorldObject* wall = w.objects.add(ObjectType::WALL_BRICK, 3, 2);
    wall->fenceDir = 2;
    WorldObject* wallGate = w.objects.add(ObjectType::WALL_GATE, 4, 2);
    // A wall gate carries its direction inside gate=0:3 and gets no fdir field, unlike the brick
    // wall before it.
    wallGate->fenceDir = 3;

    // Records stand in the order the objects were added. The six common fields are kind, column,
    // row, hits left, growth stage and the triggered flag; what follows depends on the kind.
    EXPECT_EQ(s.written("objects"),
              "CHEST,30,18,2147483647,4,0,WOOD:12/STONE:3|"
              "COW_BARN,20,10,999,4,0,barn=0:5:2:40:1:12:8,COW:3:10:40/COW:1:0:2|"
              "GATE,21,15,2147483647,4,0,gate=1:1|"
              "FRUIT_TREE_APPLE,8,30,2147483647,3,0,fruit=0:1:0|"
              "COW_BARN,40,30,999,4,0,barn=7:0:1:0:0:0:0,_|"
              "FENCE,2,2,2147483647,4,0|"
              "HOUSE,50,50,999,4,0,house=2:FURNITURE_BED;4;2;1/FURNITURE_LAMP;0;0;0|"
              "LOOT_BAG,60,61,2147483647,4,0,loot=WOOD:3/STONE:1|"
              "LOOT_BAG,62,61,2147483647,4,0|"
              "PIG_BARN,70,10,2147483647,4,0,pig=6:6:3:41:1:13:9,_|"
              "SHEEP_PEN,80,10,999,4,0,sheep=6:7:2:4:42:0:14:10,_|"
              "HORSE_STABLE,90,10,999,4,0,horse=8:5:43:1:15:11,_|"
              "WALL_BRICK,3,2,2147483647,4,0,fdir=2|"
              "WALL_GATE,4,2,2147483647,4,0,gate=0:3");
}

TEST(SaveWorldTest, ALoadKeepsTheVillageObjectsFirstInTheirOrderAndAppendsTheRecords) {
    Slot s;
    // The tree and the chest are not village kinds, so the load must remove them from between the
    // two objects it keeps.
    s.world.objects.add(ObjectType::TREE, 1, 1);
    WorldObject* shop = s.world.objects.add(ObjectType::SHOP_NPC, 2, 2);
    s.world.objects.add(ObjectType::CHEST, 3, 3);
    WorldObject* mine = s.world.objects.add(ObjectType::MINE_ENTRANCE, 4, 4, 2);

    // The empty record between the two bars is skipped without ending the list.
    s.read({{"objects", "ROCK,7,7,3,4,0||SHOP_NPC,9,9,1,4,0"}});
    std::vector<WorldObject*> const objects = s.objects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0], shop) << "the same object, not a copy";
    EXPECT_EQ(objects[1], mine);
    EXPECT_EQ(mine->growthStage, 2) << "the mine keeps its kind";
    EXPECT_EQ(objects[2]->type, ObjectType::ROCK);
    EXPECT_EQ(objects[3]->type, ObjectType::SHOP_NPC) << "a village record is added beside the kept one";
    EXPECT_EQ(objects[3]->x(), 9);

    // Needed because read() clears nothing: without it the objects entry from above would still be
    // in the store and would be read a second time.
    s.store.removePrefix("s0_");
    s.read({});
    // The rock is gone, but the shop read from the record at (9, 9) stays: once loaded it counts
    // as a village object like the first one.
    ASSERT_EQ(s.objects().size(), 3u) << "a missing entry leaves only the village, the one read too";
    EXPECT_EQ(s.objects()[0], shop);
    EXPECT_EQ(s.objects()[1], mine);
}

// One record read into a bare world, and what it must give.
struct RecordCase {
    char const* record;
    // Called while the Slot that owns the objects is still alive, so the checks may follow the
    // pointers but must not keep them.
    std::function<void(std::vector<WorldObject*> const&)> check;
};

// Gives the single object of a case. When there is none, the expectation fails and a placeholder
// is returned, so the caller's chain of checks goes on without touching an empty list. It has to
// be EXPECT here, since ASSERT cannot be used in a function that returns a value.
WorldObject const& only(std::vector<WorldObject*> const& objects) {
    static WorldObject const none(ObjectType::TREE, -1, -1);
    EXPECT_EQ(objects.size(), 1u);
    return objects.empty() ? none : *objects.front();
}

TEST(SaveWorldTest, ObjectRecordsAreReadFieldByField) {
    auto nothing = [](std::vector<WorldObject*> const& o) { EXPECT_TRUE(o.empty()); };
    RecordCase const cases[] = {
        {"TREE,10,10,5", nothing},
        {"TREE,10,10,5,2",
         [](auto const& o) {
             // Five fields are enough for a record, and the missing sixth reads as not triggered.
             // The case before this one has only four and gives no object.
             EXPECT_EQ(only(o).growthStage, 2);
             EXPECT_EQ(only(o).hitsLeft, 5);
             EXPECT_FALSE(only(o).triggered);
         }},
        {"TREE,10,10,x,9", [](auto const& o) {
             // Hits that do not parse become the full health of the kind. Stage 9 is past the last
             // one and reads as 4.
             EXPECT_EQ(only(o).hitsLeft, game::objectMaxHealth(ObjectType::TREE));
             EXPECT_EQ(only(o).growthStage, 4);
         }},
        {"BARREL,1,1,1,4,0", nothing},
        {"tree,1,1,1,4,0", nothing},
        {"BEAR_TRAP,3,3,1,4,1", [](auto const& o) { EXPECT_TRUE(only(o).triggered); }},
        {"TRAP,3,3,1,4,yes", [](auto const& o) { EXPECT_FALSE(only(o).triggered); }},
        {"COW_BARN,20,10,1,4,0,barn=0:5:2:40:1:12:8",
         [](auto const& o) {
             // Nothing follows the barn field here, so there is no animal list, yet the seven barn
             // numbers are still taken.
             EXPECT_TRUE(only(o).cows.empty());
             EXPECT_EQ(only(o).milkStored, 5);
             EXPECT_EQ(only(o).pen.level, 2);
             EXPECT_TRUE(only(o).pen.troughs);
             EXPECT_EQ(only(o).pen.water, 8);
         }},
        {"COW_BARN,20,10,1,4,0,barn=0:5:2:40:1:12:8,_", [](auto const& o) { EXPECT_TRUE(only(o).cows.empty()); }},
        {"COW_BARN,20,10,1,4,0,barn=0:5:2:40:1:12:8,age=3",
         [](auto const& o) {
             // Whatever stands after barn= is used up as the animal list, even a field with a key
             // of its own. The age is therefore lost, and "age=3" names no cow.
             EXPECT_TRUE(only(o).cows.empty());
             EXPECT_EQ(only(o).ageDays, 0) << "consumed as the animal list";
         }},
        {"COW_BARN,20,10,1,4,0,barn=0:5:2,_",
         [](auto const& o) {
             // Three numbers where seven belong: the field is dropped whole and the barn keeps the
             // values of a new one. The milk count 5 is not picked out of it, and the "_" must not
             // end up as a stored item.
             EXPECT_EQ(only(o).constructionDaysLeft, 7);
             EXPECT_EQ(only(o).pen.level, 1);
             EXPECT_TRUE(only(o).storage.empty());
         }},
        {"CHICKEN_COOP,5,5,1,4,0,coop=0:12,CHICKEN_WHITE:3:10:40/NOPE:1/CHICKEN_GOLDEN:1:0:2/PIG",
         [](auto const& o) {
             EXPECT_EQ(only(o).eggsStored, 12);
             // ASSERT leaves only this lambda, so the remaining cases still run. Of the four birds
             // NOPE and PIG are no chickens and are skipped, which makes the golden one the
             // second.
             ASSERT_EQ(only(o).chickens.size(), 2u);
             EXPECT_EQ(only(o).chickens[1].chickenType, ItemType::CHICKEN_GOLDEN);
         }},
        {"HORSE_STABLE,5,5,1,4,0,horse=0:4:7:1:2:3,PURPLE:2:0:10,age=5",
         [](auto const& o) {
             // The numbers after the days left are level 4, experience 7, troughs 1, hay 2, water
             // 3.
             EXPECT_EQ(only(o).pen.level, 4);
             EXPECT_EQ(only(o).pen.water, 3);
             ASSERT_EQ(only(o).horses.size(), 1u);
             // An unknown colour becomes BROWN instead of costing the player the horse. The age
             // field after the list is read as usual, because the list takes up exactly one field.
             EXPECT_EQ(only(o).horses[0].color, game::HorseColor::BROWN);
             EXPECT_EQ(only(o).ageDays, 5);
         }},
        {"SHEEP_PEN,5,5,1,4,0,sheep=1:7:3:2:9:0:4:5,SHEEP_WHITE:2:0:0",
         [](auto const& o) {
             EXPECT_EQ(only(o).woolStored, 7);
             EXPECT_EQ(only(o).sheepMilkStored, 3);
             EXPECT_EQ(only(o).pen.xp, 9);
             EXPECT_EQ(only(o).sheep.size(), 1u);
         }},
        {"HOUSE,50,50,1,4,0,house=0:FURNITURE_BED,2,3,0",
         [](auto const& o) {
             // Furniture is also accepted with commas, although it is written with semicolons. The
             // record is split at commas first, so the loose 2, 3 and 0 have to be joined to the
             // house field again.
             ASSERT_EQ(only(o).furniture.size(), 1u);
             EXPECT_EQ(only(o).furniture[0].type, ItemType::FURNITURE_BED);
             EXPECT_EQ(only(o).furniture[0].x, 2);
             EXPECT_EQ(only(o).furniture[0].y, 3);
             EXPECT_EQ(only(o).furniture[0].rotation, 0);
             EXPECT_EQ(only(o).constructionDaysLeft, 0);
         }},
        {"HOUSE,50,50,1,4,0,house=0:FURNITURE_BED,2,3,0/FURNITURE_LAMP,3,0,2/NOPE,1,1,1,bhp=5",
         [](auto const& o) {
             // The joining must stop at the next field with a key: bhp=5 is the building's health
             // and not a part of the last piece. NOPE is no item and is left out.
             EXPECT_EQ(only(o).furniture.size(), 2u);
             EXPECT_EQ(only(o).buildingHealth, 5);
         }},
        // Off the 24 x 24 floor (a bed 2 wide at column 23, 3 high at row 22,
        // a negative cell) or turned past 3: left out; the bed at (22, 21)
        // and the one turned 3 x 2 at (21, 19) lie on it.
        {"HOUSE,50,50,1,4,0,house=0:FURNITURE_BED;23;0;0/FURNITURE_BED;0;22;0/FURNITURE_LAMP;-1;0;0/"
         "FURNITURE_CHAIR;5;5;4/FURNITURE_BED;22;21;0/FURNITURE_BED;21;19;1/FURNITURE_BED;22;22;1",
         [](auto const& o) {
             // The bed at (22, 21) covers columns 22 to 23 and rows 21 to 23, the last ones of the
             // room. Turned, the one at (21, 19) covers columns 21 to 23 and rows 19 to 20. The
             // turned bed at (22, 22) would need column 24.
             ASSERT_EQ(only(o).furniture.size(), 2u);
             EXPECT_EQ(only(o).furniture[0].x, 22);
             EXPECT_EQ(only(o).furniture[1].x, 21);
             EXPECT_EQ(only(o).furniture[1].rotation, 1);
         }},
        // Several house fields furnish the one room: a chair on a cell an
        // earlier field took is left out, one on a free cell is kept.
        {"HOUSE,5,5,1,4,0,house=0:FURNITURE_CHAIR;2;2;0,house=0:FURNITURE_CHAIR;2;2;0,"
         "house=0:FURNITURE_CHAIR;2;2;0/FURNITURE_CHAIR;6;6;0",
         [](auto const& o) {
             ASSERT_EQ(only(o).furniture.size(), 2u);
             EXPECT_EQ(only(o).furniture[0].x, 2);
             EXPECT_EQ(only(o).furniture[1].x, 6);
         }},
        {"HOUSE,50,50,1,4,0,house=1",
         [](auto const& o) {
             // The field may end after the days left; a house without a furniture part is just
             // empty.
             EXPECT_EQ(only(o).constructionDaysLeft, 1);
             EXPECT_TRUE(only(o).furniture.empty());
         }},
        {"GATE,21,15,1,4,0,gate=1", [](auto const& o) { EXPECT_FALSE(only(o).gateOpen()); }},
        {"GATE,21,15,1,4,0,gate=1:2",
         [](auto const& o) {
             // Both numbers are needed. The case before has only gate=1, so its gate stays shut.
             EXPECT_TRUE(only(o).gateOpen());
             EXPECT_EQ(only(o).fenceDir, 2);
         }},
        {"FENCE,1,1,1,4,0,fdir=abc", [](auto const& o) { EXPECT_EQ(only(o).fenceDir, 0); }},
        {"WALL_BRICK,1,1,1,4,0,fdir=3", [](auto const& o) { EXPECT_EQ(only(o).fenceDir, 3); }},
        {"SPRINKLER,1,1,1,4,0,bhp=abc",
         [](auto const& o) { EXPECT_EQ(only(o).buildingHealth, game::buildingMaxHealth(ObjectType::SPRINKLER)); }},
        {"SPRINKLER,1,1,1,4,0,bhp=-4",
         [](auto const& o) { EXPECT_EQ(only(o).buildingHealth, game::buildingMaxHealth(ObjectType::SPRINKLER)); }},
        {"SPRINKLER,1,1,1,4,0,bhp=0", [](auto const& o) { EXPECT_EQ(only(o).buildingHealth, 0); }},
        {"FISH_TRAP_CRAB,1,1,1,4,0,fishtrap=2", [](auto const& o) { EXPECT_EQ(only(o).fishCaught, 2); }},
        {"WINDMILL,60,60,1,4,0,mill=10:3:0.25:2:7",
         [](auto const& o) {
             EXPECT_EQ(only(o).wheatStored, 10);
             EXPECT_EQ(only(o).flourStored, 3);
             EXPECT_EQ(only(o).grindProgress, 0.25f);
             EXPECT_EQ(only(o).windmillLevel, 2);
             EXPECT_EQ(only(o).windmillXp, 7);
         }},
        {"WINDMILL,60,60,1,4,0,mill=10:3:0.25:2",
         [](auto const& o) {
             // With four of the five numbers the whole field is ignored, so the wheat is 0 and not
             // 10.
             EXPECT_EQ(only(o).wheatStored, 0);
             EXPECT_EQ(only(o).windmillLevel, 1);
         }},
        {"FRUIT_TREE_PLUM,8,30,1,1,0,fruit=4:1:2",
         [](auto const& o) {
             EXPECT_EQ(only(o).fruitDaysLeft, 4);
             EXPECT_TRUE(only(o).fruitWatered);
             EXPECT_EQ(only(o).fruitDryDays, 2);
         }},
        {"CHEST,1,1,1,4,0,WOOD:12/NOPE:3/STONE/WOOD:5,age=2,COIN:7",
         [](auto const& o) {
             // The second WOOD replaces the first, giving 5 and not 17. STONE has no count and is
             // skipped. Item fields may stand on either side of a keyed field: COIN after age=2
             // still reaches the same storage.
             std::map<ItemType, int> const expected = {{ItemType::COIN, 7}, {ItemType::WOOD, 5}};
             EXPECT_EQ(only(o).storage, expected);
             EXPECT_EQ(only(o).ageDays, 2);
         }},
        {"TREE,1,1,1,4,0,nokey=3,=,age", [](auto const& o) { EXPECT_EQ(only(o).ageDays, 0); }},
        // The anchor must lie on the map.
        {"TREE,240,0,5,2", nothing},
        {"TREE,0,240,5,2", nothing},
        {"TREE,-1,0,5,2", nothing},
        {"COW_BARN,2147483647,-2147483648,1,4,0,barn=0:5:2:40:1:12:8,COW:1:0:0", nothing},
        {"TREE,99999999999,x,5,2", [](auto const& o) { EXPECT_EQ(only(o).x(), 0) << "no int: the fallback"; }},
        // A hive holds 0 to 4 colonies.
        {"BEE_HIVE,5,5,1,4,0,bee=1:3:7",
         [](auto const& o) {
             EXPECT_EQ(only(o).constructionDaysLeft, 1);
             // Days left, colonies and honey, in that order. In the cases below a count above 4
             // reads as 4 and one below 0 as 0.
             EXPECT_EQ(only(o).beeCount, 3);
             EXPECT_EQ(only(o).honeyStored, 7);
         }},
        {"BEE_HIVE,5,5,1,4,0,bee=0:2000000000:0", [](auto const& o) { EXPECT_EQ(only(o).beeCount, 4); }},
        {"BEE_HIVE,5,5,1,4,0,bee=0:-7:0", [](auto const& o) { EXPECT_EQ(only(o).beeCount, 0); }},
        // Loot lying on the map is kept.
        {"LOOT_BAG,5,5,1,4,0,loot=WOOD:3/NOPE:2/STONE:1/COIN",
         [](auto const& o) {
             // NOPE is no item and COIN has no count, so two stacks remain. They must go into the
             // bag's loot and not into the storage that a chest uses.
             std::map<ItemType, int> const expected = {{ItemType::WOOD, 3}, {ItemType::STONE, 1}};
             EXPECT_EQ(only(o).loot, expected);
             EXPECT_TRUE(only(o).storage.empty());
         }},
        {"LOOT_BAG,5,5,1,4,0", [](auto const& o) { EXPECT_TRUE(only(o).loot.empty()); }},
    };
    // A fresh Slot for each case keeps objects of one record out of the next, which only() relies
    // on. The trace prints the record with a failure, since the checks themselves do not name it.
    for (RecordCase const& c : cases) {
        SCOPED_TRACE(c.record);
        Slot s;
        s.read({{"objects", c.record}});
        c.check(s.objects());
    }
}

// ---- Whole worlds ---------------------------------------------------------------

// Every field of the kind's group set away from what a new object has.
void furnish(WorldObject& o, game::World& w, int i) {
    // The running number i makes neighbours differ, so objects read back in the wrong order or
    // with swapped fields show up. Hits start at 1, never at 0.
    o.hitsLeft = 1 + i;
    o.ageDays = i % 5;
    switch (o.type) {
    case ObjectType::CHEST: o.storage = {{ItemType::WOOD, 12}, {ItemType::RUBY, 1}}; break;
    case ObjectType::LOOT_BAG: o.loot = {{ItemType::COIN, 40}, {ItemType::WOLF_PELT, 2}}; break;
    case ObjectType::TRAP:
    case ObjectType::BEAR_TRAP: o.triggered = true; break;
    case ObjectType::CHICKEN_COOP:
        o.constructionDaysLeft = 2;
        o.eggsStored = 9;
        // Two birds, of which only the second is changed, so a list that comes back reversed or
        // cut short is noticed when the entries are compared.
        o.chickens.resize(2);
        o.chickens[1].chickenType = ItemType::CHICKEN_GOLDEN;
        o.chickens[1].level = 4;
        break;
    case ObjectType::COW_BARN:
        o.milkStored = 6;
        o.pen.level = 3;
        o.pen.xp = 11;
        o.pen.troughs = true;
        o.pen.hay = 5;
        o.pen.water = 4;
        o.cows.resize(2);  // its two places
        o.cows[1].ageDays = 77;
        break;
    case ObjectType::PIG_BARN:
        o.constructionDaysLeft = 0;
        o.porkStored = 2;
        o.pen.level = 5;
        o.pen.xp = 1;
        o.pen.hay = 7;
        o.pigs.resize(1);
        o.pigs[0].xp = 33;
        break;
    case ObjectType::SHEEP_PEN:
        o.woolStored = 20;
        o.sheepMilkStored = 4;
        o.pen.level = 2;
        o.pen.troughs = true;
        o.pen.water = 9;
        o.sheep.resize(2);
        break;
    case ObjectType::HORSE_STABLE:
        o.pen.level = 7;
        o.pen.xp = 2;
        o.pen.troughs = true;
        o.pen.hay = 1;
        o.horses.resize(2);
        o.horses[1].color = game::HorseColor::SPOTTED;
        o.horses[1].level = 9;
        break;
    case ObjectType::HOUSE:
        o.constructionDaysLeft = 1;
        o.furniture = {{ItemType::FURNITURE_RUG, 1, 2, 1}, {ItemType::FURNITURE_STOVE, 5, 7, 3}};
        break;
    case ObjectType::BEE_HIVE:
        o.beeCount = 3;
        o.honeyStored = 17;
        break;
    case ObjectType::FISH_TRAP_SALMON:
    case ObjectType::FISH_TRAP_CRAB: o.fishCaught = 2; break;
    case ObjectType::WINDMILL:
        o.windmillLevel = 4;
        o.windmillXp = 30;
        o.wheatStored = 40;
        o.flourStored = 123;
        o.grindProgress = 0.375f;
        break;
    case ObjectType::GATE:
    case ObjectType::WALL_GATE:
        // The gate must belong to w, as it is opened through that world's object list.
        w.objects.setGateOpen(o, true);
        o.fenceDir = 2;
        break;
    default: break;
    }
    // These kinds have no case of their own above; a direction is all that their group adds.
    if (o.type == ObjectType::FENCE_CORNER || o.type == ObjectType::WALL_BRICK) o.fenceDir = 3;
    if (game::isFruitTree(o.type)) {
        o.fruitDaysLeft = 4;
        o.fruitWatered = true;
        o.fruitDryDays = 1;
    }
    // Half the health can be told from the full health that a missing or unreadable field gives.
    if (game::isDamageableBuilding(o.type)) o.buildingHealth = game::buildingMaxHealth(o.type) / 2;
}

// The entries compared after the second save of a loaded world. An entry that is not listed here
// is not covered by that comparison.
char const* const kWorldEntries[] = {"mine_cooldowns", "docks",   "roaming_chickens", "roaming_cows",
                                     "roaming_sheep",  "objects", "farm_data"};

// A store above its cap keeps the cap, so only the excess is lost; one below
// zero or without digits is empty.
TEST(SaveWorldTest, AStoreAboveItsCapReadsAsTheCap) {
    struct Case {
        char const* record;
        // A pointer to the member under test, so that one table can check a different store in
        // each row; the sheep record appears twice to look at wool and at milk.
        int WorldObject::*store;
        int expected;
    };
    // The pork count 99999999999 fits no int and still reads as the cap, whereas in other fields
    // such a number gives the fallback. Honey of 45 is cut to the cap, and 40 passes unchanged.
    Case const cases[] = {
        {"CHICKEN_COOP,5,5,1,4,0,coop=0:51,_", &WorldObject::eggsStored, game::kEggCap},
        {"CHICKEN_COOP,5,5,1,4,0,coop=0:-3,_", &WorldObject::eggsStored, 0},
        {"COW_BARN,5,5,1,4,0,barn=0:35:1:0:0:0:0,_", &WorldObject::milkStored, game::kMilkCap},
        {"COW_BARN,5,5,1,4,0,barn=0:x:1:0:0:0:0,_", &WorldObject::milkStored, 0},
        {"PIG_BARN,5,5,1,4,0,pig=0:99999999999:1:0:0:0:0,_", &WorldObject::porkStored, game::kPorkCap},
        {"SHEEP_PEN,5,5,1,4,0,sheep=0:81:21:1:0:0:0:0,_", &WorldObject::woolStored, game::kWoolCap},
        {"SHEEP_PEN,5,5,1,4,0,sheep=0:81:21:1:0:0:0:0,_", &WorldObject::sheepMilkStored, game::kSheepMilkCap},
        {"SHEEP_PEN,5,5,1,4,0,sheep=0:7:-1:1:0:0:0:0,_", &WorldObject::sheepMilkStored, 0},
        {"BEE_HIVE,5,5,1,4,0,bee=0:2:45", &WorldObject::honeyStored, game::kHoneyCap},
        {"BEE_HIVE,5,5,1,4,0,bee=0:2:40", &WorldObject::honeyStored, 40},
    };
    for (Case const& c : cases) {
        Slot s;
        s.read({{"objects", c.record}});
        // Stops before the index below would reach into an empty list.
        ASSERT_EQ(s.objects().size(), 1u) << c.record;
        EXPECT_EQ(s.objects()[0]->*c.store, c.expected) << c.record;
    }
}

// Play never anchors two blocking objects on one tile nor sets one down
// where another's blocking area reaches, and puts no more animals into a
// building than it has places; a hand-made slot's further records are left
// out and counted.
TEST(SaveWorldTest, RecordsBeyondWhatPlayMakesAreLeftOutAndCounted) {
    Slot s;
    // Four records share (10, 10). The tree is first among those that block and the flower first
    // among those that do not, so both stay; the rock meets the tree and the trap meets the
    // flower.
    std::string objects = "TREE,10,10,5,4,0|ROCK,10,10,5,4,0|FLOWER_RED,10,10,1,4,0|TRAP,10,10,1,4,0|"
                          // the barn's pen reaches down to row 27: a fence may be set in it
                          "COW_BARN,20,20,1,4,0,barn=0:0:1:0:1:5:5,COW:1:0:3/COW:2:0:3/COW:3:0:3|FENCE,21,25,1,4,0|"
                          "FENCE,24,20,1,4,0|"
                          // a hut and a workbench each on the other's anchor, on tiles of their own
                          "HUT,70,70,1,4,0|WORKBENCH,70,71,1,4,0|"
                          "CHICKEN_COOP,40,40,1,4,0,coop=0:0,";
    // Continues the coop record left open above with eight hens, numbered by age, joined by "/"
    // and with none in front of the first.
    for (int i = 0; i < 8; ++i) objects += std::string(i ? "/" : "") + "CHICKEN_WHITE:1:0:" + std::to_string(i);
    objects += "|SHEEP_PEN,60,60,1,4,0,sheep=0:0:0:1:0:0:0:0,SHEEP_WHITE:1:0:0/SHEEP_WHITE:1:0:1";
    std::string cows;
    // 105 cows on columns 100 to 149 of row 100, going round again after 50. Each one is on the
    // map, so only the size of the herd can be the reason for leaving one out.
    for (int i = 0; i < 105; ++i) cows += (i ? ";" : "") + std::to_string(100 + i % 50) + ",100";
    s.read({{"objects", objects}, {"roaming_cows", cows}, {"roaming_sheep", "5,5;6,6"}});

    std::vector<std::string> kept;
    for (WorldObject const* o : s.objects())
        kept.push_back(std::string(game::objectTypeId(o->type)) + "," + std::to_string(o->x()) + "," +
                       std::to_string(o->y()));
    EXPECT_EQ(kept, (std::vector<std::string>{"TREE,10,10", "FLOWER_RED,10,10", "COW_BARN,20,20", "FENCE,21,25",
                                              "FENCE,24,20", "HUT,70,70", "CHICKEN_COOP,40,40", "SHEEP_PEN,60,60"}))
        << "what never blocks may share a tile with what blocks, not with another that never blocks";
    game::WorldObject const& barn = *s.objects()[2];
    ASSERT_EQ(barn.cows.size(), game::kCowBarnPlaces);
    // The levels 1, 2 and 3 mark the cows by their place in the record: level 2 in the second
    // place means that the third was dropped.
    EXPECT_EQ(barn.cows[1].level, 2) << "the first ones are kept";
    EXPECT_EQ(s.objects()[6]->chickens.size(), game::kCoopPlaces);
    EXPECT_EQ(s.objects()[7]->sheep.size(), 2u);
    EXPECT_EQ(s.world.herd.roamingCows.size(), game::kMaxRoamingHerd);
    EXPECT_EQ(s.world.herd.roamingSheep.size(), 2u);

    // read() threw its reader away, so the slot is read once more to get the count: 2 + 1 + 1 + 2
    // + 5 = 11.
    game::SlotReader const reader(s.store, 0);
    game::readWorldEntries(reader, s.world, s.player);
    // A rock and a trap on taken anchors, the workbench, one cow and two hens
    // without a place, five roaming cows beyond the herd.
    EXPECT_EQ(reader.leftOut(), 2u + 1u + 1u + 2u + 5u);
}

// Blocking objects may overlap as play sets them: the tiles the one set down
// later found free to walk lie outside the other's blocking area, the rest of
// its own may reach over the other. Each pair below is read in both orders;
// those that play makes are kept whole, of the others only the first read.
TEST(SaveWorldTest, BlockingObjectsOverlappingAsPlaySetsThemAreAllRead) {
    struct Case {
        char const* first;
        char const* second;
        // How many of the two records must survive, the same number in either order.
        std::size_t kept;
    };
    Case const cases[] = {
        {"ROCK,50,49,5,4,0", "WORKBENCH,50,50,1,4,0", 2},        // a station below a rock
        {"BUSH,51,50,5,4,0", "HUT,50,50,1,4,0", 2},              // a hut left of a bush
        {"MUSHROOM_CHANTERELLE,51,48,1,4,0", "FRUIT_TREE_APPLE,50,50,1,4,0", 2},
        {"FENCE,49,54,1,4,0", "COW_BARN,50,50,1,4,0,barn=0:0:1:0:0:0:0,_", 2},  // a fence in the pen
        {"BLACKSMITH,50,50,1,4,0", "FENCE,51,49,1,4,0", 2},      // a fence where a smithy answers no tap
        {"WORKBENCH,50,50,1,4,0", "FURNACE,51,49,1,4,0", 2},     // two stations, one up and to the right
        {"HUT,50,50,1,4,0", "WORKBENCH,50,51,1,4,0", 1},         // each on the other's anchor
        {"COW_BARN,50,50,1,4,0,barn=0:0:1:0:0:0:0,_", "CHICKEN_COOP,52,56,1,4,0,coop=0:0,_", 1},  // a coop in the pen
        {"WINDMILL,50,50,1,4,0", "FRUIT_TREE_PLUM,51,54,1,4,0", 2},  // a fruit tree's crown over the mill
        {"WINDMILL,50,50,1,4,0", "FRUIT_TREE_PLUM,51,52,1,4,0", 1},  // its trunk's row through the mill
    };
    for (Case const& c : cases) {
        // Which object was set down later is not in the slot, so the result must not depend on the
        // order of the records, apart from which of two excluding ones is kept.
        for (bool swapped : {false, true}) {
            std::string const a = swapped ? c.second : c.first;
            std::string const b = swapped ? c.first : c.second;
            SCOPED_TRACE(a + " | " + b);
            Slot s;
            s.read({{"objects", a + "|" + b}});
            std::vector<std::string> kept;
            // The comma at the end matters to starts_with below: it makes the whole row count,
            // where "ROCK,50,4" would also match a record at row 49.
            for (WorldObject const* o : s.objects())
                kept.push_back(std::string(game::objectTypeId(o->type)) + "," + std::to_string(o->x()) + "," +
                               std::to_string(o->y()) + ",");
            ASSERT_EQ(kept.size(), c.kept);
            // The record read first is kept in each case, also where the second one has to give
            // way.
            EXPECT_TRUE(a.starts_with(kept[0]));
            if (c.kept == 2) {
                EXPECT_TRUE(b.starts_with(kept[1]));
            }
        }
    }
}

// Play sets a kind that never blocks only on a tile no other takes, and a
// loot bag falls on a taken tile only when none nearby is free; a slot that
// piles them on one tile makes every frame draw them all. Each of them on
// one tile, twice over, leaves the first and a bag.
TEST(SaveWorldTest, KindsThatNeverBlockAreReadOncePerTileBesideOneBag) {
    Slot s;
    std::string objects = "FLOWER_RED,30,30,1,4,0";
    std::vector<std::string> kinds;
    // Taken from the table of kinds, so a new kind that never blocks joins the test by itself. The
    // expected list relies on the table's order: kinds[0] is the one that wins the tile, and it
    // must not be the loot bag.
    for (game::KindInfo const& kind : game::kObjectKinds)
        if (kind.block == game::BlockKind::None) kinds.push_back(game::objectTypeId(kind.type));
    // One kind to win the tile, the bag beside it and at least one more that has to be left out.
    ASSERT_GT(kinds.size(), 2u);
    // In the first round kinds[0] and the bag are kept and in the second nothing is, which gives
    // the 2 * kinds.size() - 2 in the count at the end.
    for (int round = 0; round < 2; ++round)
        for (std::string const& kind : kinds) objects += "|" + kind + ",50,50,1,4,0";
    // Of each 3000 one is kept, so 2999 are left out three times over. The bags lie on the
    // flower's tile, where one bag is allowed beside it.
    for (int i = 0; i < 3000; ++i) {
        objects += "|LOOT_BAG,30,30,1,0,0,loot=COIN:1/WOOD:2";
        objects += "|TELEPORTER,31,31,1,4,0";
        objects += "|STUMP,32,32,1,4,0";
    }
    // Added to the 3000 coins already in the kept bag this would pass the largest int; the sum
    // must stop at INT_MAX.
    objects += "|LOOT_BAG,30,30,1,0,0,loot=COIN:2147483647";
    // The city portal and the player's own: a third teleporter is never built.
    objects += "|TELEPORTER,40,40,1,4,0|TELEPORTER,41,41,1,4,0";
    // The teleporters at 31 and 40 are the two that stay. The one at 41 is on a free tile and is
    // left out for its number alone.
    s.read({{"objects", objects}});

    std::vector<std::string> kept;
    for (WorldObject const* o : s.objects())
        kept.push_back(std::string(game::objectTypeId(o->type)) + "," + std::to_string(o->x()));
    std::vector<std::string> const expected = {"FLOWER_RED,30", kinds[0] + ",50", "LOOT_BAG,50", "LOOT_BAG,30",
                                               "TELEPORTER,31", "STUMP,32", "TELEPORTER,40"};
    EXPECT_EQ(kept, expected);
    // 3000 bags with 2 wood each make 6000. The bag on the flower's tile is the fourth object
    // kept, hence the index 3 below.
    std::map<ItemType, int> const loot = {{ItemType::COIN, INT_MAX}, {ItemType::WOOD, 6000}};
    EXPECT_EQ(s.objects()[3]->loot, loot) << "the loot of the bags left out stays in the one kept";

    game::SlotReader const reader(s.store, 0);
    game::readWorldEntries(reader, s.world, s.player);
    // The two single ones at the end are the bag with INT_MAX coins, left out as a bag although
    // its loot is kept, and the third teleporter.
    EXPECT_EQ(reader.leftOut(), 2u * kinds.size() - 2u + 3u * 2999u + 1u + 1u);
}

// Play sets furniture only, each piece on cells of its own, in its one house.
TEST(SaveWorldTest, FurnitureBeyondWhatTheRoomTakesIsLeftOut) {
    Slot s;
    // The first chair takes (2, 2), and the table anchored at (1, 1) reaches over that cell, so it
    // goes the same way as the second chair. Coin and diamond are items but not furniture.
    std::string furniture = "FURNITURE_CHAIR;2;2;0/FURNITURE_CHAIR;2;2;0/FURNITURE_TABLE;1;1;0/COIN;5;5;0/"
                            "DIAMOND;6;6;0/FURNITURE_LAMP;99999999;0;0/FURNITURE_LAMP;0;-99999999;0/"
                            "FURNITURE_BED;3;3;1/FURNITURE_RUG;3;0;0/FURNITURE_LAMP;abc;0;0/FURNITURE_LAMP;0;nan;0/"
                            "FURNITURE_STOVE;1e3;4;0/FURNITURE_LAMP;7;7;x/FURNITURE_LAMP;8;8;5";
    // 2000 chairs on one cell: the first is kept and 1999 are counted as left out.
    for (int i = 0; i < 2000; ++i) furniture += "/FURNITURE_CHAIR;10;10;0";
    s.read({{"objects", "HOUSE,50,50,1,4,0,house=0:" + furniture + "|HOUSE,60,60,1,4,0,house=1:_"}});

    ASSERT_EQ(s.objects().size(), 1u) << "one house";
    std::vector<std::string> pieces;
    // Compared in written form, which checks kind, cell and turn of a piece at once and shows the
    // order as well.
    for (game::HouseFurniture const& f : s.objects()[0]->furniture) pieces.push_back(f.serialize());
    EXPECT_EQ(pieces, (std::vector<std::string>{"FURNITURE_CHAIR;2;2;0", "FURNITURE_BED;3;3;1",
                                                "FURNITURE_RUG;3;0;0", "FURNITURE_CHAIR;10;10;0"}))
        << "numbers beyond the room or that do not parse are no place, not cell 0";

    game::SlotReader const reader(s.store, 0);
    game::readWorldEntries(reader, s.world, s.player);
    // A chair and a table on taken cells, the coin and the diamond, the two
    // lamps far off the floor, the five pieces whose numbers do not parse or
    // turn past a full turn, 1999 chairs on one cell, the second house.
    EXPECT_EQ(reader.leftOut(), 2u + 2u + 2u + 5u + 1999u + 1u);
}

// The generated world's objects, as a new game saves them, all come back:
// the map never puts two blocking objects on one tile.
TEST(SaveWorldTest, EveryObjectOfAGeneratedWorldIsReadBack) {
    // Without the BareGround argument the constructor lays out a full map with its objects.
    game::World world(240, 240, kTile);
    std::string const text = game::objectsEntryText(world);
    // Reads the text into the world it came from. The call returns the number of records left out,
    // so 0 means that the overlap rules accept each object the map sets.
    EXPECT_EQ(game::readObjectsEntry(text, world), 0u);
    // Village objects stay in the world but are not part of the text, so the two texts can be
    // equal.
    EXPECT_EQ(game::objectsEntryText(world), text);
}

TEST(SaveWorldTest, AWorldOfEveryOwnableKindComesBackEqual) {
    // Both games are opened on this directory; that is how the second one finds the slot saved by
    // the first.
    std::string const dir = testsupport::makeTempDir("data");
    Game g(dir);
    game::World& w = *g.world;
    int placed = 0;
    // Goes through the numbers of the enum, so a kind added later is covered without a change
    // here, though furnish() has to learn its fields.
    for (int k = 0; k < game::kObjectTypeCount; ++k) {
        auto const kind = static_cast<ObjectType>(k);
        if (game::isVillageKind(kind)) continue;
        // Apart as play keeps them: no footprint, pen included, reaches another.
        WorldObject* o = w.objects.add(kind, 20 + (placed % 20) * 6, 20 + (placed / 20) * 10, placed % 5);
        // The objects stand 6 columns and 10 rows apart, twenty to a row, with growth stages
        // running from 0 to 4. If a new building is larger than that, the load would drop a
        // neighbour and the sizes below would differ.
        furnish(*o, w, placed);
        ++placed;
    }
    // Guards the loop: it fails when the number of village kinds is no longer the 13 listed in the
    // test of the written records.
    ASSERT_EQ(placed, game::kObjectTypeCount - 13);
    for (int i = 0; i < 6; ++i) {
        game::FarmTile plot;
        // The numbers 0 to 5 are cast to the farm states, one plot for each, and odd ones carry a
        // crop. The days differ from plot to plot, so mixed-up fields show in the text.
        plot.state = static_cast<game::FarmState>(i);
        plot.crop = i % 2 ? ItemType::CARROT : kNoItem;
        plot.growDays = 3 + i;
        plot.daysLeft = i;
        plot.waterDays = 5 - i;
        w.farmTiles[game::tileKey(150 + i, 150 + i % 3)] = plot;
    }
    w.ground.setTile(200, 10, game::TileType::Bridge);
    w.ground.setTile(201, 10, game::TileType::Bridge);
    w.herd.roamingChickens.emplace_back(140, 140, game::ChickenColor::BLACK, w.surroundings(), true);
    w.herd.roamingChickens.back().level = 6;
    w.herd.roamingChickens.back().xp = 200;
    w.herd.roamingCows.emplace_back(141, 141, w.surroundings());
    w.herd.roamingSheep.emplace_back(142, 143, w.surroundings());
    g.player->mineCooldowns = {{1, 30.0f}};
    // The plots were put straight into the map of farm tiles, so the ground has to be brought in
    // line before saving.
    w.refreshFarmTiles();
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));

    Game fresh(dir);
    fresh.world->objects.add(ObjectType::ROCK, 5, 5);  // replaced by the load
    ASSERT_TRUE(fresh.saveManager.load(fresh, 1, nullptr));
    // Equal sizes also show that the rock added before the load is gone. The check must stop the
    // test, because the loop uses one index for both lists.
    ASSERT_EQ(fresh.world->objects.all().size(), w.objects.all().size());
    for (std::size_t i = 0; i < w.objects.all().size(); ++i) {
        WorldObject const& a = *w.objects.all()[i];
        WorldObject const& b = *fresh.world->objects.all()[i];
        SCOPED_TRACE(game::objectTypeId(a.type));
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.x(), a.x());
        EXPECT_EQ(b.hitsLeft, a.hitsLeft);
        EXPECT_EQ(b.storage, a.storage);
        EXPECT_EQ(b.loot, a.loot);
        EXPECT_EQ(b.furniture.size(), a.furniture.size());
        // A sum over the five animal lists, since each kind of building fills only its own. The
        // details of the animals are compared through the entries at the end.
        EXPECT_EQ(b.chickens.size() + b.cows.size() + b.pigs.size() + b.sheep.size() + b.horses.size(),
                  a.chickens.size() + a.cows.size() + a.pigs.size() + a.sheep.size() + a.horses.size());
        EXPECT_EQ(b.gateOpen(), a.gateOpen());
        EXPECT_EQ(b.grindProgress, a.grindProgress);
        EXPECT_EQ(b.buildingHealth, a.buildingHealth);
    }
    EXPECT_EQ(fresh.world->farmTiles.size(), 6u);
    EXPECT_EQ(fresh.world->ground.tileAt(201, 10), game::TileType::Bridge);
    EXPECT_EQ(fresh.player->mineCooldowns, g.player->mineCooldowns);

    // Saved again, the loaded world writes every entry as the first did.
    ASSERT_TRUE(fresh.saveManager.save(fresh, 0.0f, 2, ""));
    // The two fallbacks differ on purpose: an entry missing from both stores compares "?" with "!"
    // and fails instead of passing as equal.
    for (char const* entry : kWorldEntries)
        EXPECT_EQ(fresh.saveManager.store().getString(std::string("s2_") + entry, "?"),
                  g.saveManager.store().getString(std::string("s1_") + entry, "!"))
            << entry;
}

TEST(SaveWorldTest, ADamagedSlotLoadsWithinTheWorldAndTheDayChangeStillRuns) {
    Game g;
    // Starts from a slot that was saved properly. Only the entries put below are damaged, so the
    // rest of the load meets valid data.
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    // Twenty digits, more than even a 64-bit integer can hold, so parsing it as a whole number has
    // to fail rather than give some large value.
    std::string const huge = "99999999999999999999";
    g.put(1, {
        {"mine_cooldowns", "2147483647:" + huge + "|-2147483648:-5|1:1e30|:|::"},
        {"docks", "2147483647,-2147483648|-1,-1|" + huge + "," + huge + "|5,5|,|"},
        {"roaming_chickens", "WHITE,2147483647,2147483647,99,99;RED,-2147483648,5;GOLDEN,5,5,-1,-1;,,;"},
        {"roaming_cows", "2147483647,5;-2147483648,-2147483648;5,5;,"},
        {"roaming_sheep", "46341,46341;6,6"},
        {"objects",
         "TREE,999999,5,1,4,0|CHEST,-5,3,1,4,0|COW_BARN,2147483647,-2147483648,1,4,0,barn=0:0:1:0:0:0:0,_|"
         "BEE_HIVE,3,3,-99," + huge + ",0,bee=99999:2147483647:-5|"
         "COW_BARN,80,4,1,4,0,barn=-9:" + huge + ":-1:-1:1:-5:" + huge + ",COW:999999:-1:" + huge + "/COW|"
         "HOUSE,10,10,1,4,0,house=" + huge + ":FURNITURE_BED,2147483647,-2147483648," + huge + "|"
         "WINDMILL,14,16,1,4,0,mill=-1:-1:1e30:999:-1|CHEST,20,20,1,4,0,WOOD:-5/STONE:" + huge + "|"
         "FRUIT_TREE_APPLE,30,30,1,-99,0,fruit=-5:1:-9|GATE,40,40,1,4,0,gate=1:-99999|"
         "SPRINKLER,41,41,1,4,0,bhp=" + huge + "|FISH_TRAP_SALMON,42,42,1,4,0,fishtrap=-3|"
         "COW_BARN,5|HOUSE,90,90,1,4,0,house=|COW_BARN,50,50,1,4,0,barn=|LOOT_BAG,60,60,1,4,0,loot=|"
         "SHEEP_PEN,70,70,1,4,0,sheep=::::::::,:::/::|HORSE_STABLE,80,80,1,4,0,horse=0:0:0:0:0:0,:/:/"},
        {"farm_data",
         "-5,3,GROWING,CARROT,3,1,1|3,-5,GROWING,CARROT,3,1,1|2147483647,2147483647,GROWN,CARROT,3,1,1|" + huge +
             ",5,TILLED,null," + huge + ",-1,-1|,,,,,,"},
    });
    // Damage inside the entries costs single records or fields, not the slot: the load as a whole
    // still has to succeed.
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));

    game::World const& w = *g.world;
    // Checks ranges and not exact values, so it holds for whichever fallback a field uses. The
    // trace names the kind that broke a range.
    for (auto const& o : w.objects.all()) {
        SCOPED_TRACE(game::objectTypeId(o->type));
        EXPECT_TRUE(o->x() >= 0 && o->x() < w.width && o->y() >= 0 && o->y() < w.height);
        EXPECT_GE(o->hitsLeft, 0);
        EXPECT_TRUE(o->beeCount >= 0 && o->beeCount <= 4);
        // The upper limit is the kind's own building time; the -9 and the huge number in the
        // records above must both end up between 0 and that.
        EXPECT_TRUE(o->constructionDaysLeft >= 0 && o->constructionDaysLeft <= game::constructionDays(o->type));
        EXPECT_TRUE(o->pen.level >= 1 && o->pen.level <= 99 && o->pen.hay >= 0 && o->pen.water >= 0);
        // 30 and 40 are the caps for milk and honey, written out as numbers here, so they have to
        // follow if the caps are changed.
        EXPECT_TRUE(o->milkStored >= 0 && o->milkStored <= 30 && o->honeyStored >= 0 && o->honeyStored <= 40);
        EXPECT_TRUE(o->grindProgress >= 0.0f && o->grindProgress <= 1.0f && o->windmillLevel >= 1 &&
                    o->windmillLevel <= 20 && o->wheatStored >= 0 && o->flourStored >= 0);
        EXPECT_TRUE(o->fenceDir >= 0 && o->fenceDir <= 7 && o->fishCaught >= 0 && o->fishCaught <= 2);
        EXPECT_TRUE(o->buildingHealth >= 0 && o->buildingHealth <= game::buildingMaxHealth(o->type));
        EXPECT_TRUE(o->fruitDaysLeft >= 0 && o->fruitDryDays >= 0);
        for (auto const& [item, n] : o->storage) EXPECT_GE(n, 0);
        // The list holds "COW:999999:-1:" with the huge age and a bare "COW"; whichever cows are
        // read must have a valid level, experience and age.
        for (game::BarnCow const& cow : o->cows) EXPECT_TRUE(cow.level >= 1 && cow.xp >= 0 && cow.ageDays >= 0);
    }
    // Off the map: the first tree, a chest, a barn; too short: a barn; a
    // second house.
    EXPECT_EQ(w.objects.all().size(), 13u);
    for (auto const& [key, plot] : w.farmTiles) {
        EXPECT_TRUE(game::tileKeyX(key) >= 0 && game::tileKeyX(key) < w.width);
        EXPECT_TRUE(game::tileKeyY(key) >= 0 && game::tileKeyY(key) < w.height);
        EXPECT_GE(plot.growDays, 0);
    }
    // The record ",,,,,," has its seven fields, all empty, so it is not too short and lands on (0,
    // 0). The other is at (0, 5).
    EXPECT_EQ(w.farmTiles.size(), 2u) << "the plot whose column did not parse and the empty one, at column 0";
    ASSERT_EQ(w.herd.roamingChickens.size(), 2u) << "the golden one and the empty record at (0, 0)";
    EXPECT_EQ(w.herd.roamingChickens[0].color, game::ChickenColor::GOLDEN);
    EXPECT_EQ(w.herd.roamingChickens[0].level, 1);
    EXPECT_EQ(w.herd.roamingCows.size(), 2u) << "(5, 5) and the empty record at (0, 0)";
    // 46341 is far outside the 240 columns, which leaves the sheep at (6, 6).
    EXPECT_EQ(w.herd.roamingSheep.size(), 1u);
    // Two numbers that do not parse give (0, 0), and so does the record of a lone comma. The pairs
    // off the map and the empty record after the last bar give nothing.
    std::vector<std::pair<int, int>> const docks = {{0, 0}, {5, 5}, {0, 0}};
    EXPECT_EQ(w.ground.bridgeTiles, docks);
    // 86400 seconds are one day, the longest wait a load accepts.
    for (auto const& [key, seconds] : g.player->mineCooldowns) EXPECT_TRUE(seconds >= 0.0f && seconds <= 86400.0f);

    float timeOfDay = 0.0f;
    // Values that load within range must also hold up in use: the day change works through the
    // loaded world, and the hives must still have 0 to 4 colonies afterwards.
    game::runDayChange(g, timeOfDay);
    for (auto const& o : w.objects.all()) EXPECT_TRUE(o->beeCount >= 0 && o->beeCount <= 4);
}

}  // namespace
