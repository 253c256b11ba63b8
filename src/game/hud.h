// The in-game overlay's state: the message log, the stamp for its entries,
// the banner queue and the frame-rate switch. Drawing lives in the view
// layer; this part is plain state so that game rules can post banners.
#pragma once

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

    // Logs the text and queues it; with more than 10 waiting the oldest goes.
    void showBanner(std::string const& text, std::uint32_t argb);
    // A log line without a banner.
    void logOnly(std::string const& text, std::uint32_t argb);
    // Advances the banner on screen and takes the next one when it ran out.
    void update(float dt);
    // A new game: no banners, an empty log.
    void reset();
    // Scrolls the open skills panel; nothing while it is closed.
    void scrollSkillsPanel(float dy);

    MessageLog log;
    float dayFraction = 0.25f;
    int day = 1;
    int coins = 0;
    int fps = 0;
    float saveIconTimer = 0.0f;
    bool showFps = false;
    bool farmMode = false;  // presses on soil farm instead of walking

    std::deque<Banner> banners;
    std::string bannerText;
    std::uint32_t bannerColor = 0;
    float bannerTimer = 0.0f;

    // The skills panel; the HUD panels fill these in when they draw it.
    bool skillsPanelOpen = false;
    float skillsScroll = 0.0f;
    float skillsScrollMax = 0.0f;
};

}  // namespace game
