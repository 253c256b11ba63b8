#include "game/items/building_item.h"

namespace game {

namespace {

using OT = ObjectType;
using IT = ItemType;

struct BuildPair {
    ObjectType object;
    ItemType item;
};

constexpr BuildPair kBuildItems[] = {
    {OT::WORKBENCH, IT::BUILDING_WORKBENCH},
    {OT::FURNACE, IT::BUILDING_FURNACE},
    {OT::CHEST, IT::BUILDING_CHEST},
    {OT::TEXTILE_BENCH, IT::BUILDING_TEXTILE},
    {OT::WELL, IT::BUILDING_WELL},
    {OT::BLACKSMITH, IT::BUILDING_BLACKSMITH},
    {OT::CAMPFIRE, IT::BUILDING_CAMPFIRE},
    {OT::CHICKEN_COOP, IT::BUILDING_CHICKEN_COOP},
    {OT::COW_BARN, IT::BUILDING_COW_BARN},
    {OT::CARPENTER, IT::BUILDING_CARPENTER},
    {OT::ROASTERY, IT::BUILDING_ROASTERY},
    {OT::JEWELRY_BENCH, IT::BUILDING_JEWELRY},
    {OT::TELEPORTER, IT::TELEPORTER},
    {OT::PIG_BARN, IT::BUILDING_PIG_BARN},
    {OT::SHEEP_PEN, IT::BUILDING_SHEEP_PEN},
    {OT::ALCHEMY_BENCH, IT::BUILDING_ALCHEMY},
    {OT::HOUSE, IT::HOUSE},
    {OT::BEE_HIVE, IT::BUILDING_BEE_HIVE},
    {OT::HORSE_STABLE, IT::BUILDING_HORSE_STABLE},
    {OT::FISH_TRAP_SALMON, IT::BUILDING_FISH_TRAP_SALMON},
    {OT::FISH_TRAP_CRAB, IT::BUILDING_FISH_TRAP_CRAB},
    {OT::SOCKET_BENCH, IT::BUILDING_SOCKET_BENCH},
    {OT::WINDMILL, IT::BUILDING_WINDMILL},
    {OT::TORCH, IT::BUILDING_TORCH},
    {OT::BONFIRE, IT::BUILDING_BONFIRE},
    {OT::LANTERN_IRON, IT::BUILDING_LANTERN_IRON},
    {OT::LANTERN_GOLD, IT::BUILDING_LANTERN_GOLD},
};

}  // namespace

ItemType buildingItemType(ObjectType t) {
    for (const BuildPair& p : kBuildItems)
        if (p.object == t) return p.item;
    return kNoItem;
}

ObjectType buildingObjectType(ItemType item) {
    int v = static_cast<int>(item);
    if (v < 234 || v > 299) return kNoObjectType;
    for (const BuildPair& p : kBuildItems)
        if (p.item == item) return p.object;
    return kNoObjectType;
}

}  // namespace game
