// Drawers of the enclosure pieces (wooden fence, corner and gate, the iron
// and brick walls with their corners, the wall gate) and of the tesla coil.
// A piece's shape comes from its fenceDir and, for the gates, gateOpen; the
// drawers never look at the neighbours, the pieces fit because their
// variants were chosen to. (x, y) is the top-left corner of the anchor tile,
// s the tile size in pixels. The tesla bolt, drawn by the world's draw pass,
// is declared with the object dispatch.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// Inside the tile: rails across for fenceDir 0, down for any other.
void drawFence(WorldObject const& fence, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// A centre post with the two arms of fenceDir: 0 right and down, 1 left and
// down, 2 left and up, 3 right and up.
void drawFenceCorner(WorldObject const& corner, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// Posts left and right for fenceDir 0 and 2, top and bottom otherwise; the
// boards and brace while closed, the leaf folded to its hinge while open.
void drawGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// An iron (brick false) or brick wall piece, straight or a corner, 1.55
// tiles tall from 0.55 s above the tile down to its bottom edge, with its
// shadow on the tile below.
void drawWall(WorldObject const& wall, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, bool brick,
              bool corner);
// A brick gateway between two piers for fenceDir 0, otherwise a gate in a
// wall along the tile over the piece's span; open, only the door's edges.
void drawWallGate(WorldObject const& gate, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// The tower of the coil's tier (TESLA_COIL_2 and _3 taller, any other kind
// as the first tier), its windings lit from the bottom up with the charge
// and sparks circling the top load.
void drawTeslaCoil(WorldObject const& coil, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

}  // namespace game
