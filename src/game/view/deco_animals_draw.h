// The parts of the lake shark's figure, each drawn about the screen point
// (x, y) of its reference point in the shark's tile size; the whole shark,
// the birds and the leaping fish are declared with the other figures in
// world_figures.h.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class DecoShark;

// The stepped dorsal fin, sunk by the shark's fin depth and cut off at the
// water line; mirrored while heading left.
void drawSharkFin(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
// Two swaying bars and two glints behind the fin, stronger while cruising.
void drawSharkWake(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);
// The whole shark in the air, facing its heading and turned by `degrees`.
void drawFullShark(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float degrees);
// The splash of a take-off or landing, `progress` 0..1.
void drawSharkSplash(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                     float progress);
// The head above the water line with its water lines and a drop; the head
// rises by the shark's peek depth.
void drawSharkSnout(DecoShark const& shark, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y);

}  // namespace game
