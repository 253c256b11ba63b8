// Drawing of the HUD's state.
#pragma once

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class HUD;

// The banner on screen, a dark box with an outline and text in the banner's
// colour at the top centre: it drops in over 0.2 s and fades over its last
// 0.3 s. viewWidth in pixels, unit the interface unit.
void drawBanners(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float unit);

}  // namespace game
