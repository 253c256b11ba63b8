// The figures' drawings, each added with its animal or creature; until
// then a figure draws nothing, and the world's draw pass already calls it
// in its place of the fixed order.
#include "game/view/world_figures.h"

namespace game {

void drawGuardDog(GuardDog const&, gfx::Canvas&, gfx::Paint&, float, float) {}

}  // namespace game
