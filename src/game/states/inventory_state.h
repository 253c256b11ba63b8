// The backpack screen's public face: what it holds now and the list its last
// draw showed. The screen itself comes from makeInventoryState.
#pragma once

#include <utility>
#include <vector>

namespace game {

enum class ItemType : int;

struct InventoryShown {
    int sortMode = 1;  // 0 type order, 1 by name, 2 by count
    int category = 0;
    int selectedItem = -1;
    int chosenSlot = -1;
    int pendingDeleteType = -1;
    int pendingDeleteCount = 0;
    float gridOffset = 0.0f;
    std::vector<std::pair<ItemType, int>> items;  // the list the last draw showed
};

class InventoryScreen {
public:
    virtual ~InventoryScreen() = default;

    virtual InventoryShown shown() const = 0;
};

}  // namespace game
