// Colour helpers: every colour in the game is a 32-bit ARGB word 0xAARRGGBB.
#pragma once

#include <cmath>
#include <cstdint>

namespace gfx {

// Packs the four channels; values are masked but not clamped (alpha is
// shifted as given).
inline constexpr std::uint32_t argb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r & 255) << 16) |
           (static_cast<std::uint32_t>(g & 255) << 8) | static_cast<std::uint32_t>(b & 255);
}

inline constexpr std::uint32_t rgb(int r, int g, int b) { return argb(255, r, g, b); }

inline constexpr int alphaOf(std::uint32_t c) { return static_cast<int>((c >> 24) & 255u); }
inline constexpr int redOf(std::uint32_t c) { return static_cast<int>((c >> 16) & 255u); }
inline constexpr int greenOf(std::uint32_t c) { return static_cast<int>((c >> 8) & 255u); }
inline constexpr int blueOf(std::uint32_t c) { return static_cast<int>(c & 255u); }

// The colour's RGB under alpha a, held to 0..255.
inline constexpr std::uint32_t withAlpha(std::uint32_t c, int a) {
    return (c & 0x00ffffffu) | (static_cast<std::uint32_t>(a < 0 ? 0 : a > 255 ? 255 : a) << 24);
}

// A computed channel or alpha: truncated toward zero, then held to lo..hi.
inline constexpr int channel(float v, int lo = 0, int hi = 255) {
    int const n = static_cast<int>(v);
    return n < lo ? lo : n > hi ? hi : n;
}

// Opaque colour from hue in degrees (any value, wrapped into [0, 360)),
// saturation and value in 0..1.
inline std::uint32_t hsvToRgb(float h, float s, float v) {
    h = h - 360.0f * std::floor(h / 360.0f);
    float c = v * s;
    float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    float m = v - c;
    float r, g, b;
    if (h < 60.0f) {
        r = c, g = x, b = 0.0f;
    } else if (h < 120.0f) {
        r = x, g = c, b = 0.0f;
    } else if (h < 180.0f) {
        r = 0.0f, g = c, b = x;
    } else if (h < 240.0f) {
        r = 0.0f, g = x, b = c;
    } else if (h < 300.0f) {
        r = x, g = 0.0f, b = c;
    } else {
        r = c, g = 0.0f, b = x;
    }
    auto channel = [m](float k) { return static_cast<int>(std::floor((k + m) * 255.0f + 0.5f)); };
    return rgb(channel(r), channel(g), channel(b));
}

}  // namespace gfx
