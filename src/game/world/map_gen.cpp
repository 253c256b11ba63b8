// The default map of a new world: the west shore, the lake with the village on
// four stone islands, the scattered forest with rocks, ore, wild crops,
// flowers and mushrooms, the cleared farm corner, and the three mine
// entrances. Every random draw comes from the world's own generator, in a
// fixed order, so a world of a given size always starts with the same map.
#include <algorithm>
#include <cmath>

#include "game/world/world.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr int kLakeRadiusSq = 676;      // 26 tiles
constexpr int kScatterClearSq = 841;    // nothing grows within 29 tiles of the centre
constexpr int kMineMinDistSq = 625;     // mines lie 25 tiles or more from the centre
constexpr int kMineTries = 100;
constexpr int kMineCount = 3;

// The farm corner kept clear for the player's first fields.
bool inFarmCorner(int x, int y) { return x >= 10 && x <= 23 && y >= 3 && y <= 16; }

// The scatter table: the first rule that holds picks the kind. d2 is the
// squared distance from the centre, r the Manhattan distance from the farm.
ObjectType scatterKind(double u, int d2, int r) {
    if (u < 0.022) return OT::TREE;
    if (u < 0.034) return OT::FIR_TREE;
    if (u < 0.044) return OT::BIRCH_TREE;
    if (u < 0.052) return OT::OAK_TREE;
    if (u < 0.058) return OT::MAPLE_TREE;
    if (d2 >= 900 && d2 <= 1600 && u < 0.062) return OT::WEEPING_WILLOW;  // 30 to 40 tiles out
    if (u < 0.08) return OT::ROCK;
    if (u < 0.098) return OT::BUSH;
    if (r >= 25 && u < 0.101) return OT::GOLD_ROCK;
    if (r >= 19 && u < 0.107) return OT::SILVER_ROCK;
    if (r >= 13 && u < 0.116) return OT::COPPER_ROCK;
    if (u < 0.121) return OT::WILD_WHEAT;
    if (u < 0.126) return OT::WILD_CARROT;
    if (u < 0.131) return OT::WILD_POTATO;
    if (u < 0.135) return OT::FLOWER_RED;
    if (u < 0.139) return OT::FLOWER_YELLOW;
    if (u < 0.142) return OT::FLOWER_BLUE;
    if (u < 0.144) return OT::FLOWER_WHITE;
    if (u < 0.15) return OT::MUSHROOM_BOLETE;
    if (u < 0.155) return OT::MUSHROOM_CHANTERELLE;
    if (u < 0.158) return OT::MUSHROOM_AMANITA;
    return kNoObjectType;
}

}  // namespace

void World::generateDefaultMap() {
    const int w = width;
    const int h = height;
    const int cx = w / 2;
    const int cy = h / 2;
    // Tiles are painted (bridges too, so bridgeTiles stays empty); the caches
    // are invalidated once at the end.
    auto put = [&](int x, int y, TileType t) { ground.paint(x, y, t); };
    auto place = [&](ObjectType kind, int x, int y) { objects.add(kind, x, y); };
    // Stone inside radius 4, a path ring out to radius 5.
    auto island = [&](int icx, int icy, int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                const int d = (x - icx) * (x - icx) + (y - icy) * (y - icy);
                if (d <= 16)
                    put(x, y, TileType::Stone);
                else if (d <= 25)
                    put(x, y, TileType::Path);
            }
        }
    };
    // The stone neck from the island at (cx, rowCy) to the one 9 tiles east.
    auto neck = [&](int rowCy) {
        for (int dy = -4; dy <= 4; ++dy) {
            const int s = static_cast<int>(std::sqrt(static_cast<double>(16 - dy * dy)));
            for (int x = cx + s; x <= cx + 9 - s; ++x) put(x, rowCy + dy, TileType::Stone);
        }
    };

    // The west shore wavers between 7 and 9 tiles from the edge.
    for (int y = 0; y < h; ++y) {
        const int n = std::clamp(8 + static_cast<int>(2.0 * std::sin(0.15 * y)), 4, 11);
        for (int x = 0; x < n; ++x) put(x, y, TileType::Water);
    }
    for (int x = 12; x <= 18; ++x) put(x, 7, TileType::Path);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= kLakeRadiusSq) put(x, y, TileType::Water);

    // Scatter: one draw per candidate tile; no two objects touch orthogonally.
    std::vector<char> occupied(static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h)), 0);
    for (int y = 2; y <= h - 3; ++y) {
        for (int x = 10; x <= w - 3; ++x) {
            if (inFarmCorner(x, y)) continue;
            const TileType under = ground.tileAt(x, y);
            if (under != TileType::Grass && under != TileType::Dirt) continue;
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 <= kScatterClearSq) continue;
            const std::size_t key = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const std::size_t row = static_cast<std::size_t>(w);
            if (occupied[key] || occupied[key - 1] || occupied[key + 1] || occupied[key - row] || occupied[key + row])
                continue;
            const double u = rng.nextFloat();
            const ObjectType kind = scatterKind(u, d2, std::abs(x - 13) + std::abs(y - 8));
            if (kind == kNoObjectType) continue;
            place(kind, x, y);
            occupied[key] = 1;
        }
    }

    island(cx, cy, cx - 5, cx + 5, cy - 5, cy + 5);
    for (int x = cx - 26; x <= cx - 5; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y) put(x, y, TileType::Bridge);

    objects.removeIf([&](const WorldObject& o) {
        const TileType t = ground.tileAt(o.x(), o.y());
        return t == TileType::Water || t == TileType::Stone || t == TileType::Bridge;
    });
    place(OT::SHOP_NPC, cx, cy - 3);
    spawnMines();

    place(OT::WOOD_NPC, cx - 19, cy - 2);
    place(OT::QUEST_ROBOT, cx + 12, cy + 2);
    place(OT::ARCADE, cx, cy + 4);
    place(OT::MORRIS_MACHINE, cx + 2, cy + 4);
    place(OT::SLOT_MACHINE, cx + 7, cy + 4);
    place(OT::BASKETBALL_MACHINE, cx + 9, cy + 4);
    place(OT::TROPHY_STATUE, cx + 3, cy - 3);
    place(OT::TELEPORTER, cx - 3, cy + 2);
    place(OT::JOB_BOARD, cx + 5, cy - 3);

    island(cx + 9, cy, cx + 4, cx + 14, cy - 5, cy + 5);
    neck(cy);
    place(OT::JEWELER_NPC, cx + 9, cy - 3);

    island(cx, cy + 14, cx - 5, cx + 5, cy + 9, cy + 19);
    island(cx + 9, cy + 14, cx + 4, cx + 14, cy + 9, cy + 19);
    neck(cy + 14);

    const int m = (cx + (cx + 9)) / 2;
    for (int x = m - 1; x <= m + 2; ++x)
        for (int y = cy + 5; y <= cy + 9; ++y) put(x, y, TileType::Bridge);

    place(OT::COOK_NPC, cx, cy + 11);
    place(OT::ARMORER_NPC, cx + 9, cy + 11);
    invalidateAll();
}

void World::spawnMines() {
    for (int index = 0; index < kMineCount; ++index) {
        const bool present = std::any_of(objects.all().begin(), objects.all().end(), [&](const auto& o) {
            return o->type == OT::MINE_ENTRANCE && o->growthStage == index;
        });
        if (!present) spawnSingleMine(index);
    }
}

void World::spawnSingleMine(int index) {
    const int w = width;
    const int h = height;
    const int cx = w / 2;
    const int cy = h / 2;
    for (int attempt = 0; attempt < kMineTries; ++attempt) {
        // x first, then y; each a raw draw modulo the span.
        const int x = w > 16 ? 8 + rng.nextInt(w - 16) : 8;
        const int y = h > 16 ? 8 + rng.nextInt(h - 16) : 8;
        if (ground.isSafeZone(x, y)) continue;
        bool grass = true;
        bool blocked = false;
        for (int ox = 0; ox <= 1; ++ox) {
            for (int oy = 0; oy <= 1; ++oy) {
                if (ground.tileAt(x + ox, y + oy) != TileType::Grass) grass = false;
            }
        }
        if (!grass) continue;
        for (int ox = 0; ox <= 1 && !blocked; ++ox) {
            for (int oy = 0; oy <= 1 && !blocked; ++oy) {
                const WorldObject* o = objects.objectAt(x + ox, y + oy);
                if (o != nullptr && !isMineClearable(o->type)) blocked = true;
            }
        }
        if (blocked) continue;
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < kMineMinDistSq) continue;
        clearMineSurroundings(x, y);
        WorldObject* entrance = objects.add(OT::MINE_ENTRANCE, x, y);
        entrance->growthStage = index;
        return;
    }
}

void World::clearMineSurroundings(int x, int y) {
    std::vector<WorldObject*> doomed;
    for (int tx = x - 2; tx <= x + 4; ++tx) {
        for (int ty = y - 3; ty <= y + 3; ++ty) {
            WorldObject* o = objects.objectAt(tx, ty);
            if (o != nullptr && isMineClearable(o->type) && std::find(doomed.begin(), doomed.end(), o) == doomed.end())
                doomed.push_back(o);
        }
    }
    for (WorldObject* o : doomed) objects.remove(o);
}

void World::despawnAndRespawnMine(int index) {
    objects.removeIf([&](const WorldObject& o) { return o.type == OT::MINE_ENTRANCE && o.growthStage == index; });
    invalidateAll();
    spawnSingleMine(index);
}

}  // namespace game
