// The crafting screen's public face: what its opener handed it and what it
// last laid out and holds, for the tests and the benchmark to aim at; the
// screen itself is made by makeCraftingState.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/gui/rect.h"

namespace game {

class CraftManager;
struct CraftingRecipe;
enum class CraftingStation : int;

struct CraftingLayout {
    gui::Rect panel, close, move, list;  // move is empty without a station object
    // Every recipe row's band across the list, scrolled, in list order.
    std::vector<gui::Rect> rows;
    std::vector<CraftingRecipe const*> recipes;  // the cached list the rows show
    float scroll = 0, maxScroll = 0, velocity = 0;
    struct CancelBtn {
        int index = 0;  // in the station's running queue
        gui::Rect box;
    };
    std::vector<CancelBtn> cancelBtns;
    bool qtyOpen = false;
    CraftingRecipe const* qtyRecipe = nullptr;
    int qty = 1, qtyMax = 1;
    gui::Rect minus, plus, max, make, cancel;  // the quantity dialog's buttons
    std::string toastText;
    float toastTime = 0;
};

class CraftingScreen {
public:
    virtual ~CraftingScreen() = default;

    virtual CraftingStation craftingStation() const = 0;
    // The manager the opener handed over; null for the view's own.
    virtual CraftManager* craftManager() const = 0;
    virtual std::uint64_t stationObjectId() const = 0;  // 0 for crafting by hand
    virtual CraftingLayout layout() const = 0;
};

}  // namespace game
