// One row per object kind: its family, the tiles it covers and blocks, how a
// tap finds it, its flags and numbers, and the item it is built from. A rule
// asks a column here instead of listing kinds; a new kind gets its row here
// (and its looks in the view's kind looks table).
#pragma once

#include <climits>
#include <cstdint>

#include "game/kinds/item_ids.h"
#include "game/kinds/object_type.h"

namespace game {

enum class KindFamily : std::uint8_t {
    None,            // the row of a value outside the enum
    Tree,            // felled with an axe and grown again
    FruitTree,
    Rock,            // plain stone
    OreRock,
    Bush,
    WildCrop,
    Mushroom,
    Flower,
    Stump,
    Hut,
    Station,         // the two-tile workshops, the well and the socket bench
    Chest,
    AnimalBuilding,  // the coop and the four buildings with a pen
    BeeHive,
    House,
    Windmill,
    Merchant,
    Machine,         // the quest robot, the game machines and the trophy
    Teleporter,
    JobBoard,
    MineEntrance,
    Sprinkler,
    Fence,           // fences, fence corners and the fence gate
    Wall,            // wall pieces and the wall gate
    TeslaCoil,
    Trap,
    FishTrap,
    Light,
    LootBag,
};

// The tiles a kind covers around its anchor (x, y).
enum class FootprintShape : std::uint8_t {
    Tile,            // the anchor alone
    Station,         // x..x+1, y-1..y
    Square2,         // x..x+1, y..y+1
    Square3,         // x..x+2, y..y+2
    BuildingAndPen,  // x..x+2, y..y+2 and the pen x-1..x+3, y+3..y+7
    Merchant,        // x-1..x+2, y-2..y
    Machine,         // x-1..x+1, y-1..y
    Teleporter,      // x-1..x+1, y-2..y
    FruitTree,       // x..x+1, y-2..y
};

// How an object's blocking area behaves under the walking flags.
enum class BlockKind : std::uint8_t {
    None,   // never blocks
    Solid,  // always blocks
    Gate,   // blocks while closed, or always when gates are asked to block
    Rock,   // blocks unless riding
};

struct KindInfo {
    ObjectType type = kNoObjectType;
    KindFamily family = KindFamily::None;
    FootprintShape footprint = FootprintShape::Tile;
    BlockKind block = BlockKind::Solid;
    // Which pass of the tile look-up may find the kind away from its anchor:
    // 0 anchor only, 2 the nearby pass, 3 the fruit-tree and merchant pass.
    std::int8_t tapPass = 0;
    // How far, in tiles, the grown picture reaches above the top row of the
    // tiles a tap finds the kind on (a crown, a roof, a lamp head, a name
    // sign), read off the drawings; 0 for a picture within those tiles. A
    // press on empty ground under it reaches the kind.
    float drawnAbove = 0.0f;
    // Half edge of the square the kind adds to the safe zone; 0 for none.
    std::int8_t safeZoneHalf = 0;
    bool gatherable = false;       // felled, broken or picked in timed swings
    bool pickedLow = false;        // picked crouching
    bool winterSensitive = false;  // Winter clears it away
    bool mineClearable = false;    // a new mine entrance may clear it away
    bool keepsFieldsAway = false;  // a field may not be tilled right beside it
    bool damageable = false;       // night mobs attack it; it can be repaired
    bool indestructible = false;   // attacked, but never loses health
    bool gate = false;             // opens and closes
    int hits = INT_MAX;            // hit count a new object starts with
    int health = INT_MAX;          // full building health; INT_MAX when not damageable
    int constructionDays = 0;      // days from placement until finished
    int lightRadius = 0;           // tiles lit at night
    int sprinklerRadius = 0;       // tiles watered, counted as steps
    ItemType item = kNoItem;       // what it is built from and gives back

    constexpr bool light() const { return lightRadius > 0; }
    constexpr bool sprinkler() const { return sprinklerRadius > 0; }
};

namespace kinds_detail {

using OT = ObjectType;
using F = KindFamily;
using P = FootprintShape;
using B = BlockKind;
using IT = ItemType;

// Shared shapes of several rows.
constexpr KindInfo drawnAbove(KindInfo kind, float tiles) {
    kind.drawnAbove = tiles;
    return kind;
}
constexpr KindInfo wildPlant(OT t, F family, bool low) {
    return {.type = t, .family = family, .block = family == F::Mushroom ? B::Solid : B::None,
            .gatherable = true, .pickedLow = low, .winterSensitive = true,
            .mineClearable = family != F::Mushroom, .hits = 1};
}
constexpr KindInfo station(OT t, IT item, std::int8_t tapPass = 2) {
    return {.type = t, .family = F::Station, .footprint = P::Station, .tapPass = tapPass, .safeZoneHalf = 6,
            .keepsFieldsAway = true, .damageable = true, .health = 200, .item = item};
}
constexpr KindInfo merchant(OT t, bool keepsFieldsAway) {
    return {.type = t, .family = F::Merchant, .footprint = P::Merchant, .tapPass = 3,
            .keepsFieldsAway = keepsFieldsAway};
}
constexpr KindInfo machine(OT t, bool damageable, bool keepsFieldsAway = false) {
    return {.type = t, .family = F::Machine, .footprint = P::Machine, .tapPass = 2,
            .keepsFieldsAway = keepsFieldsAway, .damageable = damageable, .health = damageable ? 200 : INT_MAX};
}
constexpr KindInfo fruitTree(OT t) {
    return {.type = t, .family = F::FruitTree, .footprint = P::FruitTree, .tapPass = 3, .safeZoneHalf = 6, .mineClearable = true};
}
constexpr KindInfo sprinkler(OT t, int radius) {
    return {.type = t, .family = F::Sprinkler, .safeZoneHalf = 6, .damageable = true, .health = 120,
            .sprinklerRadius = radius};
}
constexpr KindInfo fence(OT t, IT item, bool gate = false) {
    return {.type = t, .family = F::Fence, .block = gate ? B::Gate : B::Solid, .safeZoneHalf = 3,
            .damageable = true, .gate = gate, .health = 100, .item = item};
}
constexpr KindInfo wall(OT t, IT item, int health, bool iron) {
    return {.type = t, .family = F::Wall, .safeZoneHalf = 6, .damageable = true, .indestructible = iron,
            .health = health, .item = item};
}
constexpr KindInfo coil(OT t, int health, IT item) {
    return {.type = t, .family = F::TeslaCoil, .safeZoneHalf = 6, .damageable = true, .health = health, .item = item};
}
constexpr KindInfo penBuilding(OT t, int hits, int days, IT item, bool homestead = true) {
    return {.type = t, .family = F::AnimalBuilding, .footprint = P::BuildingAndPen, .tapPass = 2, .safeZoneHalf = 6, .keepsFieldsAway = homestead, .damageable = true, .hits = hits, .health = 200,
            .constructionDays = days, .item = item};
}
constexpr KindInfo lamp(OT t, int radius, IT item) {
    return {.type = t, .family = F::Light, .lightRadius = radius, .item = item};
}

}  // namespace kinds_detail

// The rows in enum order.
inline constexpr KindInfo kObjectKinds[kObjectTypeCount] = {
    // clang-format off
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::TREE, .family = KindFamily::Tree, .gatherable = true, .mineClearable = true, .hits = 5}, 1.6f),
    {.type = ObjectType::ROCK, .family = KindFamily::Rock, .block = BlockKind::Rock, .gatherable = true, .mineClearable = true, .hits = 3},
    {.type = ObjectType::BUSH, .family = KindFamily::Bush, .block = BlockKind::Rock, .gatherable = true, .mineClearable = true, .hits = 3},
    {.type = ObjectType::HUT, .family = KindFamily::Hut, .footprint = FootprintShape::Square2, .tapPass = 2, .safeZoneHalf = 6, .keepsFieldsAway = true, .damageable = true, .health = 200},
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::WORKBENCH, ItemType::BUILDING_WORKBENCH), 0.3f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::FURNACE, ItemType::BUILDING_FURNACE), 0.3f),
    {.type = ObjectType::CHEST, .family = KindFamily::Chest, .safeZoneHalf = 6, .keepsFieldsAway = true, .damageable = true,
     .health = 200, .item = ItemType::BUILDING_CHEST},
    {.type = ObjectType::COPPER_ROCK, .family = KindFamily::OreRock, .block = BlockKind::Rock, .gatherable = true, .mineClearable = true, .hits = 4},
    {.type = ObjectType::SILVER_ROCK, .family = KindFamily::OreRock, .block = BlockKind::Rock, .gatherable = true, .mineClearable = true, .hits = 6},
    {.type = ObjectType::GOLD_ROCK, .family = KindFamily::OreRock, .block = BlockKind::Rock, .gatherable = true, .mineClearable = true, .hits = 8},
    kinds_detail::wildPlant(ObjectType::WILD_WHEAT, KindFamily::WildCrop, false),
    kinds_detail::wildPlant(ObjectType::WILD_CARROT, KindFamily::WildCrop, true),
    kinds_detail::wildPlant(ObjectType::WILD_POTATO, KindFamily::WildCrop, true),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::FIR_TREE, .family = KindFamily::Tree, .gatherable = true, .mineClearable = true, .hits = 5}, 1.5f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::BIRCH_TREE, .family = KindFamily::Tree, .gatherable = true, .hits = 4}, 1.5f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::OAK_TREE, .family = KindFamily::Tree, .gatherable = true, .hits = 7}, 2.1f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::MAPLE_TREE, .family = KindFamily::Tree, .gatherable = true, .hits = 5}, 1.7f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::WEEPING_WILLOW, .family = KindFamily::Tree, .gatherable = true, .hits = 5}, 1.75f),
    kinds_detail::wildPlant(ObjectType::MUSHROOM_AMANITA, KindFamily::Mushroom, true),
    kinds_detail::wildPlant(ObjectType::MUSHROOM_BOLETE, KindFamily::Mushroom, true),
    kinds_detail::wildPlant(ObjectType::MUSHROOM_CHANTERELLE, KindFamily::Mushroom, true),
    kinds_detail::wildPlant(ObjectType::FLOWER_RED, KindFamily::Flower, true),
    kinds_detail::wildPlant(ObjectType::FLOWER_YELLOW, KindFamily::Flower, true),
    kinds_detail::wildPlant(ObjectType::FLOWER_BLUE, KindFamily::Flower, true),
    kinds_detail::wildPlant(ObjectType::FLOWER_WHITE, KindFamily::Flower, true),
    {.type = ObjectType::TRAP, .family = KindFamily::Trap, .block = BlockKind::None, .mineClearable = true, .item = ItemType::TRAP},
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::TEXTILE_BENCH, ItemType::BUILDING_TEXTILE), 0.3f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::WELL, ItemType::BUILDING_WELL), 0.3f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::BLACKSMITH, ItemType::BUILDING_BLACKSMITH, 0), 1.4f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::CAMPFIRE, ItemType::BUILDING_CAMPFIRE), 0.3f),
    {.type = ObjectType::CHICKEN_COOP, .family = KindFamily::AnimalBuilding, .footprint = FootprintShape::Square2, .tapPass = 2,
     .safeZoneHalf = 6, .keepsFieldsAway = true, .damageable = true, .hits = 999, .health = 200,
     .constructionDays = 5, .item = ItemType::BUILDING_CHICKEN_COOP},
    kinds_detail::penBuilding(ObjectType::COW_BARN, 999, 7, ItemType::BUILDING_COW_BARN),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::CARPENTER, ItemType::BUILDING_CARPENTER), 0.3f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::ROASTERY, ItemType::BUILDING_ROASTERY), 1.25f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::JEWELRY_BENCH, ItemType::BUILDING_JEWELRY, 0), 1.3f),
    kinds_detail::drawnAbove(kinds_detail::merchant(ObjectType::SHOP_NPC, true), 0.25f),
    kinds_detail::drawnAbove(kinds_detail::machine(ObjectType::QUEST_ROBOT, false, true), 0.6f),
    kinds_detail::drawnAbove(kinds_detail::merchant(ObjectType::JEWELER_NPC, true), 0.3f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::TELEPORTER, .family = KindFamily::Teleporter, .footprint = FootprintShape::Teleporter,
     .block = BlockKind::None, .tapPass = 2, .safeZoneHalf = 6, .keepsFieldsAway = true, .item = ItemType::TELEPORTER}, 0.6f),
    kinds_detail::drawnAbove(kinds_detail::machine(ObjectType::ARCADE, true), 0.1f),
    kinds_detail::machine(ObjectType::SLOT_MACHINE, true),
    kinds_detail::drawnAbove(kinds_detail::machine(ObjectType::MORRIS_MACHINE, true), 0.1f),
    kinds_detail::machine(ObjectType::BASKETBALL_MACHINE, true),
    kinds_detail::machine(ObjectType::TROPHY_STATUE, false),
    {.type = ObjectType::LOOT_BAG, .family = KindFamily::LootBag, .block = BlockKind::None, .mineClearable = true},
    kinds_detail::fruitTree(ObjectType::FRUIT_TREE_APPLE),
    kinds_detail::fruitTree(ObjectType::FRUIT_TREE_PEAR),
    kinds_detail::fruitTree(ObjectType::FRUIT_TREE_CHERRY),
    kinds_detail::fruitTree(ObjectType::FRUIT_TREE_PLUM),
    kinds_detail::penBuilding(ObjectType::PIG_BARN, INT_MAX, 6, ItemType::BUILDING_PIG_BARN),
    kinds_detail::penBuilding(ObjectType::SHEEP_PEN, 999, 6, ItemType::BUILDING_SHEEP_PEN),
    kinds_detail::sprinkler(ObjectType::SPRINKLER, 1),
    kinds_detail::sprinkler(ObjectType::COPPER_SPRINKLER, 2),
    kinds_detail::sprinkler(ObjectType::SILVER_SPRINKLER, 3),
    kinds_detail::sprinkler(ObjectType::BRASS_SPRINKLER, 4),
    kinds_detail::sprinkler(ObjectType::GOLD_SPRINKLER, 5),
    kinds_detail::fence(ObjectType::FENCE, ItemType::FENCE),
    kinds_detail::fence(ObjectType::FENCE_CORNER, ItemType::FENCE_CORNER),
    kinds_detail::fence(ObjectType::GATE, ItemType::GATE, true),
    kinds_detail::drawnAbove(kinds_detail::wall(ObjectType::WALL_IRON, ItemType::WALL_IRON, 5000, true), 0.55f),
    kinds_detail::drawnAbove(kinds_detail::wall(ObjectType::WALL_IRON_CORNER, ItemType::WALL_IRON, 5000, true), 0.55f),
    kinds_detail::drawnAbove(kinds_detail::wall(ObjectType::WALL_BRICK, ItemType::WALL_BRICK, 1200, false), 0.55f),
    kinds_detail::drawnAbove(kinds_detail::wall(ObjectType::WALL_BRICK_CORNER, ItemType::WALL_BRICK, 1200, false), 0.55f),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::WALL_GATE, .family = KindFamily::Wall, .block = BlockKind::Gate, .safeZoneHalf = 6,
     .damageable = true, .gate = true, .health = 800, .item = ItemType::WALL_GATE}, 0.55f),
    kinds_detail::drawnAbove(kinds_detail::coil(ObjectType::TESLA_COIL, 300, ItemType::TESLA_COIL), 0.45f),
    kinds_detail::drawnAbove(kinds_detail::coil(ObjectType::TESLA_COIL_2, 450, ItemType::TESLA_COIL_2), 0.65f),
    kinds_detail::drawnAbove(kinds_detail::coil(ObjectType::TESLA_COIL_3, 650, ItemType::TESLA_COIL_3), 0.85f),
    kinds_detail::drawnAbove(kinds_detail::station(ObjectType::ALCHEMY_BENCH, ItemType::BUILDING_ALCHEMY), 0.3f),
    {.type = ObjectType::BEAR_TRAP, .family = KindFamily::Trap, .footprint = FootprintShape::Square2, .block = BlockKind::None,
     .tapPass = 2, .mineClearable = true, .item = ItemType::BEAR_TRAP},
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::JOB_BOARD, .family = KindFamily::JobBoard, .keepsFieldsAway = true}, 0.75f),
    {.type = ObjectType::HOUSE, .family = KindFamily::House, .footprint = FootprintShape::Square3, .tapPass = 2, .safeZoneHalf = 6, .keepsFieldsAway = true, .damageable = true, .hits = 999, .health = 200, .constructionDays = 2,
     .item = ItemType::HOUSE},
    {.type = ObjectType::BEE_HIVE, .family = KindFamily::BeeHive, .footprint = FootprintShape::Square2, .tapPass = 2,
     .safeZoneHalf = 6, .keepsFieldsAway = true, .damageable = true, .hits = 999, .health = 200,
     .constructionDays = 3, .item = ItemType::BUILDING_BEE_HIVE},
    kinds_detail::penBuilding(ObjectType::HORSE_STABLE, 999, 8, ItemType::BUILDING_HORSE_STABLE, false),
    {.type = ObjectType::FISH_TRAP_SALMON, .family = KindFamily::FishTrap, .block = BlockKind::None, .hits = 20,
     .item = ItemType::BUILDING_FISH_TRAP_SALMON},
    {.type = ObjectType::FISH_TRAP_CRAB, .family = KindFamily::FishTrap, .block = BlockKind::None, .hits = 20,
     .item = ItemType::BUILDING_FISH_TRAP_CRAB},
    kinds_detail::merchant(ObjectType::WOOD_NPC, false),
    kinds_detail::merchant(ObjectType::COOK_NPC, true),
    kinds_detail::merchant(ObjectType::ARMORER_NPC, true),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::MINE_ENTRANCE, .family = KindFamily::MineEntrance, .tapPass = 2, .safeZoneHalf = 6}, 0.75f),
    {.type = ObjectType::STUMP, .family = KindFamily::Stump, .block = BlockKind::None, .mineClearable = true},
    kinds_detail::station(ObjectType::SOCKET_BENCH, ItemType::BUILDING_SOCKET_BENCH),
    kinds_detail::drawnAbove(KindInfo{.type = ObjectType::WINDMILL, .family = KindFamily::Windmill, .footprint = FootprintShape::Square3, .tapPass = 2,
     .damageable = true, .hits = 999, .health = 200, .item = ItemType::BUILDING_WINDMILL}, 0.75f),
    kinds_detail::drawnAbove(kinds_detail::lamp(ObjectType::TORCH, 3, ItemType::BUILDING_TORCH), 0.35f),
    kinds_detail::drawnAbove(kinds_detail::lamp(ObjectType::BONFIRE, 5, ItemType::BUILDING_BONFIRE), 0.45f),
    kinds_detail::drawnAbove(kinds_detail::lamp(ObjectType::LANTERN_IRON, 7, ItemType::BUILDING_LANTERN_IRON), 0.9f),
    kinds_detail::drawnAbove(kinds_detail::lamp(ObjectType::LANTERN_GOLD, 11, ItemType::BUILDING_LANTERN_GOLD), 0.9f),
    // clang-format on
};

namespace kinds_detail {
constexpr bool inKindOrder() {
    for (int i = 0; i < kObjectTypeCount; ++i)
        if (toInt(kObjectKinds[i].type) != i) return false;
    return true;
}
}  // namespace kinds_detail
static_assert(kinds_detail::inKindOrder(), "one row per kind, in enum order");

// The row of a kind; for any value outside the enum a row of no family and
// no flags (type kNoObjectType, a single solid tile, INT_MAX hits).
inline constexpr KindInfo kNoKind{};
constexpr KindInfo const& kindInfo(ObjectType t) {
    int const i = toInt(t);
    return i >= 0 && i < kObjectTypeCount ? kObjectKinds[i] : kNoKind;
}

constexpr bool isFamily(ObjectType t, KindFamily family) {
    int const i = toInt(t);
    return i >= 0 && i < kObjectTypeCount && kObjectKinds[i].family == family;
}

constexpr BlockKind blockKind(ObjectType t) { return kindInfo(t).block; }
constexpr int tapPass(ObjectType t) { return kindInfo(t).tapPass; }
constexpr bool isMineClearable(ObjectType t) { return kindInfo(t).mineClearable; }
constexpr bool countsAsBuildingNearby(ObjectType t) { return kindInfo(t).keepsFieldsAway; }
constexpr int safeZoneHalfSize(ObjectType t) { return kindInfo(t).safeZoneHalf; }

constexpr bool isTeslaCoil(ObjectType t) { return isFamily(t, KindFamily::TeslaCoil); }
constexpr bool isGate(ObjectType t) { return kindInfo(t).gate; }
constexpr bool isMerchant(ObjectType t) { return isFamily(t, KindFamily::Merchant); }
// Fences, fence corners and the fence gate: the pieces a pen is fenced with.
constexpr bool isFenceOrFenceGate(ObjectType t) { return isFamily(t, KindFamily::Fence); }
// Wall pieces without the wall gate.
constexpr bool isWallPiece(ObjectType t) { return isFamily(t, KindFamily::Wall) && !isGate(t); }
// Fence and wall pieces that are not gates: the pieces that keep a direction
// of their own, a gate keeps its direction with its open state.
constexpr bool isFenceOrWallPiece(ObjectType t) {
    return (isFamily(t, KindFamily::Fence) || isFamily(t, KindFamily::Wall)) && !isGate(t);
}
// Fences, walls and the fence gate turn; the wall gate does not.
constexpr bool turns(ObjectType t) {
    return isFamily(t, KindFamily::Fence) || isWallPiece(t);
}

}  // namespace game
