// The play screen's frame: the world and its animals, the player on foot or
// on horseback, the weather and trace effects, the night, the current
// activity, the HUD and the overlays over it, in that order. Drawing reads
// the game and writes only the rectangles the next press tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "game/gui/text_box.h"
#include "game/states/playing_state.h"
#include "game/view/calendar_colours.h"
#include "game/view/companion_cat_draw.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/night_overlay.h"
#include "game/view/particle_draw.h"
#include "game/view/player_figure.h"
#include "game/view/riding_figure.h"
#include "game/view/world_draw.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "gfx/text.h"

namespace game {

namespace {

constexpr std::uint32_t kBackdrop = 0xff142814u;
constexpr std::uint32_t kPrintColour = 0x646e78u;
constexpr std::uint32_t kCloudColour = 0x141e28u;
constexpr std::uint32_t kRainColour = 0xaacdf0u;
constexpr std::uint32_t kSnowColour = 0xf5faffu;
constexpr std::uint32_t kStemColour = 0xff6e5028u;
constexpr std::uint32_t kFogColour = 0xcdd4dcu;
constexpr float kFogFrom = 0.03f;
constexpr float kLeastDarkness = 0.01f;

// (alpha << 24) | rgb, the alpha truncated and held to 0..255.
std::uint32_t faded(std::uint32_t rgb, float alpha) {
    return gfx::withAlpha(rgb, std::clamp(static_cast<int>(alpha), 0, 255));
}

// The view's rectangle in screen pixels.
struct View {
    float cameraX;
    float cameraY;
    float width;
    float height;
};

void drawFootprints(std::vector<Footprint> const& prints, gfx::Canvas& canvas, gfx::Paint& paint, View const& v,
                    float s) {
    for (Footprint const& f : prints) {
        float const x = f.x - v.cameraX;
        float const y = f.y - v.cameraY;
        if (x < -s || x > v.width + s || y < -s || y > v.height + s) continue;
        // Full strength from 8 s of life left.
        int const alpha = std::clamp(static_cast<int>(f.life * 0.125f * 60.0f), 0, 60);
        if (alpha == 0) continue;
        paint.color = faded(kPrintColour, static_cast<float>(alpha));
        float const k = (f.small ? 0.08f : 0.12f) * s;
        canvas.drawRect(x - 1.5f * k, y - k, x - 0.3f * k, y + k, paint);
        canvas.drawRect(x + 0.3f * k, y - 0.8f * k, x + 1.5f * k, y + 0.8f * k, paint);
    }
}

void drawClouds(std::vector<Cloud> const& clouds, gfx::Canvas& canvas, gfx::Paint& paint, View const& v) {
    for (Cloud const& c : clouds) {
        float const x = c.x - v.cameraX;
        float const y = c.y - v.cameraY;
        if (x + c.width < 0.0f || x > v.width || y + c.height < 0.0f || y > v.height) continue;
        paint.color = faded(kCloudColour, 255.0f * c.alpha);
        canvas.drawRect(x, y, x + c.width, y + c.height, paint);
        canvas.drawRect(x + 0.15f * c.width, y - 0.3f * c.height, x + 0.8f * c.width, y + 0.4f * c.height, paint);
    }
}

void drawRain(std::vector<Drop> const& rain, gfx::Canvas& canvas, gfx::Paint const& paint, float unit) {
    gfx::Paint line = paint;  // the frame's paint keeps its stroke width
    line.strokeWidth = std::max(0.5f * unit, 1.0f);
    for (Drop const& d : rain) {
        line.color = faded(kRainColour, 200.0f * d.alpha);
        canvas.drawLine(d.x, d.y, d.x + 0.03f * d.vx, d.y + d.length, line);
    }
}

// The lines of one flake centred at (x, y): three arms through the centre
// and, on a flake larger than 4.5 units, a pair of branches along each
// half-arm.
void drawFlakeLines(gfx::Canvas& canvas, gfx::Paint const& line, float x, float y, float size, bool branches) {
    constexpr float kPi = std::numbers::pi_v<float>;
    float cosA[6], sinA[6];  // directions 0, 60, ..., 300 degrees
    for (int i = 0; i < 6; ++i) {
        cosA[i] = std::cos(static_cast<float>(i) * kPi / 3.0f);
        sinA[i] = std::sin(static_cast<float>(i) * kPi / 3.0f);
    }
    float const arm = 0.5f * size;
    for (int i = 0; i < 3; ++i)
        canvas.drawLine(x - arm * cosA[i], y - arm * sinA[i], x + arm * cosA[i], y + arm * sinA[i], line);
    if (!branches) return;
    float const branch = 0.34f * arm;
    for (int b = 0; b < 6; ++b) {
        float const px = x + 0.6f * arm * cosA[b];
        float const py = y + 0.6f * arm * sinA[b];
        for (int turn : {1, 5}) {  // b + 60 and b - 60 degrees
            int const k = (b + turn) % 6;
            canvas.drawLine(px, py, px + branch * cosA[k], py + branch * sinA[k], line);
        }
    }
}

// Flakes are copied from pictures, one per size in whole pixels, branching
// and alpha in steps of kFlakeAlphaStep, each drawn once with its lines: up
// to fifteen turned lines a flake cost the software renderer some 10 ms for
// a full snowfall, and a picture carrying its own alpha takes its fast copy.
// Baking the alpha in keeps where the arms cross as the lines would draw it.
constexpr int kFlakeAlphaStep = 4;
constexpr float kLargestFlakePicture = 256.0f;  // larger ones are drawn as lines

class FlakePictures {
public:
    // Null when no picture can be made.
    gfx::Bitmap const* get(int size, bool branches, int alpha, float stroke) {
        if (stroke != stroke_) {
            pictures_.clear();
            stroke_ = stroke;
        }
        std::uint32_t const key = static_cast<std::uint32_t>(size) << 9 | (branches ? 256u : 0u) |
                                  static_cast<std::uint32_t>(alpha);
        if (auto found = pictures_.find(key); found != pictures_.end()) return found->second.get();
        if (pictures_.size() >= kMaxPictures) pictures_.clear();
        int const side = 2 * static_cast<int>(std::ceil(0.5f * static_cast<float>(size) + stroke + 1.0f));
        std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(side, side));
        if (!picture) return nullptr;
        {
            gfx::Canvas canvas = picture->beginDraw();
            gfx::Paint line;
            line.strokeWidth = stroke;
            line.color = faded(kSnowColour, static_cast<float>(alpha));
            // The side is even, so the centre lies on a pixel corner, where
            // a flake's centre lands when the picture is copied.
            float const c = 0.5f * static_cast<float>(side);
            drawFlakeLines(canvas, line, c, c, static_cast<float>(size), branches);
        }
        return pictures_.emplace(key, std::move(picture)).first->second.get();
    }
    void release() { pictures_.clear(); }

private:
    static constexpr std::size_t kMaxPictures = 1024;
    std::unordered_map<std::uint32_t, std::unique_ptr<gfx::Bitmap>> pictures_;
    float stroke_ = 0.0f;
};

FlakePictures& flakePictures() {
    static FlakePictures pictures;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { flakePictures().release(); });
        hooked = true;
    }
    return pictures;
}

void drawSnow(std::vector<Drop> const& snow, gfx::Canvas& canvas, gfx::Paint const& paint, float unit) {
    float const stroke = std::max(0.45f * unit, 1.0f);
    FlakePictures& pictures = flakePictures();
    for (Drop const& d : snow) {
        int const alpha = std::clamp(static_cast<int>(230.0f * d.alpha), 0, 255);
        if (alpha == 0) continue;
        int const step = std::clamp((alpha + kFlakeAlphaStep / 2) / kFlakeAlphaStep * kFlakeAlphaStep, 1, 255);
        bool const branches = d.length > 4.5f * unit;
        gfx::Bitmap const* picture = nullptr;
        if (d.length <= kLargestFlakePicture)
            picture = pictures.get(std::max(1, static_cast<int>(std::lround(d.length))), branches, step, stroke);
        if (!picture) {
            gfx::Paint line = paint;
            line.strokeWidth = stroke;
            line.color = faded(kSnowColour, static_cast<float>(alpha));
            drawFlakeLines(canvas, line, d.x, d.y, d.length, branches);
            continue;
        }
        float const half = 0.5f * static_cast<float>(picture->width());
        canvas.drawBitmap(*picture, nullptr, SDL_FRect{d.x - half, d.y - half, 2 * half, 2 * half}, nullptr);
    }
}

void drawLeaves(std::vector<Leaf> const& leaves, gfx::Canvas& canvas, gfx::Paint& paint, View const& v) {
    for (Leaf const& l : leaves) {
        float const x = l.x - v.cameraX;
        float const y = l.y - v.cameraY;
        float const w = 4.0f * l.scale;
        paint.color = l.color;
        canvas.drawRect(x - 0.25f * w, y - w, x + 0.25f * w, y - 0.5f * w, paint);
        canvas.drawRect(x - 0.6f * w, y - 0.55f * w, x + 0.6f * w, y + 0.05f * w, paint);
        canvas.drawRect(x - 0.85f * w, y - 0.15f * w, x + 0.85f * w, y + 0.5f * w, paint);
        canvas.drawRect(x - 0.4f * w, y + 0.45f * w, x + 0.4f * w, y + 0.8f * w, paint);
        paint.color = kStemColour;
        canvas.drawRect(x - 0.12f * w, y + 0.8f * w, x + 0.12f * w, y + 1.2f * w, paint);
    }
}

void drawFog(float density, gfx::Canvas& canvas, gfx::Paint& paint, View const& v) {
    if (density <= kFogFrom) return;
    paint.color = faded(kFogColour, density * 150.0f);
    canvas.drawRect(0.0f, 0.0f, v.width, v.height, paint);
}

}  // namespace

void PlayingState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    canvas.drawColor(kBackdrop);
    if (!view.world || !view.player) return;
    World const& world = *view.world;
    Player& player = *view.player;
    float const s = static_cast<float>(world.tileSize);
    float const u = view.uiUnit;
    float const p = 1.15f * u;
    View const v{view.camera.x, view.camera.y, view.viewWidth, view.viewHeight};
    paint.style = gfx::Paint::Fill;

    // The world scrolls under the picture's edges: what it draws there is
    // cut off by the edge, not laid out past it, so it draws clipped.
    // Labels the map draws (names, counters, signs) belong to the visible map.
    canvas.save();
    canvas.clipRect(0.0f, 0.0f, v.width, v.height);
    {
    auto mapBox = gui::textBox(canvas, {0.0f, 0.0f, v.width, v.height});
    drawWorld(world, view.worldSight(), canvas, paint);
    drawFootprints(footprints, canvas, paint, v, s);
    drawRoamingAnimals(world, view.camera, canvas, paint);
    drawHorses(world, view.camera, canvas, paint);
    drawCompanionCat(view.cat, canvas, paint, v.cameraX, v.cameraY, p);

    // The figure's top lies 16 figure units above its tile's bottom edge.
    float const px = player.pixelX - v.cameraX;
    float const py = player.pixelY - v.cameraY - (16.0f * p - s);
    if (player.riding)
        drawRidingHorse(player, view.healFlashRise, canvas, paint, px, py, p, animTime, v.width);
    else
        drawPlayer(player, view.healFlashRise, canvas, paint, px, py, p);
    for (Particle const& chip : view.particles) drawParticle(chip, canvas, paint, v.cameraX, v.cameraY);

    drawClouds(clouds, canvas, paint, v);
    drawRain(rain, canvas, paint, u);
    drawSnow(snow, canvas, paint, u);
    drawLeaves(leaves, canvas, paint, v);
    }
    canvas.restore();
    drawFog(world.weather.fog.density, canvas, paint, v);
    if (view.darknessEnabled && night::currentDarkness > kLeastDarkness)
        drawNightOverlay(world, view.camera, canvas, night::currentDarkness, v.width, v.height);

    if (subState) {
        // An activity's labels (the catch count over the line) lie on the map.
        auto mapBox = gui::textBox(canvas, {0.0f, 0.0f, v.width, v.height});
        subState->draw(canvas, paint);
    }
    // The HUD lies over the map as a screen over the one below: a map label
    // under a button or the hotbar is hidden on purpose, and the two never
    // crowd each other's letters.
    gfx::beginTextLayer();
    drawHud(view.hud, canvas, paint, view);
    drawFenceBuildHUD(canvas, paint);
    drawWallBuildHUD(canvas, paint);
    drawObjectBar(canvas, paint);
    drawTeleportEffect(canvas, paint);
    drawExitDialog(canvas, paint);
}

}  // namespace game
