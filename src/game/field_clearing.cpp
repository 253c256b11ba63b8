/*
 * Takes plants, plots and placed objects off a field. Ground tile and plot are changed together,
 * so that neither shows a crop the other has lost. The two functions that take a GameModel use its
 * world unchecked, and dismantling a sprinkler also needs the player.
 */
#include "game/field_clearing.h"

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/tile_planting.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

bool removePlant(World& world, int x, int y) {
    auto const plot = world.farmTiles.find(tileKey(x, y));
    if (plot == world.farmTiles.end()) return false;
    FarmTile& tile = plot->second;
    tile.state = FarmState::TILLED;
    tile.crop = kNoItem;
    tile.daysLeft = 0;
    world.ground.setTile(x, y, TileType::Tilled);
    return true;
}

void untill(World& world, int x, int y) {
    world.ground.setTile(x, y, TileType::Grass);
    // Erasing by key does nothing when the tile has no plot.
    world.farmTiles.erase(tileKey(x, y));
}

RuleOutcome removeFruitTree(GameModel& game, WorldObject& tree) {
    World& world = *game.world;
    // The position is read while the tree is still in the world; the reference must not be used
    // after remove.
    clearTreeArea(world, tree.x(), tree.y());
    world.objects.remove(&tree);
    game.hud.showBanner(i18n::tr("farmtile.tree_removed", "🌳 Baum entfernt"), kInfoColour);
    RuleOutcome out;
    out.playSound("complete");
    out.finished = true;
    return out;
}

RuleOutcome dismantleSprinkler(GameModel& game, WorldObject& sprinkler) {
    // Read before remove for the same reason: the item depends on the sprinkler's type.
    ItemType const item = sprinklerItem(sprinkler.type);
    game.world->objects.remove(&sprinkler);
    game.player->addItem(item, 1);
    game.hud.showBanner(i18n::tr("sprinkler.removed", "💦 Sprinkler abgebaut"), kInfoColour);
    RuleOutcome out;
    out.playSound("complete");
    out.finished = true;
    return out;
}

}  // namespace game
