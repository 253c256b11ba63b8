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

TileArea buildingAndPen(int x, int y) {
    TileArea a;
    a.rects[0] = TileRect{x, y, x + 2, y + 2};
    a.rects[1] = TileRect{x - 1, y + 3, x + 3, y + 7};
    a.count = 2;
    return a;
}

bool isPenBuilding(OT k) {
    return k == OT::COW_BARN || k == OT::PIG_BARN || k == OT::SHEEP_PEN || k == OT::HORSE_STABLE;
}

// The four-tile stations: two wide, reaching one row up.
bool isStation(OT k) {
    switch (k) {
    case OT::WORKBENCH:
    case OT::FURNACE:
    case OT::TEXTILE_BENCH:
    case OT::WELL:
    case OT::BLACKSMITH:
    case OT::CAMPFIRE:
    case OT::CARPENTER:
    case OT::ROASTERY:
    case OT::JEWELRY_BENCH:
    case OT::ALCHEMY_BENCH:
    case OT::SOCKET_BENCH: return true;
    default: return false;
    }
}

// The quest giver, the four game machines and the trophy.
bool isMachine(OT k) { return k == OT::QUEST_ROBOT || (toInt(k) >= toInt(OT::ARCADE) && toInt(k) <= toInt(OT::TROPHY_STATUE)); }

bool isSquareTwo(OT k) { return k == OT::HUT || k == OT::CHICKEN_COOP || k == OT::BEAR_TRAP || k == OT::BEE_HIVE; }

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

bool isMerchant(ObjectType k) {
    return k == OT::SHOP_NPC || k == OT::JEWELER_NPC || k == OT::WOOD_NPC || k == OT::COOK_NPC ||
           k == OT::ARMORER_NPC;
}

TileArea footprintArea(ObjectType k, int x, int y) {
    if (isMerchant(k)) return one(x - 1, y - 2, x + 2, y);
    if (isMachine(k)) return one(x - 1, y - 1, x + 1, y);
    if (isStation(k)) return one(x, y - 1, x + 1, y);
    if (isSquareTwo(k)) return one(x, y, x + 1, y + 1);
    if (isPenBuilding(k)) return buildingAndPen(x, y);
    if (k == OT::HOUSE || k == OT::WINDMILL) return one(x, y, x + 2, y + 2);
    if (k == OT::TELEPORTER) return one(x - 1, y - 2, x + 1, y);
    if (isFruitTree(k)) return one(x, y - 2, x + 1, y);
    return one(x, y, x, y);
}

namespace {

int computeTapPass(ObjectType k) {
    if (isFruitTree(k) || isMerchant(k)) return 3;
    if (k == OT::BLACKSMITH || k == OT::JEWELRY_BENCH) return 0;
    if (isSquareTwo(k) || k == OT::MINE_ENTRANCE || isPenBuilding(k) || k == OT::HOUSE || isStation(k) ||
        isMachine(k) || k == OT::TELEPORTER || k == OT::WINDMILL)
        return 2;
    return 0;
}

// Asked for every candidate of every tap look-up: one table read.
struct TapPassTable {
    signed char pass[kObjectTypeCount];
    TapPassTable() {
        for (int i = 0; i < kObjectTypeCount; ++i) pass[i] = static_cast<signed char>(computeTapPass(static_cast<OT>(i)));
    }
};

}  // namespace

int tapPass(ObjectType k) {
    static const TapPassTable table;
    const int i = toInt(k);
    return i >= 0 && i < kObjectTypeCount ? table.pass[i] : 0;
}

TileArea tapArea(ObjectType k, int x, int y) {
    if (tapPass(k) == 0) return one(x, y, x, y);
    if (isPenBuilding(k)) return one(x, y, x + 2, y + 2);
    if (k == OT::WINDMILL) return one(x - 1, y - 3, x + 3, y + 2);
    if (k == OT::MINE_ENTRANCE) return one(x, y, x + 1, y + 1);
    return footprintArea(k, x, y);
}

BlockKind blockKind(ObjectType k) {
    switch (k) {
    case OT::WILD_WHEAT:
    case OT::WILD_CARROT:
    case OT::WILD_POTATO:
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE:
    case OT::TRAP:
    case OT::TELEPORTER:
    case OT::LOOT_BAG:
    case OT::BEAR_TRAP:
    case OT::FISH_TRAP_SALMON:
    case OT::FISH_TRAP_CRAB:
    case OT::STUMP: return BlockKind::None;
    case OT::GATE:
    case OT::WALL_GATE: return BlockKind::Gate;
    case OT::ROCK:
    case OT::BUSH:
    case OT::COPPER_ROCK:
    case OT::SILVER_ROCK:
    case OT::GOLD_ROCK: return BlockKind::Rock;
    default: return BlockKind::Solid;
    }
}

TileArea blockingArea(ObjectType k, int x, int y) {
    if (blockKind(k) == BlockKind::None) return TileArea{};
    // Machines block only their own column; the mine entrance its 2 x 2.
    if (isMachine(k)) return one(x, y - 1, x, y);
    if (k == OT::MINE_ENTRANCE) return one(x, y, x + 1, y + 1);
    return footprintArea(k, x, y);
}

bool isMineClearable(ObjectType k) {
    switch (k) {
    case OT::TREE:
    case OT::ROCK:
    case OT::BUSH:
    case OT::COPPER_ROCK:
    case OT::SILVER_ROCK:
    case OT::GOLD_ROCK:
    case OT::WILD_WHEAT:
    case OT::WILD_CARROT:
    case OT::WILD_POTATO:
    case OT::FIR_TREE:
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE:
    case OT::TRAP:
    case OT::LOOT_BAG:
    case OT::FRUIT_TREE_APPLE:
    case OT::FRUIT_TREE_PEAR:
    case OT::FRUIT_TREE_CHERRY:
    case OT::FRUIT_TREE_PLUM:
    case OT::BEAR_TRAP:
    case OT::STUMP: return true;
    default: return false;
    }
}

namespace {

// The crafting stations, animal buildings, house, hive, chest and teleporter:
// both the field-distance rule and the safe zone count these.
bool isHomesteadBuilding(ObjectType k) {
    switch (k) {
    case OT::HUT:
    case OT::WORKBENCH:
    case OT::FURNACE:
    case OT::CHEST:
    case OT::TEXTILE_BENCH:
    case OT::WELL:
    case OT::BLACKSMITH:
    case OT::CAMPFIRE:
    case OT::CHICKEN_COOP:
    case OT::COW_BARN:
    case OT::CARPENTER:
    case OT::ROASTERY:
    case OT::JEWELRY_BENCH:
    case OT::TELEPORTER:
    case OT::PIG_BARN:
    case OT::SHEEP_PEN:
    case OT::ALCHEMY_BENCH:
    case OT::HOUSE:
    case OT::BEE_HIVE:
    case OT::SOCKET_BENCH: return true;
    default: return false;
    }
}

}  // namespace

bool countsAsBuildingNearby(ObjectType k) {
    return isHomesteadBuilding(k) || k == OT::SHOP_NPC || k == OT::QUEST_ROBOT || k == OT::JEWELER_NPC ||
           k == OT::JOB_BOARD || k == OT::COOK_NPC || k == OT::ARMORER_NPC;
}

int safeZoneHalfSize(ObjectType k) {
    if (k == OT::FENCE || k == OT::FENCE_CORNER || k == OT::GATE) return 3;
    const bool coil = k == OT::TESLA_COIL || k == OT::TESLA_COIL_2 || k == OT::TESLA_COIL_3;
    if (isHomesteadBuilding(k) || isFruitTree(k) || isSprinkler(k) || isWallPart(k) || coil ||
        k == OT::HORSE_STABLE || k == OT::MINE_ENTRANCE)
        return 6;
    return 0;
}

bool ObjectIndex::wideTapStale(std::size_t objectCount) const {
    return wideTapBuild_ != gridBuilds || wideTapCount_ != objectCount;
}

void ObjectIndex::rebuildWideTap(const ObjectList& objects, std::size_t objectCount) {
    wideTap_.clear();
    for (const auto& o : objects) {
        if (tapPass(o->type) != 3) continue;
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
    if (objectCount == 0 || wideTapStale(objectCount - 1)) return;
    if (tapPass(object->type) == 3) {
        // Appended last, it only takes tiles no earlier object holds.
        const TileRect r = tapArea(object->type, object->x(), object->y()).rects[0];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int y = r.y0; y <= r.y1; ++y) wideTap_.emplace(tileKey(x, y), object);
    }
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
                    if (x < 0 || x >= width) continue;
                    const int idx = x + y * width;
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
        if (gatesBlock) return true;
        // The open flag is read live: opening a gate changes no list.
        const auto [lo, hi] = gates_.equal_range(idx);
        for (auto it = lo; it != hi; ++it)
            if (!it->second->gateOpen()) return true;
    }
    return false;
}

}  // namespace game
