// Drawers of the traps: the box trap and the bear trap switch from their
// armed to their sprung picture once the world marks them triggered; a fish
// trap bobs in the water and shows the catches waiting in it. (x, y) is the
// top-left corner of the anchor tile, s the tile size in pixels.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// Inside its tile: armed with a carrot for bait, sprung with the rabbit shut
// in and a steady yellow frame.
void drawTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// Over the anchor tile and those right of and below it: open jaws and bait,
// or the bear caught with a pulsing red frame.
void drawBearTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// The basket with the salmon or crab bait; above 0 catches a label with the
// count that bobs with it.
void drawFishTrap(WorldObject const& trap, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  bool salmon);

}  // namespace game
