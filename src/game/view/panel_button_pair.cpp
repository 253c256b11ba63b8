/*
 * Places and draws a small panel's two buttons and sorts its touches. layButtonPair reads the
 * position, width and unit that drawPanel sets, so it comes after that call; buttonPairTap gives
 * the close button first claim on a release.
 */
#include "game/view/panel_button_pair.h"

#include "game/view/overlay_panel.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game {

void layButtonPair(OverlayPanel const& panel, float contentTop, gui::Rect* left, gui::Rect* right) {
    float const pw = panel.w;
    float const p = pw / 100.0f;
    float const bw = 0.42f * pw;
    float const bh = 14.0f * p;
    // The pair and its gap are centred: a panel 500 wide gives 2 * 210 + 15 = 435, which leaves
    // 32.5 on each side.
    float const x = panel.x + (pw - (2.0f * bw + 3.0f * p)) / 2.0f;
    float const top = contentTop + 2.0f * panel.ui.unit;
    *left = {x, top, bw, bh};
    *right = {x + bw + 3.0f * p, top, bw, bh};
}

void drawBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, BoxLook const& look, float stroke) {
    paint.style = gfx::Paint::Fill;
    paint.color = look.fill;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = stroke;
    paint.color = look.border;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
    paint.style = gfx::Paint::Fill;
}

bool buttonPairTap(OverlayPanel& panel, bool& touchDown, input::MotionEvent const& event) {
    float const x = event.x();
    float const y = event.y();
    if (event.action == input::kActionDown) {
        touchDown = true;
        panel.checkPressedDown(x, y);
        return false;
    }
    // Moves end here too, and touchDown stays set after the up.
    if (event.action != input::kActionUp || !touchDown) return false;
    return !panel.handleClose(x, y);
}

}  // namespace game
