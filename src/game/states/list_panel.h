// The list panels of the job board, the quest giver and the quest log: a
// centred panel with its close button in the screen's colours, one
// scrolling list with the wheel step of every list, and Back closing the
// screen. Each screen draws its rows and routes its taps.
#pragma once

#include <cstdint>

#include "game/gui/scroll_helper.h"
#include "game/view/game_state.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"

namespace game {

class GameView;

struct ListPanelLook {
    float widthFrac;
    int dimAlpha;
    std::uint32_t fill, border, close, closePressed, closeGlyph;
    float shadow;
};

OverlayPanel::Config listPanelConfig(ListPanelLook const& look);

class ListPanelScreen : public PanelScreen {
public:
    ListPanelScreen(GameView& view, ListPanelLook const& look);

    void update(float dt) override { scroll.update(dt); }
    bool onScroll(float amount, float x, float y) override;

protected:
    OverlayPanel panel;
    ScrollHelper scroll;
};

}  // namespace game
