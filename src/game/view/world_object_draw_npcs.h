// The village's merchant stalls and the quest robot. Each is drawn from the
// top-left corner (x, y) of its anchor tile with tiles s pixels wide, and
// reads nothing of its object but the animation clock: every movement is a
// pure function of it, so a clock that wraps to 0 shows the first pose.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class WorldObject;

// The four stalls built on the shared stall body: 4 tiles wide, from 1.5
// tiles left of the anchor to its bottom edge and 2.2 tiles above its top,
// with the keeper standing on the anchor column. They draw filled
// rectangles only; the jeweler also turns the canvas for its diamond panes
// (restoring it) and writes its neon sign's name, leaving the paint's
// alignment at Left.
void drawShopNpc(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawCookNpc(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawArmorerNpc(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);
void drawJewelerNpc(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The firewood stall: a frame of its own (2 tiles above the anchor's top),
// a lettered sign board and a small tree for a keeper. Leaves the paint's
// alignment at Left.
void drawWoodNpc(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

// The quest giver: a boxy robot on its anchor tile with its name and a
// quest marker floating above it. Leaves the paint's alignment at Left.
void drawQuestRobot(WorldObject const& object, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s);

}  // namespace game
