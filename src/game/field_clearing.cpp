#include "game/field_clearing.h"

#include "game/world/tile_key.h"
#include "game/world/world.h"

namespace game {

bool removePlant(World& world, int x, int y) {
    auto const plot = world.farmTiles.find(tileKey(x, y));
    if (plot == world.farmTiles.end()) return false;
    FarmTile& tile = plot->second;
    tile.state = FarmState::TILLED;
    tile.crop = kNoItem;
    tile.daysLeft = 0;
    world.setTile(x, y, TileType::Tilled);
    return true;
}

void untill(World& world, int x, int y) {
    world.setTile(x, y, TileType::Grass);
    world.farmTiles.erase(tileKey(x, y));
}

}  // namespace game
