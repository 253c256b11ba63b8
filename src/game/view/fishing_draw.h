// The fishing activity over the world: the line from the rod tip to a
// bobbing float with its ripple, and the cast bar with the catch count over
// the player.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class FishingSubState;

// Leaves the paint's style at Fill and its alignment as it found it.
void drawFishing(FishingSubState const& fishing, gfx::Canvas& canvas, gfx::Paint& paint);

}  // namespace game
