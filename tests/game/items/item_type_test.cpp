// Item catalogue, wearing slots and ground kinds.
#include "game/items/item_type.h"

#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace game {
namespace {

// Casts without a range check, so tests can also form values that name no item.
ItemType item(int i) { return static_cast<ItemType>(i); }

std::string lower(std::string s) {
    // std::tolower is undefined for negative values, and char may be signed, so the character goes
    // through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One pass checks the rows and counts the groups. The totals at the end catch a row that is valid
// in itself but has lost its food, slot or value.
TEST(ItemCatalogue, EveryRowRoundTripsAndIsWellFormed) {
    std::set<std::string> ids;
    int tools = 0, foods = 0, wearables = 0, valued = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const ItemInfo& row = itemInfo(item(i));
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id";
        EXPECT_EQ(itemFromId(row.id), item(i));
        // The translation key can be derived from the id: "BIRCH_WOOD" needs "item.birch_wood".
        // Renaming an id therefore means renaming its key in the catalogues too.
        EXPECT_EQ(std::string(row.nameKey), "item." + lower(row.id));
        EXPECT_STRNE(row.nameDe, "");
        EXPECT_STRNE(row.icon, "");
        // A tool is exactly a row with a durability.
        EXPECT_EQ(row.isTool, row.maxDurability > 0);
        EXPECT_GE(row.maxDurability, 0);
        EXPECT_GE(row.food, 0);
        EXPECT_GE(row.value, 0);
        // Rings are listed under RING_LEFT alone. RING_RIGHT exists as a slot, but no item names
        // it, so code that compares slots directly will never find an item for the right hand.
        EXPECT_NE(row.equipSlot, EquipSlot::RING_RIGHT);
        const int slot = static_cast<int>(row.equipSlot);
        // -1 is let through because it marks an item that cannot be worn.
        EXPECT_TRUE(slot >= -1 && slot < kEquipSlotCount);
        // Each boolean adds 0 or 1, so the four sums count rows.
        tools += row.isTool;
        foods += row.food > 0;
        wearables += row.equipSlot != kNoEquipSlot;
        valued += row.value > 0;
    }
    EXPECT_EQ(ids.size(), 308u);
    EXPECT_EQ(tools, 47);
    EXPECT_EQ(foods, 69);
    EXPECT_EQ(wearables, 59);
    EXPECT_EQ(valued, 83);
}

// Pins numbers at points spread over the table. A row inserted in the middle shifts those after
// it: one placed before PLANK would turn its 11 into 12 and move the later entries as well, so new
// items belong at the end.
TEST(ItemCatalogue, FixedNumbering) {
    struct Case {
        const char* id;
        int value;
    };
    const Case cases[] = {
        {"COIN", 0},           {"BIRCH_WOOD", 2},      {"PLANK", 11},        {"AXE", 13},
        {"SEED_WHEAT", 21},    {"SEED_LEEK", 28},      {"BREAD", 48},        {"COAL", 59},
        {"FISHING_ROD", 67},   {"SWORD", 78},          {"GOLD_RING", 98},    {"TRAP", 99},
        {"IRON_INGOT", 124},   {"CHICKEN_WHITE", 125}, {"BRATWURST", 153},   {"ROPE", 154},
        {"LUCKY_CHARM", 195},  {"RUBY", 196},          {"TOPAZ", 201},       {"EMERALD_RING", 204},
        {"COPPER_AXE", 205},   {"GOLD_SPRINKLER", 233}, {"TELEPORTER", 234}, {"POTION_REGEN", 250},
        {"SAPLING_APPLE", 251}, {"HORSE_SPOTTED", 272}, {"BUILDING_WORKBENCH", 273},
        {"HOUSE", 299},        {"FURNITURE_TABLE", 300}, {"FURNITURE_STOVE", 307},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(itemFromId(c.id)), c.value) << c.id;
}

TEST(ItemCatalogue, LookupsOutsideTheTableGiveTheUnknownRow) {
    // The last item is 307, so 308 is the first value past the table, and the large numbers show
    // that nothing is indexed before the range check.
    for (int v : {-1, 308, -1000, 1 << 30}) {
        const ItemInfo& row = itemInfo(item(v));
        // Comparing addresses shows that the shared row itself is returned and not a lookalike, so
        // a caller can recognise an unknown item by it.
        EXPECT_EQ(&row, &kUnknown);
        EXPECT_STREQ(row.id, "NONE");
        EXPECT_STREQ(row.nameKey, "item.none");
        EXPECT_STREQ(row.icon, "?");
        EXPECT_FALSE(row.isTool);
        EXPECT_EQ(row.maxDurability, 0);
        EXPECT_EQ(row.food, 0);
        EXPECT_EQ(row.equipSlot, kNoEquipSlot);
        EXPECT_EQ(row.value, 0);
    }
    EXPECT_EQ(itemName(kNoItem), i18n::tr("item.none", "—"));
}

TEST(ItemCatalogue, FromIdIsExactAndCaseSensitive) {
    EXPECT_EQ(itemFromId("BIRCH_WOOD"), ItemType::BIRCH_WOOD);
    // "NONE" is the id shown for the unknown row but not an entry of the table, so it finds
    // nothing, just like the prefix "BIRCH".
    for (const char* text : {"birch_wood", " BIRCH_WOOD", "BIRCH_WOOD ", "NONE", "", "BIRCH"}) {
        EXPECT_EQ(itemFromId(text), kNoItem) << '"' << text << '"';
    }
    // The length is given so that the string keeps its inner zero byte. A comparison that stopped
    // at that byte would take these six characters for "COIN".
    EXPECT_EQ(itemFromId(std::string("COIN\0X", 6)), kNoItem);
}

TEST(ItemCatalogue, RowValues) {
    const ItemInfo& coin = itemInfo(ItemType::COIN);
    EXPECT_STREQ(coin.icon, "G");
    EXPECT_STREQ(coin.nameDe, "Münzen");

    EXPECT_EQ(itemInfo(ItemType::AXE).maxDurability, 120);
    EXPECT_EQ(itemInfo(ItemType::GOLD_WATERING_CAN).maxDurability, 1300);
    EXPECT_EQ(itemInfo(ItemType::GOLD_SWORD).maxDurability, 740);
    // A sword has both a durability and a slot, while the buckler below is worn without wearing
    // out; being a tool and being wearable are independent.
    EXPECT_EQ(itemInfo(ItemType::GOLD_SWORD).equipSlot, EquipSlot::WEAPON);
    EXPECT_FALSE(itemInfo(ItemType::IRON_BUCKLER).isTool);
    EXPECT_EQ(itemInfo(ItemType::IRON_BUCKLER).equipSlot, EquipSlot::OFFHAND);
    EXPECT_FALSE(itemInfo(ItemType::SPRINKLER).isTool);

    EXPECT_EQ(itemInfo(ItemType::CAKE).food, 60);
    EXPECT_EQ(itemInfo(ItemType::BERRY).food, 5);
    EXPECT_EQ(itemInfo(ItemType::HONEY_TEA).food, 25);
    // Raw meat, roasted coffee and the amanita have no food value, so being grown, hunted or
    // roasted does not make an item edible.
    EXPECT_EQ(itemInfo(ItemType::RABBIT_MEAT).food, 0);
    EXPECT_EQ(itemInfo(ItemType::ROASTED_COFFEE).food, 0);
    EXPECT_EQ(itemInfo(ItemType::MUSHROOM_AMANITA).food, 0);

    EXPECT_EQ(itemInfo(ItemType::DIAMOND).value, 500);
    EXPECT_EQ(itemInfo(ItemType::TREASURE_CHEST).value, 500);
    EXPECT_EQ(itemInfo(ItemType::BIRCH_WOOD).value, 3);
    // Plain WOOD has value 0 although BIRCH_WOOD has 3. A zero here does not mean that the item is
    // unknown.
    EXPECT_EQ(itemInfo(ItemType::WOOD).value, 0);

    EXPECT_EQ(itemInfo(ItemType::WOOL_SOCKS).equipSlot, EquipSlot::FEET);
    EXPECT_EQ(itemInfo(ItemType::LUCKY_CHARM).equipSlot, EquipSlot::NECK);
    EXPECT_EQ(itemInfo(ItemType::WOOL_SCARF).equipSlot, EquipSlot::SCARF);
    EXPECT_EQ(itemInfo(ItemType::IRON_BRACER).equipSlot, EquipSlot::BRACER);
    EXPECT_EQ(itemInfo(ItemType::IRON_GAUNTLETS).equipSlot, EquipSlot::HANDS);
    for (ItemType ring : {ItemType::COPPER_RING, ItemType::SILVER_RING, ItemType::GOLD_RING, ItemType::TUSK_RING,
                          ItemType::RUBY_RING, ItemType::SAPPHIRE_RING, ItemType::EMERALD_RING}) {
        EXPECT_EQ(itemInfo(ring).equipSlot, EquipSlot::RING_LEFT) << itemInfo(ring).id;
    }
    EXPECT_EQ(itemInfo(ItemType::RUBY).equipSlot, kNoEquipSlot);
}

// The language must be set before the names are read, since itemName and equipSlotName return
// translated text.
TEST(ItemCatalogue, DisplayNamesFallBackToGerman) {
    i18n::setLanguage("xx");  // no catalogue: every lookup gives its fallback
    EXPECT_EQ(itemName(ItemType::HORSE_SPOTTED), "Aschenpubbel");
    EXPECT_EQ(itemName(ItemType::BUILDING_SOCKET_BENCH), "Bratwurstbratgerät");
    EXPECT_EQ(itemName(ItemType::SAPPHIRE), "Saphir");
    EXPECT_EQ(itemName(kNoItem), "—");
    EXPECT_EQ(equipSlotName(EquipSlot::RING_LEFT), "Ring links");
}

TEST(EquipSlots, TableAndFallback) {
    std::set<std::string> keys;
    for (int i = 0; i < kEquipSlotCount; ++i) {
        const EquipSlotInfo& row = equipSlotInfo(static_cast<EquipSlot>(i));
        EXPECT_TRUE(keys.insert(row.nameKey).second);
        EXPECT_STRNE(row.nameDe, "");
        EXPECT_STRNE(row.icon, "");
    }
    EXPECT_STREQ(equipSlotInfo(EquipSlot::HEAD).nameKey, "equip.head");
    EXPECT_STREQ(equipSlotInfo(EquipSlot::RING_RIGHT).nameDe, "Ring rechts");
    // An unknown slot gives a row of empty texts and not null pointers, so its fields can be
    // compared or printed directly. Items differ here: their unknown row has a visible name and
    // icon.
    for (int v : {-1, 12, 99}) {
        const EquipSlotInfo& row = equipSlotInfo(static_cast<EquipSlot>(v));
        EXPECT_STREQ(row.nameKey, "");
        EXPECT_STREQ(row.nameDe, "");
        EXPECT_STREQ(row.icon, "");
        EXPECT_EQ(equipSlotName(static_cast<EquipSlot>(v)), "");
    }
}

// Water is the one tile in the table that cannot be walked on.
TEST(Tiles, RowsAndFallbackToGrass) {
    EXPECT_EQ(tileInfo(TileType::Grass).color, 0xff68c440u);
    EXPECT_EQ(tileInfo(TileType::Bridge).color, 0xffa06e37u);
    EXPECT_FALSE(tileInfo(TileType::Water).walkable);
    for (int i = 0; i < kTileTypeCount; ++i) {
        const auto t = static_cast<TileType>(i);
        EXPECT_EQ(tileInfo(t).walkable, t != TileType::Water) << i;
    }
    for (TileType t : {TileType::OutOfBounds, static_cast<TileType>(-1), static_cast<TileType>(42)}) {
        // The same address proves that the grass row serves as the fallback. OutOfBounds therefore
        // counts as walkable, and code that must stop at the edge of the map has to test the tile
        // type itself.
        EXPECT_EQ(&tileInfo(t), &tileInfo(TileType::Grass));
    }
    EXPECT_TRUE(tileInfo(TileType::OutOfBounds).walkable);
}

}  // namespace
}  // namespace game
