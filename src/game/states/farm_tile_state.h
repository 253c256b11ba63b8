// The farm tile screen's public face: which tile it belongs to and where its
// rows were last drawn. The screen itself comes from makeFarmTileState.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// One row of a farm tile screen: its text, whether it acts, and where it was
// last drawn (all 0 before the first draw).
struct FarmTileRow {
    std::string label;
    bool acts = false;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

class FarmTileScreen {
public:
    virtual ~FarmTileScreen() = default;

    virtual int tileX() const = 0;
    virtual int tileY() const = 0;
    // The rows top to bottom.
    virtual std::vector<FarmTileRow> rows() const = 0;
    // Builds the list as the next frame does, without drawing; returns how
    // many rows it has.
    virtual std::size_t rebuildRows() = 0;
};

}  // namespace game
