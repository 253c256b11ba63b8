// Drawers of the player's house, the windmill and the bee hive. Each takes
// the object, the frame's canvas and paint and the top-left corner (x, y) of
// the anchor tile on screen with the tile size s; all three grow right of and
// below that corner (house and windmill over 3 x 3 tiles, the hive over
// 2 x 2) and rise above it with roofs, smoke, sails and counters. Snow comes
// from the dispatch's band, never from here. Each leaves the paint at fill
// and left alignment.
#pragma once

#include "game/world/calendar.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// A two-day construction site until built; then the house, breathing window
// light, and chimney smoke while a stove stands inside. The house looks the
// same in every season and under snow: both are taken only to match the
// other buildings' drawers.
void drawHouse(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
               Season season, float snow);

// Always finished. The sails' angle follows the object's clock at a speed
// set by the wind (0.6 rad/s in calm air, at most 4.2), so a change of wind
// shows at once and nothing accumulates between frames.
void drawWindmill(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  float wind);

// A three-day site until built; then the hive with up to four bees and the
// waiting honey.
void drawBeeHive(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// Turning speed of the windmill's sails in radians per second.
float windmillSailSpeed(float wind);

}  // namespace game
