// The in-game overlay's state: the message log, the stamp for its entries,
// the banner queue, the frame-rate counter, farm mode, the skills panel and
// the minimap's zoom and pan.
// Drawing, and where it put the buttons (HudLayout), live in the view layer;
// this part is plain state so that game rules can post banners and input
// can be tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "game/message_log.h"

namespace game {

class HUD {
public:
    struct Banner {
        std::string text;
        std::uint32_t colour = 0;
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
    // The banner part of update alone, for a screen without the play HUD.
    void advanceBanners(float dt);
    // No banner on screen or waiting; the log keeps them.
    void dropBanners();
    // A new game: no banners, an empty log. Farm mode and the panels stay.
    void reset();
    // Scrolls the open skills panel by a wheel amount in pixels (positive =
    // wheel up = towards the top of the list) within 0..maxScroll, the room
    // the last draw left; nothing while it is closed or its list fits.
    void scrollSkillsPanel(float dy, float maxScroll);

    MessageLog log;
    // A new game's morning, until the play screen's clock first runs.
    static constexpr float kNewGameDayFraction = 0.25f;
    float dayFraction = kNewGameDayFraction;
    int day = 1;
    int fps = 0;  // frames of the last whole second
    // Seconds the save icon shows after a save.
    static constexpr float kSaveIconSeconds = 2.0f;
    float saveIconTimer = 0.0f;
    bool showFps = false;
    bool farmMode = false;  // presses on soil farm instead of walking

    int minimapZoom = 30;  // one of kMinimapZoomSteps; the map shows world size / zoom tiles
    float minimapPanX = 0.0f;  // tiles the map is dragged off the player
    float minimapPanY = 0.0f;

    bool skillsOpen = false;
    float skillsScroll = 0.0f;

    std::deque<Banner> banners;
    std::string bannerText;
    std::uint32_t bannerColor = 0;
    float bannerTimer = 0.0f;

    int frameCount = 0;
    float fpsClock = 0.0f;
    float clock = 0.0f;  // total HUD time; paces the hotbar's pulses
};

}  // namespace game
