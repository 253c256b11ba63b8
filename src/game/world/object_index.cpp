/*
 * Turns a kind and its anchor into rectangles of tiles, and keeps two tables built from them: one
 * finds the pass 3 object on a tapped tile, the other tells what blocks a tile. Each table is
 * stamped with the grid build and object count it was made for. The caller brings the grid up to
 * date first, then asks whether the table is stale, rebuilds it if so, and only then looks up a
 * tile. The tables hold plain pointers into the object list, so a lookup that skips those steps
 * could return an object already freed.
 */
#include "game/world/object_index.h"

#include "game/world/tile_key.h"
#include "game/world/world_object.h"

namespace game {

namespace {

using OT = ObjectType;

TileArea one(int x0, int y0, int x1, int y1) {
    TileArea a;
    a.rects[0] = TileRect{x0, y0, x1, y1};
    a.count = 1;
    return a;
}

// The two rectangles touch but never overlap, so tiles() lists no tile twice. Anchored at (10,
// 10), the building takes 10..12 both ways and the pen x 9..13, y 13..17: 9 + 25 = 34 tiles.
TileArea buildingAndPen(int x, int y) {
    TileArea a;
    a.rects[0] = TileRect{x, y, x + 2, y + 2};
    a.rects[1] = TileRect{x - 1, y + 3, x + 3, y + 7};
    a.count = 2;
    return a;
}

TileArea tile(int x, int y) { return one(x, y, x, y); }

}  // namespace

std::vector<std::pair<int, int>> TileArea::tiles() const {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < count; ++i) {
        const TileRect& r = rects[i];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y) out.emplace_back(x, y);
    }
    return out;
}

TileArea footprintArea(ObjectType k, int x, int y) {
    switch (kindInfo(k).footprint) {
    // Leaves the switch for the single-tile return below it.
    case FootprintShape::Tile: break;
    case FootprintShape::Station: return one(x, y - 1, x + 1, y);
    case FootprintShape::Square2: return one(x, y, x + 1, y + 1);
    case FootprintShape::Square3: return one(x, y, x + 2, y + 2);
    case FootprintShape::BuildingAndPen: return buildingAndPen(x, y);
    case FootprintShape::Merchant: return one(x - 1, y - 2, x + 2, y);
    case FootprintShape::Machine: return one(x - 1, y - 1, x + 1, y);
    case FootprintShape::Teleporter: return one(x - 1, y - 2, x + 1, y);
    case FootprintShape::FruitTree: return one(x, y - 2, x + 1, y);
    }
    return tile(x, y);
}

TileArea tapArea(ObjectType k, int x, int y) {
    if (tapPass(k) == 0) return tile(x, y);
    // A pen answers only on its building; the windmill also on its sails.
    if (kindInfo(k).footprint == FootprintShape::BuildingAndPen) return one(x, y, x + 2, y + 2);
    // Reaches 3 tiles from the anchor, as far as objectAt looks for pass 2 anchors; a wider area
    // would need a wider search there.
    if (k == OT::WINDMILL) return one(x - 1, y - 3, x + 3, y + 2);
    if (k == OT::MINE_ENTRANCE) return one(x, y, x + 1, y + 1);
    return footprintArea(k, x, y);
}

TileArea blockingArea(ObjectType k, int x, int y) {
    // A count of 0 makes callers' loops over the rectangles do nothing.
    if (blockKind(k) == BlockKind::None) return TileArea{};
    // Machines block only their own column; the mine entrance its 2 x 2.
    if (kindInfo(k).footprint == FootprintShape::Machine) return one(x, y - 1, x, y);
    if (k == OT::MINE_ENTRANCE) return one(x, y, x + 1, y + 1);
    return footprintArea(k, x, y);
}

bool ObjectIndex::wideTapStale(std::size_t objectCount) const {
    // The build number catches moves and removals, the count catches objects appended without a
    // grid rebuild.
    return wideTapBuild_ != gridBuilds || wideTapCount_ != objectCount;
}

void ObjectIndex::rebuildWideTap(const ObjectList& objects, std::size_t objectCount) {
    wideTap_.clear();
    for (const auto& o : objects) {
        if (tapPass(o->type) != 3) continue;
        // One rectangle is enough, since tapArea never returns two.
        const TileRect r = tapArea(o->type, o->x(), o->y()).rects[0];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y) wideTap_.emplace(tileKey(x, y), o.get());  // keeps the first
    }
    wideTapBuild_ = gridBuilds;
    wideTapCount_ = objectCount;
}

WorldObject* ObjectIndex::wideTapAt(int x, int y) const {
    if (wideTap_.empty()) return nullptr;
    const auto it = wideTap_.find(tileKey(x, y));
    return it == wideTap_.end() ? nullptr : it->second;
}

void ObjectIndex::objectAppended(WorldObject* object, std::size_t objectCount) {
    // The count already includes the new object, so the table must have been current for one
    // fewer: stamped 40, it takes in the 41st. The zero test keeps the subtraction from wrapping.
    if (objectCount == 0 || wideTapStale(objectCount - 1)) return;
    if (tapPass(object->type) == 3) {
        // Appended last, it only takes tiles no earlier object holds.
        const TileRect r = tapArea(object->type, object->x(), object->y()).rects[0];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y) wideTap_.emplace(tileKey(x, y), object);
    }
    // Moves on for other kinds too, or the table would look stale for nothing. The blockers' count
    // stays behind, which forces their rebuild.
    wideTapCount_ = objectCount;
}

bool ObjectIndex::blockersStale(std::size_t objectCount) const {
    return blockersBuild_ != gridBuilds || blockersCount_ != objectCount;
}

void ObjectIndex::rebuildBlockers(const ObjectList& objects, int width, int height) {
    blockFlags_.assign(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), 0);
    gates_.clear();
    for (const auto& o : objects) {
        const BlockKind kind = blockKind(o->type);
        if (kind == BlockKind::None) continue;
        const std::uint8_t flag = kind == BlockKind::Gate ? kGate : kind == BlockKind::Rock ? kRock : kSolid;
        const TileArea area = blockingArea(o->type, o->x(), o->y());
        for (int i = 0; i < area.count; ++i) {
            const TileRect& r = area.rects[i];
            for (int y = r.y0; y <= r.y1; ++y) {
                if (y < 0 || y >= height) continue;
                for (int x = r.x0; x <= r.x1; ++x) {
                    // Without this, x = -1 would mark the last tile of the row above.
                    if (x < 0 || x >= width) continue;
                    const int idx = x + y * width;
                    // Flags add up where objects overlap: a rock and a gate give 6.
                    blockFlags_[static_cast<std::size_t>(idx)] |= flag;
                    if (flag == kGate) gates_.emplace(idx, o.get());
                }
            }
        }
    }
    blockersBuild_ = gridBuilds;
    blockersCount_ = objects.size();
}

bool ObjectIndex::blocked(int x, int y, int width, bool gatesBlock, bool riding) const {
    const int idx = x + y * width;
    const std::uint8_t f = blockFlags_[static_cast<std::size_t>(idx)];
    if (f == 0) return false;
    if (f & kSolid) return true;
    if ((f & kRock) && !riding) return true;
    if (f & kGate) {
        // Here even an open gate blocks.
        if (gatesBlock) return true;
        // The open flag is read live: opening a gate changes no list.
        const auto [lo, hi] = gates_.equal_range(idx);
        for (auto it = lo; it != hi; ++it)
            if (!it->second->gateOpen()) return true;
    }
    return false;
}

}  // namespace game
