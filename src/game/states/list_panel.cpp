#include "game/states/list_panel.h"

#include "game/view/game_view.h"
#include "game/view/screen_close.h"

namespace game {

OverlayPanel::Config listPanelConfig(ListPanelLook const& look) {
    OverlayPanel::Config c;
    c.widthFrac = look.widthFrac;
    c.widthFracPortrait = 0.96f;
    c.heightFrac = 0.84f;
    c.heightFracPortrait = 0.84f;
    c.centerVertically = true;
    c.dimAlpha = look.dimAlpha;
    c.fillColor = look.fill;
    c.borderColor = look.border;
    c.innerBorder = true;
    c.showClose = true;
    c.closeColor = look.close;
    c.closePressedColor = look.closePressed;
    c.closeGlyphColor = look.closeGlyph;
    c.showMove = false;
    c.closeSound = kCloseSound;
    c.shadow = look.shadow;
    return c;
}

ListPanelScreen::ListPanelScreen(GameView& view, ListPanelLook const& look)
    : view(view), panel(view, listPanelConfig(look)) {}

bool ListPanelScreen::onScroll(float amount, float, float) {
    scroll.onWheel(amount, ScrollHelper::kWheelStep);
    return true;
}

bool ListPanelScreen::onKeyDown(int key) { return closeOnBackKey(view, key); }

}  // namespace game
