// The in-game overlay's state: the message log, the stamp for its entries,
// the banner queue, the frame-rate counter, farm mode, the skills panel, the
// minimap's zoom and pan, and the button rectangles that the last draw left
// for the input handler.
// Drawing lives in the view layer; this part is plain state so that game
// rules can post banners and input can be tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "game/kinds/object_type.h"
#include "game/message_log.h"

namespace game {

class HUD {
public:
    struct Banner {
        std::string text;
        std::uint32_t colour = 0;
    };
    // Top-left corner of a button whose side is stored apart.
    struct Spot {
        float x = 0.0f;
        float y = 0.0f;
    };
    // Top-left corner and side of a square button; side 0 = not drawn.
    struct Square {
        float x = 0.0f;
        float y = 0.0f;
        float size = 0.0f;
    };
    // The eight visible hotbar slots; the pitch is a slot plus the gap to the
    // next one, so a tap in a gap picks the slot left of it. Pitch 0 = none.
    struct Strip {
        float left = 0.0f;
        float top = 0.0f;
        float pitch = 0.0f;
        float height = 0.0f;
    };
    // Top-left corner and size of a panel; width 0 = not drawn.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    // The tutorial's two paging arrows on one row; size 0 = none.
    struct PagingArrows {
        float prevX = 0.0f;
        float nextX = 0.0f;
        float y = 0.0f;
        float size = 0.0f;
    };
    // The two row-switch arrows beside the hotbar; width 0 = none.
    struct Arrows {
        float prevX = 0.0f;
        float prevY = 0.0f;
        float nextX = 0.0f;
        float nextY = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    static constexpr std::array<int, 6> kMinimapZoomSteps = {1, 3, 6, 12, 20, 30};
    // The zoom step nearest to any value; halfway between two steps the
    // smaller one (2 gives 1, 9 gives 6), beyond the ends the end steps.
    static int snapMinimapZoom(int value);

    // Logs the text and queues it; with more than 10 waiting the oldest goes.
    void showBanner(std::string const& text, std::uint32_t argb);
    // A log line without a banner.
    void logOnly(std::string const& text, std::uint32_t argb);
    // Once per frame: the frame-rate count, the HUD clock, and the banner on
    // screen, taking the next one when it ran out.
    void update(float dt);
    // A new game: no banners, an empty log. Farm mode and the panels stay.
    void reset();
    // Scrolls the open skills panel by a wheel amount in pixels (positive =
    // wheel up = towards the top of the list); nothing while it is closed or
    // its list fits.
    void scrollSkillsPanel(float dy);

    // Hit tests on the rectangles of the last draw, inclusive on all four
    // edges; a button that was never drawn is never hit.
    int hitHotbarSlot(float x, float y) const;   // 0..7 of the current row, or -1
    int hitHotbarArrow(float x, float y) const;  // 0 previous row, 1 next row, -1
    bool hitChar(float x, float y) const;
    bool hitQuest(float x, float y) const;
    bool hitCrafting(float x, float y) const;
    bool hitInventory(float x, float y) const;
    bool hitLog(float x, float y) const;
    bool hitFarmBtn(float x, float y) const;
    bool hitSkillsBtn(float x, float y) const;
    bool hitSave(float x, float y) const;
    bool hitExit(float x, float y) const;
    bool hitPause(float x, float y) const;
    // The minimap's disc and zoom buttons as last drawn, edges included;
    // false before the first draw (radius 0).
    bool hitMinimap(float x, float y) const;
    bool hitMinimapPlus(float x, float y) const;
    bool hitMinimapMinus(float x, float y) const;

    MessageLog log;
    float dayFraction = 0.25f;
    int day = 1;
    // The player's coins, refreshed by every draw for the clock panel.
    mutable int coins = 0;
    int fps = 0;  // frames of the last whole second
    // Seconds the save icon shows after a save.
    static constexpr float kSaveIconSeconds = 2.0f;
    float saveIconTimer = 0.0f;
    bool showFps = false;
    bool farmMode = false;  // presses on soil farm instead of walking

    int minimapZoom = 30;  // one of kMinimapZoomSteps; the map shows world size / zoom tiles
    float minimapPanX = 0.0f;  // tiles the map is dragged off the player
    float minimapPanY = 0.0f;
    // Counts down to the next redraw of the cached map picture.
    mutable float minimapRefreshTimer = 0.0f;

    bool skillsOpen = false;
    float skillsScroll = 0.0f;

    std::deque<Banner> banners;
    std::string bannerText;
    std::uint32_t bannerColor = 0;
    float bannerTimer = 0.0f;

    int frameCount = 0;
    float fpsClock = 0.0f;
    float clock = 0.0f;  // total HUD time; paces the hotbar's pulses

    // Layout of the last draw. Drawing reads the game and writes only these,
    // so that the next input tests what the player saw.
    mutable Strip hotbarStrip;
    mutable Arrows hotbarArrows;
    mutable Spot charBtn;
    mutable Spot questBtn;
    mutable Spot craftingBtn;
    mutable Spot inventoryBtn;
    mutable Spot logBtn;
    mutable Square farmBtn;
    mutable float topButtonSize = 0.0f;
    mutable bool topButtonsHidden = false;
    mutable Spot saveBtn;
    mutable Spot exitBtn;
    mutable Spot pauseBtn;
    mutable float bottomButtonSize = 0.0f;
    mutable Square skillsBtn;
    mutable float skillsMaxScroll = 0.0f;  // 0 while the list fits
    mutable Rect tutorialPanel;
    mutable Square tutorialToggleBtn;
    mutable Square tutorialCloseBtn;
    mutable PagingArrows tutorialArrows;
    // The minimap: disc and zoom buttons in pixels, the tiles shown, and
    // what the cached picture (kept by the view) was drawn for.
    mutable float minimapCenterX = 0.0f;
    mutable float minimapCenterY = 0.0f;
    mutable float minimapRadius = 0.0f;
    mutable float minimapPlusX = 0.0f;
    mutable float minimapPlusY = 0.0f;
    mutable float minimapMinusX = 0.0f;
    mutable float minimapMinusY = 0.0f;
    mutable float minimapButtonRadius = 0.0f;
    mutable int minimapOriginX = 0;
    mutable int minimapOriginY = 0;
    mutable int minimapViewW = 0;
    mutable int minimapViewH = 0;
    mutable int minimapCachedSize = 0;
    mutable int minimapCachedZoom = -1;
    mutable int minimapCachedOriginX = -9999;
    mutable int minimapCachedOriginY = -9999;
};

}  // namespace game
