// Drawers of the animal buildings: the chicken coop on 2 x 2 tiles and the
// barn family (cow barn, pig barn, sheep pen, horse stable) on 3 x 3 tiles
// with the 5 x 5 enclosure below it.
// Each takes the object, the frame's canvas and paint and the top-left corner
// (x, y) of the anchor tile on screen with the tile size s. Under
// construction a building shows only its site (a barn's scaffold covers its
// enclosure's tiles too); built, the building, its level sign and product
// counters, and, once the troughs are bought, the fenced enclosure with its
// troughs and animals. The drawers only read the animals: where they stand
// and which way they face is the model's per-frame update. Snow comes from
// the dispatch's band, never from here. Each leaves the paint at fill and
// left alignment.
#pragma once

#include "game/world/calendar.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// The hen house with its yard and up to six hens (two at the windows, four in
// the yard, the rest of the list not shown), drawn whether or not the player
// is near. Season and snow are taken only to match the barns' drawers.
void drawChickenCoop(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     Season season, float snow);

// The red barn. Without troughs one cow stands in front of it whenever the
// barn has cows; with troughs the cows walk in the enclosure, drawn only
// while the player is near and never in Winter.
void drawCowBarn(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 Season season, float snow, bool nearPlayer);

// The grey-brown sty. Without troughs a pig stands in front of it; with
// troughs the pigs trot, root and drink in the muddy enclosure, drawn only
// while the player is near and never in Winter.
void drawPigBarn(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                 Season season, float snow, bool nearPlayer);

// The brown barn with its wool and sheep-milk counters. With troughs its
// meadow takes the grass's seasonal tint and the snow, and the sheep graze
// there while the player is near, never in Winter.
void drawSheepPen(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                  Season season, float snow, bool nearPlayer);

// The stable with its horseshoe and no product counter. Without troughs a
// horse looks out of the door and nothing else follows; with troughs the
// paddock follows the season and snow, and the horses walk there in their
// coats whenever the player is near, in every season.
void drawHorseStable(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     Season season, float snow, bool nearPlayer);

}  // namespace game
