/*
 * Builds an overlay panel's configuration from a shared base style and a screen's own look, and
 * passes wheel movement on to the list.
 */
#include "game/states/list_panel.h"

#include "game/states/panel_styles.h"
#include "game/view/game_view.h"

namespace game {

// Starts from the common style; whatever the look does not set keeps its value from there.
OverlayPanel::Config listPanelConfig(ListPanelLook const& look) {
    OverlayPanel::Config c = panelStyle(PanelStyle::ListPanel);
    c.widthFrac = look.widthFrac;
    c.dimAlpha = look.dimAlpha;
    c.fillColor = look.fill;
    c.borderColor = look.border;
    c.closeColor = look.close;
    c.closePressedColor = look.closePressed;
    c.closeGlyphColor = look.closeGlyph;
    c.shadow = look.shadow;
    return c;
}

ListPanelScreen::ListPanelScreen(GameView& view, ListPanelLook const& look)
    : PanelScreen(view), panel(view, listPanelConfig(look)) {}

bool ListPanelScreen::onScroll(float amount, float, float) {
    scroll.onWheel(amount, ScrollHelper::kWheelStep);
    return true;
}

}  // namespace game
