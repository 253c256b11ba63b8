// Decoration that brings the map to life without touching the economy:
// small birds, leaping fish and the shark of the central lake.
#pragma once

namespace game {

class World;

// Plumage of a bird; the variants differ only in their colours.
enum class BirdVariant : int { BROWN, ROBIN, BLACKBIRD, BLUE };

class DecoBird {
public:
    // At a pixel position (tile x tile size when spawned).
    DecoBird(float pixelX, float pixelY, World& world, BirdVariant variant);

    float ts() const;

    float pixelX;  // free movement
    float pixelY;
    bool flying = false;
    World* world;  // never null; a pointer so the flock's list can remove birds
    BirdVariant variant;
    float restTimer;
    float animTime;
    float dirX = 0.0f;  // (cos a, 0.6 sin a)
    float dirY = 0.0f;
    float flightTimer = 0.0f;
    bool facingRight = false;
};

class JumpingFish {
public:
    // Centre of the water tile it leaps from, and the tile size at spawn.
    JumpingFish(float centreX, float centreY, float size);

    float centreX;
    float centreY;
    float size;
    float progress = 0.0f;  // 0..1 along the leap
    float duration;
    bool leapsRight;
    float splashTime = -1.0f;  // -1 during the leap, then time since it fell back
};

class DecoShark {
public:
    static constexpr int kLakeRadius = 26;

    // Starts hidden at a random safe spot of the lake round the centre tile.
    DecoShark(World& world, int lakeCenterX, int lakeCenterY, int lakeRadius);
    DecoShark(const DecoShark&) = delete;
    DecoShark& operator=(const DecoShark&) = delete;

    float ts() const;
    // All 25 tiles of the 5 x 5 square round (x, y) lie in the map and are Water.
    bool isSafeWater(int x, int y) const;
    // Moves the shark to the centre of a random safe-water tile of the lake
    // (at most 50 tries); false when none was found.
    bool pickRandomLakePos();

    World& world;
    int lakeCenterX;
    int lakeCenterY;
    int lakeRadius;
    float pixelX;  // reference point, a tile centre when placed
    float pixelY;
    int state = 2;  // 0 cruise, 1 dive, 2 hidden, 3 surface, 4 jump, 5 snout peek
    float stateTimer;
    float animTime = 0.0f;
    bool headingLeft;
    float peekDepth = 0.0f;
    float lookTimer = 0.0f;
    int lookTurns = 0;
    float cruiseTargetX = 0.0f;
    float cruiseTargetY = 0.0f;
    float finDepth = 0.0f;
    float jumpTime = 0.0f;
    float jumpHeight = 0.0f;
    float jumpStartX = 0.0f;
    float jumpStartY = 0.0f;
    float jumpTargetX = 0.0f;
    float jumpTargetY = 0.0f;
};

}  // namespace game
