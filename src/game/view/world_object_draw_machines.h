// Drawers of the village square's coin-game cabinets (arcade, slot machine,
// fuse machine, basketball machine), the gem socket bench, the mine
// entrances, the achievements trophy, the job board and the teleporter.
// Each takes the object, the frame's canvas and paint, the top-left corner
// (x, y) of the anchor tile on screen and the tile size s. Everything that
// moves follows the object's clock; the mine entrance also reads its mine
// kind. Each leaves the paint's style at fill and its alignment at left.
#pragma once

#include <cstdint>

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// Upright cabinets on a foot, a tenth of a tile to the unit about the
// anchor's centre line, standing on its bottom edge and rising 0.85 s above
// its top edge with the title.
void drawArcade(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawSlotMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawMorrisMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawBasketballMachine(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// Over the 2 x 2 tiles right of and below the anchor's corner, its sparkles
// rising to 0.45 s above the anchor tile.
void drawSocketBench(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// A hill two tiles wide from half a tile above the anchor tile, its tunnel
// glowing in the colours of the mine's ore (growthStage: 0 copper, 1 silver,
// anything else gold), its name above.
void drawMineEntrance(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// Standing on the anchor tile's bottom edge about its centre line: the
// trophy 1.7 s high, the job board 1.58 s, the teleporter's beam, name and
// price up to 3.4 s.
void drawTrophyStatue(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawJobBoard(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawTeleporter(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The socket bench's light: a cross of two bars of half-length k about
// (cx, cy) in alpha a over rgb with a white core. Nothing at all for an
// alpha of 5 or less; an alpha above 255 counts as 255.
void drawSparkle(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float k, std::uint32_t rgb, int alpha);

}  // namespace game
