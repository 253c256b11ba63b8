// The tile grid and the ice, which tiles may be entered (the cached bit per
// tile and the flagged form for gates and riding), the safe zone around
// villages, buildings and fields, and the A* path finding of the walking
// player and the guard dog.
#include "game/world/ground.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "game/world/tile_key.h"

namespace game {

namespace {

constexpr int kMaxPops = 2000;
constexpr int kVillageRadiusSq = 100;
constexpr int kSouthVillageOffset = 14;
constexpr int kFieldHalf = 4;

bool groundWalkable(TileType t, bool lakeFrozen) {
    return tileInfo(t).walkable || (t == TileType::Water && lakeFrozen);
}

bool isField(TileType t) { return t == TileType::Tilled || t == TileType::Planted || t == TileType::Ripe; }

struct Step {
    int dx;
    int dy;
};
// Up, down, left, right.
constexpr Step kAround[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

// A new stamp, from one count for the whole run.
std::uint64_t nextStamp() {
    static std::uint64_t lastStamp = 0;
    return ++lastStamp;
}

}  // namespace

// Negative sizes give an empty grid while width_ and height_ keep their values, so the bounds
// tests refuse every tile. The store is held by reference and must outlive the ground.
Ground::Ground(int width, int height, ObjectStore& objects)
    : width_(width),
      height_(height),
      objects_(objects),
      tiles_(static_cast<std::size_t>(std::max(0, height)),
             std::vector<TileType>(static_cast<std::size_t>(std::max(0, width)), TileType::Grass)),
      groundStamp_(nextStamp()) {
    objects.watch(*this);
}

TileType Ground::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return TileType::OutOfBounds;
    return tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

void Ground::setTile(int x, int y, TileType t) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t;
    if (t == TileType::Bridge) bridgeTiles.emplace_back(x, y);
    walkDirty_ = true;
    groundStamp_ = nextStamp();
}

// Writes the tile alone: walk cache, safe zone, stamp and bridgeTiles are untouched. Call
// invalidate() after a batch of painting so that both caches are rebuilt from the new tiles.
void Ground::paint(int x, int y, TileType t) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t;
}

void Ground::setLakeFrozen(bool frozen) {
    if (frozen == lakeFrozen_) return;
    lakeFrozen_ = frozen;
    walkDirty_ = true;
    groundStamp_ = nextStamp();
}

void Ground::invalidate() {
    safeZoneValid_ = false;
    walkDirty_ = true;
    groundStamp_ = nextStamp();
}

void Ground::markChanged() { groundStamp_ = nextStamp(); }

void Ground::objectsChanged() {
    walkDirty_ = true;
    safeZoneValid_ = false;
}

// The cache is rebuilt instead of freeing the gate's tiles, because under an opened gate the
// ground or another object may still block.
void Ground::gateToggled(const WorldObject&) { walkDirty_ = true; }

// A new object can only block more, so an up-to-date walk cache takes it in
// directly instead of being rebuilt; a stale one stays stale.
void Ground::objectAdded(const WorldObject& object) {
    const std::size_t tiles = static_cast<std::size_t>(std::max(0, width_)) * static_cast<std::size_t>(std::max(0, height_));
    if (!walkDirty_ && tiles > 0 && walkable_.size() == tiles) {
        // An open gate blocks nothing, so it clears no bits; ensureWalkCache skips it the same
        // way, and the two must agree.
        if (!(blockKind(object.type) == BlockKind::Gate && object.gateOpen())) {
            const TileArea area = blockingArea(object.type, object.x(), object.y());
            for (int i = 0; i < area.count; ++i) {
                const TileRect& r = area.rects[i];
                for (int y = std::max(r.y0, 0); y <= std::min(r.y1, height_ - 1); ++y)
                    for (int x = std::max(r.x0, 0); x <= std::min(r.x1, width_ - 1); ++x)
                        walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(x)] = false;
            }
        }
    } else {
        walkDirty_ = true;
    }
    if (safeZoneHalfSize(object.type) > 0) safeZoneValid_ = false;
}

// Rebuilds only when the cache is marked stale or has the wrong size. It starts with all tiles
// walkable; unfit ground and blocking objects then only clear bits, so overlapping objects need no
// special care.
void Ground::ensureWalkCache() {
    const std::size_t n = static_cast<std::size_t>(std::max(0, width_)) * static_cast<std::size_t>(std::max(0, height_));
    if (!walkDirty_ && walkable_.size() == n && n > 0) return;
    walkable_.assign(n, true);
    // The answer depends only on the tile type and the ice, so it is worked out once per type. A
    // value outside the table is looked up directly instead of being read past its end.
    bool groundOk[kTileTypeCount];
    for (int t = 0; t < kTileTypeCount; ++t) groundOk[t] = groundWalkable(static_cast<TileType>(t), lakeFrozen_);
    std::size_t i = 0;
    for (int y = 0; y < height_; ++y) {
        const std::vector<TileType>& row = tiles_[static_cast<std::size_t>(y)];
        for (int x = 0; x < width_; ++x, ++i) {
            const TileType tile = row[static_cast<std::size_t>(x)];
            const int t = static_cast<int>(tile);
            if (!(t >= 0 && t < kTileTypeCount ? groundOk[t] : groundWalkable(tile, lakeFrozen_))) walkable_[i] = false;
        }
    }
    for (const auto& o : objects_.all()) {
        if (blockKind(o->type) == BlockKind::Gate && o->gateOpen()) continue;
        const TileArea area = blockingArea(o->type, o->x(), o->y());
        for (int i = 0; i < area.count; ++i) {
            const TileRect& r = area.rects[i];
            // A rectangle may reach over the map's edge, and clamping keeps the index inside the
            // cache. On a map 100 wide, x0 = 98 and x1 = 101 clear columns 98 and 99.
            for (int y = std::max(r.y0, 0); y <= std::min(r.y1, height_ - 1); ++y)
                for (int x = std::max(r.x0, 0); x <= std::min(r.x1, width_ - 1); ++x)
                    walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = false;
        }
    }
    walkDirty_ = false;
}

bool Ground::isWalkableFast(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    ensureWalkCache();
    return walkable_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// The cache holds one answer per tile, with open gates passable and nobody riding, so either flag
// means asking the ground and the object store directly.
bool Ground::isWalkable(int x, int y, bool gatesBlock, bool riding) {
    if (!gatesBlock && !riding) return isWalkableFast(x, y);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    if (!groundWalkable(tiles_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], lakeFrozen_)) return false;
    return !objects_.blocks(x, y, gatesBlock, riding);
}

// Answers from a set of tile keys, rebuilt on the first question after the zone was dropped. Zones
// may overlap, since the set holds a key once, and may reach past the map's edge.
bool Ground::isSafeZone(int x, int y) {
    if (!safeZoneValid_) {
        safeZone_.clear();
        safeZone_.reserve(512);
        const int cx = width_ / 2;
        const int cy = height_ / 2;
        for (int dy = -10; dy <= 10; ++dy) {
            for (int dx = -10; dx <= 10; ++dx) {
                // Leaves a disc of radius 10 around the map centre and a second one 14 tiles
                // further south: offset (6, 8) gives 100 and belongs, (7, 8) gives 113 and does
                // not.
                if (dx * dx + dy * dy > kVillageRadiusSq) continue;
                safeZone_.insert(tileKey(cx + dx, cy + dy));
                safeZone_.insert(tileKey(cx + dx, cy + kSouthVillageOffset + dy));
            }
        }
        for (const auto& o : objects_.all()) {
            const int half = safeZoneHalfSize(o->type);
            // A half size of 0 adds nothing. Without the test on half, the loop from 0 to 0 would
            // still add the object's own tile. A half size of 2 gives a 5 x 5 square.
            for (int dx = -half; half > 0 && dx <= half; ++dx)
                for (int dy = -half; dy <= half; ++dy) safeZone_.insert(tileKey(o->x() + dx, o->y() + dy));
        }
        for (int ty = 0; ty < height_; ++ty) {
            const std::vector<TileType>& row = tiles_[static_cast<std::size_t>(ty)];
            for (int tx = 0; tx < width_; ++tx) {
                if (!isField(row[static_cast<std::size_t>(tx)])) continue;
                for (int dx = -kFieldHalf; dx <= kFieldHalf; ++dx)
                    for (int dy = -kFieldHalf; dy <= kFieldHalf; ++dy) safeZone_.insert(tileKey(tx + dx, ty + dy));
            }
        }
        safeZoneValid_ = true;
    }
    return safeZone_.count(tileKey(x, y)) != 0;
}

// A* in four directions with steps of cost 1. The path leaves out the start and ends with the
// target. It is empty when the two are equal, when no way exists and when kMaxPops entries were
// taken without reaching the target, so the result alone does not tell these cases apart.
std::vector<std::pair<int, int>> Ground::findPath(int sx, int sy, int tx, int ty) {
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
    const bool mapOk = width_ > 0 && height_ > 0;
    std::vector<int> bestG(mapOk ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) : 0, INT_MAX);
    std::map<std::uint64_t, int> offMapG;
    auto gOf = [&](int x, int y) -> int& {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            return bestG[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
        return offMapG.try_emplace(tileKey(x, y), INT_MAX).first->second;
    };

    auto f = [&](int i) {
        const Node& n = nodes[static_cast<std::size_t>(i)];
        // The Manhattan distance never exceeds the steps still needed, so the first time the
        // target is popped its path is a shortest one. From (0, 0) to (3, 2) the start has f = 0 +
        // 3 + 2 = 5.
        return n.g + std::abs(n.x - tx) + std::abs(n.y - ty);
    };
    auto later = [&](int a, int b) { return f(a) > f(b); };

    nodes.push_back({sx, sy, 0, -1});
    open.push_back(0);
    gOf(sx, sy) = 0;

    constexpr int kDirs[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // down, up, right, left
    for (int pops = 0; pops < kMaxPops && !open.empty(); ++pops) {
        std::pop_heap(open.begin(), open.end(), later);
        const int cur = open.back();
        open.pop_back();
        // Copied, because push_back below may move the nodes to new memory.
        const Node node = nodes[static_cast<std::size_t>(cur)];
        if (node.x == tx && node.y == ty) {
            for (int i = cur; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
                const Node& n = nodes[static_cast<std::size_t>(i)];
                if (n.x == sx && n.y == sy) break;
                path.emplace_back(n.x, n.y);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        if (gOf(node.x, node.y) < node.g) continue;  // a stale entry
        for (const auto& d : kDirs) {
            const int nx = node.x + d[0];
            const int ny = node.y + d[1];
            // The target is let through even when it is blocked, so a path may end on a tile that
            // cannot be entered.
            if (!(nx == tx && ny == ty) && !isWalkableFast(nx, ny)) continue;
            const int ng = node.g + 1;
            int& known = gOf(nx, ny);
            // A way at least as short is already known. A shorter one pushes a second entry for
            // the tile, and the old one stays in the heap until its pop skips it.
            if (known <= ng) continue;
            known = ng;
            nodes.push_back({nx, ny, ng, cur});
            open.push_back(static_cast<int>(nodes.size() - 1));
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    return path;
}

// Tries the four neighbours first and takes the one nearest to (rx, ry). If all are blocked, the
// search widens and takes a tile with the fewest steps from (x, y), wherever (rx, ry) lies. ax and
// ay are written only on success.
bool Ground::findAdjacentWalkable(int x, int y, int rx, int ry, int& ax, int& ay) {
    int best = -1;
    int bestDist = 0;
    for (int i = 0; i < 4; ++i) {
        const int nx = x + kAround[i].dx;
        const int ny = y + kAround[i].dy;
        if (!isWalkable(nx, ny, false, false)) continue;
        const int d = manhattan(nx, ny, rx, ry);
        // The strict comparison lets the earlier direction win a tie: with (rx, ry) at (x + 1, y -
        // 1), up and right are both 1 away and up is taken.
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (best >= 0) {
        ax = x + kAround[best].dx;
        ay = y + kAround[best].dy;
        return true;
    }

    // Breadth-first through blocked tiles. Only map tiles are visited and
    // queued; a neighbour off the map is skipped, so it can never stand in
    // for a map tile that shares its row-major index.
    if (width_ <= 0 || height_ <= 0) return false;
    std::vector<char> visited(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    auto inMap = [&](int tx, int ty) { return tx >= 0 && ty >= 0 && tx < width_ && ty < height_; };
    auto index = [&](int tx, int ty) { return static_cast<std::size_t>(tx) + static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_); };
    std::deque<std::pair<int, int>> queue;
    if (inMap(x, y)) visited[index(x, y)] = 1;
    queue.emplace_back(x, y);
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        for (const Step& s : kAround) {
            const int nx = cx + s.dx;
            const int ny = cy + s.dy;
            if (!inMap(nx, ny)) continue;
            char& seen = visited[index(nx, ny)];
            if (seen) continue;
            // Marking a tile when it is queued, not when it is taken out, keeps it from entering
            // the queue twice.
            seen = 1;
            if (isWalkable(nx, ny, false, false)) {
                ax = nx;
                ay = ny;
                return true;
            }
            queue.emplace_back(nx, ny);
        }
    }
    return false;
}

// Compares the tiles that share an edge with the footprint, so a large object can be approached
// from its nearest side. Unlike findAdjacentWalkable it looks no further out: an object hemmed in
// on all sides gives false.
bool Ground::findAdjacentWalkableForObject(const WorldObject& object, int rx, int ry, int& ax, int& ay) {
    const auto footprint = footprintArea(object.type, object.x(), object.y()).tiles();
    const std::set<std::pair<int, int>> covered(footprint.begin(), footprint.end());
    bool found = false;
    int bestDist = 0;
    for (const auto& [fx, fy] : footprint) {
        for (const Step& s : kAround) {
            const int nx = fx + s.dx;
            const int ny = fy + s.dy;
            // Tiles of the footprint are ruled out even when walkable, so the chosen spot lies
            // beside the object and not on it.
            if (covered.count({nx, ny}) != 0 || !isWalkable(nx, ny, false, false)) continue;
            const int d = manhattan(nx, ny, rx, ry);
            if (!found || d < bestDist) {
                found = true;
                bestDist = d;
                ax = nx;
                ay = ny;
            }
        }
    }
    return found;
}

}  // namespace game
