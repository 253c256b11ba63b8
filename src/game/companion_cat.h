// The player's black cat: sits near the player and trots after them. Purely
// cosmetic and never saved; the game owns one.
#pragma once

namespace game {

class World;

struct CompanionCat {
    // One frame: sits near the player, follows at two tiles a second round
    // what blocks it, is pulled along behind a fast player and jumps beside
    // one more than 8 tiles away. (playerX, playerY): the player's world
    // pixels.
    void update(float dt, float playerX, float playerY, World& world);
    // Whether the cat's box at world pixel (x, y) stands on walkable tiles only.
    bool fits(float x, float y, World& world) const;

    float x = 384.0f;  // top-left corner of the cat's tile box, world pixels
    float y = 384.0f;
    float animTime = 0.0f;
    bool walking = false;  // following the player; false: sitting
    bool facingLeft = false;
};

}  // namespace game
