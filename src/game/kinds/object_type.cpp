/*
 * Turns map object kinds into their save ids and back, and answers questions about a kind. Ids
 * come from kIds, indexed by enum number, and the way back goes through a hash map built from the
 * same table. Family, health and damage questions are read from the kind's table row, while the
 * tesla values stand here in a switch.
 */
#include "game/kinds/object_type.h"

#include <string_view>
#include <unordered_map>

#include "game/kinds/object_kinds.h"

namespace game {

// Position is meaning: entry 7 must be the id of COPPER_ROCK = 7. One entry too few still compiles
// and leaves a null pointer at the end, which the lookup map cannot take as a key.
const std::array<const char*, kObjectTypeCount> kIds = {
    "TREE", "ROCK", "BUSH", "HUT", "WORKBENCH", "FURNACE", "CHEST", "COPPER_ROCK", "SILVER_ROCK",
    "GOLD_ROCK", "WILD_WHEAT", "WILD_CARROT", "WILD_POTATO", "FIR_TREE", "BIRCH_TREE", "OAK_TREE",
    "MAPLE_TREE", "WEEPING_WILLOW", "MUSHROOM_AMANITA", "MUSHROOM_BOLETE", "MUSHROOM_CHANTERELLE",
    "FLOWER_RED", "FLOWER_YELLOW", "FLOWER_BLUE", "FLOWER_WHITE", "TRAP", "TEXTILE_BENCH", "WELL",
    "BLACKSMITH", "CAMPFIRE", "CHICKEN_COOP", "COW_BARN", "CARPENTER", "ROASTERY", "JEWELRY_BENCH",
    "SHOP_NPC", "QUEST_ROBOT", "JEWELER_NPC", "TELEPORTER", "ARCADE", "SLOT_MACHINE",
    "MORRIS_MACHINE", "BASKETBALL_MACHINE", "TROPHY_STATUE", "LOOT_BAG", "FRUIT_TREE_APPLE",
    "FRUIT_TREE_PEAR", "FRUIT_TREE_CHERRY", "FRUIT_TREE_PLUM", "PIG_BARN", "SHEEP_PEN",
    "SPRINKLER", "COPPER_SPRINKLER", "SILVER_SPRINKLER", "BRASS_SPRINKLER", "GOLD_SPRINKLER",
    "FENCE", "FENCE_CORNER", "GATE", "WALL_IRON", "WALL_IRON_CORNER", "WALL_BRICK",
    "WALL_BRICK_CORNER", "WALL_GATE", "TESLA_COIL", "TESLA_COIL_2", "TESLA_COIL_3",
    "ALCHEMY_BENCH", "BEAR_TRAP", "JOB_BOARD", "HOUSE", "BEE_HIVE", "HORSE_STABLE",
    "FISH_TRAP_SALMON", "FISH_TRAP_CRAB", "WOOD_NPC", "COOK_NPC", "ARMORER_NPC", "MINE_ENTRANCE",
    "STUMP", "SOCKET_BENCH", "WINDMILL", "TORCH", "BONFIRE", "LANTERN_IRON", "LANTERN_GOLD",
};


const char* objectTypeId(ObjectType t) {
    int v = toInt(t);
    // Catches kNoObjectType (-1) before it becomes a huge index. No kind is called "NONE", so that
    // text reads back as kNoObjectType.
    if (v < 0 || v >= kObjectTypeCount) return "NONE";
    return kIds[static_cast<size_t>(v)];
}

ObjectType objectTypeFromId(const char* id) {
    if (id == nullptr) return kNoObjectType;
    // Built once; a function-local static is safe against concurrent first use.
    static const std::unordered_map<std::string_view, ObjectType> byId = [] {
        std::unordered_map<std::string_view, ObjectType> m;
        m.reserve(kObjectTypeCount);
        // The keys only view the literals in kIds, which live as long as the program. With a
        // duplicate id, emplace would keep the lower number.
        for (int i = 0; i < kObjectTypeCount; ++i) m.emplace(kIds[static_cast<size_t>(i)], static_cast<ObjectType>(i));
        return m;
    }();
    auto it = byId.find(std::string_view(id));
    return it == byId.end() ? kNoObjectType : it->second;
}

bool isFruitTree(ObjectType t) { return isFamily(t, KindFamily::FruitTree); }
bool isSprinkler(ObjectType t) { return isFamily(t, KindFamily::Sprinkler); }
bool isWallPart(ObjectType t) { return isFamily(t, KindFamily::Wall); }
bool buildingIndestructible(ObjectType t) { return kindInfo(t).indestructible; }
bool isDamageableBuilding(ObjectType t) { return kindInfo(t).damageable; }
int buildingMaxHealth(ObjectType t) { return kindInfo(t).health; }
int objectMaxHealth(ObjectType t) { return kindInfo(t).hits; }

TeslaSpec teslaSpec(ObjectType t) {
    switch (t) {
    // Damage per second climbs 18 / 1.2 = 15, then 37.5, then 92. Other kinds get all zeros, so
    // test before dividing by interval.
    case ObjectType::TESLA_COIL: return {3.0f, 1.2f, 18};
    case ObjectType::TESLA_COIL_2: return {4.0f, 0.8f, 30};
    case ObjectType::TESLA_COIL_3: return {5.0f, 0.5f, 46};
    default: return {};
    }
}

}  // namespace game
