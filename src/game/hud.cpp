#include "game/hud.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace game {

namespace {

constexpr size_t kMaxBanners = 10;
constexpr float kBannerSeconds = 2.7f;

constexpr std::uint32_t kMinimapGrey = 0xffc8c8c8u;

// In kind order.
constexpr std::array<std::uint32_t, kObjectTypeCount> kMinimapColours = {
    0xff165a1au, 0xff8c8a80u, 0xff379632u, 0xffc88c50u, kMinimapGrey, kMinimapGrey,  // TREE .. FURNACE
    0xffdcbe46u, 0xffb46e37u, 0xffc3c8d2u, 0xffd2b437u,                               // CHEST .. GOLD_ROCK
    kMinimapGrey, kMinimapGrey, 0xffbea537u,                                          // WILD_WHEAT .. WILD_POTATO
    0xff165a1au, 0xffaadc64u, 0xff326e28u, 0xffdc5023u, 0xff9bc382u,                  // FIR_TREE .. WEEPING_WILLOW
    0xffdc3228u, 0xff8c5a32u, 0xfff0b43cu,                                            // mushrooms
    0xffdc3737u, 0xffdcc828u, 0xff5078dcu, 0xffdcdcdcu,                               // flowers
    0xff8c5f28u, 0xff5078c8u, 0xff508cc8u, 0xffa05028u, 0xffe66e1eu,                  // TRAP .. CAMPFIRE
    0xffb48c3cu, 0xff963223u, 0xffb4732du, 0xff945c1cu, 0xff8c3cc8u,                  // CHICKEN_COOP .. JEWELRY_BENCH
    0xffe6be32u, 0xff28c8a0u, 0xffb450dcu, 0xffa064ffu,                               // SHOP_NPC .. TELEPORTER
    0xff783cb4u, 0xffb42828u, 0xffa07832u, 0xffc86e1eu, 0xfff0c832u, 0xffc8a028u,     // ARCADE .. LOOT_BAG
    0xffc8281eu, 0xffb4c832u, 0xffa01428u, 0xff64288cu,                               // fruit trees
    0xffc89678u, 0xffb4aa50u,                                                         // PIG_BARN, SHEEP_PEN
    kMinimapGrey, kMinimapGrey, kMinimapGrey, kMinimapGrey, 0xff50b4f0u,              // sprinklers
    0xff825528u, 0xff825528u, 0xff64461eu,                                            // FENCE .. GATE
    kMinimapGrey, kMinimapGrey, kMinimapGrey, kMinimapGrey, kMinimapGrey,             // walls, WALL_GATE
    kMinimapGrey, kMinimapGrey, kMinimapGrey,                                         // tesla coils
    0xff3ca050u, 0xff645a50u, 0xffb4965au, 0xffb99155u, 0xffd2b450u, 0xffaa8232u,     // ALCHEMY_BENCH .. HORSE_STABLE
    0xff50a0c8u, 0xffb44632u,                                                         // fish traps
    0xff328c2du, 0xffdc5a37u, 0xffb4becdu,                                            // WOOD_NPC .. ARMORER_NPC
    0xff645032u, 0xff50371eu, 0xffb48c3cu, 0xffdcc882u,                               // MINE_ENTRANCE .. WINDMILL
    0xffffa028u, 0xffff8c1eu, 0xffffdc8cu, 0xfffff0b4u,                               // TORCH .. LANTERN_GOLD
};

}  // namespace

int HUD::snapMinimapZoom(int value) {
    int best = kMinimapZoomSteps[0];
    // In 64 bits: a value near the ends of int has no distance in int.
    auto distance = [value](int step) { return std::llabs(static_cast<long long>(value) - step); };
    for (int step : kMinimapZoomSteps)
        if (distance(step) < distance(best)) best = step;
    return best;
}

std::uint32_t HUD::mmObjectColor(ObjectType kind) {
    int const i = toInt(kind);
    return i >= 0 && i < kObjectTypeCount ? kMinimapColours[static_cast<std::size_t>(i)] : kMinimapGrey;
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

void HUD::scrollSkillsPanel(float dy, float maxScroll) {
    if (!skillsOpen || !(maxScroll > 0.0f)) return;
    skillsScroll = std::clamp(skillsScroll - dy, 0.0f, maxScroll);
}

}  // namespace game
