// The visible band of a scrolling list. Rows scrolled out of it lie under
// the title, the footer or off the panel, so a tap there must not press a
// row the player cannot see.
#pragma once

#include <cstddef>
#include <span>

#include "game/gui/rect.h"

namespace game::gui {

struct ListBand {
    float top = 0;  // as last drawn, edges included
    float bottom = 0;

    bool shows(float y) const { return y >= top && y <= bottom; }
    // Whether a tap at (x, y) presses the row: inside the row and the band.
    bool takes(Rect const& row, float x, float y) const { return shows(y) && row.contains(x, y); }
    // The first row that takes the tap, or -1.
    int rowAt(std::span<Rect const> rows, float x, float y) const {
        if (!shows(y)) return -1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].contains(x, y)) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace game::gui
