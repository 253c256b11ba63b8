#include "game/view/night_overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/camera.h"
#include "game/view/calendar_colours.h"
#include "game/view/kind_looks.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/light_map.h"

namespace game {

namespace {

constexpr float kLeastDarkness = 0.01f;
// The darkness is built at a quarter of the view's width and height and
// stretched over it: it is all soft gradients, even round a torch, so a
// sixteenth of the pixels keeps it within a few levels of a full-size layer
// and the holes and glows cost a sixteenth as much.
constexpr int kMapShrink = 4;
constexpr float kGlowShare = 0.85f;

// The map and the light lists, kept from frame to frame so that a steady
// frame makes no texture and allocates nothing.
struct NightLayer {
    gfx::LightMap map;
    std::vector<ScreenLight> holes;
    std::vector<ScreenLight> glows;
};

NightLayer& nightLayer() {
    static NightLayer layer;
    static bool hooked = false;
    if (!hooked) {
        gfx::onShutdown([] { nightLayer().map.release(); });
        hooked = true;
    }
    return layer;
}

}  // namespace

void lightsInView(World const& world, Camera const& camera, float viewWidth, float viewHeight, float radiusShare,
                  std::vector<ScreenLight>& out) {
    out.clear();
    float const s = static_cast<float>(world.tileSize);
    for (auto const& object : world.objects.all()) {
        int const r = night::lightRadius(object->type);
        if (r <= 0) continue;
        float const x = static_cast<float>(object->x()) * s + 0.5f * s - camera.x;
        float const y = static_cast<float>(object->y()) * s - camera.y;
        float const radius = radiusShare * static_cast<float>(r) * s;
        if (x + radius < 0.0f || x - radius > viewWidth || y + radius < 0.0f || y - radius > viewHeight) continue;
        out.push_back({object.get(), x, y, radius});
    }
}

std::uint32_t glowColor(WorldObject const& light, float darkness) {
    int const alpha = std::clamp(static_cast<int>(darkness * 70.0f), 0, 255);
    return gfx::withAlpha(kindLooks(light.type).light, alpha);
}

float glowRadius(WorldObject const& light, float baseRadius) {
    return baseRadius * (0.95f + 0.05f * std::sin(4.0f * light.animClock));
}

void drawNightOverlay(World const& world, Camera const& camera, gfx::Canvas& canvas, float darkness, float viewWidth,
                      float viewHeight) {
    if (darkness <= kLeastDarkness || viewWidth <= 0.0f || viewHeight <= 0.0f) return;
    NightLayer& layer = nightLayer();
    lightsInView(world, camera, viewWidth, viewHeight, 1.0f, layer.holes);
    lightsInView(world, camera, viewWidth, viewHeight, kGlowShare, layer.glows);
    gfx::LightMap& map = layer.map;
    map.begin(viewWidth, viewHeight, kMapShrink, night::overlayColor(darkness));
    // A light's hole is as deep as the night is dark.
    for (ScreenLight const& l : layer.holes) map.cutHole(l.x, l.y, l.radius, darkness);
    // The glows go over the holed darkness before it is laid on the frame:
    // glow over (darkness over frame) is (glow over darkness) over frame.
    for (ScreenLight const& l : layer.glows)
        map.addGlow(l.x, l.y, glowRadius(*l.object, l.radius), glowColor(*l.object, darkness));
    map.draw(canvas);
}

}  // namespace game
