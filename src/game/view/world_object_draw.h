// Drawing of the placed objects: the one entry every caller draws an object
// through (the world's draw pass, the hotbar's building icons, the build
// ghosts and the placement preview), its per-kind dispatch with the generic
// extras, and the small helpers the kinds' drawers share. The drawers
// themselves live in one world_object_draw_<family>.cpp per family of kinds.
#pragma once

#include <cstdint>
#include <string>

#include "game/view/kind_looks.h"
#include "game/kinds/object_type.h"
#include "game/world/calendar.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// Draws the object with the top-left corner of its anchor tile at (x, y)
// pixels and a tile s pixels wide: the drawer of its kind between the range
// diamond of a sprinkler (with showRanges) and the snow band and name sign of
// the kinds that have them, then the wrench of a building that is out of
// order. nearPlayer reaches the animal buildings' drawers. A kind above 85
// draws nothing. Leaves the paint's style at fill and its alignment at left.
void drawWorldObject(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     float windStrength, float windDir, Season season, float snow, bool showRanges, bool nearPlayer);

// The pulsing wrench over a broken building, smaller and lower over fences,
// gates and sprinklers.
void drawOutOfOrderOverlay(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                           float s);

// The generic snow band: centred on the column that starts at bx, from
// by + 0.08 s down, widthFactor tiles wide and snow x heightFactor tiles
// high, whiter with more snow; nothing up to a cover of 0.2.
void drawSnowCap(gfx::Canvas& canvas, gfx::Paint& paint, float bx, float by, float s, float snow, float widthFactor,
                 float heightFactor);

// Where the dispatch lays the generic band on a kind (its looks row): above
// which snow cover, with its top edge liftTiles above and its column
// shiftTiles right of the anchor's, and its two factors. Trees and bushes
// draw their own snow; the other kinds have none. False for a kind without
// the generic band.
bool genericSnowBand(ObjectType type, SnowBand* band);

// The name on a workshop's sign (translated); empty for kinds without one.
std::string nameSignText(ObjectType type);

// The lightning of a tesla coil that has just struck, from the coil's top
// to its target (boltDx, boltDy pixels away), fading with teslaFlash; nothing
// once the flash is over. (x, y) is the coil's tile corner on screen, so the
// bolt follows the camera with the coil. Drawn in world_object_draw_fences.cpp.
void drawTeslaBolt(WorldObject const& coil, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// Blends a towards b by t, channel by channel with each result truncated;
// always opaque. t is not clamped.
std::uint32_t lerpC(std::uint32_t a, std::uint32_t b, float t);

// The variant looks the dispatch hands to drawers that several kinds share.
struct FlowerLook {
    std::uint32_t petal;
    std::uint32_t highlight;
};
// A flower's colours, turned brown between its 12th and 20th day of age.
FlowerLook flowerLook(WorldObject const& flower);

struct FruitLook {
    std::uint32_t fruit;
    std::uint32_t highlight;
};
FruitLook fruitLook(ObjectType fruitTree);

struct SprinklerLook {
    std::uint32_t body;
    std::uint32_t dark;
    int radius;  // of the range diamond
};
SprinklerLook sprinklerLook(ObjectType sprinkler);

struct LanternLook {
    std::uint32_t body;
    std::uint32_t light;
    std::uint32_t dark;
    std::uint32_t glow;
};
LanternLook lanternLook(ObjectType lantern);

}  // namespace game
