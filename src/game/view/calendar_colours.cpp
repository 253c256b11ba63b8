/*
 * Computes colours and draws nothing. A ground tile's base colour is pulled toward a tint lying
 * between this season's and the next, then toward near-white by snow; separately, a darkness
 * becomes the alpha of one fixed dark blue. The two halves share no state: currentDarkness is only
 * defined here, and overlayColor works from its argument alone.
 */
#include "game/view/calendar_colours.h"

#include <algorithm>

namespace game {

namespace season {

const Rgb kGrassTints[4] = {{104, 210, 80}, {130, 196, 50}, {170, 140, 55}, {170, 185, 195}};
const Rgb kDirtTints[4] = {{148, 108, 62}, {155, 110, 55}, {145, 100, 52}, {160, 155, 155}};
const Rgb kStoneTints[4] = {{128, 130, 122}, {132, 130, 118}, {130, 125, 115}, {155, 160, 168}};
const Rgb kPathTints[4] = {{196, 170, 108}, {200, 172, 100}, {185, 158, 95}, {190, 185, 180}};
const int kTintStrength[4] = {45, 55, 75, 85};

namespace {

// Channel interpolation in single precision, truncated and clamped to a byte.
int lerpChannel(int a, int b, float k) {
    // Holding k to 0..1 makes a blend or snow outside that range stop at an end colour. From 104
    // to 130 at 0.5 gives 117.
    k = std::clamp(k, 0.0f, 1.0f);
    int v = static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * k);
    return std::clamp(v, 0, 255);
}

int seasonIndex(Season s) {
    int v = static_cast<int>(s);
    return (v >= 0 && v < 4) ? v : 0;
}

}  // namespace

std::uint32_t modulateTileColor(std::uint32_t base, TileType t, Season s, float blendK, float snow) {
    const Rgb* table = nullptr;
    switch (t) {
    case TileType::Grass: table = kGrassTints; break;
    case TileType::Dirt: table = kDirtTints; break;
    case TileType::Stone: table = kStoneTints; break;
    case TileType::Path: table = kPathTints; break;
    default: return base;
    }
    int si = seasonIndex(s);
    // After index 3 comes 0, so the last season blends into the first.
    int ni = (si + 1) % 4;
    const Rgb& a = table[si];
    const Rgb& b = table[ni];
    int tr = lerpChannel(a.r, b.r, blendK);
    int tg = lerpChannel(a.g, b.g, blendK);
    int tb = lerpChannel(a.b, b.b, blendK);
    // Strength blends like the tint: halfway from season 0 to 1 it is 50 percent, so a grass red
    // of 100 moves toward 117 and becomes 108.
    int p = lerpChannel(kTintStrength[si], kTintStrength[ni], blendK);
    float k = static_cast<float>(p) / 100.0f;
    int r = lerpChannel(static_cast<int>((base >> 16) & 0xff), tr, k);
    int g = lerpChannel(static_cast<int>((base >> 8) & 0xff), tg, k);
    int bl = lerpChannel(static_cast<int>(base & 0xff), tb, k);
    if (snow > 0.01f) {
        r = lerpChannel(r, 230, snow);
        g = lerpChannel(g, 235, snow);
        bl = lerpChannel(bl, 240, snow);
    }
    return 0xff000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(bl);
}

}  // namespace season

namespace night {

float currentDarkness = 0.0f;

std::uint32_t overlayColor(float d) {
    // Darkness 0.5 gives alpha 107; from 1 up it stays 215, so the overlay never turns opaque.
    int a = std::clamp(static_cast<int>(d * 215.0f), 0, 215);
    return (static_cast<std::uint32_t>(a) << 24) | 0x060a1eu;
}

}  // namespace night

}  // namespace game
