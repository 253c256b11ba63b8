#include "game/view/hud_draw.h"

#include <cstdint>

#include "game/hud.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr float kShowSeconds = 2.7f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr std::uint32_t kBoxRgb = 0x12141au;
constexpr int kBoxAlpha = 210;

}  // namespace

void drawBanners(HUD const& hud, gfx::Canvas& canvas, gfx::Paint& paint, float viewWidth, float unit) {
    float const timer = hud.bannerTimer;
    if (timer <= 0.0f || hud.bannerText.empty()) return;
    float const age = kShowSeconds - timer;
    float slide = 1.0f;
    int lineAlpha = 255;
    int fillAlpha = kBoxAlpha;
    if (age < kSlideSeconds) {
        slide = age / kSlideSeconds;
    } else if (timer < kFadeSeconds) {
        lineAlpha = static_cast<int>(timer / kFadeSeconds * 255.0f);
        fillAlpha = lineAlpha * kBoxAlpha / 255;
    }

    paint.textSize = 4.0f * unit;
    paint.bold = false;
    float const width = paint.measureText(hud.bannerText) + 6.0f * unit;
    float const left = (viewWidth - width) / 2.0f;
    float const h = 1.8f * paint.textSize;
    float const top = 18.0f * unit - (1.0f - slide) * 1.5f * h;
    std::uint32_t const rgb = hud.bannerColor & 0xffffffu;
    std::uint32_t const line = static_cast<std::uint32_t>(lineAlpha) << 24 | rgb;

    paint.style = gfx::Paint::Fill;
    paint.color = static_cast<std::uint32_t>(fillAlpha) << 24 | kBoxRgb;
    canvas.drawRect(left, top, left + width, top + h, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = 0.7f * unit;
    paint.color = line;
    canvas.drawRect(left, top, left + width, top + h, paint);
    paint.style = gfx::Paint::Fill;
    paint.align = gfx::Paint::Center;
    canvas.drawText(hud.bannerText, viewWidth / 2.0f, top + 0.68f * h, paint);
    paint.align = gfx::Paint::Left;
}

}  // namespace game
