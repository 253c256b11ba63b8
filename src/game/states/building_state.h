// The placement mode's public face: what its opener handed it, and what it
// shows. The screen itself comes from makeBuildingState.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/gui/rect.h"

namespace game {

enum class ItemType : int;
enum class ObjectType : int;

// The hover tile (-1, -1 before the first touch), the last check and its
// refusal text, the fence turn, and the buttons as last drawn.
struct BuildingShown {
    int hoverX = -1;
    int hoverY = -1;
    bool canPlace = false;
    int rotation = 0;
    std::string message;
    gui::Rect confirm;
    gui::Rect cancel;
    gui::Rect rotate;
};

class BuildingScreen {
public:
    virtual ~BuildingScreen() = default;

    virtual ObjectType objectType() const = 0;
    virtual std::map<ItemType, int> const& buildCost() const = 0;  // paid on each placement
    // The id of the object being moved; 0 when a new one is placed.
    virtual std::uint64_t movedId() const = 0;
    // The opener took one placeable item from the backpack.
    virtual bool takenFromStock() const = 0;
    virtual BuildingShown shown() const = 0;
};

}  // namespace game
