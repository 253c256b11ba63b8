// The rabbit's and the chicken's figures. The whole animals, at their pixel
// position minus the camera offset, are declared with the other figures in
// world_figures.h (drawRabbit, drawChicken).
#pragma once

#include <cstdint>

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class Chicken;

// The rabbit standing with its top-left corner at the screen point (x, y),
// at the given tile size.
void drawRabbitFigure(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float tileSize);

// One colour row of the chickens: body, head, dark (wing and tail), belly, back.
struct ChickenColours {
    std::uint32_t body;
    std::uint32_t head;
    std::uint32_t dark;
    std::uint32_t belly;
    std::uint32_t back;
};

// The row of a chicken colour; any value out of range draws white.
ChickenColours const& chickenColours(int colour);

}  // namespace game
