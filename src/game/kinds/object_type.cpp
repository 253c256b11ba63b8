#include "game/kinds/object_type.h"

#include <string_view>
#include <unordered_map>

namespace game {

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

namespace {

using OT = ObjectType;


bool inRange(ObjectType t, int lo, int hi) {
    int v = toInt(t);
    return v >= lo && v <= hi;
}

}  // namespace

const char* objectTypeId(ObjectType t) {
    int v = toInt(t);
    if (v < 0 || v >= kObjectTypeCount) return "NONE";
    return kIds[static_cast<size_t>(v)];
}

ObjectType objectTypeFromId(const char* id) {
    if (id == nullptr) return kNoObjectType;
    // Built once; a function-local static is safe against concurrent first use.
    static const std::unordered_map<std::string_view, ObjectType> byId = [] {
        std::unordered_map<std::string_view, ObjectType> m;
        m.reserve(kObjectTypeCount);
        for (int i = 0; i < kObjectTypeCount; ++i) m.emplace(kIds[static_cast<size_t>(i)], static_cast<ObjectType>(i));
        return m;
    }();
    auto it = byId.find(std::string_view(id));
    return it == byId.end() ? kNoObjectType : it->second;
}

bool isFruitTree(ObjectType t) { return inRange(t, 45, 48); }
bool isSprinkler(ObjectType t) { return inRange(t, 51, 55); }

bool isTree(ObjectType t) {
    switch (t) {
    case OT::TREE:
    case OT::FIR_TREE:
    case OT::BIRCH_TREE:
    case OT::OAK_TREE:
    case OT::MAPLE_TREE:
    case OT::WEEPING_WILLOW: return true;
    default: return false;
    }
}
bool isWallPart(ObjectType t) { return inRange(t, 59, 63); }

bool buildingIndestructible(ObjectType t) {
    return t == OT::WALL_IRON || t == OT::WALL_IRON_CORNER;
}

bool isDamageableBuilding(ObjectType t) {
    return inRange(t, 3, 6) || inRange(t, 26, 34) || inRange(t, 39, 42) || inRange(t, 49, 67) ||
           inRange(t, 70, 72) || t == OT::SOCKET_BENCH || t == OT::WINDMILL;
}

int buildingMaxHealth(ObjectType t) {
    if (!isDamageableBuilding(t)) return INT_MAX;
    if (isSprinkler(t)) return 120;
    switch (t) {
    case OT::FENCE:
    case OT::FENCE_CORNER:
    case OT::GATE: return 100;
    case OT::WALL_IRON:
    case OT::WALL_IRON_CORNER: return 5000;
    case OT::WALL_BRICK:
    case OT::WALL_BRICK_CORNER: return 1200;
    case OT::WALL_GATE: return 800;
    case OT::TESLA_COIL: return 300;
    case OT::TESLA_COIL_2: return 450;
    case OT::TESLA_COIL_3: return 650;
    default: return 200;
    }
}

int objectMaxHealth(ObjectType t) {
    switch (t) {
    case OT::TREE:
    case OT::FIR_TREE:
    case OT::MAPLE_TREE:
    case OT::WEEPING_WILLOW: return 5;
    case OT::ROCK:
    case OT::BUSH: return 3;
    case OT::BIRCH_TREE: return 4;
    case OT::OAK_TREE: return 7;
    case OT::COPPER_ROCK: return 4;
    case OT::SILVER_ROCK: return 6;
    case OT::GOLD_ROCK: return 8;
    case OT::WILD_WHEAT:
    case OT::WILD_CARROT:
    case OT::WILD_POTATO:
    case OT::MUSHROOM_AMANITA:
    case OT::MUSHROOM_BOLETE:
    case OT::MUSHROOM_CHANTERELLE:
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE: return 1;
    case OT::CHICKEN_COOP:
    case OT::COW_BARN:
    case OT::SHEEP_PEN:
    case OT::HOUSE:
    case OT::BEE_HIVE:
    case OT::HORSE_STABLE:
    case OT::WINDMILL: return 999;
    case OT::FISH_TRAP_SALMON:
    case OT::FISH_TRAP_CRAB: return 20;
    default: return INT_MAX;
    }
}

TeslaSpec teslaSpec(ObjectType t) {
    switch (t) {
    case OT::TESLA_COIL: return {3.0f, 1.2f, 18};
    case OT::TESLA_COIL_2: return {4.0f, 0.8f, 30};
    case OT::TESLA_COIL_3: return {5.0f, 0.5f, 46};
    default: return {};
    }
}

}  // namespace game
