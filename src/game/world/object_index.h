// Which tiles each object kind covers, answers a tap on, and blocks, and the
// look-up tables the object store derives from its list so that a question
// about one tile never walks the whole list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/kinds/object_kinds.h"

namespace game {

class WorldObject;

// An inclusive rectangle of tiles.
struct TileRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// One or two rectangles: a building with a pen has both.
struct TileArea {
    TileRect rects[2];
    int count = 0;

    bool contains(int x, int y) const {
        for (int i = 0; i < count; ++i)
            if (rects[i].contains(x, y)) return true;
        return false;
    }
    // Every tile, rectangle by rectangle, each column by column (x outer, y inner).
    std::vector<std::pair<int, int>> tiles() const;
};

// The tiles the kind occupies around its anchor (x, y).
TileArea footprintArea(ObjectType kind, int x, int y);

// The tiles a tap finds the kind on (the anchor alone for pass 0 kinds).
TileArea tapArea(ObjectType kind, int x, int y);

// The tiles the kind blocks (a gate's anchor as if closed); empty for None.
TileArea blockingArea(ObjectType kind, int x, int y);

// Tables derived from the object list, kept beside the store's 16 x 16 grid
// and rebuilt after it: the fruit trees and merchants by covered tile (first
// in list order wins), and per map tile what blocks walking there. Each table
// remembers the grid build and object count it was made for.
class ObjectIndex {
public:
    using ObjectList = std::vector<std::unique_ptr<WorldObject>>;

    // Counts rebuilds of the store's object grid; the tables compare against it.
    std::uint64_t gridBuilds = 0;

    bool wideTapStale(std::size_t objectCount) const;
    void rebuildWideTap(const ObjectList& objects, std::size_t objectCount);
    // The first fruit tree or merchant in list order whose area holds the tile.
    WorldObject* wideTapAt(int x, int y) const;

    // Takes in one object just appended to the list, for the tables that
    // were up to date before it; the others stay stale.
    void objectAppended(WorldObject* object, std::size_t objectCount);

    bool blockersStale(std::size_t objectCount) const;
    void rebuildBlockers(const ObjectList& objects, int width, int height);
    // Whether objects block the map tile (x, y); the caller checks the bounds.
    bool blocked(int x, int y, int width, bool gatesBlock, bool riding) const;

private:
    enum : std::uint8_t { kSolid = 1, kRock = 2, kGate = 4 };

    std::unordered_map<std::uint64_t, WorldObject*> wideTap_;
    std::uint64_t wideTapBuild_ = ~0ull;
    std::size_t wideTapCount_ = 0;

    std::vector<std::uint8_t> blockFlags_;  // index x + y * width
    std::unordered_multimap<int, WorldObject*> gates_;  // gates by anchor index
    std::uint64_t blockersBuild_ = ~0ull;
    std::size_t blockersCount_ = 0;
};

}  // namespace game
