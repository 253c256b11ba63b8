// The pairs of placeable item and the object kind it builds.
#pragma once

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"

namespace game {

// The placeable item that builds the kind, or kNoItem.
ItemType buildingItemType(ObjectType t);
// The kind a placeable item builds, or kNoObjectType. Only items 234..299 build.
ObjectType buildingObjectType(ItemType item);
// Whether the backpack and the merchants list the item among the buildings:
// every "BUILDING_" id, and TELEPORTER, FENCE, FENCE_CORNER, GATE and HOUSE.
bool isBuildingItem(ItemType item);

}  // namespace game
