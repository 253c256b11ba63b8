// Drawers of the one-tile props: torch, bonfire, the street lamps, the
// sprinklers and the loot bag. Each takes the object, the frame's canvas and
// paint and the top-left corner (x, y) of its tile on screen with the tile
// size s; the fires and the lamp rise above the tile. The sprinklers' range
// diamond and a broken sprinkler's wrench come from the dispatch. Each leaves
// the paint at fill and left alignment.
#pragma once

#include <cstdint>

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

void drawTorch(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawBonfire(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The lamp's glass brightens toward `glow` with the frame's night darkness
// (night::currentDarkness) and shows a hot core once it is well lit.
void drawStreetLamp(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                    std::uint32_t body, std::uint32_t light, std::uint32_t dark, std::uint32_t glow);

// Sprays always, broken or not.
void drawSprinkler(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   std::uint32_t body, std::uint32_t dark);

// The sack with its sparkle, and below the tile the number of things inside
// when there are any.
void drawLootBag(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// How lit a street lamp is at a night darkness: 0 up to 0.12, 1 at 1.
float streetLampBrightness(float darkness);

}  // namespace game
