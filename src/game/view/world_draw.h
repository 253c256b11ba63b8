// Drawing of the tile world: one frame's pass over the part under the camera
// (ground, farm plots, objects, tesla glows, creatures and critters) and its
// layers, and the roaming farm animals and wild horses that the play screen
// draws after its own marks. All of it reads a const world; only the world's
// caches (object grid, sprinkled tiles) and the view's own (tile colours,
// ground pictures, the draw list) change.
#pragma once

#include <string>
#include <vector>

#include "game/view/world_sight.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class World;
class WorldObject;

// Visible columns x0 .. x1 - 1 and rows y0 .. y1 - 1.
struct TileRange {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// The canvas size in the units drawn with: a canvas scaled down (the
// thumbnail of a save) still shows the whole view.
void canvasViewSize(gfx::Canvas const& canvas, float* w, float* h);

// The tiles under the camera for a view of viewWidth x viewHeight pixels,
// with three tiles to spare right and below, clamped to the map.
TileRange visibleTiles(World const& world, Camera const& camera, float viewWidth, float viewHeight);

// Whether a figure at world pixel (px, py) is near enough to the view to be
// drawn: at most two tiles outside it on every side, edges included.
bool inWorldView(World const& world, Camera const& camera, float viewWidth, float viewHeight, float px, float py);

// The player stands within 8 columns and 6 rows of the object's anchor.
bool nearPlayer(WorldSight const& sight, WorldObject const& object);

// One frame of the world in screen pixels: the ground, the farm plots, every
// object anchored up to 12 tiles outside the visible range (rows further
// down drawn later), the glow of working tesla coils under all objects, the
// rabbits sorted by height, then the creatures and critters in their fixed
// order with flying birds over everything.
void drawWorld(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint);
// The objects the last drawWorld drew, in the order drawn; valid until the
// next pass or until an object leaves its world.
std::vector<WorldObject*> const& lastDrawList();

// The ground of the range: seasonal tile colours, wet soil in a sprinkler's
// reach, waves on open water, ice, bridge planks and the earth lip where
// land meets water below or to the right. The still parts come from cached
// pictures of 8 x 8 tiles that are redrawn only when the world's tile colour
// stamp or the snow on their bridges or ice changes.
void drawTiles(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, int x0, int y0,
               int x1, int y1);
// The same picture drawn tile by tile without the cache.
void drawTilesDirect(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                     int y0, int x1, int y1);

// "<days>T" in the language in use, the label of a plot's days to go: the
// same string object for the same count from 0 to 99 until the language
// changes, so a frame formats none of them; any other count is written into
// one shared string, valid until the next call.
std::string const& daysLabel(int days);

// The farm plots of the range: earth frame, crop by growth and state, the
// dry, withered and ripe marks, the watered square, days label and bar.
void drawFarmOverlays(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint, int x0,
                      int y0, int x1, int y1);

// The roaming chickens; the roaming cows and sheep too except in Winter.
void drawRoamingAnimals(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint);
// The wild horses not caught and in view.
void drawHorses(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint);

}  // namespace game
