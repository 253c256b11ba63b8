// The player's entries of a save slot: what a save writes, how a load reads
// each entry back (defaults, skipped records, ranges), the two corrections
// of stored positions, and a whole player through a save and a load.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/save_player.h"
#include "game/save_test_game.h"
#include "game/world/world.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::EquipSlot;
using game::ItemType;
using game::kNoItem;
using game::Player;
using game::SkillType;
using platform::Prefs;
using savetest::Game;

// The socket count is set apart from the sockets themselves, so a caller that wants a gem inside
// also assigns sockets[i]. The stats go in the order they are serialized: speed comes first and
// life third, so {0, 0, 20, 0} is a roll of 20 life and nothing else.
std::shared_ptr<game::ItemInstance> piece(ItemType type, game::StatRoll stats, int sockets = 0) {
    auto p = game::makeItemInstance(type, stats);
    p->socketCount = sockets;
    return p;
}

// A store in memory only, its slot 0 and the entries a write put there.
struct Slot {
    // The reader and the writer are built from the store, and members are initialised in
    // declaration order, so the store has to stay the first member.
    Prefs store{testsupport::makeTempDir("slot") + "/never-written.txt", Prefs::PLAIN};
    // The reader also carries the tally behind leftOut(), which adds up over all entries it reads.
    // A test that checks the tally therefore needs a Slot of its own.
    game::SlotReader reader{store, 0};
    game::SlotWriter writer{store, 0};

    // Goes around the writer and stores raw text, so a test can hand the reader records that no
    // save would produce.
    void put(std::map<std::string, std::string> const& entries) {
        for (auto const& [entry, value] : entries) store.putString("s0_" + entry, value);
    }
    // Looks at the store directly instead of through the reader, so the write tests do not depend
    // on reading being right. The three characters cut off are the slot prefix: "s0_buffs" comes
    // back as "buffs".
    std::map<std::string, std::string> entries() const {
        std::map<std::string, std::string> out;
        for (auto const& [k, v] : store.entriesWithPrefix("s0_")) out.emplace(k.substr(3), v);
        return out;
    }
};

// The first record stands outside the loop so that the text has no leading bar: kHotbarSlots
// records are joined by kHotbarSlots - 1 bars.
std::string nullHotbar() {
    std::string text = "null";
    for (int i = 1; i < game::kHotbarSlots; ++i) text += "|null";
    return text;
}

// Pins the save format for a player that has nothing yet. An empty list is still written, as empty
// text, while the hotbar writes a "null" for each free slot.
TEST(SavePlayerTest, ANewPlayerWritesTheTwentyNineEntries) {
    Slot slot;
    game::World const world(240, 240, 48, game::World::BareGround{});
    Player player(13, 8);
    // The pixel position is set by hand to match the tile: 13 * 48 = 624 and 8 * 48 = 384, the two
    // texts expected below. Whole floats are written without a decimal point.
    player.pixelX = 13.0f * 48.0f;
    player.pixelY = 8.0f * 48.0f;
    game::writePlayerEntries(slot.writer, player, world);
    std::map<std::string, std::string> const expected = {
        {"px_tile_x", "13"},
        {"px_tile_y", "8"},
        {"px_pixel_x", "624"},
        {"px_pixel_y", "384"},
        {"px_face_dir", "DOWN"},
        {"px_riding", "false"},
        {"px_riding_color", ""},
        {"px_active_slot", "0"},
        {"px_health", "100"},
        {"hearthstone_cd", "0"},
        {"buffs", ""},
        {"can_water", ""},
        {"tool_durability", ""},
        {"inventory", ""},
        {"hotbar", nullHotbar()},
        {"hotbar_row", "0"},
        {"has_guard_dog", "false"},
        {"guard_dog_home_x", "-1"},
        {"guard_dog_home_y", "-1"},
        {"equip_bag", ""},
        {"equipment", ""},
        {"chicken_bag", ""},
        {"cow_bag", ""},
        {"pig_bag", ""},
        {"sheep_bag", ""},
        {"horse_bag", ""},
        {"skills",
         "WOODCUTTING,0|MINING,0|GATHERING,0|CRAFTING,0|FARMING,0|FISHING,0|HUNTING,0|COMBAT,0|COOKING,0|"
         "HUSBANDRY,0|JEWELRY,0|GAMBLING,0|WEAVING,0|ALCHEMY,0|MANAGEMENT,0|BEEKEEPING,0|DISENCHANT,0"},
        {"schnuggel_count", "0"},
        {"shop_spent", ""},
    };
    // Comparing the whole map makes an extra, missing or renamed entry fail as well, not just a
    // wrong value.
    EXPECT_EQ(slot.entries(), expected);
}

TEST(SavePlayerTest, ListsAreWrittenRecordByRecord) {
    Slot slot;
    game::World world(240, 240, 48, game::World::BareGround{});
    world.guardDogHomeX = 20;
    world.guardDogHomeY = 21;
    Player p(13, 8);
    p.faceDir = game::FaceDir::LEFT;
    p.riding = true;
    p.ridingColor = game::HorseColor::SPOTTED;
    p.hearthstoneCooldown = 12.25f;
    // Values such as 42.5 and 0.25 are exact in binary, so their text is predictable to the last
    // digit.
    p.buffs = {{game::BuffType::SPEED_BOOST, 42.5f, 0.25f}, {game::BuffType::REGEN, 180.0f, 1.0f}};
    // The pairs are listed out of order on purpose of the check: the map sorts by item, so the
    // watering can is written before the gold one whatever the order of insertion. The tools below
    // work the same way.
    p.canWater = {{ItemType::GOLD_WATERING_CAN, 7}, {ItemType::WATERING_CAN, 2}};
    p.toolDurability = {{ItemType::PICKAXE, 50}, {ItemType::AXE, 3}};
    // The apple has a map entry with a count of 0. It is missing from the written inventory, yet
    // the hotbar slot that names it further down is still written.
    p.inventory = {{ItemType::APPLE, 0}, {ItemType::COIN, 50}, {ItemType::WOOD, 12}};
    p.hotbar[0] = ItemType::AXE;
    p.hotbar[39] = ItemType::APPLE;
    p.hasGuardDog = true;
    // Two sockets, one of them filled. The text still has five socket fields, with "_" for an
    // empty one, and the count of 2 follows as the last field. The gem's own values are joined by
    // colons, which keeps them apart from the commas of the piece around it.
    auto hat = piece(ItemType::WOOL_HAT, {12, 3, 20, 5}, 2);
    hat->sockets[0] = piece(ItemType::RUBY, {});
    p.equipment[EquipSlot::HEAD] = hat;
    p.equipment[EquipSlot::RING_LEFT] = piece(ItemType::GOLD_RING, {1, 2, 3, 4});
    // A slot that is present but holds no piece must write no record, just like the null in the
    // bag on the next line.
    p.equipment[EquipSlot::FEET] = nullptr;
    p.bag = {piece(ItemType::RUBY, {}), nullptr, piece(ItemType::GOLD_RING, {0, 0, 0, 9})};
    // The first hen keeps its defaults and is written as CHICKEN_WHITE:1:0:0, so a new animal
    // starts at level 1. The fields are type, level, xp and age in days; a horse has its colour in
    // place of the type.
    p.chickenBag.resize(2);
    p.chickenBag[1].chickenType = ItemType::CHICKEN_GOLDEN;
    p.chickenBag[1].level = 4;
    p.horseBag.resize(1);
    p.horseBag[0].color = game::HorseColor::BLACK;
    p.skills.get(SkillType::MINING).xp = 500;
    p.shopSpent = {{"mungo", 20}, {"klimperhannes", 300}};
    p.schnuggelCount = 3;
    game::writePlayerEntries(slot.writer, p, world);

    std::map<std::string, std::string> const e = slot.entries();
    EXPECT_EQ(e.at("px_face_dir"), "LEFT");
    EXPECT_EQ(e.at("px_riding_color"), "SPOTTED");
    EXPECT_EQ(e.at("hearthstone_cd"), "12.25");
    EXPECT_EQ(e.at("buffs"), "SPEED_BOOST,42.5,0.25;REGEN,180,1");
    EXPECT_EQ(e.at("can_water"), "WATERING_CAN,2|GOLD_WATERING_CAN,7");
    EXPECT_EQ(e.at("tool_durability"), "AXE,3|PICKAXE,50");
    EXPECT_EQ(e.at("inventory"), "COIN,50|WOOD,12") << "a count of 0 is left out";
    std::string const hotbar = e.at("hotbar");
    // "AXE|null|" is 9 characters long and "|null|APPLE" is 11, which gives the two substring
    // lengths. Together with the count of bars this fixes the first slot, the last slot and the
    // number of slots.
    EXPECT_EQ(hotbar.substr(0, 9), "AXE|null|");
    EXPECT_EQ(hotbar.substr(hotbar.size() - 11), "|null|APPLE");
    EXPECT_EQ(std::count(hotbar.begin(), hotbar.end(), '|'), game::kHotbarSlots - 1);
    EXPECT_EQ(e.at("has_guard_dog"), "true");
    EXPECT_EQ(e.at("guard_dog_home_x"), "20");
    EXPECT_EQ(e.at("guard_dog_home_y"), "21");
    EXPECT_EQ(e.at("equipment"), "HEAD:WOOL_HAT,12,3,20,5,RUBY:0:0:0:0|_|_|_|_,2;RING_LEFT:GOLD_RING,1,2,3,4,_|_|_|_|_,0");
    EXPECT_EQ(e.at("equip_bag"), "RUBY,0,0,0,0,_|_|_|_|_,0;GOLD_RING,0,0,0,9,_|_|_|_|_,0");
    EXPECT_EQ(e.at("chicken_bag"), "CHICKEN_WHITE:1:0:0;CHICKEN_GOLDEN:4:0:0");
    EXPECT_EQ(e.at("horse_bag"), "BLACK:1:0:0");
    EXPECT_EQ(e.at("skills").substr(0, 30), "WOODCUTTING,0|MINING,500|GATHE");
    EXPECT_EQ(e.at("schnuggel_count"), "3");
    EXPECT_EQ(e.at("shop_spent"), "klimperhannes:300|mungo:20");

    // The second write goes into the same store, which still holds SPOTTED from the first. The
    // colour must be overwritten with empty text, not just skipped, or the old one would stay in
    // the slot.
    p.riding = false;
    game::writePlayerEntries(slot.writer, p, world);
    EXPECT_EQ(slot.entries().at("px_riding_color"), "") << "no colour while walking";
}

// A player holding something of every list, which a load must replace.
Player& fillPlayer(Player& p) {
    // Every value here differs from what a load falls back to, so an entry that the load forgets
    // to reset shows up in a test. Tile, pixel position, life and health are left to the caller.
    p.faceDir = game::FaceDir::UP;
    p.riding = true;
    p.ridingColor = game::HorseColor::WHITE;
    p.ridingSpeed = 1.45f;
    p.buffs.push_back({game::BuffType::LUCK_BOOST, 10.0f, 0.25f});
    p.canWater[ItemType::WATERING_CAN] = 1;
    p.toolDurability[ItemType::AXE] = 5;
    p.inventory[ItemType::COIN] = 99;
    p.hotbar.fill(ItemType::APPLE);
    p.bag.push_back(piece(ItemType::RUBY, {}));
    // The hat goes straight into the map and not through equip(), so the player's life does not
    // change here. Tests that need a certain life set it themselves.
    p.equipment[EquipSlot::HEAD] = piece(ItemType::WOOL_HAT, {1, 1, 1, 1});
    p.chickenBag.resize(1);
    p.cowBag.resize(1);
    p.pigBag.resize(1);
    p.sheepBag.resize(1);
    p.horseBag.resize(1);
    p.shopSpent["mungo"] = 7;
    // Skills are the exception to the replacing: the tests expect these 77 xp to survive a load
    // that does not name FISHING with a value.
    p.skills.get(SkillType::FISHING).xp = 77;
    p.hasGuardDog = true;
    p.activeSlot = 3;
    p.hotbarRow = 2;
    p.hearthstoneCooldown = 20.0f;
    p.schnuggelCount = 4;
    return p;
}

TEST(SavePlayerTest, ASlotWithoutEntriesEmptiesEveryListAndKeepsPositionAndSkills) {
    Slot slot;
    game::World world(240, 240, 48, game::World::BareGround{});
    world.guardDogHomeX = 4;
    world.guardDogHomeY = 5;
    Player p(30, 40);
    // The offset of 10 pixels would be lost if the load rebuilt the position from the tile. It is
    // less than one tile, so the correction of stored positions leaves it alone too.
    p.pixelX = 30.0f * 48.0f + 10.0f;
    p.pixelY = 40.0f * 48.0f;
    fillPlayer(p);
    // Life and health are set apart so the result tells the cases from each other: 115 is 100 +
    // 15, while 20 would be the old health kept and 100 would mean that the life was ignored.
    p.life = 15;
    p.health = 20;
    game::readPlayerEntries(slot.reader, p, world);

    EXPECT_EQ(p.tileX, 30);
    EXPECT_EQ(p.tileY, 40);
    EXPECT_EQ(p.pixelX, 30.0f * 48.0f + 10.0f);
    EXPECT_EQ(p.faceDir, game::FaceDir::DOWN);
    EXPECT_FALSE(p.riding);
    EXPECT_EQ(p.ridingColor, game::HorseColor::BROWN);
    EXPECT_EQ(p.ridingSpeed, 0.0f) << "not the speed of the horse ridden before";
    EXPECT_EQ(p.activeSlot, 0);
    EXPECT_EQ(p.hotbarRow, 0);
    EXPECT_EQ(p.health, 115) << "100 + the life worn before the load";
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.hearthstoneCooldown, 0.0f);
    EXPECT_TRUE(p.buffs.empty());
    EXPECT_TRUE(p.canWater.empty());
    EXPECT_TRUE(p.toolDurability.empty());
    EXPECT_TRUE(p.inventory.empty());
    for (ItemType t : p.hotbar) EXPECT_EQ(t, kNoItem);
    EXPECT_TRUE(p.bag.empty());
    EXPECT_TRUE(p.equipment.empty());
    EXPECT_TRUE(p.chickenBag.empty());
    EXPECT_TRUE(p.cowBag.empty());
    EXPECT_TRUE(p.pigBag.empty());
    EXPECT_TRUE(p.sheepBag.empty());
    EXPECT_TRUE(p.horseBag.empty());
    EXPECT_TRUE(p.shopSpent.empty());
    EXPECT_EQ(p.skills.get(SkillType::FISHING).xp, 77) << "skills are not reset";
    EXPECT_FALSE(p.hasGuardDog);
    EXPECT_EQ(p.schnuggelCount, 0);
    // -1 on both axes means that there is no home. The world started with 4 and 5, so the load has
    // to write the missing values and not just skip them.
    EXPECT_EQ(world.guardDogHomeX, -1);
    EXPECT_EQ(world.guardDogHomeY, -1);
}

TEST(SavePlayerTest, RecordsAreReadByTheirListsGrammar) {
    // One row holds the raw entries and a check of the player read from them. The entries left out
    // of a row read as missing, so a check can also look at defaults.
    struct Case {
        std::map<std::string, std::string> entries;
        std::function<void(Player const&)> check;
    };
    auto hatText = std::string("WOOL_HAT,12,3,20,5,RUBY:0:0:0:0|_|_|_|_,2");
    // Each row is read into a player prepared by fillPlayer on tile 30, 40. That is where the 77
    // fishing xp and the fallback tile in the checks come from.
    Case const cases[] = {
        {{{"hotbar", "APPLE|null|XYZ"}},
         [](Player const& p) {
             // fillPlayer put apples into all slots, so the slots after the last record must be
             // cleared as well. The unknown name XYZ gives an empty slot.
             EXPECT_EQ(p.hotbar[0], ItemType::APPLE);
             for (int i = 1; i < game::kHotbarSlots; ++i) EXPECT_EQ(p.hotbar[i], kNoItem) << i;
         }},
        {{{"hotbar", nullHotbar() + "|AXE"}},
         [](Player const& p) {
             // nullHotbar already fills the slots 0 to 39, so AXE would land at index 40, past the
             // end of the array.
             for (ItemType t : p.hotbar) EXPECT_EQ(t, kNoItem) << "a 41st record is ignored";
         }},
        {{{"buffs", "SPEED_BOOST,42.5,0.25;NOPE,3,4,9;REGEN,1;GATHER_BOOST,x,1e9;;LUCK_BOOST,-2,-1"}},
         [](Player const& p) {
             // Seven records leave four buffs. REGEN,1 lacks a field and the empty record has
             // none, so both are dropped, as is the unknown type's... surplus field 9, while its
             // record stays. A number that does not parse, is negative or is too large becomes 0
             // without dropping its buff.
             ASSERT_EQ(p.buffs.size(), 4u);
             EXPECT_EQ(p.buffs[0].type, game::BuffType::SPEED_BOOST);
             EXPECT_EQ(p.buffs[0].remaining, 42.5f);
             EXPECT_EQ(p.buffs[0].value, 0.25f);
             EXPECT_EQ(p.buffs[1].type, game::BuffType::SPEED_BOOST) << "an unknown type still counts";
             EXPECT_EQ(p.buffs[1].remaining, 3.0f);
             EXPECT_EQ(p.buffs[1].value, 4.0f);
             EXPECT_EQ(p.buffs[2].type, game::BuffType::GATHER_BOOST);
             EXPECT_EQ(p.buffs[2].remaining, 0.0f);
             EXPECT_EQ(p.buffs[2].value, 0.0f) << "beyond any buff";
             EXPECT_EQ(p.buffs[3].remaining, 0.0f);
             EXPECT_EQ(p.buffs[3].value, 0.0f);
         }},
        {{{"can_water", "WATERING_CAN,3|NOPE,2|GOLD_WATERING_CAN,x|EIMER|WATERING_CAN,4|COPPER_WATERING_CAN,11"}},
         [](Player const& p) {
             // NOPE is no item and EIMER has no amount, so neither leaves an entry. An amount that
             // cannot be used keeps its entry with 0. The limit depends on the can: 11 is too much
             // for copper, while the round trip at the end of these tests brings back 19 in a gold
             // one.
             std::map<ItemType, int> const expected = {{ItemType::WATERING_CAN, 4},
                                                       {ItemType::GOLD_WATERING_CAN, 0},
                                                       {ItemType::COPPER_WATERING_CAN, 0}};
             EXPECT_EQ(p.canWater, expected) << "a later record replaces, more than a can holds reads as 0";
         }},
        {{{"tool_durability", "AXE,120|PICKAXE,101|HOE,-1|apple,3"}},
         [](Player const& p) {
             // The limit belongs to the tool: 120 is fine for the axe, but 101 is too much for the
             // pickaxe and reads as 0 instead of being cut to a maximum. The lower-case "apple"
             // matches no item name.
             std::map<ItemType, int> const expected = {
                 {ItemType::AXE, 120}, {ItemType::PICKAXE, 0}, {ItemType::HOE, 0}};
             EXPECT_EQ(p.toolDurability, expected);
         }},
        {{{"inventory", "COIN,0|APPLE,-5|WOOD,12abc|STONE,2147483647"}},
         [](Player const& p) {
             // Digits at the start are enough, so "12abc" reads as 12, and the largest int is
             // still accepted. A stored 0 keeps its entry on loading, although a save leaves such
             // a count out.
             std::map<ItemType, int> const expected = {
                 {ItemType::COIN, 0}, {ItemType::APPLE, 0}, {ItemType::WOOD, 12}, {ItemType::STONE, 2147483647}};
             EXPECT_EQ(p.inventory, expected);
         }},
        {{{"equipment", "HEAD:" + hatText + ";NONE:" + hatText + ";CHEST;HANDS:kaputt;" +
                            "RING_LEFT:GOLD_RING,1,2,3,4,_|_|_|_|_,0;RING_LEFT:GOLD_RING,9,9,9,9,_|_|_|_|_,0"}},
         [](Player const& p) {
             // Two of six records survive as worn slots: NONE is no slot to wear anything in,
             // CHEST has no piece after it, and "kaputt" does not read as a piece. For RING_LEFT
             // the later record replaces the earlier one.
             ASSERT_EQ(p.equipment.size(), 2u);
             auto const& hat = p.equipment.at(EquipSlot::HEAD);
             ASSERT_NE(hat, nullptr);
             EXPECT_EQ(hat->type, ItemType::WOOL_HAT);
             ASSERT_NE(hat->sockets[0], nullptr) << "the gem's colons stay with the piece";
             EXPECT_EQ(hat->sockets[0]->type, ItemType::RUBY);
             EXPECT_EQ(p.equipment.at(EquipSlot::RING_LEFT)->stats, (game::StatRoll{9, 9, 9, 9}));
         }},
        {{{"equip_bag", ";" + hatText + ";;kaputt;RUBY,0,0,0,0,_|_|_|_|_,0"}},
         [](Player const& p) {
             // Empty and unreadable records leave no gap or null behind, so the ruby follows the
             // hat directly at index 1.
             ASSERT_EQ(p.bag.size(), 2u);
             EXPECT_EQ(p.bag[0]->type, ItemType::WOOL_HAT);
             EXPECT_EQ(p.bag[1]->type, ItemType::RUBY);
         }},
        {{{"shop_spent", "a:b:300|300|:5|mungo:x|mungo:12|kreidling:-4|klimperhannes:a:7|ruestmeister:9"}},
         [](Player const& p) {
             // A record needs a merchant's key and an amount. The second mungo record replaces the
             // first, whose x read as 0, and the negative amount becomes 0. "klimperhannes:a:7"
             // gives no entry at all, not one with 0.
             std::map<std::string, int> const expected = {{"mungo", 12}, {"kreidling", 0}, {"ruestmeister", 9}};
             EXPECT_EQ(p.shopSpent, expected) << "a key of no merchant is no tally";
         }},
        {{{"skills", "MINING,500"}},
         [](Player const& p) {
             // A list that names one skill changes that one alone: fishing keeps the 77 from
             // fillPlayer, and the others are 0 because they started so.
             for (int i = 0; i < game::kSkillCount; ++i) {
                 auto const t = static_cast<SkillType>(i);
                 EXPECT_EQ(p.skills.get(t).xp, t == SkillType::MINING ? 500 : t == SkillType::FISHING ? 77 : 0) << i;
             }
         }},
        {{{"skills", "NOPE,3|FISHING|FARMING,x|MINING,-4|COOKING,2000000000|COMBAT,1000000000"}},
         [](Player const& p) {
             // A record without a value differs from one with a bad value: FISHING alone changes
             // nothing, while a value that does not parse, is negative or is too large sets 0. One
             // billion is still accepted and two billion is not, which is close to the largest int
             // of 2147483647.
             EXPECT_EQ(p.skills.get(SkillType::FISHING).xp, 77) << "a record without xp is skipped";
             EXPECT_EQ(p.skills.get(SkillType::FARMING).xp, 0);
             EXPECT_EQ(p.skills.get(SkillType::MINING).xp, 0);
             EXPECT_EQ(p.skills.get(SkillType::COOKING).xp, 0) << "no room left to gain xp";
             EXPECT_EQ(p.skills.get(SkillType::COMBAT).xp, 1000000000);
         }},
        {{{"chicken_bag", "CHICKEN_RED:7:12:140;;PIG;NOSUCHITEM:1;COW:2"}, {"horse_bag", "PURPLE:2:0:10;X;SPOTTED:3"}},
         [](Player const& p) {
             // A record needs a known item and at least a level, so PIG without a level and
             // NOSUCHITEM are dropped and COW:2 stays, with its kind not checked against the bag.
             // Horses differ: the unknown colour PURPLE falls back to BROWN and keeps the horse,
             // while X is dropped for its missing level.
             ASSERT_EQ(p.chickenBag.size(), 2u);
             EXPECT_EQ(p.chickenBag[0].chickenType, ItemType::CHICKEN_RED);
             EXPECT_EQ(p.chickenBag[0].ageDays, 140);
             EXPECT_EQ(p.chickenBag[1].chickenType, ItemType::COW);
             ASSERT_EQ(p.horseBag.size(), 2u);
             EXPECT_EQ(p.horseBag[0].color, game::HorseColor::BROWN);
             EXPECT_EQ(p.horseBag[1].color, game::HorseColor::SPOTTED);
         }},
        {{{"px_face_dir", "LEFT"}, {"px_riding", "1"}, {"px_riding_color", "SPOTTED"}, {"px_active_slot", "7"},
          {"hotbar_row", "4"}, {"hearthstone_cd", "12.5"}, {"schnuggel_count", "9"}},
         [](Player const& p) {
             // "1" counts as true here, although a save writes the word. Slot 7 is the highest one
             // accepted, since 8 falls back to 0 in the next row.
             EXPECT_EQ(p.faceDir, game::FaceDir::LEFT);
             EXPECT_TRUE(p.riding);
             EXPECT_EQ(p.ridingColor, game::HorseColor::SPOTTED);
             EXPECT_EQ(p.activeSlot, 7);
             EXPECT_EQ(p.hotbarRow, 4);
             EXPECT_EQ(p.hearthstoneCooldown, 12.5f);
             EXPECT_EQ(p.schnuggelCount, 9);
         }},
        {{{"px_face_dir", "left"}, {"px_riding_color", "lila"}, {"px_active_slot", "8"}, {"hotbar_row", "-1"},
          {"hearthstone_cd", "45"}, {"schnuggel_count", "-3"}},
         [](Player const& p) {
             // A value out of range goes to its default and not to the nearest limit: slot 8
             // becomes 0, not 7. Names are matched with their case, so "left" is no direction.
             EXPECT_EQ(p.faceDir, game::FaceDir::DOWN);
             EXPECT_EQ(p.ridingColor, game::HorseColor::BROWN);
             EXPECT_EQ(p.activeSlot, 0);
             EXPECT_EQ(p.hotbarRow, 0);
             EXPECT_EQ(p.hearthstoneCooldown, 0.0f) << "longer than the hearthstone ever waits";
             EXPECT_EQ(p.schnuggelCount, 0);
         }},
        // The game never saves a dead player; loading one would end the
        // game at once, every time the slot is loaded.
        {{{"px_health", "0"}},
         [](Player const& p) {
             // Zero and below are treated like a missing entry, which gives full health.
             // fillPlayer leaves the life alone, so the expectation can be worked out from p.life
             // after the load.
             EXPECT_EQ(p.health, 100 + p.life);
             EXPECT_TRUE(p.alive);
         }},
        {{{"px_health", "-40"}},
         [](Player const& p) {
             EXPECT_EQ(p.health, 100 + p.life);
             EXPECT_TRUE(p.alive);
         }},
        {{{"px_health", "1"}},
         [](Player const& p) {
             EXPECT_EQ(p.health, 1);
             EXPECT_TRUE(p.alive);
         }},
        {{{"px_health", "250"}},
         [](Player const& p) {
             EXPECT_EQ(p.health, 250) << "the load caps it once the gear is worn";
             EXPECT_TRUE(p.alive);
         }},
        {{{"px_tile_x", "239"}, {"px_tile_y", "0"}},
         [](Player const& p) {
             // 239 and 0 are the last and the first tile of a world 240 tiles wide. The next row
             // steps one past each end.
             EXPECT_EQ(p.tileX, 239);
             EXPECT_EQ(p.tileY, 0);
         }},
        {{{"px_tile_x", "240"}, {"px_tile_y", "-1"}},
         [](Player const& p) {
             EXPECT_EQ(p.tileX, 30) << "outside the world: the current tile";
             EXPECT_EQ(p.tileY, 40);
         }},
    };
    for (Case const& c : cases) {
        // A new slot, world and player for each row, so nothing that one row read can hide a
        // missing reset in the next.
        Slot slot;
        slot.put(c.entries);
        game::World world(240, 240, 48, game::World::BareGround{});
        Player p(30, 40);
        p.pixelX = 30.0f * 48.0f;
        p.pixelY = 40.0f * 48.0f;
        fillPlayer(p);
        game::readPlayerEntries(slot.reader, p, world);
        // The checks are lambdas shared by no two rows, but their failures would not name the row.
        // The trace adds its first entry in key order and has to stand before the check to be in
        // effect.
        SCOPED_TRACE(c.entries.begin()->first + "=" + c.entries.begin()->second);
        // An ASSERT inside the lambda returns from the lambda alone, so the remaining rows still
        // run.
        c.check(p);
    }
}

TEST(SavePlayerTest, AGuardDogWithoutAStoredHomeGetsNoneNotTheCornerOfTheMap) {
    struct Case {
        std::map<std::string, std::string> entries;
        int homeX;
        int homeY;
    };
    // Tile 0, 0 is a proper home, so a missing one must read as -1 and not as 0. Each axis is read
    // by itself: in the last row x is -1 and y still comes back as 12, even with no dog.
    Case const cases[] = {
        {{{"has_guard_dog", "true"}}, -1, -1},
        {{{"has_guard_dog", "true"}, {"guard_dog_home_x", "7"}, {"guard_dog_home_y", "9"}}, 7, 9},
        {{{"has_guard_dog", "true"}, {"guard_dog_home_x", "0"}, {"guard_dog_home_y", "0"}}, 0, 0},
        {{{"has_guard_dog", "true"}, {"guard_dog_home_x", "240"}, {"guard_dog_home_y", "-7"}}, -1, -1},
        {{{"has_guard_dog", "false"}, {"guard_dog_home_x", "-1"}, {"guard_dog_home_y", "12"}}, -1, 12},
    };
    for (Case const& c : cases) {
        Slot slot;
        slot.put(c.entries);
        game::World world(240, 240, 48, game::World::BareGround{});
        // A home set before the load makes a skipped write visible: it would leave 50 instead of
        // the expected value.
        world.guardDogHomeX = 50;
        world.guardDogHomeY = 50;
        Player p(13, 8);
        game::readPlayerEntries(slot.reader, p, world);
        EXPECT_EQ(p.hasGuardDog, c.entries.at("has_guard_dog") == "true");
        EXPECT_EQ(world.guardDogHomeX, c.homeX) << c.entries.size();
        EXPECT_EQ(world.guardDogHomeY, c.homeY) << c.entries.size();
    }
}

TEST(SavePlayerTest, APixelPositionOfAnotherTileSizeMovesOntoTheStoredTile) {
    struct Case {
        char const* what;
        int tileSize;  // of the world loaded into
        std::map<std::string, std::string> entries;
        float pixelX;
        float pixelY;
    };
    // An axis that lies more than one tile from the stored tile's own position moves onto that
    // tile. In the first row 840 is 20 * 42, but at tile size 67 the tile lies at 1340; that is
    // 500 away, more than 67, so x becomes 1340. The fourth row sits right on the limit in both
    // directions: 1340 + 67 = 1407 and 2010 - 67 = 1943 are kept.
    Case const cases[] = {
        {"saved at tile size 42, loaded at 67", 67,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}, {"px_pixel_x", "840"}, {"px_pixel_y", "1260"}}, 20.0f * 67.0f,
         30.0f * 67.0f},
        {"saved at 67, loaded at 42", 42,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}, {"px_pixel_x", "1340"}, {"px_pixel_y", "2010"}}, 20.0f * 42.0f,
         30.0f * 42.0f},
        {"the same tile size keeps the exact position, half a tile off", 67,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}, {"px_pixel_x", "1373.5"}, {"px_pixel_y", "1990"}}, 1373.5f,
         1990.0f},
        {"exactly one tile off still counts as the tile", 67,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}, {"px_pixel_x", "1407"}, {"px_pixel_y", "1943"}}, 1407.0f,
         1943.0f},
        {"only the axis that is off moves", 67,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}, {"px_pixel_x", "1340"}, {"px_pixel_y", "1260"}}, 1340.0f,
         30.0f * 67.0f},
        {"a tile without a pixel position: the current one is far off", 67,
         {{"px_tile_x", "20"}, {"px_tile_y", "30"}}, 20.0f * 67.0f, 30.0f * 67.0f},
        {"a pixel position that does not parse", 67,
         {{"px_tile_x", "13"}, {"px_tile_y", "8"}, {"px_pixel_x", "nan"}, {"px_pixel_y", "1e39"}}, 13.0f * 67.0f + 5.0f,
         8.0f * 67.0f},
    };
    for (Case const& c : cases) {
        Slot slot;
        slot.put(c.entries);
        game::World world(240, 240, c.tileSize, game::World::BareGround{});
        Player p(13, 8);
        // This is the position a load falls back to when none can be read. At tile size 67 it is
        // 876, far from tile 20 at 1340, so it gets moved. In the last row the stored tile is 13,
        // and the same 876 is only 5 off and stays. There "1e39" is beyond the range of a float.
        p.pixelX = 13.0f * static_cast<float>(c.tileSize) + 5.0f;
        p.pixelY = 8.0f * static_cast<float>(c.tileSize);
        game::readPlayerEntries(slot.reader, p, world);
        EXPECT_EQ(p.pixelX, c.pixelX) << c.what;
        EXPECT_EQ(p.pixelY, c.pixelY) << c.what;
    }
}

TEST(SavePlayerTest, AMissingHealthIsTheFullHealthOfTheGearWornBeforeTheLoadThenCapped) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    // Removing the entry from a slot that was really saved leaves everything else as a save writes
    // it, so the load meets a missing health and nothing else unusual.
    g.saveManager.store().removePrefix("s1_px_health");
    g.put(1, {{"equipment", "HEAD:WOOL_HAT,0,0,5,0,_|_|_|_|_,0"}});
    Player& p = *g.player;
    // The hat worn now gives 20 life, so full health before the load is 120. The slot's hat gives
    // 5, and the cap can be worked out only after that one has replaced it.
    p.equip(piece(ItemType::BEAR_HAT, {0, 0, 20, 0}));
    ASSERT_EQ(p.life, 20);
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_EQ(p.life, 5);
    EXPECT_EQ(p.health, 105) << "120 read, capped at 100 + 5";

    // The health entry is still missing, and now the slot has no gear either. The bear hat must be
    // put on again because the first load replaced it: 120 is read and then capped at 100 + 0.
    g.put(1, {{"equipment", ""}});
    p.equip(piece(ItemType::BEAR_HAT, {0, 0, 20, 0}));
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_EQ(p.health, 100);
    EXPECT_TRUE(p.alive);
}

// A hand-made slot's gear and health never give a player dead on arrival:
// a shirt with negative life would cap the health at 0, and the game-over
// screen's way back would load the same dead slot again.
TEST(SavePlayerTest, NoLoadGivesADeadPlayer) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    Player& p = *g.player;
    // 50 is a usable health below the cap; 0 and -7 both count as missing.
    for (char const* health : {"50", "0", "-7"}) {
        // The shirt's life of -100 and the hat's second stat of -100 each refuse the whole piece.
        // The boots stay with their 5 life, and the emerald's -200 counts as 0 instead of refusing
        // the boots, so the life comes to 5.
        g.put(1, {{"px_health", health},
                  {"equipment", "CHEST:SHIRT,0,0,-100,0,_|_|_|_|_,0;HEAD:WOOL_HAT,0,-100,0,0,_|_|_|_|_,0;"
                                "FEET:BOOTS,0,0,5,0,EMERALD:0:0:-200:1|_|_|_|_,1"}});
        ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
        SCOPED_TRACE(health);
        EXPECT_TRUE(p.alive);
        EXPECT_EQ(p.life, 5) << "a stat no roll makes refuses its piece; a gem's reads as 0";
        EXPECT_EQ(p.defense, 0);
        // The first round already leaves the boots worn, so the later rounds start with 5 life and
        // read a full health of 105, which is also the cap.
        EXPECT_EQ(p.health, std::string(health) == "50" ? 50 : 105);
    }
}

// Carried animals come out of the buildings' places; a slot that carries
// far more is read up to the limit and says what it left out.
TEST(SavePlayerTest, CarriedAnimalsAndMerchantKeysBeyondPlayAreLeftOutAndCounted) {
    Slot slot;
    std::string hens;
    // Each hen's age is its index, so the age of the last one kept tells which end of the list was
    // cut.
    for (int i = 0; i < 1005; ++i) hens += (i ? ";" : "") + std::string("CHICKEN_WHITE:1:0:") + std::to_string(i);
    std::string horses;
    for (int i = 0; i < 1002; ++i) horses += (i ? ";" : "") + std::string("BLACK:2:0:1");
    slot.put({{"chicken_bag", hens}, {"horse_bag", horses}, {"shop_spent", "mungo:5|nobody:7|x:1"}});
    game::World world(240, 240, 48, game::World::BareGround{});
    Player p(30, 40);
    game::readPlayerEntries(slot.reader, p, world);
    ASSERT_EQ(p.chickenBag.size(), 1000u);
    EXPECT_EQ(p.chickenBag.back().ageDays, 999) << "the first ones are kept";
    EXPECT_EQ(p.horseBag.size(), 1000u);
    // One tally covers all lists of the slot: 5 hens and 2 horses over the limit of 1000, and the
    // 2 keys that belong to no merchant.
    EXPECT_EQ(slot.reader.leftOut(), 5u + 2u + 2u);
}

// Loose pieces come one by one from play: a bag far beyond any farm is read
// up to the limit, the rest counted as left out.
TEST(SavePlayerTest, GearBagBeyondPlayIsLeftOutAndCounted) {
    Slot slot;
    std::string bag;
    // The speed marks the piece but stays small, because a stat that no roll makes would have the
    // piece refused for another reason than the limit. The last piece kept has index 9999 and so a
    // speed of 49.
    for (int i = 0; i < 10005; ++i) bag += (i ? ";" : "") + std::string("WOOL_HAT,") + std::to_string(i % 50) + ",0,0,0,_|_|_|_|_,0";
    slot.put({{"equip_bag", bag}});
    game::World world(240, 240, 48, game::World::BareGround{});
    Player p(30, 40);
    game::readPlayerEntries(slot.reader, p, world);
    ASSERT_EQ(p.bag.size(), 10000u);
    EXPECT_EQ(p.bag.back()->stats.speed, 9999 % 50) << "the first ones are kept";
    EXPECT_EQ(slot.reader.leftOut(), 5u);
}

// Play wears a piece only in its own slot (a ring in either ring slot) and
// sets only gems into sockets. A worn piece refused for its slot is still the
// player's: it goes to the bag when the bag takes it. The bag holds gear and
// gems whose sockets hold gems; anything else is refused and counted.
TEST(SavePlayerTest, WornPiecesOfAnotherSlotGoToTheBagAndWhatNoBagHoldsIsRefused) {
    // A piece's text has five socket fields whatever its socket count, so each of these three
    // strings fills all five.
    std::string const none = "_|_|_|_|_";
    std::string const coins = "COIN:0:0:0:0|COIN:0:0:0:0|_|_|_";
    std::string const ruby = "RUBY:0:0:0:0|_|_|_|_";
    Slot slot;
    // The diamond on the chest and the hats on legs and feet are fit for the bag and move there.
    // The house, the coin and the hat with coins in its sockets are refused everywhere. The
    // different speeds and sockets make each hat recognisable in the bag afterwards.
    slot.put({{"equipment", "HEAD:HOUSE,0,0,0,0," + none + ",0;WEAPON:COIN,0,0,0,0," + coins +
                                ",2;CHEST:DIAMOND,0,0,0,0," + none + ",0;LEGS:WOOL_HAT,1,0,0,0," + none +
                                ",0;FEET:WOOL_HAT,0,0,0,0," + ruby + ",1;HEAD:WOOL_HAT,2,0,0,0," + coins +
                                ",2;RING_RIGHT:GOLD_RING,0,0,0,3," + none + ",0;HANDS:kaputt"},
              {"equip_bag", "WOOL_HAT,0,0,0,0," + coins + ",2;WOOL_HAT,4,0,0,0," + ruby + ",1;RUBY,0,0,0,0," +
                                none + ",0;HOUSE,0,0,0,0," + none + ",0;COIN,0,0,0,0," + none + ",0;WOOD,0,0,0,0," +
                                none + ",0"}});
    game::World world(240, 240, 48, game::World::BareGround{});
    Player p(30, 40);
    game::readPlayerEntries(slot.reader, p, world);
    ASSERT_EQ(p.equipment.size(), 1u);
    ASSERT_NE(p.equipment.at(EquipSlot::RING_RIGHT), nullptr) << "a ring is worn in the right ring slot too";
    EXPECT_EQ(p.equipment.at(EquipSlot::RING_RIGHT)->type, ItemType::GOLD_RING);
    // Comparing serialized text checks type, stats, gems and order at once, and a failure prints
    // readable pieces. Inside the loop the variable hides the helper function of the same name.
    std::vector<std::string> bag;
    for (auto const& piece : p.bag) bag.push_back(piece->serialize());
    EXPECT_EQ(bag, (std::vector<std::string>{"WOOL_HAT,4,0,0,0," + ruby + ",1", "RUBY,0,0,0,0," + none + ",0",
                                             "DIAMOND,0,0,0,0," + none + ",0", "WOOL_HAT,1,0,0,0," + none + ",0",
                                             "WOOL_HAT,0,0,0,0," + ruby + ",1"}))
        << "the bag's own pieces, then the worn ones it takes in the order read";
    EXPECT_EQ(slot.reader.leftOut(), 7u)
        << "three worn records (a house, coins, coins in sockets) and four bag pieces; an unreadable one is no record";

    // A full bag takes no worn piece either: it is counted.
    Slot full;
    std::string pieces;
    // Exactly as many pieces as a bag may hold, so the bag entry itself leaves nothing out and the
    // tally below comes from the worn pieces alone.
    for (std::size_t i = 0; i < game::kMaxBagPieces; ++i)
        pieces += (i ? ";" : "") + std::string("HAT,1,0,0,0," + none + ",0");
    // The hat on the legs would move to the bag but finds it full and is counted; the one on the
    // head is worn as usual. That the bag is already full at this point relies on its own pieces
    // being taken in first.
    full.put({{"equip_bag", pieces},
              {"equipment", "LEGS:WOOL_HAT,1,0,0,0," + none + ",0;HEAD:WOOL_HAT,1,0,0,0," + none + ",0"}});
    Player q(30, 40);
    game::readPlayerEntries(full.reader, q, world);
    EXPECT_EQ(q.bag.size(), game::kMaxBagPieces);
    EXPECT_EQ(q.equipment.size(), 1u);
    EXPECT_EQ(full.reader.leftOut(), 1u);
}

// The two sides come from different games, so the pointers differ and the text is compared. The
// null checks return from this helper before a piece is used; the calling test goes on.
void expectSamePiece(std::shared_ptr<game::ItemInstance> const& a, std::shared_ptr<game::ItemInstance> const& b) {
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->serialize(), b->serialize());
}

// Covers the fields that all kinds of animals share. Type, item and colour differ between the
// kinds, so the caller checks those itself. The size check has to stop the helper first, since the
// loop indexes both lists.
template <typename Animal>
void expectSameAnimals(std::vector<Animal> const& a, std::vector<Animal> const& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].level, b[i].level);
        EXPECT_EQ(a[i].xp, b[i].xp);
        EXPECT_EQ(a[i].ageDays, b[i].ageDays);
    }
}

TEST(SavePlayerTest, AWholePlayerComesBackFromASaveEqual) {
    // Both games use this directory, which is the one link between them: what the second one loads
    // must have been stored by the first.
    std::string const dir = testsupport::makeTempDir("data");
    Game g(dir);
    Player& p = *g.player;
    p.tileX = 101;
    p.tileY = 57;
    // Both offsets are shorter than a tile of 48 pixels, so the load does not move the player, and
    // they are exact in binary, so they can be compared without a tolerance.
    p.pixelX = 101.0f * 48.0f + 13.5f;
    p.pixelY = 57.0f * 48.0f - 7.25f;
    p.faceDir = game::FaceDir::RIGHT;
    p.riding = true;
    p.ridingColor = game::HorseColor::BLACK;
    p.activeSlot = 5;
    p.hotbarRow = 3;
    p.hearthstoneCooldown = 17.5f;
    p.buffs = {{game::BuffType::SPEED_BOOST, 42.5f, 0.25f}, {game::BuffType::DEFENSE_BOOST, 99.125f, 4.0f}};
    p.canWater = {{ItemType::WATERING_CAN, 2}, {ItemType::GOLD_WATERING_CAN, 19}};
    p.toolDurability = {{ItemType::AXE, 37}, {ItemType::PICKAXE, 1}};
    p.inventory = {{ItemType::COIN, 12345}, {ItemType::WOOD, 80}, {ItemType::APPLE, 3}};
    // Every third slot gets a different item and the rest stay empty, so a record that slips by
    // one slot shows up in the comparison.
    for (int i = 0; i < game::kHotbarSlots; i += 3) p.hotbar[i] = static_cast<ItemType>(i + 20);
    p.hasGuardDog = true;
    g.world->guardDogHomeX = 33;
    g.world->guardDogHomeY = 44;
    // The middle socket stays empty between two gems, so the position of each gem must survive and
    // not just the number of them.
    auto hat = piece(ItemType::WOOL_HAT, {12, 3, 20, 5}, 3);
    hat->sockets[0] = piece(ItemType::RUBY, {});
    hat->sockets[2] = piece(ItemType::TOPAZ, {1, 2, 3, 4});
    // equip() is used here instead of writing into the map, because life and the stat total are
    // compared at the end and have to match the gear.
    p.equip(hat);
    p.equip(piece(ItemType::GOLD_RING, {4, 0, 9, 2}));
    p.bag.push_back(piece(ItemType::DIAMOND, {}));
    p.bag.push_back(piece(ItemType::BEAR_HAT, {0, 7, 1, 0}, 1));
    // The hat's 20 and the ring's 9 life put the cap well above 110, so this health must come back
    // unchanged, neither capped nor filled up.
    p.health = 110;
    p.chickenBag.resize(2);
    p.chickenBag[0].chickenType = ItemType::CHICKEN_RED;
    p.chickenBag[0].level = 7;
    p.chickenBag[0].xp = 12;
    p.chickenBag[0].ageDays = 140;
    p.cowBag.resize(1);
    p.cowBag[0].level = 30;
    p.pigBag.resize(3);
    p.sheepBag.resize(1);
    p.sheepBag[0].itemType = ItemType::WOLF_PELT;
    p.horseBag.resize(1);
    p.horseBag[0].color = game::HorseColor::SPOTTED;
    p.horseBag[0].ageDays = 55;
    // A different xp for each skill, so values that end up at the wrong skill cannot pass.
    for (int i = 0; i < game::kSkillCount; ++i) p.skills.get(static_cast<SkillType>(i)).xp = 100 * i + 3;
    p.schnuggelCount = 2;
    p.shopSpent = {{"klimperhannes", 2500}, {"kreidling", 40}, {"mungo", 1}};
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 2, ""));

    Game fresh(dir);
    ASSERT_TRUE(fresh.saveManager.load(fresh, 2, nullptr));
    Player const& q = *fresh.player;
    EXPECT_EQ(q.tileX, p.tileX);
    EXPECT_EQ(q.tileY, p.tileY);
    EXPECT_EQ(q.pixelX, p.pixelX);
    EXPECT_EQ(q.pixelY, p.pixelY);
    EXPECT_EQ(q.faceDir, p.faceDir);
    EXPECT_EQ(q.riding, p.riding);
    EXPECT_EQ(q.ridingColor, p.ridingColor);
    EXPECT_EQ(q.activeSlot, p.activeSlot);
    EXPECT_EQ(q.hotbarRow, p.hotbarRow);
    EXPECT_EQ(q.health, 110);
    EXPECT_TRUE(q.alive);
    EXPECT_EQ(q.hearthstoneCooldown, p.hearthstoneCooldown);
    ASSERT_EQ(q.buffs.size(), p.buffs.size());
    for (std::size_t i = 0; i < q.buffs.size(); ++i) {
        EXPECT_EQ(q.buffs[i].type, p.buffs[i].type);
        EXPECT_EQ(q.buffs[i].remaining, p.buffs[i].remaining);
        EXPECT_EQ(q.buffs[i].value, p.buffs[i].value);
    }
    EXPECT_EQ(q.canWater, p.canWater);
    EXPECT_EQ(q.toolDurability, p.toolDurability);
    EXPECT_EQ(q.inventory, p.inventory);
    EXPECT_EQ(q.hotbar, p.hotbar);
    EXPECT_EQ(q.hasGuardDog, p.hasGuardDog);
    EXPECT_EQ(fresh.world->guardDogHomeX, 33);
    EXPECT_EQ(fresh.world->guardDogHomeY, 44);
    ASSERT_EQ(q.bag.size(), p.bag.size());
    // Order counts here: the bag has to come back in the same sequence, since the pieces are
    // compared index by index.
    for (std::size_t i = 0; i < q.bag.size(); ++i) expectSamePiece(q.bag[i], p.bag[i]);
    ASSERT_EQ(q.equipment.size(), p.equipment.size());
    // at() throws for a slot that the loaded player does not wear, so gear that moved to another
    // slot fails the test even if the number of pieces is the same.
    for (auto const& [where, worn] : p.equipment) expectSamePiece(q.equipment.at(where), worn);
    // Neither life nor the stat total has an entry of its own in the slot, so equal values show
    // that the load worked them out again from the gear.
    EXPECT_EQ(q.life, p.life);
    EXPECT_EQ(q.statTotal, p.statTotal);
    expectSameAnimals(q.chickenBag, p.chickenBag);
    EXPECT_EQ(q.chickenBag[0].chickenType, ItemType::CHICKEN_RED);
    expectSameAnimals(q.cowBag, p.cowBag);
    expectSameAnimals(q.pigBag, p.pigBag);
    expectSameAnimals(q.sheepBag, p.sheepBag);
    EXPECT_EQ(q.sheepBag[0].itemType, ItemType::WOLF_PELT);
    expectSameAnimals(q.horseBag, p.horseBag);
    EXPECT_EQ(q.horseBag[0].color, game::HorseColor::SPOTTED);
    for (int i = 0; i < game::kSkillCount; ++i)
        EXPECT_EQ(q.skills.get(static_cast<SkillType>(i)).xp, p.skills.get(static_cast<SkillType>(i)).xp) << i;
    EXPECT_EQ(q.schnuggelCount, p.schnuggelCount);
    EXPECT_EQ(q.shopSpent, p.shopSpent);
    // The shop level has no entry either; it follows from the tally that was loaded, here 2500
    // spent for level 5.
    EXPECT_EQ(q.shopLevel("klimperhannes"), 5);
}

}  // namespace
