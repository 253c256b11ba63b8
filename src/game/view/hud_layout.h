// Where the last HUD draw put its buttons, panels and the minimap, and what
// the minimap's kept picture was drawn for. The view keeps this beside the
// model's HUD state: the draw writes it, and the play screen's input tests
// it, so that a press hits what the player saw.
#pragma once

#include "game/gui/rect.h"

namespace game {

// The smallest text the HUD and the play screen's bars shrink a text to, in
// the game view's interface unit (a tile / 11.25): 9 pixels at 1280x720.
inline constexpr float kHudReadableUnits = 2.25f;

struct HudLayout {
    // The eight visible hotbar slots; the pitch is a slot plus the gap to the
    // next one, so a tap in a gap picks the slot left of it. Pitch 0 = none.
    struct Strip {
        float left = 0.0f;
        float top = 0.0f;
        float pitch = 0.0f;
        float height = 0.0f;
    };
    // A round button or the map's disc, edge included; radius 0 = not drawn.
    struct Circle {
        float x = 0.0f;
        float y = 0.0f;
        float radius = 0.0f;

        bool contains(float px, float py) const;
    };

    // Hit tests on the last draw, inclusive on all edges; a button that was
    // never drawn is never hit.
    int hitHotbarSlot(float x, float y) const;   // 0..7 of the current row, or -1
    int hitHotbarArrow(float x, float y) const;  // 0 previous row, 1 next row, -1
    bool hitChar(float x, float y) const { return top(charBtn, x, y); }
    bool hitQuest(float x, float y) const { return top(questBtn, x, y); }
    bool hitCrafting(float x, float y) const { return top(craftingBtn, x, y); }
    bool hitInventory(float x, float y) const { return top(inventoryBtn, x, y); }
    bool hitLog(float x, float y) const { return top(logBtn, x, y); }
    bool hitFarmBtn(float x, float y) const { return top(farmBtn, x, y); }
    bool hitSkillsBtn(float x, float y) const { return skillsBtn.contains(x, y); }
    bool hitSave(float x, float y) const { return saveBtn.contains(x, y); }
    bool hitExit(float x, float y) const { return exitBtn.contains(x, y); }
    bool hitPause(float x, float y) const { return pauseBtn.contains(x, y); }
    bool hitMinimap(float x, float y) const { return minimap.contains(x, y); }
    bool hitMinimapPlus(float x, float y) const { return minimapPlus.contains(x, y); }
    bool hitMinimapMinus(float x, float y) const { return minimapMinus.contains(x, y); }

    // Whether the kept minimap picture is due for its timed redraw at the
    // HUD clock's time; a clock behind the last redraw (a new HUD) is due too.
    bool minimapDue(float clock) const;
    // Marks the picture redrawn at that time.
    void minimapRedrawn(float clock);

    Strip hotbarStrip;
    gui::Rect hotbarPrevRow;
    gui::Rect hotbarNextRow;
    gui::Rect charBtn;
    gui::Rect questBtn;
    gui::Rect craftingBtn;
    gui::Rect inventoryBtn;
    gui::Rect logBtn;
    gui::Rect farmBtn;
    bool topButtonsHidden = false;  // the row above and the farm toggle take no press
    gui::Rect saveBtn;
    gui::Rect exitBtn;
    gui::Rect pauseBtn;
    gui::Rect skillsBtn;
    float skillsMaxScroll = 0.0f;  // 0 while the list fits
    gui::Rect tutorialPanel;
    gui::Rect tutorialToggleBtn;
    gui::Rect tutorialCloseBtn;
    gui::Rect tutorialPrevBtn;  // the paging arrows; empty while there is one page
    gui::Rect tutorialNextBtn;
    // The coins the clock panel showed.
    int coins = 0;

    // The minimap: disc and zoom buttons, the tiles shown, and what the
    // cached picture (kept by the view) was drawn for.
    Circle minimap;
    Circle minimapPlus;
    Circle minimapMinus;
    int minimapOriginX = 0;
    int minimapOriginY = 0;
    int minimapViewW = 0;
    int minimapViewH = 0;
    int minimapCachedSize = 0;
    int minimapCachedZoom = -1;
    int minimapCachedOriginX = -9999;
    int minimapCachedOriginY = -9999;
    float minimapRedrawAt = 0.0f;  // HUD clock time of the next timed redraw

    static constexpr float kMinimapRefreshSeconds = 1.5f;

private:
    bool top(gui::Rect const& r, float x, float y) const { return !topButtonsHidden && r.contains(x, y); }
};

}  // namespace game
