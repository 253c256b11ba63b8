// Where a figure that walks the map tile by tile stands: it glides from one
// tile's corner (from) to the next (to) while stepProgress runs up to 1.
#pragma once

namespace game {

struct TileStepper {
    TileStepper(int tx, int ty, int tileSize)
        : pixelX(static_cast<float>(tx * tileSize)),
          pixelY(static_cast<float>(ty * tileSize)),
          tileX(tx),
          tileY(ty),
          fromX(pixelX),
          fromY(pixelY),
          toX(pixelX),
          toY(pixelY) {}

    float pixelX;  // top-left corner of the figure, world pixels
    float pixelY;
    int tileX;
    int tileY;
    float fromX;
    float fromY;
    float toX;
    float toY;
    float stepProgress = 1.0f;  // 1 = standing
    bool facingRight = false;
};

}  // namespace game
