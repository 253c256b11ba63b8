/*
 * Keeps the looks of all kinds in one constant table whose row number is the kind's number, so
 * kindLooks finds a row by indexing instead of searching. A row names only what differs from the
 * defaults in KindLooks: WILD_WHEAT gives just its type and so is grey on the minimap, without
 * sign, snow band or light. A check at compile time ties the order of the rows to the enum, and a
 * default row answers for numbers outside it. Nothing here changes at run time.
 */
#include "game/view/kind_looks.h"

namespace game {

namespace {

using OT = ObjectType;

// The values are, in order, above, liftTiles, shiftTiles, widthFactor and heightFactor. Six
// benches and workshops share this band, so an edit changes all of them; a kind that needs another
// shape writes its own values in its row, as ROASTERY does with a width of 1.0.
constexpr SnowBand kWorkshopBand{0.3f, 0.0f, 0.0f, 1.2f, 0.12f};
// The lower threshold gives the copper, silver and gold rocks their band before the workshops: at
// a snow cover of 0.25 the ores have one and the workshops do not. ROCK starts at the same cover
// but has its own, narrower and higher band.
constexpr SnowBand kOreBand{0.2f, 0.0f, 0.0f, 0.7f, 0.2f};
// Lifted 1.5 tiles above the anchor, unlike the two bands before it, which lie level with it. Used
// by CHICKEN_COOP and BEE_HIVE.
constexpr SnowBand kSmallRoofBand{0.25f, 1.5f, 0.0f, 2.5f, 0.15f};
// Shared by COW_BARN, PIG_BARN, HOUSE and HORSE_STABLE. SHEEP_PEN has the same width but a lift of
// 1.5, so it spells out its own band.
constexpr SnowBand kBarnBand{0.25f, 2.0f, 0.0f, 3.0f, 0.15f};

// In kind order.
constexpr KindLooks kKindLooks[kObjectTypeCount] = {
    // clang-format off
    {.type = OT::TREE, .minimap = 0xff165a1au},
    {.type = OT::ROCK, .minimap = 0xff8c8a80u, .snow = {0.2f, 0.0f, 0.0f, 0.6f, 0.3f}},
    {.type = OT::BUSH, .minimap = 0xff379632u},
    {.type = OT::HUT, .minimap = 0xffc88c50u, .snow = {0.2f, 1.0f, 0.0f, 2.0f, 0.15f}},
    {.type = OT::WORKBENCH, .signKey = "item.building_workbench", .signDe = "Werkbank", .snow = kWorkshopBand},
    {.type = OT::FURNACE, .signKey = "item.building_furnace", .signDe = "Schmelzofen", .snow = kWorkshopBand},
    {.type = OT::CHEST, .minimap = 0xffdcbe46u, .snow = {0.4f, 0.0f, 0.1f, 0.8f, 0.1f}},
    {.type = OT::COPPER_ROCK, .minimap = 0xffb46e37u, .snow = kOreBand},
    {.type = OT::SILVER_ROCK, .minimap = 0xffc3c8d2u, .snow = kOreBand},
    {.type = OT::GOLD_ROCK, .minimap = 0xffd2b437u, .snow = kOreBand},
    {.type = OT::WILD_WHEAT},
    {.type = OT::WILD_CARROT},
    {.type = OT::WILD_POTATO, .minimap = 0xffbea537u},
    {.type = OT::FIR_TREE, .minimap = 0xff165a1au},
    {.type = OT::BIRCH_TREE, .minimap = 0xffaadc64u},
    {.type = OT::OAK_TREE, .minimap = 0xff326e28u},
    {.type = OT::MAPLE_TREE, .minimap = 0xffdc5023u},
    {.type = OT::WEEPING_WILLOW, .minimap = 0xff9bc382u},
    {.type = OT::MUSHROOM_AMANITA, .minimap = 0xffdc3228u},
    {.type = OT::MUSHROOM_BOLETE, .minimap = 0xff8c5a32u},
    {.type = OT::MUSHROOM_CHANTERELLE, .minimap = 0xfff0b43cu},
    {.type = OT::FLOWER_RED, .minimap = 0xffdc3737u},
    {.type = OT::FLOWER_YELLOW, .minimap = 0xffdcc828u},
    {.type = OT::FLOWER_BLUE, .minimap = 0xff5078dcu},
    {.type = OT::FLOWER_WHITE, .minimap = 0xffdcdcdcu},
    {.type = OT::TRAP, .minimap = 0xff8c5f28u},
    {.type = OT::TEXTILE_BENCH, .minimap = 0xff5078c8u, .signKey = "world.sign_textile", .signDe = "Stoffwerk", .snow = kWorkshopBand},
    {.type = OT::WELL, .minimap = 0xff508cc8u, .signKey = "item.building_well", .signDe = "Brunnen", .snow = {0.3f, 0.3f, 0.0f, 1.0f, 0.12f}},
    {.type = OT::BLACKSMITH, .minimap = 0xffa05028u, .signKey = "item.building_blacksmith", .signDe = "Schmiede", .snow = kWorkshopBand},
    {.type = OT::CAMPFIRE, .minimap = 0xffe66e1eu, .signKey = "item.building_campfire", .signDe = "Kochstelle"},
    {.type = OT::CHICKEN_COOP, .minimap = 0xffb48c3cu, .snow = kSmallRoofBand},
    {.type = OT::COW_BARN, .minimap = 0xff963223u, .snow = kBarnBand},
    {.type = OT::CARPENTER, .minimap = 0xffb4732du, .signKey = "world.sign_carpenter", .signDe = "Schreinerei", .snow = kWorkshopBand},
    {.type = OT::ROASTERY, .minimap = 0xff945c1cu, .snow = {0.3f, 0.0f, 0.0f, 1.0f, 0.12f}},
    {.type = OT::JEWELRY_BENCH, .minimap = 0xff8c3cc8u, .signKey = "world.sign_jewelry", .signDe = "Juwelier", .snow = kWorkshopBand},
    {.type = OT::SHOP_NPC, .minimap = 0xffe6be32u},
    {.type = OT::QUEST_ROBOT, .minimap = 0xff28c8a0u},
    {.type = OT::JEWELER_NPC, .minimap = 0xffb450dcu},
    {.type = OT::TELEPORTER, .minimap = 0xffa064ffu},
    {.type = OT::ARCADE, .minimap = 0xff783cb4u},
    {.type = OT::SLOT_MACHINE, .minimap = 0xffb42828u},
    {.type = OT::MORRIS_MACHINE, .minimap = 0xffa07832u},
    {.type = OT::BASKETBALL_MACHINE, .minimap = 0xffc86e1eu},
    {.type = OT::TROPHY_STATUE, .minimap = 0xfff0c832u},
    {.type = OT::LOOT_BAG, .minimap = 0xffc8a028u},
    {.type = OT::FRUIT_TREE_APPLE, .minimap = 0xffc8281eu},
    {.type = OT::FRUIT_TREE_PEAR, .minimap = 0xffb4c832u},
    {.type = OT::FRUIT_TREE_CHERRY, .minimap = 0xffa01428u},
    {.type = OT::FRUIT_TREE_PLUM, .minimap = 0xff64288cu},
    {.type = OT::PIG_BARN, .minimap = 0xffc89678u, .snow = kBarnBand},
    {.type = OT::SHEEP_PEN, .minimap = 0xffb4aa50u, .snow = {0.25f, 1.5f, 0.0f, 3.0f, 0.15f}},
    {.type = OT::SPRINKLER},
    {.type = OT::COPPER_SPRINKLER},
    {.type = OT::SILVER_SPRINKLER},
    {.type = OT::BRASS_SPRINKLER},
    {.type = OT::GOLD_SPRINKLER, .minimap = 0xff50b4f0u},
    {.type = OT::FENCE, .minimap = 0xff825528u},
    {.type = OT::FENCE_CORNER, .minimap = 0xff825528u},
    {.type = OT::GATE, .minimap = 0xff64461eu},
    {.type = OT::WALL_IRON},
    {.type = OT::WALL_IRON_CORNER},
    {.type = OT::WALL_BRICK},
    {.type = OT::WALL_BRICK_CORNER},
    {.type = OT::WALL_GATE},
    {.type = OT::TESLA_COIL},
    {.type = OT::TESLA_COIL_2},
    {.type = OT::TESLA_COIL_3},
    {.type = OT::ALCHEMY_BENCH, .minimap = 0xff3ca050u, .signKey = "world.sign_alchemy", .signDe = "Alchemie"},
    {.type = OT::BEAR_TRAP, .minimap = 0xff645a50u},
    {.type = OT::JOB_BOARD, .minimap = 0xffb4965au},
    {.type = OT::HOUSE, .minimap = 0xffb99155u, .snow = kBarnBand},
    {.type = OT::BEE_HIVE, .minimap = 0xffd2b450u, .snow = kSmallRoofBand},
    {.type = OT::HORSE_STABLE, .minimap = 0xffaa8232u, .snow = kBarnBand},
    {.type = OT::FISH_TRAP_SALMON, .minimap = 0xff50a0c8u},
    {.type = OT::FISH_TRAP_CRAB, .minimap = 0xffb44632u},
    {.type = OT::WOOD_NPC, .minimap = 0xff328c2du},
    {.type = OT::COOK_NPC, .minimap = 0xffdc5a37u},
    {.type = OT::ARMORER_NPC, .minimap = 0xffb4becdu},
    {.type = OT::MINE_ENTRANCE, .minimap = 0xff645032u},
    {.type = OT::STUMP, .minimap = 0xff50371eu},
    {.type = OT::SOCKET_BENCH, .minimap = 0xffb48c3cu},
    {.type = OT::WINDMILL, .minimap = 0xffdcc882u, .snow = {0.25f, 4.0f, 0.0f, 3.0f, 0.15f}},
    {.type = OT::TORCH, .minimap = 0xffffa028u, .light = 0xffff9e3cu},
    {.type = OT::BONFIRE, .minimap = 0xffff8c1eu, .light = 0xffffa14au},
    {.type = OT::LANTERN_IRON, .minimap = 0xffffdc8cu, .light = 0xffffe08au},
    {.type = OT::LANTERN_GOLD, .minimap = 0xfffff0b4u, .light = 0xfffff3b0u},
    // clang-format on
};

// Compares each row's type with its position. Two swapped rows fail at the first of them. A row
// left out in the middle shifts all later ones, and one left out at the end leaves a default row
// whose type is kNoObjectType, not the kind that belongs there.
constexpr bool inKindOrder() {
    for (int i = 0; i < kObjectTypeCount; ++i)
        if (toInt(kKindLooks[i].type) != i) return false;
    return true;
}
// Stops the build when a row is out of place; without it, kindLooks would quietly return another
// kind's looks. The table and toInt have to stay constexpr for this to compile.
static_assert(inKindOrder());

// Made of the defaults alone: kMinimapGrey, null sign pointers, a band with above at -1, so that
// hasSnowBand is false, and a light of 0.
constexpr KindLooks kNoLooks{};

}  // namespace

// The reference points to constant data that lasts as long as the program, so a caller may keep
// it.
KindLooks const& kindLooks(ObjectType t) {
    // Signed, so that a number below zero is caught by the range test and does not turn into a
    // huge index.
    int const i = toInt(t);
    // The last valid index is kObjectTypeCount - 1. Both results are constant objects of the same
    // type, so the reference is bound to the table row or to kNoLooks itself and not to a
    // temporary copy.
    return i >= 0 && i < kObjectTypeCount ? kKindLooks[i] : kNoLooks;
}

}  // namespace game
