#include "game/hud.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr size_t kMaxBanners = 10;
constexpr float kBannerSeconds = 2.7f;

bool inside(float x, float y, float left, float top, float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return false;
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

bool inside(float x, float y, HUD::Spot spot, float size) { return inside(x, y, spot.x, spot.y, size, size); }

bool insideCircle(float x, float y, float cx, float cy, float radius) {
    if (!(radius > 0.0f)) return false;
    float const dx = x - cx;
    float const dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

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
    if (minimapRefreshTimer > 0.0f) minimapRefreshTimer -= dt;
    ++frameCount;
    clock += dt;
    fpsClock += dt;
    if (fpsClock >= 1.0f) {
        fps = frameCount;
        frameCount = 0;
        fpsClock -= 1.0f;
    }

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
    if (!skillsOpen || !(skillsMaxScroll > 0.0f)) return;
    skillsScroll = std::clamp(skillsScroll - dy, 0.0f, skillsMaxScroll);
}

int HUD::hitHotbarSlot(float x, float y) const {
    Strip const& s = hotbarStrip;
    if (s.pitch <= 0.0f || y < s.top || y > s.top + s.height || x < s.left) return -1;
    float const slot = (x - s.left) / s.pitch;
    return slot < 8.0f ? static_cast<int>(slot) : -1;
}

int HUD::hitHotbarArrow(float x, float y) const {
    Arrows const& a = hotbarArrows;
    if (inside(x, y, a.prevX, a.prevY, a.width, a.height)) return 0;
    if (inside(x, y, a.nextX, a.nextY, a.width, a.height)) return 1;
    return -1;
}

bool HUD::hitChar(float x, float y) const { return !topButtonsHidden && inside(x, y, charBtn, topButtonSize); }
bool HUD::hitQuest(float x, float y) const { return !topButtonsHidden && inside(x, y, questBtn, topButtonSize); }
bool HUD::hitCrafting(float x, float y) const {
    return !topButtonsHidden && inside(x, y, craftingBtn, topButtonSize);
}
bool HUD::hitInventory(float x, float y) const {
    return !topButtonsHidden && inside(x, y, inventoryBtn, topButtonSize);
}
bool HUD::hitLog(float x, float y) const { return !topButtonsHidden && inside(x, y, logBtn, topButtonSize); }
bool HUD::hitFarmBtn(float x, float y) const {
    return !topButtonsHidden && inside(x, y, farmBtn.x, farmBtn.y, farmBtn.size, farmBtn.size);
}
bool HUD::hitSkillsBtn(float x, float y) const {
    return inside(x, y, skillsBtn.x, skillsBtn.y, skillsBtn.size, skillsBtn.size);
}
bool HUD::hitSave(float x, float y) const { return inside(x, y, saveBtn, bottomButtonSize); }
bool HUD::hitExit(float x, float y) const { return inside(x, y, exitBtn, bottomButtonSize); }
bool HUD::hitPause(float x, float y) const { return inside(x, y, pauseBtn, bottomButtonSize); }

bool HUD::hitMinimap(float x, float y) const {
    return insideCircle(x, y, minimapCenterX, minimapCenterY, minimapRadius);
}
bool HUD::hitMinimapPlus(float x, float y) const {
    return insideCircle(x, y, minimapPlusX, minimapPlusY, minimapButtonRadius);
}
bool HUD::hitMinimapMinus(float x, float y) const {
    return insideCircle(x, y, minimapMinusX, minimapMinusY, minimapButtonRadius);
}

}  // namespace game
