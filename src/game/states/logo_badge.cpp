// The motes, the rainbow title and the logo badge of the splash and the menu.
#include "game/states/logo_badge.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "core/rng.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "platform/assets.h"

namespace game {

namespace {

constexpr char const* kTitleLetters[] = {"T", "a", "r", "r", "o", "w", "b", "y"};
// Also the size of the array of letter centres in drawTitle(), so the name can change length in
// the table alone.
constexpr int kLetterCount = static_cast<int>(std::size(kTitleLetters));
constexpr float kLetterSpacing = 1.05f;

// The alpha bits of the given colour are replaced, not blended: 128 with 0xfff0c832 gives
// 0x80f0c832. Values outside 0 to 255 are clamped before the shift.
std::uint32_t withAlpha(int alpha, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xffffffu);
}

// Decoded on first use and kept until the drawing module shuts down, which
// lets go of it while its renderer still exists; a later start decodes it
// again for its own renderer. A logo that does not decode is not tried again
// before then.
struct LogoCache {
    std::unique_ptr<gfx::Bitmap> bitmap;
    bool tried = false;
};

// The shutdown hook is registered once in the life of the process, at the first call. It assigns
// an empty cache, which frees the bitmap and clears the tried flag together.
LogoCache& logoCache() {
    static LogoCache cache;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { logoCache() = LogoCache{}; });
        hooked = true;
    }
    return cache;
}

// The cache keeps ownership, so the pointer must not be held beyond the shutdown of the drawing
// module. Null means that the image was missing or did not decode.
gfx::Bitmap const* logo() {
    LogoCache& cache = logoCache();
    if (!cache.tried) {
        cache.tried = true;
        std::string const& png = assets::blob("images/logo_menu.png");
        if (!png.empty()) cache.bitmap.reset(gfx::Bitmap::loadPngCircleFromMemory(png.data(), png.size()));
        if (cache.bitmap) cache.bitmap->setSmoothScaling();
    }
    return cache.bitmap.get();
}

}  // namespace

Mote risingMote(RisingMoteKind const& kind, float viewW, float viewH, float unit) {
    // The generator is shared, so the order of the draws below is part of the result: swapping two
    // of them gives other motes from the same sequence.
    core::Rng& rng = core::rng();
    Mote m;
    m.size = (kind.sizeBase + kind.sizeSpread * rng.nextFloat()) * unit;
    m.x = rng.nextFloat() * viewW;
    // Two sizes below the edge puts even the upper side of the square 1.5 sizes out of view at
    // birth.
    m.y = viewH + 2.0f * m.size;
    m.vx = (rng.nextFloat() - 0.5f) * kind.drift;
    m.vy = -(kind.speedBase + kind.speedSpread * rng.nextFloat());
    m.life = kind.lifeBase + kind.lifeSpread * rng.nextFloat();
    m.maxLife = kind.maxLife;
    m.color = kMoteColors[rng.next() & 3u];
    return m;
}

void updateMotes(std::vector<Mote>* motes, float dt) {
    for (Mote& m : *motes) {
        // Position before velocity: a mote with vy = -50 and a step of 0.1 s rises 5 px and goes
        // on with vy = -38.
        m.x += m.vx * dt;
        m.y += m.vy * dt;
        m.vy += 120.0f * dt;
        m.life -= dt;
    }
    motes->erase(std::remove_if(motes->begin(), motes->end(), [](Mote const& m) { return m.life <= 0.0f; }),
                 motes->end());
}

void drawMotes(gfx::Canvas& canvas, gfx::Paint& paint, std::vector<Mote> const& motes) {
    paint.style = gfx::Paint::Fill;
    for (Mote const& m : motes) {
        // With 3.5 of 7 seconds left f is 0.5 and alpha 63. A maxLife of 0 gives an invisible mote
        // instead of a division by zero, and a life above maxLife is drawn opaque.
        float const f = m.maxLife > 0.0f ? m.life / m.maxLife : 0.0f;
        int alpha = 0;
        if (f > 1.0f)
            alpha = 255;
        else if (f >= 0.0f)
            alpha = static_cast<int>(255.0f * f * f);
        paint.color = withAlpha(alpha, m.color);
        float const half = m.size / 2.0f;
        canvas.drawRect(m.x - half, m.y - half, m.x + half, m.y + half, paint);
    }
}

// Fast at first, then slowing down: halfway through it has already reached 0.875.
float easeOut(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    float const u = 1.0f - x;
    return 1.0f - u * u * u;
}

// The two factors differ by exactly 1, which is what makes the result 1 at the end. The lowest
// point is about -0.1 near x = 0.42, so a movement driven by this first backs off by a tenth of
// its way.
float easeOutBack(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return (2.70158f * x - 1.70158f) * x * x;
}

std::uint32_t titleLetterColor(int index, float time, int alpha) {
    float hue = std::fmod(42.0f * static_cast<float>(index) + 55.0f * time, 360.0f);
    // fmod keeps the sign of its first argument, so a negative time would otherwise give a
    // negative hue.
    if (hue < 0.0f) hue += 360.0f;
    if (hue >= 360.0f) hue = 0.0f;  // a tiny negative rest rounds up to 360
    float const slope = std::fmod(hue / 60.0f, 2.0f);
    // The one channel that varies within a 60 degree sector. For index 2 at time 0 the hue is 84,
    // slope 1.4 and c = 175; sector 1 then gives red 175, green 255, blue 56. The 0.22 matches lo,
    // since 0.22 * 255 is about 56.
    auto const c = static_cast<std::uint32_t>(((1.0f - std::fabs(slope - 1.0f)) * 0.78f + 0.22f) * 255.0f + 0.5f);
    constexpr std::uint32_t hi = 0xff, lo = 0x38;
    std::uint32_t r = hi, g = lo, b = lo;
    switch (std::min(5, static_cast<int>(hue / 60.0f))) {
    case 0: r = hi; g = c; b = lo; break;
    case 1: r = c; g = hi; b = lo; break;
    case 2: r = lo; g = hi; b = c; break;
    case 3: r = lo; g = c; b = hi; break;
    case 4: r = c; g = lo; b = hi; break;
    default: r = hi; g = lo; b = c; break;
    }
    return withAlpha(alpha, r << 16 | g << 8 | b);
}

// Sums the letters one by one with the same spacing as drawTitle(). The two must agree, as the
// menu places the badge by this width.
float titleWidth(gfx::Paint& paint, float textSize) {
    float const before = paint.textSize;
    paint.textSize = textSize;
    float total = 0.0f;
    for (char const* letter : kTitleLetters) total += paint.measureText(letter) * kLetterSpacing;
    paint.textSize = before;
    return total;
}

void drawTitle(gfx::Canvas& canvas, gfx::Paint& paint, float centreX, float baselineY, float textSize, float time,
               int alpha, float bob) {
    paint.textSize = textSize;
    paint.align = gfx::Paint::Center;
    paint.style = gfx::Paint::Fill;

    float centres[kLetterCount];
    float total = 0.0f;
    for (int i = 0; i < kLetterCount; ++i) {
        float const w = paint.measureText(kTitleLetters[i]) * kLetterSpacing;
        // Centres are collected from 0 and moved into place once the total is known. Advances of
        // 10 and 20 give 5 and 20; around centreX = 100 they become 90 and 105.
        centres[i] = total + w / 2.0f;
        total += w;
    }
    float const left = centreX - total / 2.0f;
    for (float& c : centres) c += left;
    float const y = baselineY + 2.5f * bob * std::sin(1.4f * time);
    // The title's own box: its letters with their glow, outline and shadow.
    float const pad = 0.15f * textSize;
    gfx::TextBox box(canvas, left - pad, y - 1.2f * textSize, left + total + pad, y + 0.45f * textSize);

    auto allLetters = [&](float dx, float dy) {
        for (int i = 0; i < kLetterCount; ++i) canvas.drawText(kTitleLetters[i], centres[i] + dx, y + dy, paint);
    };

    float const glow = 0.028f * textSize;
    // The glow pulses between about 22 and 55 before it is scaled by the title's own alpha.
    paint.color = withAlpha(static_cast<int>((0.3f * std::sin(2.5f * time) + 0.7f) * 55.0f) * alpha / 255, 0x78ff28u);
    for (int ox : {-1, 1})
        for (int oy : {-1, 1}) allLetters(static_cast<float>(ox) * glow, static_cast<float>(oy) * glow);

    constexpr int kDirX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    constexpr int kDirY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    float const outline = 0.022f * textSize;
    paint.color = withAlpha(alpha * 160 / 255, 0x051e05u);
    // Drawn over the glow and under the shadow and the coloured letters; each pass covers part of
    // the one before, so the order matters.
    for (int d = 0; d < 8; ++d) allLetters(static_cast<float>(kDirX[d]) * outline, static_cast<float>(kDirY[d]) * outline);

    paint.color = withAlpha(alpha * 150 / 255, 0x000000u);
    allLetters(0.055f * textSize, 0.055f * textSize);

    for (int i = 0; i < kLetterCount; ++i) {
        paint.color = titleLetterColor(i, time, alpha);
        canvas.drawText(kTitleLetters[i], centres[i], y, paint);
    }
    paint.align = gfx::Paint::Left;
}

float drawAppIconLeft(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, int alpha) {
    if (size <= 0.0f) return 0.0f;
    gfx::Bitmap const* badge = logo();
    if (!badge) return 0.0f;
    // A whole copy, because the caller goes on with its own colour. Both early returns come before
    // the paint is touched.
    gfx::Paint const saved = paint;
    paint.color = withAlpha(alpha, 0xffffffu);
    // With x = 200 and size = 50 the badge covers 140 to 190 and the function returns 60.
    SDL_FRect const box{x - 1.2f * size, y - 0.5f * size, size, size};
    canvas.drawBitmap(*badge, nullptr, box, &paint);
    paint = saved;
    return 1.2f * size;
}

}  // namespace game
