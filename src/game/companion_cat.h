// The player's black cat: sits near the player and trots after them. Purely
// cosmetic and never saved; the game owns one.
#pragma once

namespace game {

struct CompanionCat {
    float x = 384.0f;  // top-left corner of the cat's tile box, world pixels
    float y = 384.0f;
    float animTime = 0.0f;
    bool walking = false;  // following the player; false: sitting
    bool facingLeft = false;
};

}  // namespace game
