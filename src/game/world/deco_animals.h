// Decoration that brings the map to life without touching the economy:
// small birds, leaping fish and the shark of the central lake.
#pragma once

#include "game/world/surroundings.h"

namespace game {

// A rectangle of map pixels, such as the part of the map in view.
struct MapArea {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Plumage of a bird; the variants differ only in their colours.
enum class BirdVariant : int { BROWN, ROBIN, BLACKBIRD, BLUE };

class DecoBird {
public:
    // At a pixel position (tile x tile size when spawned).
    DecoBird(float pixelX, float pixelY, Surroundings const& around, BirdVariant variant);

    // One frame: flies on, lands inside the map or takes off.
    void update(float dt);
    float ts() const;

    float pixelX;  // free movement
    float pixelY;
    bool flying = false;
    Surroundings around;  // what it reads of the world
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

    // One frame of the leap or the splash after it; false once the fish is
    // finished.
    bool update(float dt);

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
    // The values of `state`.
    static constexpr int kCruise = 0;
    static constexpr int kDive = 1;
    static constexpr int kHidden = 2;
    static constexpr int kSurface = 3;
    static constexpr int kJump = 4;
    static constexpr int kPeek = 5;
    static constexpr float kJumpSeconds = 1.2f;

    // Starts hidden at a random safe spot of the lake round the centre tile.
    DecoShark(Surroundings const& around, int lakeCenterX, int lakeCenterY, int lakeRadius);
    DecoShark(const DecoShark&) = delete;
    DecoShark& operator=(const DecoShark&) = delete;

    // One frame of the state machine; nothing while the lake is frozen.
    void update(float dt);
    float ts() const;
    // All 25 tiles of the 5 x 5 square round (x, y) lie in the map and are Water.
    bool isSafeWater(int x, int y) const;
    // Moves the shark to the centre of a random safe-water tile of the lake
    // (at most 50 tries); false when none was found.
    bool pickRandomLakePos();
    // A random safe-water tile of the lake (at most 30 tries) becomes the
    // cruise target; false when none was found.
    bool pickCruiseTarget();
    // A leap 4 to 8 tiles ahead onto safe water; when none is found a new
    // cruise target, failing that a dive.
    void startJump();
    // The snout rises, looks about and sinks again: 4.2, 5.4 or 6.6 s.
    void startSnoutPeek();
    // At the surface: cruising, diving, surfacing or peeking.
    bool showsAtSurface() const { return state == kCruise || state == kDive || state == kSurface || state == kPeek; }

    Surroundings around;  // what it reads of the world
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
