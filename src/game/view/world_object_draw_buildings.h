// Drawers of the crafting stations, the hut, the storage chest and the well.
// Each takes the object, the frame's canvas and paint, the top-left corner
// (x, y) of the anchor tile on screen and the tile size s. The stations
// animate from the object's clock while stationBusy is set and stand still
// otherwise; the well's bucket moves always. The name signs and snow bands
// come from the dispatch (drawWorldObject), not from here.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// Benches drawn in the station box: 2 s square, from half a tile left of the
// anchor and one tile above it.
void drawWorkbench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawTextileBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawCarpenter(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawJewelryBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// Over the 2 x 2 tiles right of and below the anchor's corner.
void drawAlchemyBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The fire stations. Those with a text (campfire, roastery, blacksmith)
// leave the paint left-aligned.
void drawFurnace(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawCampfire(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawRoastery(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// One tile wide, its smoke rising to 2 s above the anchor tile.
void drawBlacksmith(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The hut covers the 2 x 2 tiles right of and below the anchor's corner,
// its roof overhanging 0.2 s on both sides; the chest fills its one tile;
// the well stands in the station box.
void drawHut(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawChest(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawWell(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

}  // namespace game
