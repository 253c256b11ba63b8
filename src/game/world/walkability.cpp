// Which tiles may be entered (the cached bit per tile and the flagged form for
// gates and riding), the safe zone around villages, buildings and fields, and
// the A* path finding of the walking player and the guard dog.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "game/world/world.h"

namespace game {

namespace {

// Every pop counts towards this limit, stale entries included, which bounds the cost of a search
// for an unreachable target.
constexpr int kMaxPops = 2000;
constexpr int kVillageRadiusSq = 100;
constexpr int kSouthVillageOffset = 14;
constexpr int kFieldHalf = 4;

bool groundWalkable(TileType t, bool lakeFrozen) {
    return tileInfo(t).walkable || (t == TileType::Water && lakeFrozen);
}

bool isField(TileType t) { return t == TileType::Tilled || t == TileType::Planted || t == TileType::Ripe; }

}  // namespace

// Rebuilds the bit per tile when the dirty flag is set or the map's size no longer matches. The
// ground is written first and the objects after it; objects only clear bits, so none can make
// blocked ground walkable.
void World::ensureWalkCache() {
    const std::size_t n = static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
    if (!walkDirty_ && walkable_.size() == n && n > 0) return;
    walkable_.assign(n, true);
    // The answer depends only on the tile type and the ice, so it is worked out once per type
    // instead of once per tile.
    bool groundOk[kTileTypeCount];
    for (int t = 0; t < kTileTypeCount; ++t) groundOk[t] = groundWalkable(static_cast<TileType>(t), lakeFrozen_);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        const std::vector<TileType>& row = tiles_[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x, ++i) {
            const TileType tile = row[static_cast<std::size_t>(x)];
            const int t = static_cast<int>(tile);
            // A tile value outside the table is asked directly, which avoids reading past its end.
            if (!(t >= 0 && t < kTileTypeCount ? groundOk[t] : groundWalkable(tile, lakeFrozen_))) walkable_[i] = false;
        }
    }
    for (const auto& o : objects_) {
        // An open gate leaves the ground's answer standing. The gate's state is read only during a
        // rebuild, so a change to it shows here only after walkDirty_ is set.
        if (blockKind(o->type) == BlockKind::Gate && o->gateOpen()) continue;
        const TileArea area = blockingArea(o->type, o->x(), o->y());
        for (int i = 0; i < area.count; ++i) {
            const TileRect& r = area.rects[i];
            // The rectangle's bounds are inclusive. Clipping them matters because in the flat
            // array a column past the right edge would land in the next row.
            for (int y = std::max(r.y0, 0); y <= std::min(r.y1, height - 1); ++y)
                for (int x = std::max(r.x0, 0); x <= std::min(r.x1, width - 1); ++x)
                    walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = false;
        }
    }
    walkDirty_ = false;
}

bool World::isWalkableFast(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    ensureWalkCache();
    return walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

// The cache holds one answer per tile, for a walker on foot who passes open gates. With either
// flag set, ground and objects are tested separately, since the cached bit mixes both and cannot
// tell what blocked the tile.
bool World::isWalkable(int x, int y, bool gatesBlock, bool riding) {
    if (!gatesBlock && !riding) return isWalkableFast(x, y);
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    if (!groundWalkable(tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], lakeFrozen_)) return false;
    // The blockers table follows the object grid: it is rebuilt whenever the
    // grid is, so it always matches the object list.
    ensureObjectGrid();
    if (objectIndex_.blockersStale(objects_.size())) objectIndex_.rebuildBlockers(objects_, width, height);
    return !objectIndex_.blocked(x, y, width, gatesBlock, riding);
}

// The first call builds the set of safe tiles and later calls only look up a key, until
// safeZoneValid_ is cleared. The set depends on the objects, the field tiles and the map's size.
// Keys beyond the map's edge may be in it.
bool World::isSafeZone(int x, int y) {
    if (!safeZoneValid_) {
        safeZone_.clear();
        safeZone_.reserve(512);
        const int cx = width / 2;
        const int cy = height / 2;
        for (int dy = -10; dy <= 10; ++dy) {
            for (int dx = -10; dx <= 10; ++dx) {
                // Keeps a disc of radius 10: offset (6, 8) gives 100 and is in, (7, 8) gives 113
                // and is out.
                if (dx * dx + dy * dy > kVillageRadiusSq) continue;
                safeZone_.insert(tileKey(cx + dx, cy + dy));
                // The second disc's centre is 14 rows further south, so the two overlap; the set
                // absorbs the duplicates.
                safeZone_.insert(tileKey(cx + dx, cy + kSouthVillageOffset + dy));
            }
        }
        for (const auto& o : objects_) {
            const int half = safeZoneHalfSize(o->type);
            // The test on half keeps an object of size 0 from marking its own tile; a half of 2
            // marks 5 by 5 tiles.
            for (int dx = -half; half > 0 && dx <= half; ++dx)
                for (int dy = -half; dy <= half; ++dy) safeZone_.insert(tileKey(o->x() + dx, o->y() + dy));
        }
        for (int ty = 0; ty < height; ++ty) {
            const std::vector<TileType>& row = tiles_[static_cast<std::size_t>(ty)];
            for (int tx = 0; tx < width; ++tx) {
                if (!isField(row[static_cast<std::size_t>(tx)])) continue;
                // A field tile at (20, 20) makes columns and rows 16 to 24 safe.
                for (int dx = -kFieldHalf; dx <= kFieldHalf; ++dx)
                    for (int dy = -kFieldHalf; dy <= kFieldHalf; ++dy) safeZone_.insert(tileKey(tx + dx, ty + dy));
            }
        }
        safeZoneValid_ = true;
    }
    return safeZone_.count(tileKey(x, y)) != 0;
}

// Returns the steps after the start up to and including the target. An empty path can mean that
// start and target are the same, that no route exists, or that the pop limit was reached.
std::vector<std::pair<int, int>> World::findPath(int sx, int sy, int tx, int ty) {
    std::vector<std::pair<int, int>> path;
    if (sx == tx && sy == ty) return path;

    struct Node {
        int x;
        int y;
        int g;
        int parent;
    };
    std::vector<Node> nodes;
    nodes.reserve(512);
    std::vector<int> open;  // binary heap of node indices, smallest f on top

    // Best g per tile: a flat table over the map, and a small map for the
    // tiles off it (only the start or the target can lie there).
    const bool mapOk = width > 0 && height > 0;
    std::vector<int> bestG(mapOk ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0, INT_MAX);
    std::map<std::uint64_t, int> offMapG;
    auto gOf = [&](int x, int y) -> int& {
        if (x >= 0 && y >= 0 && x < width && y < height)
            return bestG[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        return offMapG.try_emplace(tileKey(x, y), INT_MAX).first->second;
    };

    auto f = [&](int i) {
        const Node& n = nodes[static_cast<std::size_t>(i)];
        // Each step costs 1 and moves along one axis, so this distance never overestimates, and
        // the first time the target is popped its route is a shortest one. From (0, 0) to (3, 2)
        // the start has f = 5.
        return n.g + std::abs(n.x - tx) + std::abs(n.y - ty);
    };
    // The standard heap keeps the greatest element on top, so the comparison is reversed to bring
    // up the smallest f.
    auto later = [&](int a, int b) { return f(a) > f(b); };

    nodes.push_back({sx, sy, 0, -1});
    open.push_back(0);
    gOf(sx, sy) = 0;

    constexpr int kDirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // down, up, right, left
    for (int pops = 0; pops < kMaxPops && !open.empty(); ++pops) {
        std::pop_heap(open.begin(), open.end(), later);
        const int cur = open.back();
        open.pop_back();
        // A copy, because the push_back below may move the vector's storage.
        const Node node = nodes[static_cast<std::size_t>(cur)];
        if (node.x == tx && node.y == ty) {
            // Follows the parent indices back from the target and leaves out the start, so the
            // list has to be reversed.
            for (int i = cur; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
                const Node& n = nodes[static_cast<std::size_t>(i)];
                if (n.x == sx && n.y == sy) break;
                path.emplace_back(n.x, n.y);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        // The heap cannot update an entry in place; a better route adds a new node, and the older
        // one is dropped here.
        if (gOf(node.x, node.y) < node.g) continue;  // a stale entry
        for (const auto& d : kDirs) {
            const int nx = node.x + d[0];
            const int ny = node.y + d[1];
            // The target is exempt from the walkable test, so a path can end on a blocked tile.
            // Other tiles off the map fail the test, which keeps the search on the map.
            if (!(nx == tx && ny == ty) && !isWalkableFast(nx, ny)) continue;
            const int ng = node.g + 1;
            int& known = gOf(nx, ny);
            if (known <= ng) continue;
            known = ng;
            nodes.push_back({nx, ny, ng, cur});
            open.push_back(static_cast<int>(nodes.size() - 1));
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    return path;
}

}  // namespace game
