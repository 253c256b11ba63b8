// What the splash screen and the main menu share: the coloured motes, the
// rainbow title with its easing curves, and the round logo badge.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

// One square particle.
struct Mote {
    float x = 0.0f;  // centre, view pixels
    float y = 0.0f;
    float vx = 0.0f;  // px/s, positive y is downwards
    float vy = 0.0f;
    float life = 0.0f;     // seconds left; the mote goes at 0 or less
    float maxLife = 0.0f;  // the fade reference, fixed per kind of mote
    std::uint32_t color = 0;  // only the RGB part is used
    float size = 0.0f;        // side of the square
};

// Green, gold, pink, sky blue; picked by the low two bits of a raw draw.
inline constexpr std::uint32_t kMoteColors[4] = {0xff64dc46u, 0xfff0c832u, 0xffff6e96u, 0xff64c8ffu};

// How one kind of rising mote is born, with r a fresh uniform draw each:
// side (sizeBase + sizeSpread r) t, just below the bottom edge at a random x,
// sideways (r - 0.5) drift px/s, upwards speedBase + speedSpread r px/s,
// life lifeBase + lifeSpread r seconds.
struct RisingMoteKind {
    float sizeBase, sizeSpread;
    float drift;
    float speedBase, speedSpread;
    float lifeBase, lifeSpread;
    float maxLife;
};
// Draws from the shared generator: five uniform numbers in field order, then
// one raw draw for the colour.
Mote risingMote(RisingMoteKind const& kind, float viewW, float viewH, float unit);

// Moves every mote with the velocity it had before this step, pulls it down
// at 120 px/s², ages it, then drops the dead ones keeping the order.
void updateMotes(std::vector<Mote>* motes, float dt);
// Filled squares, faded by the square of the life left.
void drawMotes(gfx::Canvas& canvas, gfx::Paint& paint, std::vector<Mote> const& motes);

// Both take x clamped to [0, 1]. easeOutBack stays below 0 up to about 0.63
// and reaches 1 at x = 1 without overshooting.
float easeOut(float x);
float easeOutBack(float x);

// The rainbow colour of title letter `index` at `time` seconds: hue
// 42 index + 55 time degrees at saturation 0.78, full value.
std::uint32_t titleLetterColor(int index, float time, int alpha);
// The title's width at textSize; the paint's text size is left as it was.
float titleWidth(gfx::Paint& paint, float textSize);
// The title centred on centreX with its baseline at baselineY (bobbing by
// 2.5 bob pixels): four glow passes, eight outline passes, a shadow and the
// letters. Leaves the paint left-aligned at textSize.
void drawTitle(gfx::Canvas& canvas, gfx::Paint& paint, float centreX, float baselineY, float textSize, float time,
               int alpha, float bob);

// The round logo, size wide, vertically centred on y, its right edge 0.2
// size left of x. Returns the room it took (1.2 size), or 0 when nothing was
// drawn: a size of 0 or less, or no logo. The paint comes back unchanged.
float drawAppIconLeft(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, int alpha);

}  // namespace game
