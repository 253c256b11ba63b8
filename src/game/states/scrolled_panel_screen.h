// The frame of a panel screen with one scrolling list: the panel, the list's
// scroll state, the silent or sounding entry, the fling, the 48 px wheel step
// and leaving on Escape or Back. A screen adds its layout, texts and touches.
#pragma once

#include <utility>

#include "game/gui/scroll_helper.h"
#include "game/view/game_state.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"

namespace game {

class GameView;

class ScrolledPanelScreen : public PanelScreen {
public:
    ScrolledPanelScreen(GameView& view, char const* name, OverlayPanel::Config config)
        : PanelScreen(view), panel(view, std::move(config)), name_(name) {}

    char const* name() const override { return name_; }
    void onEnter() override { panel.playOpenSound(); }
    void update(float dt) override { scroll.update(dt); }
    bool onScroll(float amount, float, float) override {
        scroll.onWheel(amount, ScrollHelper::kWheelStep);
        return true;
    }

protected:
    OverlayPanel panel;
    ScrollHelper scroll;

private:
    char const* name_;
};

}  // namespace game
