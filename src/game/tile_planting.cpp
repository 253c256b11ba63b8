/*
 * Sets sprinklers and fruit tree saplings down on the map. Both placing functions follow one
 * order: test what the caller found, take the item, clear the plot and ground, add the object,
 * then move the player off it. The item is taken before the world changes, so a player without one
 * leaves everything as it was.
 */
#include "game/tile_planting.h"

#include <string>

#include "game/banner_colours.h"
#include "game/free_tiles.h"
#include "game/game_model.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

ItemType sprinklerItem(ObjectType kind) {
    // Reads the table the other way round, from placed object to item.
    for (PlacedKind const& k : kSprinklers)
        if (k.object == kind) return k.item;
    return ItemType::SPRINKLER;
}

// A tree at (5, 5) needs columns 5 and 6 in rows 3 to 5; with y = 1 it reaches row -1 and is
// refused. The bounds are tested first, so tileFree is asked only about tiles inside the map.
bool treeFits(World& world, int x, int y) {
    for (int c = x; c <= x + 1; ++c)
        for (int r = y - 2; r <= y; ++r)
            if (c < 0 || r < 0 || c >= world.width || r >= world.height || !tileFree(world, c, r)) return false;
    return true;
}

void clearTreeArea(World& world, int x, int y) {
    for (int c = x; c <= x + 1; ++c) {
        for (int r = y - 2; r <= y; ++r) {
            // Plots are kept apart from the ground, so turning a tile to Grass would not remove
            // its plot.
            world.farmTiles.erase(tileKey(c, r));
            world.ground.setTile(c, r, TileType::Grass);  // nothing happens outside the map
        }
    }
}

// Both callers add the object first, so the search for a free tile runs with the new object
// already in the world.
void pushPlayerOutOf(GameModel& game, int left, int top, int right, int bottom) {
    Player& player = *game.player;
    if (player.tileX < left || player.tileX > right || player.tileY < top || player.tileY > bottom) return;
    // Below, above, left, right, then the corners.
    stepPlayerToFreeTile(*game.world, player, {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
}

RuleOutcome placeSprinkler(GameModel& game, int x, int y, SprinklerPlacement const& row) {
    RuleOutcome out;
    if (!row.hasWell) {
        game.hud.showBanner(i18n::tr("sprinkler.no_well", "Ein Sprinkler braucht einen Brunnen in der Nähe!"),
                            kInfoColour);
        return out;
    }
    if (!row.free && !row.onGrass) {
        game.hud.showBanner(i18n::tr("farmtile.occupied", "Auf diesem Feld steht etwas."), kInfoColour);
        return out;
    }
    World& world = *game.world;
    // The row may be older than the backpack's contents, so the removal itself decides; without
    // the item the outcome stays unfinished.
    if (!game.player->removeItem(row.kind.item, 1)) return out;
    world.farmTiles.erase(tileKey(x, y));
    world.ground.setTile(x, y, TileType::Grass);
    world.objects.add(row.kind.object, x, y);
    pushPlayerOutOf(game, x, y, x, y);
    out.playSound("item_place");
    game.hud.showBanner(
        i18n::tr("farmtile.sprinkler_placed", "💦 {{what}} aufgestellt ({{n}} Felder)",
                 {{"what", itemName(row.kind.item)}, {"n", std::to_string(world.objects.sprinklerRadius(row.kind.object))}}),
        kInfoColour);
    out.finished = true;
    return out;
}

// The caller supplies fits and it is not tested again here, so it must hold for this same x and y.
RuleOutcome plantSapling(GameModel& game, int x, int y, PlacedKind kind, bool fits) {
    RuleOutcome out;
    if (!fits) {
        game.hud.showBanner(i18n::tr("farmtile.no_space", "Kein Platz für einen Baum (2×3 Felder)"), kInfoColour);
        return out;
    }
    World& world = *game.world;
    if (!game.player->removeItem(kind.item, 1)) return out;
    clearTreeArea(world, x, y);
    world.objects.add(kind.object, x, y, 0);
    // The same six tiles that were cleared: an anchor of (5, 5) gives the rectangle from (5, 3) to
    // (6, 5).
    pushPlayerOutOf(game, x, y - 2, x + 1, y);
    out.playSound("item_place");
    game.hud.showBanner(i18n::tr("farmtile.sapling_planted", "🌱 {{what}} gepflanzt", {{"what", itemName(kind.item)}}),
                        kInfoColour);
    out.finished = true;
    return out;
}

}  // namespace game
