#include "game/items/building_item.h"

#include "core/strings.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"

namespace game {

namespace {

// Fences, walls, coils and traps have items of their own but are set down
// by their own placers, not as buildings.
bool placedAsBuilding(KindInfo const& k) {
    return k.item != kNoItem && k.family != KindFamily::Fence && k.family != KindFamily::Wall &&
           k.family != KindFamily::TeslaCoil && k.family != KindFamily::Trap;
}

}  // namespace

ItemType buildingItemType(ObjectType t) {
    KindInfo const& k = kindInfo(t);
    return placedAsBuilding(k) ? k.item : kNoItem;
}

ObjectType buildingObjectType(ItemType item) {
    int v = static_cast<int>(item);
    if (v < 234 || v > 299) return kNoObjectType;
    for (KindInfo const& k : kObjectKinds)
        if (k.item == item && placedAsBuilding(k)) return k.type;
    return kNoObjectType;
}

bool isBuildingItem(ItemType item) {
    switch (item) {
    case ItemType::TELEPORTER:
    case ItemType::FENCE:
    case ItemType::FENCE_CORNER:
    case ItemType::GATE:
    case ItemType::HOUSE:
        return true;
    default:
        return core::startsWith(itemInfo(item).id, "BUILDING_");
    }
}

}  // namespace game
