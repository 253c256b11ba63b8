// The companion cat's two figures: sitting with a swishing tail, and
// trotting with a bobbing body while its feet keep to the ground line.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

struct CompanionCat;

// The cat at its position minus the camera offset, in the play screen's
// figure unit p; its lowest point lies 10 p below its box's top.
void drawCompanionCat(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float camX, float camY,
                      float p);
// The figures with their top-left corner at (x, y) in unit k.
void drawCompanionCatSitting(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                             float k);
void drawCompanionCatWalkingRight(CompanionCat const& cat, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                                  float k);

}  // namespace game
