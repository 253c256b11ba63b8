/*
 * Queues messages, shows them one at a time and counts frames per second. showBanner feeds log and
 * queue; update, or advanceBanners alone, moves the front entry into bannerText and bannerColor
 * once bannerTimer has run out. Log entries take day and dayFraction as they stand, so both must
 * be current before a message is posted.
 */
#include "game/hud.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr size_t kMaxBanners = 10;
constexpr float kBannerSeconds = 2.7f;

}  // namespace

int HUD::snapMinimapZoom(int value) {
    int best = kMinimapZoomSteps[0];
    // In 64 bits: a value near the ends of int has no distance in int.
    auto distance = [value](int step) { return std::llabs(static_cast<long long>(value) - step); };
    for (int step : kMinimapZoomSteps)
        if (distance(step) < distance(best)) best = step;
    return best;
}

void HUD::showBanner(std::string const& text, std::uint32_t argb) {
    log.add(text, argb, day, dayFraction);
    banners.push_back({text, argb});
    if (banners.size() > kMaxBanners) banners.pop_front();
}

void HUD::logOnly(std::string const& text, std::uint32_t argb) { log.add(text, argb, day, dayFraction); }

void HUD::update(float dt) {
    ++frameCount;
    clock += dt;
    fpsClock += dt;
    if (fpsClock >= 1.0f) {
        fps = frameCount;
        frameCount = 0;
        // Subtracting keeps the remainder: a clock at 1.02 carries 0.02 s into the next count.
        fpsClock -= 1.0f;
    }
    advanceBanners(dt);
}

void HUD::advanceBanners(float dt) {
    if (bannerTimer > 0.0f) {
        bannerTimer -= dt;
        if (bannerTimer > 0.0f) return;
    }
    if (!banners.empty()) {
        bannerText = banners.front().text;
        bannerColor = banners.front().colour;
        banners.pop_front();
        bannerTimer = kBannerSeconds;
    }
}

void HUD::dropBanners() {
    banners.clear();
    bannerTimer = 0.0f;
}

void HUD::reset() {
    dropBanners();
    log.clear();
}

void HUD::scrollSkillsPanel(float dy, float maxScroll) {
    // The negated comparison also turns away a NaN, which would pass a plain maxScroll <= 0 test.
    if (!skillsOpen || !(maxScroll > 0.0f)) return;
    skillsScroll = std::clamp(skillsScroll - dy, 0.0f, maxScroll);
}

}  // namespace game
