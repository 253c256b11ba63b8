// The pairs of placeable item and the object kind it builds.
#pragma once

#include "game/items/item_type.h"
#include "game/kinds/object_type.h"

namespace game {

// The placeable item that builds the kind, or kNoItem.
ItemType buildingItemType(ObjectType t);
// The kind a placeable item builds, or kNoObjectType. Only items 234..299 build.
ObjectType buildingObjectType(ItemType item);

}  // namespace game
