// Where the view looks on the map: the map pixel at the view's top-left
// corner. The play screen keeps it on the player; rules that move the player
// far (a teleport, a load, waking after a lost fight) centre it again, and
// taps in screen pixels reach the map through it.
#pragma once

namespace game {

class World;

struct Camera {
    float x = 0.0f;
    float y = 0.0f;

    // Centres the tile whose top-left map pixel is (px, py) in a view of
    // viewW x viewH pixels, clamped to the world's map.
    void centerOn(World const& world, float px, float py, float viewW, float viewH);
    // The tile under the screen pixel (sx, sy).
    void screenToTile(float sx, float sy, int tileSize, int& tx, int& ty) const;
    // Screen position of the tile's centre.
    void tileToScreen(int tx, int ty, int tileSize, float& sx, float& sy) const;
};

}  // namespace game
