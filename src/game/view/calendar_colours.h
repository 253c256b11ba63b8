// The calendar on screen: the seasons' tints of the ground, the night's
// overlay colour, and the darkness the play screen publishes for each
// frame's drawing. A lamp's light colour is in its kind's looks.
#pragma once

#include <cstdint>

#include "game/kinds/types.h"
#include "game/world/calendar.h"

namespace game {

namespace season {

struct Rgb {
    int r, g, b;
};

// Seasonal tints in Spring, Summer, Autumn, Winter order, and how strongly
// (whole percent) the ground is pulled toward them in each season.
extern const Rgb kGrassTints[4];
extern const Rgb kDirtTints[4];
extern const Rgb kStoneTints[4];
extern const Rgb kPathTints[4];
extern const int kTintStrength[4];

// Seasonal ground colour; only Grass, Dirt, Stone and Path change.
std::uint32_t modulateTileColor(std::uint32_t base, TileType t, Season s, float blend, float snow);

}  // namespace season

namespace night {

// Darkness of the current frame, written by the play screen every frame and
// read by the night overlay and the lamp drawings.
extern float currentDarkness;

std::uint32_t overlayColor(float darkness);

}  // namespace night

}  // namespace game
