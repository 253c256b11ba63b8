// Moving items between the backpack and a placed chest, and the order in
// which the chest screen lists both.
#pragma once

#include <map>
#include <vector>

#include "game/items/item_type.h"

namespace game {

class GameModel;
class WorldObject;

struct StockRow {
    ItemType type;
    int count;
};

// The entries of a count map that hold more than 0, sorted by their names in
// the current language, byte by byte; equal names keep the order of types.
std::vector<StockRow> stockByName(std::map<ItemType, int> const& stock);

// Moves up to n of type from the chest into the backpack (fromChest) or from
// the backpack into the chest, as many as there are and the other side still
// holds (its count stops at the end of int). Whatever moved is told in a
// banner, and so is a side that holds no more; nothing to move changes
// nothing and tells nothing. Returns how many moved. Makes no sound.
int moveChestItems(GameModel& game, WorldObject& chest, ItemType type, int n, bool fromChest);

}  // namespace game
