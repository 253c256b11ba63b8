// The kinds of thing that stand on the map, their save ids and per-kind tables.
#pragma once

#include <array>
#include <climits>


namespace game {

// Scoped so the names (TELEPORTER, HOUSE, ...) do not clash with the item ids.
// The numbers index the per-kind tables and never change; saves store the id
// text instead. -1 means "no kind".
enum class ObjectType : int {
    TREE = 0,
    ROCK = 1,
    BUSH = 2,
    HUT = 3,
    WORKBENCH = 4,
    FURNACE = 5,
    CHEST = 6,
    COPPER_ROCK = 7,
    SILVER_ROCK = 8,
    GOLD_ROCK = 9,
    WILD_WHEAT = 10,
    WILD_CARROT = 11,
    WILD_POTATO = 12,
    FIR_TREE = 13,
    BIRCH_TREE = 14,
    OAK_TREE = 15,
    MAPLE_TREE = 16,
    WEEPING_WILLOW = 17,
    MUSHROOM_AMANITA = 18,
    MUSHROOM_BOLETE = 19,
    MUSHROOM_CHANTERELLE = 20,
    FLOWER_RED = 21,
    FLOWER_YELLOW = 22,
    FLOWER_BLUE = 23,
    FLOWER_WHITE = 24,
    TRAP = 25,
    TEXTILE_BENCH = 26,
    WELL = 27,
    BLACKSMITH = 28,
    CAMPFIRE = 29,
    CHICKEN_COOP = 30,
    COW_BARN = 31,
    CARPENTER = 32,
    ROASTERY = 33,
    JEWELRY_BENCH = 34,
    SHOP_NPC = 35,
    QUEST_ROBOT = 36,
    JEWELER_NPC = 37,
    TELEPORTER = 38,
    ARCADE = 39,
    SLOT_MACHINE = 40,
    MORRIS_MACHINE = 41,
    BASKETBALL_MACHINE = 42,
    TROPHY_STATUE = 43,
    LOOT_BAG = 44,
    FRUIT_TREE_APPLE = 45,
    FRUIT_TREE_PEAR = 46,
    FRUIT_TREE_CHERRY = 47,
    FRUIT_TREE_PLUM = 48,
    PIG_BARN = 49,
    SHEEP_PEN = 50,
    SPRINKLER = 51,
    COPPER_SPRINKLER = 52,
    SILVER_SPRINKLER = 53,
    BRASS_SPRINKLER = 54,
    GOLD_SPRINKLER = 55,
    FENCE = 56,
    FENCE_CORNER = 57,
    GATE = 58,
    WALL_IRON = 59,
    WALL_IRON_CORNER = 60,
    WALL_BRICK = 61,
    WALL_BRICK_CORNER = 62,
    WALL_GATE = 63,
    TESLA_COIL = 64,
    TESLA_COIL_2 = 65,
    TESLA_COIL_3 = 66,
    ALCHEMY_BENCH = 67,
    BEAR_TRAP = 68,
    JOB_BOARD = 69,
    HOUSE = 70,
    BEE_HIVE = 71,
    HORSE_STABLE = 72,
    FISH_TRAP_SALMON = 73,
    FISH_TRAP_CRAB = 74,
    WOOD_NPC = 75,
    COOK_NPC = 76,
    ARMORER_NPC = 77,
    MINE_ENTRANCE = 78,
    STUMP = 79,
    SOCKET_BENCH = 80,
    WINDMILL = 81,
    TORCH = 82,
    BONFIRE = 83,
    LANTERN_IRON = 84,
    LANTERN_GOLD = 85,
};

inline constexpr int kObjectTypeCount = 86;
inline constexpr ObjectType kNoObjectType = static_cast<ObjectType>(-1);

constexpr int toInt(ObjectType t) { return static_cast<int>(t); }

// The save ids in enum order.
extern const std::array<const char*, kObjectTypeCount> kIds;

struct TeslaSpec {
    float rangeTiles = 0.0f;  // attack radius in tiles
    float interval = 0.0f;    // seconds between zaps
    int damage = 0;           // hit points per zap
};

// Id of the kind; "NONE" for any value outside 0..85.
const char* objectTypeId(ObjectType t);
// Kind whose id equals the text exactly; -1 for null or an unknown text.
ObjectType objectTypeFromId(const char* id);

bool isFruitTree(ObjectType t);
bool isSprinkler(ObjectType t);
// Wall pieces and the wall gate; fences are not wall parts.
bool isWallPart(ObjectType t);
// Iron walls: night mobs cannot destroy them.
bool buildingIndestructible(ObjectType t);
// Objects that night mobs attack and that can be repaired.
bool isDamageableBuilding(ObjectType t);
// Full health of a damageable building; INT_MAX for any other kind.
int buildingMaxHealth(ObjectType t);
// Hit count a new object starts with.
int objectMaxHealth(ObjectType t);
TeslaSpec teslaSpec(ObjectType t);

}  // namespace game
