// Pictures of placed objects drawn through the object dispatch at tile size
// 48 over a plain backdrop, probed by points given in tiles from the anchor
// tile's corner; and the night overlay of the play screen over such a
// picture, for a look at the lights.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/kinds/object_type.h"
#include "game/view/calendar_colours.h"
#include "game/view/world_object_draw.h"
#include "game/world/calendar.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace objecttest {

constexpr int kS = 48;
constexpr std::uint32_t kBack = 0xff8a9a5au;  // a colour no drawer uses

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    float ax = 0;  // the anchor tile's corner
    float ay = 0;

    std::uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return gfxtest::at(px, w, x, y);
    }
    // A point given in tiles from the anchor tile's corner.
    std::uint32_t tile(float tx, float ty) const {
        return at(static_cast<int>(std::floor(ax + tx * kS)), static_cast<int>(std::floor(ay + ty * kS)));
    }
    int pixelX(float tx) const { return static_cast<int>(std::floor(ax + tx * kS)); }
    int pixelY(float ty) const { return static_cast<int>(std::floor(ay + ty * kS)); }
    // Pixels in the box (tiles from the anchor) for which keep() holds.
    int count(float tx0, float ty0, float tx1, float ty1, std::function<bool(std::uint32_t)> const& keep) const {
        int n = 0;
        for (int y = pixelY(ty0); y < pixelY(ty1); ++y)
            for (int x = pixelX(tx0); x < pixelX(tx1); ++x)
                if (keep(at(x, y))) ++n;
        return n;
    }
};

inline bool near(std::uint32_t p, std::uint32_t q, int tolerance = 8) {
    return gfxtest::channelDiff(p, q) <= tolerance;
}

// tilesW x tilesH tiles with the anchor's corner at tile (atX, atY).
inline Picture render(int tilesW, int tilesH, float atX, float atY,
                      std::function<void(gfx::Canvas&, gfx::Paint&, float ax, float ay)> const& draw,
                      std::string const& keepAs = "") {
    Picture pic;
    pic.w = tilesW * kS;
    pic.h = tilesH * kS;
    pic.ax = atX * kS;
    pic.ay = atY * kS;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(pic.w, pic.h));
    if (!bitmap) return pic;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(kBack);
        gfx::Paint paint;
        draw(canvas, paint, pic.ax, pic.ay);
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    return pic;
}

struct Weather {
    float wind = 0.0f;
    game::Season season = game::Season::Summer;
    float snow = 0.0f;
    bool showRanges = false;
};

inline void drawAt(game::WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay,
                   Weather const& weather = {}) {
    game::drawWorldObject(o, canvas, paint, ax, ay, kS, weather.wind, 1.0f, weather.season, weather.snow,
                          weather.showRanges, false);
}

// The play screen's darkness over a picture: the overlay colour with a soft
// hole around each light, then the light's glow.
inline void drawNight(gfx::Canvas& canvas, float darkness,
                      std::vector<std::pair<game::WorldObject const*, std::pair<float, float>>> const& lights) {
    canvas.saveLayer(0, 0, canvas.width(), canvas.height(), nullptr);
    canvas.drawColor(game::night::overlayColor(darkness));
    for (auto const& [o, at] : lights) {
        float const r = static_cast<float>(game::night::lightRadius(o->type)) * kS;
        if (r > 0) canvas.punchRadialHole(at.first + 0.5f * kS, at.second, r, darkness);
    }
    canvas.restore();
    for (auto const& [o, at] : lights) {
        float const r = 0.85f * static_cast<float>(game::night::lightRadius(o->type)) * kS;
        if (r <= 0) continue;
        std::uint32_t const c = game::kindLooks(o->type).light;
        std::uint32_t const a = static_cast<std::uint32_t>(static_cast<int>(darkness * 70.0f));
        canvas.drawRadialGlow(at.first + 0.5f * kS, at.second, r * (0.95f + 0.05f * std::sin(4.0f * o->animClock)),
                              (a << 24) | (c & 0xffffffu));
    }
}

}  // namespace objecttest
