// One piece of furniture placed inside a house, with its save text form.
#pragma once

#include <string>
#include <vector>

#include "game/items/item_type.h"

namespace game {

struct HouseFurniture {
    ItemType type = kNoItem;  // one of the eight furniture items
    int x = 0;                // cell of the top-left corner in the house interior
    int y = 0;
    int rotation = 0;         // quarter turns; odd values swap width and height

    // Size in cells before rotation; 1 x 1 for anything that is not furniture.
    int baseWidth() const;
    int baseHeight() const;

    // Size in cells as it stands: an odd rotation swaps width and height.
    int width() const { return rotation % 2 != 0 ? baseHeight() : baseWidth(); }
    int height() const { return rotation % 2 != 0 ? baseWidth() : baseHeight(); }
    // The house room's floor is kRoomCells x kRoomCells cells.
    static constexpr int kRoomCells = 24;
    // The piece lies on the floor as it stands.
    bool fitsRoom() const;
    // The two pieces share at least one cell.
    bool overlaps(HouseFurniture const& other) const;

    // The eight furniture items in catalogue order.
    static const std::vector<ItemType>& furnitureTypes();
    static bool isFurniture(ItemType item);

    // "ITEM_ID;x;y;rotation".
    std::string serialize() const;
    // Reads the text form (";" or, without any ";", "," between the parts).
    // False, with *out untouched, for fewer than four parts, an unknown item,
    // or a number that does not parse or lies far beyond the room.
    static bool deserialize(const std::string& text, HouseFurniture* out);
};

}  // namespace game
