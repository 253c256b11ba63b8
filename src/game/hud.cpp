#include "game/hud.h"

#include <algorithm>

namespace game {

namespace {
constexpr size_t kMaxBanners = 10;
constexpr float kBannerSeconds = 2.7f;
}  // namespace

void HUD::showBanner(std::string const& text, std::uint32_t argb) {
    log.add(text, argb, day, dayFraction);
    banners.push_back({text, argb});
    if (banners.size() > kMaxBanners) banners.pop_front();
}

void HUD::logOnly(std::string const& text, std::uint32_t argb) { log.add(text, argb, day, dayFraction); }

void HUD::update(float dt) {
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

void HUD::reset() {
    banners.clear();
    bannerTimer = 0.0f;
    log.clear();
}

void HUD::scrollSkillsPanel(float dy) {
    if (!skillsPanelOpen || skillsScrollMax <= 0.0f) return;
    skillsScroll = std::clamp(skillsScroll + dy, 0.0f, skillsScrollMax);
}

}  // namespace game
