// Pictures of the mine: what stands on a board cell (a crate, an ore vein, a
// goblin, a fairy), the swinging pickaxe and the hazards of the tile-effect
// popup.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// Cell pictures in the cell of side c whose top-left corner is (l, t).
void drawMineCrate(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c);
// kind 0 copper, 1 silver, else gold; glint (0.7 to 1) brightens the specks.
void drawMineOre(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, int kind, float glint);
// variant 0 goblin, 1 shadow, 2 blood, 3 gold; other values draw a goblin.
void drawMineGoblin(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, int variant);
void drawMineFairy(gfx::Canvas& canvas, gfx::Paint& paint, float l, float t, float c, float animTime);
// The pickaxe turned by degrees about (px, py), its handle s x 2 long.
void drawMinePickaxe(gfx::Canvas& canvas, gfx::Paint& paint, float px, float py, float s, float degrees);
// effectKind 1 a trap, 2 a fairy, else a snake, round (cx, cy) at radius r.
void drawMineHazard(gfx::Canvas& canvas, gfx::Paint& paint, int effectKind, float cx, float cy, float r, float timer);

}  // namespace game
