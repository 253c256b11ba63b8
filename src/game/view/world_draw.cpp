// The world's draw pass: which tiles and objects are near the view, the
// order of the layers, and the creature and critter lists in their fixed
// order.
#include "game/view/world_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/view/world_figures.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr int kCell = 16;         // tiles per side of an object grid cell
constexpr int kObjectMargin = 12;  // tiles beyond the visible range whose objects are drawn

// The pass's list of objects near the view, kept between frames so that a
// steady frame allocates nothing for it.
std::vector<WorldObject*> gDrawList;

// The objects to draw: every object anchored up to the margin outside the
// range, found through the grid cells that can hold it; the list keeps its
// storage.
void collectObjects(World const& world, TileRange const& r) {
    std::vector<WorldObject*>& list = gDrawList;
    list.clear();
    const auto& grid = world.objects.ensureGrid();
    int const cols = (world.width + kCell - 1) / kCell;
    int const rows = (world.height + kCell - 1) / kCell;
    int const cx0 = (r.x0 - kObjectMargin) / kCell;
    int const cy0 = (r.y0 - kObjectMargin) / kCell;
    int const cx1 = std::min(cols - 1, (r.x1 + kObjectMargin) / kCell);
    int const cy1 = std::min(rows - 1, (r.y1 + kObjectMargin) / kCell);
    for (int cy = std::max(0, cy0); cy <= cy1; ++cy) {
        for (int cx = std::max(0, cx0); cx <= cx1; ++cx) {
            for (WorldObject* o : grid[static_cast<std::size_t>(cy * cols + cx)]) {
                if (o->x() < r.x0 - kObjectMargin || o->x() > r.x1 + kObjectMargin - 1) continue;
                if (o->y() < r.y0 - kObjectMargin || o->y() > r.y1 + kObjectMargin - 1) continue;
                list.push_back(o);
            }
        }
    }
    std::sort(list.begin(), list.end(), [](WorldObject const* a, WorldObject const* b) { return a->y() < b->y(); });
}

// The tesla coils' reach, drawn before any object: a glow and a ring round
// each working coil.
void drawTeslaGlows(Camera const& camera, gfx::Canvas& canvas, float s) {
    for (WorldObject const* o : gDrawList) {
        if (!isTeslaCoil(o->type) || !o->isConstructed() || o->outOfOrder()) continue;
        float const r = teslaSpec(o->type).rangeTiles * s;
        float const cx = static_cast<float>(o->x()) * s - camera.x + 0.5f * s;
        float const cy = static_cast<float>(o->y()) * s - camera.y;
        // Both keep their colour, so each is copied from a picture of its own.
        canvas.drawGlowPicture(cx, cy, r, 0x1a78c8ffu);
        int const a = static_cast<int>((0.5f + 0.5f * std::sin(2.0f * o->animClock)) * 35.0f + 55.0f);
        canvas.drawRingPicture(cx, cy, r, std::max(0.045f * s, 1.0f),
                               static_cast<std::uint32_t>(std::clamp(a, 55, 90)) << 24 | 0x96d7ffu);
    }
}

void drawObjects(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint, float s) {
    float const windStrength = world.weather.wind.effectiveStrength();
    for (WorldObject const* o : gDrawList) {
        float const x = static_cast<float>(o->x()) * s - sight.camera.x;
        float const y = static_cast<float>(o->y()) * s - sight.camera.y;
        drawWorldObject(*o, canvas, paint, x, y, s, windStrength, world.weather.wind.direction, world.season, world.weather.snow.cover,
                        false, nearPlayer(sight, *o));
    }
}

// The rabbits, over the objects: those lower on the screen cover those above; none is culled.
void drawRabbits(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint) {
    std::vector<Rabbit const*> rabbits;
    rabbits.reserve(world.critters.rabbits.size());
    for (Rabbit const& r : world.critters.rabbits)
        if (!r.caught) rabbits.push_back(&r);
    std::sort(rabbits.begin(), rabbits.end(), [](Rabbit const* a, Rabbit const* b) { return a->pixelY < b->pixelY; });
    for (Rabbit const* r : rabbits) drawRabbit(*r, canvas, paint, camera.x, camera.y);
}

// The roaming creatures and night mobs, the guard dog, wild chickens and
// sheep, the coils' bolts, leaping fish, the shark and the birds: one list
// after the other in this fixed order, never sorted against each other or
// the objects, so flying birds end up over all.
void drawCreaturesAndCritters(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint,
                              float viewW, float viewH, float s) {
    float const camX = camera.x;
    float const camY = camera.y;
    auto seen = [&](float px, float py) { return inWorldView(world, camera, viewW, viewH, px, py); };
    auto creatures = [&](CreatureKind kind) {
        for (auto const& c : world.wildlife.all())
            if (c->kind == kind && !c->dead && seen(c->pixelX, c->pixelY)) drawCreature(*c, canvas, paint, camX, camY);
    };

    creatures(CreatureKind::Wolf);
    if (world.guardDog && seen(world.guardDog->pixelX, world.guardDog->pixelY))
        drawGuardDog(*world.guardDog, canvas, paint, camX, camY);
    creatures(CreatureKind::Beaver);
    creatures(CreatureKind::Bear);
    for (auto const& k : world.nightMobs.all())
        if (k->stats.kind == NightMobKind::Skeleton && !k->dead && seen(k->pixelX, k->pixelY))
            drawSkeleton(*k, canvas, paint, camX, camY);
    for (auto const& z : world.nightMobs.all())
        if (z->stats.kind == NightMobKind::Zombie) drawZombie(*z, canvas, paint, camX, camY);
    creatures(CreatureKind::Deer);
    creatures(CreatureKind::Boar);
    for (Chicken const& c : world.critters.wildChickens)
        if (!c.caught && seen(c.pixelX, c.pixelY)) drawChicken(c, canvas, paint, camX, camY);
    if (WildSheep const* sheep = world.critters.wildSheep.get())
        if (!sheep->caught && !sheep->gone && seen(sheep->pixelX, sheep->pixelY))
            drawWildSheep(*sheep, canvas, paint, camX, camY);
    for (WorldObject const* o : gDrawList)
        if (isTeslaCoil(o->type) && o->teslaFlash > 0.0f)
            drawTeslaBolt(*o, canvas, paint, static_cast<float>(o->x()) * s - camX,
                          static_cast<float>(o->y()) * s - camY, s);
    for (JumpingFish const& f : world.critters.jumpingFish) drawJumpingFish(f, canvas, paint, camX, camY);
    if (world.critters.shark) drawDecoShark(*world.critters.shark, canvas, paint, camX, camY);
    for (DecoBird const& b : world.critters.decoBirds)
        if (!b.flying && seen(b.pixelX, b.pixelY)) drawDecoBird(b, canvas, paint, camX, camY);
    for (DecoBird const& b : world.critters.decoBirds)
        if (b.flying) drawDecoBird(b, canvas, paint, camX, camY);
}

}  // namespace

void canvasViewSize(gfx::Canvas const& canvas, float* w, float* h) {
    gfx::Canvas::Mat const& m = canvas.matrix();
    float const k = std::hypot(m.a, m.b);
    float const div = k > 0.0f ? k : 1.0f;
    *w = canvas.width() / div;
    *h = canvas.height() / div;
}

TileRange visibleTiles(World const& world, Camera const& camera, float viewWidth, float viewHeight) {
    float const s = static_cast<float>(world.tileSize);
    TileRange r;
    if (s <= 0.0f) return r;
    // The quotient is truncated first and clamped after, so a camera left of
    // or above the map starts at column or row 0.
    r.x0 = std::max(0, static_cast<int>(camera.x / s));
    r.y0 = std::max(0, static_cast<int>(camera.y / s));
    r.x1 = std::min(world.width, r.x0 + static_cast<int>(viewWidth / s) + 3);
    r.y1 = std::min(world.height, r.y0 + static_cast<int>(viewHeight / s) + 3);
    return r;
}

bool inWorldView(World const& world, Camera const& camera, float viewWidth, float viewHeight, float px, float py) {
    float const m = 2.0f * static_cast<float>(world.tileSize);
    return px >= camera.x - m && px <= camera.x + viewWidth + m && py >= camera.y - m && py <= camera.y + viewHeight + m;
}

bool nearPlayer(WorldSight const& sight, WorldObject const& object) {
    return std::abs(object.x() - sight.playerTileX) <= 8 && std::abs(object.y() - sight.playerTileY) <= 6;
}

void drawWorld(World const& world, WorldSight const& sight, gfx::Canvas& canvas, gfx::Paint& paint) {
    if (world.tileSize <= 0) return;
    float const s = static_cast<float>(world.tileSize);
    float viewW = 0.0f;
    float viewH = 0.0f;
    canvasViewSize(canvas, &viewW, &viewH);
    TileRange const r = visibleTiles(world, sight.camera, viewW, viewH);

    drawTiles(world, sight, canvas, paint, r.x0, r.y0, r.x1, r.y1);
    drawFarmOverlays(world, sight.camera, canvas, paint, r.x0, r.y0, r.x1, r.y1);
    collectObjects(world, r);
    drawTeslaGlows(sight.camera, canvas, s);
    drawObjects(world, sight, canvas, paint, s);
    drawRabbits(world, sight.camera, canvas, paint);
    drawCreaturesAndCritters(world, sight.camera, canvas, paint, viewW, viewH, s);
}

std::vector<WorldObject*> const& lastDrawList() { return gDrawList; }

void drawRoamingAnimals(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint) {
    for (Chicken const& c : world.herd.roamingChickens) drawChicken(c, canvas, paint, camera.x, camera.y);
    if (world.season == Season::Winter) return;
    for (RoamingCow const& c : world.herd.roamingCows) drawRoamingCow(c, canvas, paint, camera.x, camera.y);
    for (RoamingSheep const& c : world.herd.roamingSheep) drawRoamingSheep(c, canvas, paint, camera.x, camera.y);
}

void drawHorses(World const& world, Camera const& camera, gfx::Canvas& canvas, gfx::Paint& paint) {
    float viewW = 0.0f;
    float viewH = 0.0f;
    canvasViewSize(canvas, &viewW, &viewH);
    for (Horse const& h : world.critters.horses)
        if (!h.caught && inWorldView(world, camera, viewW, viewH, h.pixelX, h.pixelY))
            drawHorse(h, canvas, paint, camera.x, camera.y);
}

float advanceWaveClock(float clock, float dt) { return std::fmod(clock + dt, kWaveClockWrap); }

}  // namespace game
