/*
 * Turns tile kinds into display colours and keeps the results for up to four worlds in a static
 * cache. computeTileColor chooses the rule for a kind; grass and dirt go through a noise that
 * depends only on position, so their pattern stays put across rebuilds. tileColours compares the
 * ground stamp, season and coarse blend and snow steps with a kept entry, and recomputes the whole
 * grid when one differs.
 */
#include "game/view/ground_colours.h"

#include <algorithm>
#include <array>

#include "game/view/calendar_colours.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr std::uint32_t kIceColor = 0xffc8dceb;
constexpr std::size_t kWorldsKept = 4;

std::uint32_t baseColor(TileType t) { return tileInfo(t).color; }

}  // namespace

std::uint32_t smoothGrassColor(World const& world, int x, int y, std::uint32_t base) {
    const int cx = x / 7;
    const int cy = y / 7;
    const float fx = static_cast<float>(x % 7) / 7.0f;
    const float fy = static_cast<float>(y % 7) / 7.0f;
    // This easing has zero slope at both ends of a cell, so the shading shows no crease where two
    // cells meet.
    const float sx = (3.0f - 2.0f * fx) * fx * fx;
    const float sy = (3.0f - 2.0f * fy) * fy * fy;
    // Each corner yields a whole number from -6 to 9. Neighbouring cells hash the same coordinates
    // for a shared corner, which keeps the noise continuous between them.
    auto corner = [&](int i, int j) {
        // 32-bit wrap-around of the corner hash, then a 64-bit multiply.
        const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(cx + i) * 1847u +
                                                 static_cast<std::uint32_t>(cy + j) * 3571u);
        const std::int64_t m = static_cast<std::int64_t>(n) * 2654435761LL;
        return static_cast<float>(((m >> 28) & 15) - 6);
    };
    const float d = corner(0, 0) * (1.0f - sx) * (1.0f - sy) + corner(1, 0) * sx * (1.0f - sy) +
                    corner(0, 1) * (1.0f - sx) * sy + corner(1, 1) * sx * sy;
    const int di = static_cast<int>(d);
    const int r = std::clamp(static_cast<int>((base >> 16) & 0xff) + di, 0, 255);
    // Green moves twice as far as red and blue: with di at 9, a green of 250 would reach 268 and
    // is clamped to 255.
    const int g = std::clamp(static_cast<int>((base >> 8) & 0xff) + 2 * di, 0, 255);
    const int b = std::clamp(static_cast<int>(base & 0xff) + di, 0, 255);
    const std::uint32_t smoothed = 0xff000000u | (static_cast<std::uint32_t>(r) << 16) |
                                   (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
    const TileType kind = base == baseColor(TileType::Dirt) ? TileType::Dirt : TileType::Grass;
    return season::modulateTileColor(smoothed, kind, world.season, world.seasonBlend, world.weather.snow.cover);
}

std::uint32_t computeTileColor(World const& world, int x, int y, TileType t) {
    const std::uint32_t base = baseColor(t);
    switch (t) {
    case TileType::Grass:
    case TileType::Dirt: return smoothGrassColor(world, x, y, base);
    case TileType::Water: return world.ground.lakeFrozen() ? kIceColor : base;
    case TileType::Stone:
    case TileType::Path: return season::modulateTileColor(base, t, world.season, world.seasonBlend, world.weather.snow.cover);
    default: return base;
    }
}

TileColours const& tileColours(World const& world) {
    static std::array<TileColours, kWorldsKept> kept;
    static std::uint64_t uses = 0;
    static std::uint64_t lastStamp = 0;
    ++uses;
    const int seasonKey = static_cast<int>(world.season);
    // Twentieths keep a slow blend from forcing a rebuild at each change: 0.51 and 0.54 both give
    // step 10, while 0.56 gives 11.
    const int blendStep = static_cast<int>(world.seasonBlend * 20.0f);
    const int snowStep = static_cast<int>(world.weather.snow.cover * 20.0f);
    TileColours* entry = nullptr;
    for (TileColours& c : kept)
        if (c.stamp != 0 && c.groundStamp == world.ground.groundStamp()) entry = &c;
    // Slots never filled have lastUsed 0, below any real use count, so they are taken before a
    // kept world is dropped.
    if (!entry)
        entry = &*std::min_element(kept.begin(), kept.end(),
                                   [](TileColours const& a, TileColours const& b) { return a.lastUsed < b.lastUsed; });
    entry->lastUsed = uses;
    if (entry->stamp != 0 && entry->groundStamp == world.ground.groundStamp() && entry->season == seasonKey &&
        entry->blendStep == blendStep && entry->snowStep == snowStep)
        return *entry;
    // The counter is shared by all slots and raised first, so worlds never share a stamp and 0
    // remains the mark of an unfilled slot.
    entry->stamp = ++lastStamp;
    entry->groundStamp = world.ground.groundStamp();
    entry->season = seasonKey;
    entry->blendStep = blendStep;
    entry->snowStep = snowStep;
    entry->colours.resize(static_cast<std::size_t>(std::max(0, world.width)) *
                          static_cast<std::size_t>(std::max(0, world.height)));
    // Rows run outermost so that i matches the y * width + x index that at() reads.
    std::size_t i = 0;
    for (int y = 0; y < world.height; ++y) {
        const std::vector<TileType>& row = world.ground.tiles()[static_cast<std::size_t>(y)];
        for (int x = 0; x < world.width; ++x)
            entry->colours[i++] = computeTileColor(world, x, y, row[static_cast<std::size_t>(x)]);
    }
    return *entry;
}

std::uint32_t cachedTileColor(World const& world, int x, int y) { return tileColours(world).at(world.width, x, y); }

}  // namespace game
