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

    // Starts a step to tile (x, y) from the pixel point (fx, fy); a change
    // of column turns the figure that way.
    void startStepFrom(float fx, float fy, int x, int y, float tileSize) {
        if (x != tileX) facingRight = x > tileX;
        fromX = fx;
        fromY = fy;
        toX = static_cast<float>(x) * tileSize;
        toY = static_cast<float>(y) * tileSize;
        stepProgress = 0.0f;
        tileX = x;
        tileY = y;
    }
    // The same from where the figure stands now.
    void startStep(int x, int y, float tileSize) { startStepFrom(pixelX, pixelY, x, y, tileSize); }
};

}  // namespace game
