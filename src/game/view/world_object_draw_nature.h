// Drawers of the map's natural objects: the common tree and the fir, stump,
// rocks, bush, wild crops, mushrooms and flowers (world_object_draw_nature.cpp)
// and the banded decorative trees and the fruit trees
// (world_object_draw_trees.cpp). The object dispatch calls them with the
// top-left corner of the anchor tile at (x, y) and a tile s pixels wide.
// Plants, rocks and the plain trees stand in the anchor's column and rise
// above it; a fruit tree is centred on its two-tile footprint. Every drawer
// leaves the paint's style at fill and the canvas as it found it.
#pragma once

#include <cstdint>

#include "game/world/calendar.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

enum class OreKind : int { Copper = 0, Silver = 1, Gold = 2 };

// The common tree: smaller while it grows, its crown turning with the wind
// or a hit, bare boughs in Winter, snow on the crown, hit notches in the
// trunk; a falling tree only turns about its base.
void drawTree(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              float windStrength, float windDir, Season season, float snow);
// The crown alone, standing on baseY in the column cx, width x height.
void drawTreeCanopy(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float cx, float baseY,
                    float width, float height, Season season, float snow);
// The fir: green all year, one to four tiers as it grows.
void drawFirTree(WorldObject const& fir, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 float windStrength, float windDir, float snow);
// The tiers above the trunk top, sizeFactor being the fir's growth size.
void drawFirCanopy(WorldObject const& fir, gfx::Canvas& canvas, gfx::Paint& paint, float cx, float trunkTopY, float s,
                   float sizeFactor, float snow);
void drawStump(WorldObject const& stump, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawRock(WorldObject const& rock, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawOreRock(WorldObject const& rock, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 OreKind ore);
// Leans in the wind and shrinks with every pick.
void drawBush(WorldObject const& bush, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              float windStrength, float windDir, Season season, float snow);
void drawWildWheat(WorldObject const& wheat, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir);
void drawWildCarrot(WorldObject const& carrot, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawWildPotato(WorldObject const& potato, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
// kind 0 amanita, 1 bolete, 2 chanterelle; the cap bobs on the object's clock.
void drawMushroom(WorldObject const& mushroom, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  int kind);
// petal and highlight as the dispatch hands them, already wilted.
void drawFlower(WorldObject const& flower, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                std::uint32_t petal, std::uint32_t highlight, float windStrength, float windDir);

// The decorative trees whose crowns are stacks of bands; only the willow's
// strands move in still air.
void drawBirchTree(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, Season season, float snow);
void drawOakTree(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 float windStrength, float windDir, Season season, float snow);
void drawMapleTree(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, Season season, float snow);
void drawWeepingWillow(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                       float windStrength, float windDir, Season season, float snow);
// Seedling, sapling, grown or ripe by growth stage (nothing for any other),
// with a drop mark over a young tree not yet watered today. The same in
// every season and under snow.
void drawFruitTree(WorldObject const& tree, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                   float windStrength, float windDir, std::uint32_t fruit, std::uint32_t fruitHighlight,
                   Season season, float snow);

// Small tools the two drawer files share.
namespace nature {

// Fills one axis-aligned rectangle (in the canvas's current transform).
void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, std::uint32_t colour, float l, float t, float r, float b);

// Where a drawer will paint, in the canvas's local units, so that it can
// skip an object that cannot reach the canvas. The draw pass hands over
// every object up to 12 tiles beyond the view; the turned crowns are
// costly on the software renderer even when they land off the canvas.
class Bounds {
public:
    void add(float l, float t, float r, float b);
    // A rectangle that may be turned by any angle about (px, py).
    void addTurning(float l, float t, float r, float b, float px, float py);
    // True when the box lies wholly outside the canvas (after its
    // transform); false for an empty box too, so nothing is lost.
    bool outOfSight(gfx::Canvas const& canvas) const;

private:
    bool empty_ = true;
    float l_ = 0.0f;
    float t_ = 0.0f;
    float r_ = 0.0f;
    float b_ = 0.0f;
};

// A colour with a computed alpha, held to 0..255 before it is shifted in.
std::uint32_t withAlpha(int alpha, std::uint32_t rgb);

// Turns what is drawn while it lives by `degrees` about (px, py); a turn of
// 0 touches the canvas not at all, so still plants stay on the fast upright
// path.
class Turn {
public:
    Turn(gfx::Canvas& canvas, float degrees, float px, float py);
    ~Turn();
    Turn(Turn const&) = delete;
    Turn& operator=(Turn const&) = delete;

private:
    gfx::Canvas& canvas_;
    bool turned_;
};

}  // namespace nature

}  // namespace game
