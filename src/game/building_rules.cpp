/*
 * Decides where a kind may stand and then carries the placement out. checkCanPlace takes the
 * footprint from the kind, tests its tiles and the pen strip, and ends with a flood fill around
 * the player. placeBuilding repeats none of this, so the check has to come first, with the same
 * kind, tile and relocated object. Its PlacementEnd then tells the caller whether the mode stays
 * open, goes on with another fence piece or closes. Fence turns are read from the piece table in
 * build_pieces, so the panel's order also sets the order of the turns.
 */
#include "game/building_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/banner_colours.h"
#include "game/build_pieces.h"
#include "game/free_tiles.h"
#include "game/game_model.h"
#include "game/items/building_item.h"
#include "game/kinds/object_kinds.h"
#include "game/player.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Rows of the pen strip below an enclosure.
constexpr int kPenRows = 5;

// The four sides, as the flood fill steps.
constexpr std::array<std::pair<int, int>, 4> kSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// Both corners belong to the box: a 3 x 3 building at (10, 20) is the box 10, 20, 12, 22.
struct TileBox {
    int x0, y0, x1, y1;  // inclusive

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Compares by identity, so only the very object being moved is overlooked. With relocate null,
// whatever object stands on the tile counts.
bool takenByOther(World& world, int x, int y, WorldObject const* relocate) {
    WorldObject const* o = world.objects.objectAt(x, y);
    return o != nullptr && o != relocate;
}

PlacementCheck refused(std::string text) { return {false, std::move(text)}; }

// Fish traps: every tile water and free, and walkable ground beside the anchor.
PlacementCheck checkInWater(World& world, TileBox const& box, WorldObject const* relocate) {
    for (int cx = box.x0; cx <= box.x1; ++cx)
        for (int cy = box.y0; cy <= box.y1; ++cy) {
            if (world.ground.tileAt(cx, cy) != TileType::Water)
                return refused(i18n::tr("build.water_only", "Nur im Wasser platzierbar!"));
            if (takenByOther(world, cx, cy, relocate))
                return refused(i18n::tr("build.occupied", "Dieses Feld ist belegt!"));
        }
    // Only the four sides count, so a shore tile that touches the anchor diagonally is not enough.
    // One walkable side ends the search.
    int const x = box.x0;
    int const y = box.y0;
    for (auto [sx, sy] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        if (world.ground.isWalkable(sx, sy, false, false)) return {true, {}};
    return refused(i18n::tr("build.need_shore", "Muss am Ufer platziert werden!"));
}

// Whether the player at (px, py) still reaches kFreeTilesNeeded tiles, its own
// counted, without crossing the footprint or the pen strip. The search stops
// as soon as that many are found, so it costs a few dozen look-ups at most.
bool roomAround(World& world, int px, int py, TileBox const& footprint, TileBox const* pen) {
    // One expansion adds up to four tiles, so the fill never holds more than
    // kFreeTilesNeeded + 3.
    std::array<std::pair<int, int>, kFreeTilesNeeded + 4> seen{};
    std::size_t count = 0;
    std::size_t front = 0;  // the queue is seen[front .. count)
    // The start tile goes in untested, so the fill also starts when the player stands inside the
    // planned footprint. From the middle of a 3 x 3 building all four sides are barred, the count
    // stays at 1 and the place is refused.
    seen[count++] = {px, py};
    // seen is both the queue and the list of visited tiles. A tile is entered when it is found,
    // not when it is expanded, so none enters twice and count is the number of different tiles
    // reached. A linear search is enough for so few entries.
    auto visited = [&](int x, int y) {
        return std::any_of(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(count),
                           [&](std::pair<int, int> const& t) { return t.first == x && t.second == y; });
    };
    // Ends either with enough tiles found or with the queue used up, which means the player's area
    // is closed and holds fewer than kFreeTilesNeeded tiles.
    while (front < count && count < static_cast<std::size_t>(kFreeTilesNeeded)) {
        auto const [cx, cy] = seen[front++];
        for (auto const& [dx, dy] : kSides) {
            int const nx = cx + dx;
            int const ny = cy + dy;
            if (visited(nx, ny) || footprint.contains(nx, ny) || (pen && pen->contains(nx, ny))) continue;
            if (!world.ground.isWalkable(nx, ny, false, false)) continue;
            seen[count++] = {nx, ny};
        }
    }
    return count >= static_cast<std::size_t>(kFreeTilesNeeded);
}

// Slot 0 goes to 1 and any other slot to 0, so the selection always changes.
void moveSelectionOff(Player& player) { player.activeSlot = player.activeSlot == 0 ? 1 : 0; }

}  // namespace

// Kinds not listed take a single tile. A new larger kind needs its case here, because the tile
// checks, the place of the pen strip and the player's step out of the walls all measure with this
// size.
PlacementFootprint placementFootprint(ObjectType type) {
    switch (type) {
    case ObjectType::COW_BARN:
    case ObjectType::PIG_BARN:
    case ObjectType::SHEEP_PEN:
    case ObjectType::HOUSE:
    case ObjectType::HORSE_STABLE:
    case ObjectType::WINDMILL:
        return {3, 3};
    case ObjectType::CHICKEN_COOP:
    case ObjectType::ROASTERY:
    case ObjectType::BEE_HIVE:
        return {2, 2};
    case ObjectType::FRUIT_TREE_APPLE:
    case ObjectType::FRUIT_TREE_PEAR:
    case ObjectType::FRUIT_TREE_CHERRY:
    case ObjectType::FRUIT_TREE_PLUM:
        return {2, 3};
    default:
        return {1, 1};
    }
}

// The pen depends on the kind's table entry, the building's size on the switch above; a new kind
// with a pen needs both.
bool hasEnclosure(ObjectType type) { return kindInfo(type).footprint == FootprintShape::BuildingAndPen; }
bool placedInWater(ObjectType type) { return isFamily(type, KindFamily::FishTrap); }
bool turnsWithRotation(ObjectType type) { return isFamily(type, KindFamily::Fence); }

// Counts the kind's rows in the fence table, so a row added there is a further turn. The minimum
// of 1 keeps the upper bound in rotationConnection's clamp from falling below 0.
int rotationCount(ObjectType type) {
    if (!turnsWithRotation(type)) return 1;
    int n = 0;
    for (int i = 0; i < kFencePieceCount; ++i)
        if (fencePiece(i).type == type) ++n;
    return std::max(n, 1);
}

int rotationConnection(ObjectType type, int rotation) {
    if (!turnsWithRotation(type)) return 0;
    // A turn out of range stops at the nearest end instead of wrapping round: turn 9 of a gate is
    // its turn 1.
    int const turn = std::clamp(rotation, 0, rotationCount(type) - 1);
    int seenOfKind = 0;
    for (int i = 0; i < kFencePieceCount; ++i) {
        FencePiece const& piece = fencePiece(i);
        if (piece.type != type) continue;
        // Counts only rows of the wanted kind. For turn 2 of FENCE_CORNER the rows ┘ and └ pass as
        // 0 and 1, and the third, ┌, returns connection 0.
        if (seenOfKind++ == turn) return piece.connection;
    }
    return 0;
}

PlacementCheck checkCanPlace(World& world, ObjectType type, WorldObject const* relocate, int x, int y, int playerX,
                             int playerY) {
    PlacementFootprint const size = placementFootprint(type);
    TileBox const footprint{x, y, x + size.w - 1, y + size.h - 1};
    // Fish traps leave here: the walking, pen and flood fill tests below are for land and would
    // refuse water tiles or have no bearing on them.
    if (placedInWater(type)) return checkInWater(world, footprint, relocate);

    for (int cx = footprint.x0; cx <= footprint.x1; ++cx)
        for (int cy = footprint.y0; cy <= footprint.y1; ++cy) {
            // Walking first: the moved object still blocks its own tiles.
            if (!world.ground.isWalkable(cx, cy, false, false))
                return refused(i18n::tr("build.not_walkable", "Dieses Feld ist nicht frei!"));
            // Only walkable tiles get this far, so this finds objects that leave their tile open
            // to walking.
            if (takenByOther(world, cx, cy, relocate))
                return refused(i18n::tr("build.occupied", "Dieses Feld ist belegt!"));
        }

    TileBox pen{};
    bool const enclosure = hasEnclosure(type);
    if (enclosure) {
        // One column wider than the building on each side. For a 3 x 3 building at (10, 20) the
        // strip covers columns 9 to 13 and rows 23 to 27.
        pen = {x - 1, y + size.h, x + size.w, y + size.h + kPenRows - 1};
        for (int cx = pen.x0; cx <= pen.x1; ++cx)
            for (int cy = pen.y0; cy <= pen.y1; ++cy)
                if (!world.ground.isWalkable(cx, cy, false, false) || takenByOther(world, cx, cy, relocate))
                    return refused(i18n::tr("build.enclosure_blocked", "Das Gehege passt hier nicht!"));
    }

    // Without an enclosure the box is all zeros, which would still contain tile (0, 0); the null
    // pointer keeps it out of the search.
    if (!roomAround(world, playerX, playerY, footprint, enclosure ? &pen : nullptr))
        return refused(i18n::tr("build.would_trap", "Du würdest eingesperrt werden!"));
    return {true, {}};
}

bool canPay(Player const& player, std::map<ItemType, int> const& cost) {
    return std::all_of(cost.begin(), cost.end(),
                       [&](auto const& entry) { return player.itemCount(entry.first) >= entry.second; });
}

PlacementResult placeBuilding(GameModel& game, BuildOrder const& order, int x, int y) {
    PlacementResult result;
    if (!game.world || !game.player) return result;
    World& world = *game.world;
    Player& player = *game.player;

    // Both limits stand before the payment, so a refusal costs nothing. A missing well leaves end
    // at StaysOpen, since another tile may do; the teleporter limit holds on every tile and so
    // closes the mode.
    if (isSprinkler(order.type) && !world.objects.wellInReach(x, y)) {
        game.hud.showBanner(
            i18n::tr("sprinkler.no_well_range", "Kein Brunnen in der Nähe! (höchstens 10 Felder)"), kInfoColour);
        return result;
    }
    if (order.type == ObjectType::TELEPORTER) {
        // The village portal counts: the player may add one of their own.
        auto const portals = std::count_if(world.objects.all().begin(), world.objects.all().end(),
                                           [](auto const& o) { return o->type == ObjectType::TELEPORTER; });
        if (portals >= kMaxTeleporters) {
            game.hud.showBanner(
                i18n::tr("build.teleporter_limit", "Du hast bereits einen Teleporter platziert!"), kInfoColour);
            result.end = PlacementEnd::Refused;
            return result;
        }
    }

    // The stock is not tested here: canPay must already have held for this cost.
    if (order.cost)
        for (auto const& [item, n] : *order.cost) player.removeItem(item, n);

    if (order.relocate) {
        world.objects.move(*order.relocate, x, y);
        order.relocate->constructionDaysLeft = 0;
    } else if (WorldObject* placed = world.objects.add(order.type, x, y);
               placed && turnsWithRotation(order.type)) {
        placed->fenceDir = rotationConnection(order.type, order.rotation);
    }

    result.outcome.playSound("item_place");
    game.hud.showBanner(order.relocate ? i18n::tr("build.relocated", "Umgesetzt!") : i18n::tr("build.built", "Gebaut!"),
                        kInfoColour);

    PlacementFootprint const size = placementFootprint(order.type);
    // Comes after the object is on the map, so its own tiles no longer pass as free when the
    // player looks for one.
    stepOutOf(world, player, x, y, size.w, size.h);

    static std::map<ItemType, int> const kNoCost;
    // Asks about what is left after this payment: with a cost of 2 and 5 in stock, the first piece
    // leaves 3 and goes on, the second leaves 1 and closes the mode.
    if (turnsWithRotation(order.type) && canPay(player, order.cost ? *order.cost : kNoCost)) {
        result.end = PlacementEnd::NextPiece;
    } else {
        moveSelectionOff(player);
        result.end = PlacementEnd::Done;
    }
    return result;
}

void stepOutOf(World& world, Player& player, int x, int y, int w, int h) {
    int const px = player.tileX;
    int const py = player.tileY;
    if (px < x || px >= x + w || py < y || py >= y + h) return;
    // Looks one tile far only. From the middle of a 3 x 3 footprint all eight lie inside it, a
    // case roomAround has already refused.
    stepPlayerToFreeTile(world, player, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
}

void returnUnplacedItem(GameModel& game, ObjectType type) {
    if (!game.player) return;
    ItemType const item = buildingItemType(type);
    if (item != kNoItem) game.player->addItem(item, 1);
}

}  // namespace game
